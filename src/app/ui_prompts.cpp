#include "ui_prompts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace palvik::app {
namespace {

const QString kAppTitle = QStringLiteral("Tormiko Palvik");

int messageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
               const QString& text, bool question)
{
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
    if (question) {
        box.addButton(QStringLiteral("&Jah"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("&Ei"), QMessageBox::NoRole);
        box.setDefaultButton(no);
        box.setEscapeButton(no);
    } else {
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    }
    box.exec();
    return box.buttonRole(box.clickedButton()) == QMessageBox::YesRole ? 1 : 0;
}

} // namespace

void estonianFileDialogLabels(QFileDialog& dialog, bool save)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setLabelText(QFileDialog::Accept, save ? QStringLiteral("&Salvesta") : QStringLiteral("&Ava"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("&Loobu"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Faili tüüp:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Faili nimi:"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Kataloog:"));
}

QWidget* UiPrompts::activeParent() const
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    return m_parent;
}

void UiPrompts::Teade(const QString& message)
{
    m_shown.push_back({Kind::Warning, QStringLiteral("Tähelepanu"), message});
    if (!m_scripted) {
        QApplication::beep();
        messageBox(activeParent(), QMessageBox::Warning, QStringLiteral("Tähelepanu"), message, false);
    }
}

void UiPrompts::TeadeInfo(const QString& message)
{
    m_shown.push_back({Kind::Info, QStringLiteral("Info"), message});
    if (!m_scripted) {
        QApplication::beep();
        messageBox(activeParent(), QMessageBox::Information, QStringLiteral("Info"), message, false);
    }
}

bool UiPrompts::TeadeKys(const QString& message, const QString& caption, bool beep)
{
    m_shown.push_back({Kind::Question, caption, message});
    if (m_scripted) {
        if (m_answers.empty())
            return false; // an unexpected question is answered No
        const bool yes = m_answers.front();
        m_answers.pop_front();
        return yes;
    }
    if (beep)
        QApplication::beep();
    return messageBox(activeParent(), QMessageBox::Question, caption, message, true) == 1;
}

void UiPrompts::error(const QString& message)
{
    m_shown.push_back({Kind::Error, kAppTitle, message});
    if (!m_scripted)
        messageBox(activeParent(), QMessageBox::Critical, kAppTitle, message, false);
}

QString UiPrompts::openFile(const QString& title, const QString& folder, const QString& filter)
{
    m_shown.push_back({Kind::OpenDialog, title, folder});
    if (m_scripted)
        return takeFile();
    QFileDialog dialog(activeParent(), title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    estonianFileDialogLabels(dialog, false);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
}

QString UiPrompts::saveFile(const QString& title, const QString& folder, const QString& filter,
                            const QString& fileName)
{
    m_shown.push_back({Kind::SaveDialog, title, folder});
    if (m_scripted)
        return takeFile();
    QFileDialog dialog(activeParent(), title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The caller asks about an existing file itself, in the program's own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    estonianFileDialogLabels(dialog, true);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
}

int UiPrompts::exec(QDialog& dialog)
{
    m_shown.push_back({Kind::Modal, dialog.windowTitle(), dialog.objectName()});
    if (!m_scripted)
        return dialog.exec();
    if (!m_dialogs.empty()) {
        auto handler = std::move(m_dialogs.front());
        m_dialogs.pop_front();
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        handler(dialog);
        dialog.hide();
        return dialog.result();
    }
    return QDialog::Rejected;
}

QString UiPrompts::takeFile()
{
    if (m_files.empty())
        return QString(); // an unexpected dialog is cancelled
    const QString f = m_files.front();
    m_files.pop_front();
    return f;
}

QStringList UiPrompts::shownTexts() const
{
    QStringList out;
    for (const Shown& s : m_shown)
        out << s.text;
    return out;
}

} // namespace palvik::app
