#pragma once

#include <QList>
#include <QString>
#include <QUrl>

class QWidget;

// Every box the program shows and every address it opens goes through here, so that a test can
// answer in advance and see what would have been shown.
namespace Teated {

enum class Kind { Error, Info, Question, OpenUrl };

struct Shown {
    Kind kind;
    QString caption;
    QString text;
};

inline const QString kAppTitle = QStringLiteral("Tilvaro");

void error(QWidget* parent, const QString& text);
void info(QWidget* parent, const QString& caption, const QString& text);
bool question(QWidget* parent, const QString& caption, const QString& text);
void openUrl(const QUrl& url);

// While recording nothing modal is shown and nothing is opened; questions take the queued
// answers in order and No when none is left.
void startRecording();
void stopRecording();
void queueAnswer(bool yes);
QList<Shown> shown();
void clearShown();

} // namespace Teated
