#pragma once

#include <QString>

#include <functional>

namespace palvik::stocktaking {

// Starts a sound file and returns at once. A missing file, an unreadable one or a machine
// without an audio device plays nothing and never holds the caller up.
void playErrorSound(const QString& path);

// Tests: every sound goes to the recorder instead of the speakers; an empty one plays again.
using SoundRecorder = std::function<void(const QString& path)>;
void setSoundRecorder(SoundRecorder recorder);

} // namespace palvik::stocktaking
