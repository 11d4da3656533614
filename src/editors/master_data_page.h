#pragma once

#include "master_data.h"

#include <QLabel>
#include <QScrollArea>
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace palvik::app {
class TfrmMain;
}

namespace palvik::registers {
class TframeNupud2;
enum class AssetsOf;
} // namespace palvik::registers

namespace palvik::editors {

// A label that opens something: drawn as a link under the pointer, runs `clicked` on a left
// click; a disabled one is a plain caption.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(app::TfrmMain& main, const QString& text, const QString& hint,
              std::function<void()> clicked, QWidget* parent);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    app::TfrmMain& m_main;
    std::function<void()> m_clicked;
};

// The links to related records under a caption ("Kasutajad", "Asukohad"), one per row, 18
// pixels apart; scrolls when there are more than fit.
class LinkList : public QScrollArea {
    Q_OBJECT
public:
    LinkList(app::TfrmMain& main, QLabel* caption, QWidget* parent);
    // Replaces the links; the caption shows only when there is one. `hint` names the link's
    // text as %1.
    void setLinks(const std::vector<RecordLink>& links, const QString& hint,
                  const std::function<void(qint64)>& open);
    QList<LinkLabel*> links() const;

private:
    app::TfrmMain& m_main;
    QLabel* m_caption;
    QWidget* m_rows;
};

// What the five master-data editor pages share: the button strip with "Salvesta" bound and
// "Aruanne" hidden, the record number `txtKirje`, Enter moving on, the tab caption of an
// existing record, and the save: a refusal shown with the focus back in its field, an engine
// error in the error box, the page open with everything typed; once committed the lists are
// told, the ID left for the list and the page closed.
class MasterDataPage : public QWidget {
    Q_OBJECT
public:
    MasterDataPage(app::TfrmMain& main, const QString& name);

    // Opens the record of the number (> 0 existing, 0 new, < 0 copy); warns and closes the page
    // when it has gone.
    void start(qint64 number);
    qint64 recordNumber() const;
    registers::TframeNupud2* strip() const { return m_strip; }
    void btnSalvestaClick();

protected:
    // Shows the record; false when it has gone.
    virtual bool Alusta(qint64 number) = 0;
    // Reads the controls into the record value and saves it.
    virtual SaveResult save() = 0;
    virtual QWidget* control(Field field) const = 0;
    // Runs before the save reads the controls (a grid commits its open cell).
    virtual void beforeSave() {}
    // Runs after a refusal, before the focus moves.
    virtual void refusedOn(Field) {}

    bool isExisting() const { return editors::isExisting(recordNumber()); }
    // The tab of an existing record shows its name.
    void showCaption(const QString& text);

    // The form under the strip: captions in column 0, controls in columns 1 and 2; each page
    // gives one row the height left over.
    QGridLayout* form() const { return m_form; }
    QLineEdit* addEdit(int row, const QString& caption, const QString& name, const QString& hint,
                       int maxLength);
    QLineEdit* addEdit(int row, QLabel* caption, const QString& name, const QString& hint,
                       int maxLength);
    QCheckBox* addCheck(const QString& name, const QString& caption, const QString& hint);
    QPushButton* addButton(const QString& name, const QString& caption, const QString& hint);
    // A caption that opens the value picker of `number`.
    LinkLabel* pickerLabel(const QString& caption, int number, const QString& hint);
    // The caption `lblAsu` in column 1 of `row` and the links below it, which take the height
    // left over.
    LinkList* addLinks(int row, const QString& caption);
    // Typing a name hides the button that shows the record's assets; an existing record's tab
    // follows the name.
    void followName(QLineEdit* name, QWidget* assetsButton);
    // A new asset list of the record's assets.
    void showAssets(registers::AssetsOf kind, const QString& name);

    void keyPressEvent(QKeyEvent* event) override;

    app::TfrmMain& m_main;

private:
    void setRecordNumber(qint64 number);

    registers::TframeNupud2* m_strip;
    QLineEdit* m_kirje;
    QGridLayout* m_form;
};

} // namespace palvik::editors
