#include "app/qt_sound_player.h"

#include <QSoundEffect>
#include <QUrl>

namespace yq {

QtSoundPlayer::QtSoundPlayer() : m_effect(std::make_unique<QSoundEffect>()) {}

QtSoundPlayer::~QtSoundPlayer() = default;

bool QtSoundPlayer::play(const QString& wavFile)
{
    if (m_effect->isPlaying())
        return false;
    const QUrl url = QUrl::fromLocalFile(wavFile);
    if (m_effect->source() != url)
        m_effect->setSource(url);
    m_effect->play();
    return true;
}

bool QtSoundPlayer::isPlaying() const
{
    return m_effect->isPlaying();
}

} // namespace yq
