#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace palvik::registers {
class TframeNupud2;
}

namespace palvik::app {

class TfrmMain;

// The settings page (tag 91): the organisation name of the register and the user's settings,
// one control per key of the settings table, found by the control's name.
class TframeSeaded : public QWidget {
    Q_OBJECT
public:
    explicit TframeSeaded(TfrmMain& main);
    void Alusta();
    void btnSalvestaClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* generalTab();
    QWidget* toolsTab();
    QWidget* reportTab();
    QWidget* scannerTab();
    QWidget* scannerColumn(QWidget* parent, const QString& title, const QString& set,
                           const char* capsBox);
    void btnValiClick();
    void showSample();

    TfrmMain& m_main;
    registers::TframeNupud2* m_strip;
    QTabWidget* PageControlSeaded;
    QLineEdit* txtEttevote = nullptr;
    QLineEdit* txtFailid = nullptr;
    QLabel* lblFailid = nullptr;
    QComboBox* comboFont = nullptr;
    QComboBox* comboSuurus = nullptr;
    QLabel* lblNaidis = nullptr;
    QString m_loadedName;
};

} // namespace palvik::app
