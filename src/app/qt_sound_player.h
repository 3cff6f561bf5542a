#pragma once

#include "seams/sound_player.h"

#include <memory>

class QSoundEffect;

namespace yq {

// The real sound: Qt Multimedia's sound effect, which plays asynchronously.
class QtSoundPlayer : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    bool play(const QString& wavFile) override;
    bool isPlaying() const override;

private:
    std::unique_ptr<QSoundEffect> m_effect;
};

} // namespace yq
