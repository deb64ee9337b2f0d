/*
 * Holds the current sound service behind a pointer that is never null, so callers of SoundPlayer
 * need no check.
 */
#include "core/sound_service.h"

namespace kel {

namespace {
class SilentSoundService final : public SoundService {
public:
    void Play(const std::string&, const QByteArray&, SoundMode) override {}
    void Stop() override {}
};
SilentSoundService silentSounds;
SoundService* currentSounds = &silentSounds;
} // namespace

SoundService& SoundPlayer() {
    return *currentSounds;
}

void SetSoundService(SoundService* service) {
    // Install nullptr before destroying a service, or currentSounds dangles.
    currentSounds = service ? service : &silentSounds;
}

} // namespace kel
