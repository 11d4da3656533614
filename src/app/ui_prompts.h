#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

class QDialog;
class QFileDialog;
class QMessageBox;
class QWidget;

namespace palvik::app {

// Every message box, question, file dialog and modal dialog of the program goes through here.
// In scripted mode (tests) nothing is shown: answers are taken from queues filled in advance and
// everything is recorded.
class UiPrompts {
public:
    enum class Kind { Warning, Info, Question, Error, OpenDialog, SaveDialog, Modal, FolderDialog };
    // The answer Enter gives. Every question defaults to "Jah", except those whose "Jah"
    // destroys or overwrites data (deleting a record, overwriting a file): they default to "Ei".
    enum class Default { Yes, No };
    struct Shown {
        Kind kind = Kind::Warning;
        QString caption;
        QString text;
        Default answer = Default::Yes; // questions only
        QString fileName;              // the name a save dialog proposes
    };

    UiPrompts() = default;
    UiPrompts(const UiPrompts&) = delete;
    UiPrompts& operator=(const UiPrompts&) = delete;
    ~UiPrompts();

    void setParent(QWidget* parent) { m_parent = parent; }

    void Teade(const QString& message);
    void TeadeInfo(const QString& message);
    bool TeadeKys(const QString& message, const QString& caption, bool beep,
                  Default answer = Default::Yes);
    // The register stays busy: "Proovi uuesti" (true, the default) or "Loobu".
    bool busyRetry(const QString& message);
    // The platform's error box for failures a command does not handle.
    void error(const QString& message);
    // A warning or error box that leaves the keyboard where it was, for messages that come while
    // the user goes on typing (a scanner types the next code at once): one box of each kind, a
    // newer message replaces the text of the one shown, the OK button closes it.
    void notice(Kind kind, const QString& message);
    void closeNotices();
    // "" when cancelled.
    QString openFile(const QString& title, const QString& folder, const QString& filter);
    QString saveFile(const QString& title, const QString& folder, const QString& filter,
                     const QString& fileName = QString());
    // The folder browser, starting at `folder` when it exists; "" when cancelled.
    QString chooseFolder(const QString& title, const QString& folder);
    // Runs a modal dialog; returns its QDialog result code.
    int exec(QDialog& dialog);

    // Test control.
    void setScripted(bool on) { m_scripted = on; }
    bool scripted() const { return m_scripted; }
    void answerNext(bool yes) { m_answers.push_back({yes, {}}); }
    // The same, running `meanwhile` while the question is open (another program's work).
    void answerNext(bool yes, std::function<void()> meanwhile) {
        m_answers.push_back({yes, std::move(meanwhile)});
    }
    // The answer of the next open, save or folder dialog ("" cancels).
    void fileNext(const QString& path) { m_files.push_back(path); }
    void dialogNext(std::function<void(QDialog&)> handler) {
        m_dialogs.push_back(std::move(handler));
    }
    const QList<Shown>& shown() const { return m_shown; }
    QStringList shownTexts() const;
    void clearShown() { m_shown.clear(); }

private:
    QWidget* activeParent() const;
    QString takeFile();
    void record(Kind kind, const QString& caption, const QString& text,
                Default answer = Default::Yes, const QString& fileName = QString());
    bool takeAnswer();

    QWidget* m_parent = nullptr;
    bool m_scripted = false;
    QPointer<QMessageBox> m_notices[2]; // warning, error
    struct Answer {
        bool yes;
        std::function<void()> meanwhile;
    };
    std::deque<Answer> m_answers;
    std::deque<QString> m_files;
    std::deque<std::function<void(QDialog&)>> m_dialogs;
    QList<Shown> m_shown;
};

// The labels of the shared file dialogs, in the interface's language.
void fileDialogLabels(QFileDialog& dialog, bool save);

} // namespace palvik::app
