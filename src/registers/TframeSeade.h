#pragma once

#include "condition_target.h"
#include "list_model.h"
#include "list_query.h"

#include <QWidget>

#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QTableView;

namespace palvik::app {
class TfrmMain;
}

namespace palvik::registers {

// The list page of every register: condition form at the left, the grid at the right, the
// command strip on top.
class TframeSeade : public QWidget, public ConditionTarget {
    Q_OBJECT
public:
    TframeSeade(app::TfrmMain& main, int tag, QWidget* parent = nullptr);
    // Builds the columns and runs the list.
    void start();
    // Puts the register's condition form into the left panel, which grows to the form's width.
    void dockConditionForm(QWidget* form);

    int tag() const { return m_tag; }
    QWidget* Panel1() const { return m_panel1; }
    QTableView* DBGrid1() const { return m_grid; }
    ListModel* model() const { return m_model; }
    bool valmis() const { return m_valmis; }

    // Query state by name.
    QString parSelect() const { return m_query.parSelect; }
    QString parWhere1() const { return m_query.parWhere1; }
    QString parWhere2() const { return m_query.parWhere2; }
    QString parSort() const { return m_query.parSort; }
    QString Memo1() const { return m_memo; }
    QString txtParing() const { return m_query.idQuery(); }
    // The whole list query as last run.
    QString commandText() const { return m_model->query().text(); }

    // From the condition form: re-runs the list once the page is ready.
    void setCondition(const QString& where2, const QString& memo) override;
    void conditionRefused(const QString& message) override;

    // Commands of the strip and the context menu.
    void btnVaataClick();
    void btnKopeeriClick();
    void btnLisaClick();
    void btnKustutaClick();
    void btnVeerudClick();
    void btnPrindiClick();
    void btnStatistikaClick();
    void btnCSVClick();
    void Vrskenda1Click();
    void titleClick(int column);
    void sortByGridIndex(int gridIndex);
    // The grid got the focus: re-read when marked out of date.
    void refreshIfOutOfDate();
    // The record of the highlighted row; 0 when no row is current.
    qint64 currentId() const;
    void selectRow(int row);
    // Makes the record current, at once or as soon as the list is read to its end; the first
    // row meanwhile, and when the record is not listed.
    void selectId(qint64 id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildStrip();
    // "Vaata" of the change log: the editor of the row's record.
    void openLoggedRecord();
    void buildMenu();
    void buildColumns();
    void readSortAndRun();
    void runQuery();
    // After a run that input into the condition form stopped: the list is run again, unless that
    // input ran it meanwhile.
    void runAgainLater();
    // Input that replaces a running list: a key or a click in the condition form.
    bool isConditionInput(QEvent* event) const;
    void updateRowCount();
    void columnMoved();
    void columnResized(int column, int width);
    void fillSortItems(bool mainMenu);
    SortKeys readKeys() const;
    void writeKeys(const SortKeys& keys);
    QString section() const;
    int maxColumnWidth() const;
    std::vector<bool> m_visible;

    app::TfrmMain& m_main;
    int m_tag;
    ListModel* m_model;
    ListQuery m_query;
    QString m_memo;
    bool m_valmis = false;
    bool m_layingOut = false;
    qint64 m_selectWhenRead = 0;
    int m_autoRow = -1; // the row the page last made current itself
    int m_runs = 0;

    QWidget* m_panel1;
    QTableView* m_grid;
    QMenu* m_menu;
    QMenu* m_sortMenu;
    std::vector<QAction*> m_sortItems;
};

} // namespace palvik::registers
