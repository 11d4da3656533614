/*
 * Shows the program's messages, questions and file dialogs, or plays them from queues when
 * m_scripted is on. The prompt methods first call record(), which appends to m_shown, and then
 * branch: the scripted path takes its result from m_answers, m_files or m_dialogs in the order
 * they were filled, while the other path builds a Qt dialog over activeParent() and blocks until
 * it closes. notice() is the exception: it returns at once and reuses two long-lived NoticeBox
 * windows held in m_notices. Queues must be filled before the call that uses them, since an empty
 * one means No or cancelled.
 */
#include "ui_prompts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace palvik::app {
namespace {

const QString kAppTitle = QStringLiteral("Tormiko Palvik");

// Returns 0 however the box was closed, so callers have nothing to test. The box starts with
// NoButton and gets its OK by hand, so that the label comes from the UiPrompts translation context
// and not from Qt's own button texts.
int messageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
               const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
    box.addButton(QCoreApplication::translate("palvik::app::UiPrompts", "OK"),
                  QMessageBox::AcceptRole);
    box.exec();
    return 0;
}

// A two-button question; Escape always gives the second answer.
bool question(QWidget* parent, const QString& caption, const QString& text, const QString& yes,
              const QString& no, UiPrompts::Default answer) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    QPushButton* yesButton = box.addButton(yes, QMessageBox::YesRole);
    QPushButton* noButton = box.addButton(no, QMessageBox::NoRole);
    box.setDefaultButton(answer == UiPrompts::Default::Yes ? yesButton : noButton);
    box.setEscapeButton(noButton);
    box.exec();
    return box.clickedButton() == yesButton;
}

// A message box that never keeps the keyboard. Where the platform activates a shown window anyway,
// the window that had the keyboard gets it back, and with it its focused field.
class NoticeBox : public QMessageBox {
public:
    NoticeBox(QMessageBox::Icon icon, const QString& caption, QWidget* parent)
        : QMessageBox(icon, caption, QString(), QMessageBox::NoButton, parent) {
        setModal(false);
        setWindowModality(Qt::NonModal);
        // Two requests for the same end: the first asks Qt to show the window without activating
        // it, the second tells the window system that it takes no focus. event() covers the
        // platforms that activate it all the same.
        setAttribute(Qt::WA_ShowWithoutActivating);
        setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        QPushButton* ok = addButton(QCoreApplication::translate("palvik::app::UiPrompts", "OK"),
                                    QMessageBox::AcceptRole);
        ok->setFocusPolicy(Qt::NoFocus);
        ok->setAutoDefault(false);
    }
    void showOver(QWidget* keyboardOwner) {
        // If the box itself is the active window when a newer message comes, the owner stored
        // earlier is kept; storing the box would leave event() with nobody to hand the keyboard
        // to.
        if (keyboardOwner != this)
            m_keyboardOwner = keyboardOwner;
        show();
        raise();
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::WindowActivate && m_keyboardOwner && m_keyboardOwner != this)
            m_keyboardOwner->activateWindow();
        return QMessageBox::event(e);
    }

private:
    QPointer<QWidget> m_keyboardOwner;
};

} // namespace

// A box whose parent window went first was deleted with it; its QPointer is then null and the
// delete does nothing.
UiPrompts::~UiPrompts() {
    for (const QPointer<QMessageBox>& box : m_notices)
        delete box.data();
}

// The option comes before the labels because a platform's own dialog need not use these texts.
// chooseFolder() also relies on it: the button it looks for by name is a widget of Qt's dialog.
void fileDialogLabels(QFileDialog& dialog, bool save) {
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setLabelText(QFileDialog::Accept,
                        save ? QCoreApplication::translate("palvik::app::UiPrompts", "&Salvesta")
                             : QCoreApplication::translate("palvik::app::UiPrompts", "&Ava"));
    dialog.setLabelText(QFileDialog::Reject,
                        QCoreApplication::translate("palvik::app::UiPrompts", "&Loobu"));
    dialog.setLabelText(QFileDialog::FileType,
                        QCoreApplication::translate("palvik::app::UiPrompts", "Faili tüüp:"));
    dialog.setLabelText(QFileDialog::FileName,
                        QCoreApplication::translate("palvik::app::UiPrompts", "Faili nimi:"));
    dialog.setLabelText(QFileDialog::LookIn,
                        QCoreApplication::translate("palvik::app::UiPrompts", "Kataloog:"));
}

// A modal dialog comes first so that a prompt raised from inside it stacks above it. With no
// active window the result is m_parent, which may be null; the prompt is then a window without a
// parent.
QWidget* UiPrompts::activeParent() const {
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    return m_parent;
}

void UiPrompts::Teade(const QString& message) {
    record(Kind::Warning, QCoreApplication::translate("palvik::app::UiPrompts", "Tähelepanu"),
           message);
    if (!m_scripted) {
        QApplication::beep();
        messageBox(activeParent(), QMessageBox::Warning,
                   QCoreApplication::translate("palvik::app::UiPrompts", "Tähelepanu"), message);
    }
}

void UiPrompts::TeadeInfo(const QString& message) {
    record(Kind::Info, QCoreApplication::translate("palvik::app::UiPrompts", "Info"), message);
    if (!m_scripted) {
        QApplication::beep();
        messageBox(activeParent(), QMessageBox::Information,
                   QCoreApplication::translate("palvik::app::UiPrompts", "Info"), message);
    }
}

bool UiPrompts::TeadeKys(const QString& message, const QString& caption, bool beep,
                         Default answer) {
    record(Kind::Question, caption, message, answer);
    if (m_scripted)
        return takeAnswer();
    if (beep)
        QApplication::beep();
    return question(activeParent(), caption, message,
                    QCoreApplication::translate("palvik::app::UiPrompts", "&Jah"),
                    QCoreApplication::translate("palvik::app::UiPrompts", "&Ei"), answer);
}

// A scripted call with no answer queued returns false, so a caller that retries while this is true
// comes to an end.
bool UiPrompts::busyRetry(const QString& message) {
    const QString caption = QCoreApplication::translate("palvik::app::UiPrompts", "Tähelepanu");
    record(Kind::Question, caption, message, Default::Yes);
    if (m_scripted)
        return takeAnswer();
    QApplication::beep();
    return question(activeParent(), caption, message,
                    QCoreApplication::translate("palvik::app::UiPrompts", "&Proovi uuesti"),
                    QCoreApplication::translate("palvik::app::UiPrompts", "&Loobu"), Default::Yes);
}

bool UiPrompts::takeAnswer() {
    if (m_answers.empty())
        return false; // an unexpected question is answered No
    // The entry is copied and removed before its `meanwhile` runs, because that function may raise
    // a question of its own. With the queue {yes, f}, {no}, a question asked by f gets no, and the
    // outer one still returns yes.
    const Answer a = m_answers.front();
    m_answers.pop_front();
    if (a.meanwhile)
        a.meanwhile();
    return a.yes;
}

void UiPrompts::error(const QString& message) {
    record(Kind::Error, kAppTitle, message);
    if (!m_scripted)
        messageBox(activeParent(), QMessageBox::Critical, kAppTitle, message);
}

// Any kind but Error becomes a warning: Kind::Info, for example, is recorded as Kind::Warning and
// uses slot 0, with errors in slot 1.
void UiPrompts::notice(Kind kind, const QString& message) {
    const bool warning = kind != Kind::Error;
    const QString caption =
        warning ? QCoreApplication::translate("palvik::app::UiPrompts", "Tähelepanu") : kAppTitle;
    record(warning ? Kind::Warning : Kind::Error, caption, message);
    if (m_scripted)
        return;
    if (warning)
        QApplication::beep();
    QPointer<QMessageBox>& box = m_notices[warning ? 0 : 1];
    QWidget* owner = QApplication::activeWindow();
    if (!box)
        box = new NoticeBox(warning ? QMessageBox::Warning : QMessageBox::Critical, caption,
                            m_parent ? m_parent : owner);
    box->setText(message);
    // Read before showOver() makes the box visible. A box already up keeps its place when its text
    // changes; only a newly shown one moves, for example to (132, 132) when the other stands at
    // (100, 100) and they overlap.
    const bool wasShown = box->isVisible();
    static_cast<NoticeBox*>(box.data())->showOver(owner);
    // Both kinds up at once: the one shown later steps aside so that neither hides the other.
    const QPointer<QMessageBox>& other = m_notices[warning ? 1 : 0];
    if (!wasShown && other && other->isVisible() && other->geometry().intersects(box->geometry()))
        box->move(other->pos() + QPoint(32, 32));
}

void UiPrompts::closeNotices() {
    for (const QPointer<QMessageBox>& box : m_notices)
        if (box)
            box->hide();
}

QString UiPrompts::openFile(const QString& title, const QString& folder, const QString& filter) {
    record(Kind::OpenDialog, title, folder);
    if (m_scripted)
        return takeFile();
    QFileDialog dialog(activeParent(), title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    fileDialogLabels(dialog, false);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
}

QString UiPrompts::saveFile(const QString& title, const QString& folder, const QString& filter,
                            const QString& fileName) {
    record(Kind::SaveDialog, title, folder, Default::Yes, fileName);
    if (m_scripted)
        return takeFile();
    QFileDialog dialog(activeParent(), title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The caller asks about an existing file itself, in the program's own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    fileDialogLabels(dialog, true);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
}

QString UiPrompts::chooseFolder(const QString& title, const QString& folder) {
    record(Kind::FolderDialog, title, folder);
    if (m_scripted)
        return takeFile();
    // A path that is not an existing folder is replaced by an empty one, which leaves the starting
    // place to Qt.
    QFileDialog dialog(activeParent(), title, QFileInfo(folder).isDir() ? folder : QString());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    fileDialogLabels(dialog, false);
    // Must follow fileDialogLabels(), which has just given this button the label for opening a
    // file.
    dialog.setLabelText(QFileDialog::Accept,
                        QCoreApplication::translate("palvik::app::UiPrompts", "&Vali"));
    // Choosing, not making: the folder browser has no button for a new folder.
    if (auto* newFolder = dialog.findChild<QWidget*>(QStringLiteral("newFolderButton")))
        newFolder->hide();
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
}

int UiPrompts::exec(QDialog& dialog) {
    record(Kind::Modal, dialog.windowTitle(), dialog.objectName());
    if (!m_scripted)
        return dialog.exec();
    if (!m_dialogs.empty()) {
        // Taken off the queue before it runs, so that a dialog opened by the handler gets the next
        // handler and not this one again.
        auto handler = std::move(m_dialogs.front());
        m_dialogs.pop_front();
        // As after a real modal dialog, the window that opened it is active again afterwards.
        QPointer<QWidget> before = QApplication::activeWindow();
        // A handler that neither accepts nor rejects the dialog leaves this result, the same as a
        // cancelled dialog; an accept() inside it replaces the value.
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        handler(dialog);
        dialog.hide();
        if (before)
            QApplication::setActiveWindow(before);
        return dialog.result();
    }
    return QDialog::Rejected;
}

// For file and folder dialogs `text` is the starting folder, and for exec() the dialog's object
// name, so shownTexts() mixes these with the message texts.
void UiPrompts::record(Kind kind, const QString& caption, const QString& text, Default answer,
                       const QString& fileName) {
    Shown s;
    s.kind = kind;
    s.caption = caption;
    s.text = text;
    s.answer = answer;
    s.fileName = fileName;
    m_shown.push_back(s);
}

// Open, save and folder dialogs draw on one queue, so paths must be queued in the order in which
// the dialogs will come up.
QString UiPrompts::takeFile() {
    if (m_files.empty())
        return QString(); // an unexpected dialog is cancelled
    const QString f = m_files.front();
    m_files.pop_front();
    return f;
}

QStringList UiPrompts::shownTexts() const {
    QStringList out;
    for (const Shown& s : m_shown)
        out << s.text;
    return out;
}

} // namespace palvik::app
