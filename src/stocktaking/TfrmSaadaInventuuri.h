#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace palvik::app {
class TfrmMain;
}

namespace palvik::stocktaking {

// "Saada inventuuri": the open stocktakings, and whether the chosen asset or every asset of the
// list goes to the one picked.
class TfrmSaadaInventuuri : public QDialog {
    Q_OBJECT
public:
    // `idQuery` is the asset list's ID query ("Kõik kirjed"; empty: only the chosen asset).
    TfrmSaadaInventuuri(app::TfrmMain& main, const QString& idQuery, qint64 assetId);

    // Fills the list of open stocktakings; false when there are none.
    bool fill();
    void btnOKClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    app::TfrmMain& m_main;
    QListWidget* ListBox1;
    QComboBox* ComboBox1;
    QLineEdit* paring;
    QRadioButton* m_all;
    QRadioButton* m_chosen;
    QPushButton* m_ok;
};

// The asset list's "Inventuur": its current asset or all of its assets.
void sendFromList(app::TfrmMain& main, QWidget* assetList);
// The asset editor's "Saada inventuuri": the edited asset only.
void sendAsset(app::TfrmMain& main, qint64 assetId);

} // namespace palvik::stocktaking
