#pragma once

#include <QString>

namespace yq {

// Plays short sounds (the alert of the main windows) without waiting for
// them: play() returns at once. Tests use a fake that records the plays.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts playing a WAV file; a sound still playing is not cut off, so
    // the call then does nothing and answers false.
    virtual bool play(const QString& wavFile) = 0;
    virtual bool isPlaying() const = 0;
};

} // namespace yq
