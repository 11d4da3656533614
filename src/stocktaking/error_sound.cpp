#include "error_sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#include <QtGlobal>

namespace palvik::stocktaking {
namespace {

SoundRecorder& recorder() {
    static SoundRecorder r;
    return r;
}

} // namespace

void setSoundRecorder(SoundRecorder r) {
    recorder() = std::move(r);
}

void playErrorSound(const QString& path) {
    if (recorder()) {
        recorder()(path);
        return;
    }
    if (!QFileInfo(path).isFile())
        return;
    // One effect for the whole run; it loads the file in the background and plays once loaded.
    // It goes before the application does: its audio output cannot be closed without it.
    static QPointer<QSoundEffect> effect;
    if (!effect) {
        effect = new QSoundEffect;
        qAddPostRoutine([] { delete effect.data(); });
    }
    const QUrl source = QUrl::fromLocalFile(path);
    if (effect->source() != source)
        effect->setSource(source);
    effect->play();
}

} // namespace palvik::stocktaking
