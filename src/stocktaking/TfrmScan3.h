#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace palvik::app {
class TfrmMain;
}

namespace palvik::stocktaking {

// "Testi käsiskännerit": what the scanner types, as it comes or converted as an inventory number.
class TfrmScan3 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmScan3(app::TfrmMain& main);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    app::TfrmMain& m_main;
    QLineEdit* m_code;
    QCheckBox* m_convert;
    QListWidget* m_history;
};

} // namespace palvik::stocktaking
