#pragma once

#include <QWidget>

class QPushButton;

namespace palvik::app {
class TfrmMain;
}

namespace palvik::registers {

// Button strip at the top of editor, statistics, report and settings pages. Pages decide which
// buttons show and bind "Salvesta" and "CSV fail" themselves.
class TframeNupud2 : public QWidget {
    Q_OBJECT
public:
    TframeNupud2(app::TfrmMain& main, QWidget* page);
    QPushButton* btnPrindi() const { return m_prindi; }
    QPushButton* btnSalvesta() const { return m_salvesta; }
    QPushButton* btnCSV() const { return m_csv; }
    QPushButton* btnSulge() const { return m_sulge; }
    QPushButton* btnMuudatused() const { return m_muudatused; }
    // Editor pages of a register that keeps the change log show "Muudatused": the log rows of
    // the record in the page's `txtKirje`.
    void offerChanges();
    // Pages whose strip reads "Salvesta", "Aruanne": the save comes first.
    void putSalvestaFirst();

private:
    void btnPrindiClick();
    void btnMuudatusedClick();

    app::TfrmMain& m_main;
    QWidget* m_page;
    QPushButton* m_prindi;
    QPushButton* m_salvesta;
    QPushButton* m_csv;
    QPushButton* m_sulge;
    QPushButton* m_muudatused;
};

} // namespace palvik::registers
