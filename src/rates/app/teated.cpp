#include "teated.h"

#include <QDesktopServices>
#include <QMessageBox>

namespace Teated {

namespace {
bool g_recording = false;
QList<bool> g_answers;
QList<Shown> g_shown;

bool record(Kind kind, const QString& caption, const QString& text) {
    if (!g_recording)
        return false;
    g_shown.append({kind, caption, text});
    return true;
}
} // namespace

void error(QWidget* parent, const QString& text) {
    if (!record(Kind::Error, kAppTitle, text))
        QMessageBox::critical(parent, kAppTitle, text);
}

void info(QWidget* parent, const QString& caption, const QString& text) {
    if (!record(Kind::Info, caption, text))
        QMessageBox::information(parent, caption, text);
}

bool question(QWidget* parent, const QString& caption, const QString& text) {
    if (record(Kind::Question, caption, text))
        return !g_answers.isEmpty() && g_answers.takeFirst();
    return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void openUrl(const QUrl& url) {
    if (!record(Kind::OpenUrl, {}, url.toString()))
        QDesktopServices::openUrl(url);
}

void startRecording() {
    g_recording = true;
    g_answers.clear();
    g_shown.clear();
}

void stopRecording() {
    g_recording = false;
    g_answers.clear();
}

void queueAnswer(bool yes) {
    g_answers.append(yes);
}

QList<Shown> shown() {
    return g_shown;
}

void clearShown() {
    g_shown.clear();
}

} // namespace Teated
