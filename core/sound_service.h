// The outward interface of the sound system: plays a WAV file held in memory. The
// shell installs the PulseAudio one; tests install a recording one. Until one is
// installed, a silent one plays nothing.
#pragma once

#include <QByteArray>

#include <string>

namespace kel {

enum class SoundMode {
    // Returns at once; a new sound replaces the one that plays.
    Async,
    // Returns when the sound ends; plays nothing when a sound is already playing or
    // the device is busy (it neither interrupts nor waits).
    Sync,
    // Returns at once and repeats the sound until Stop or the next sound.
    Looped,
};

class SoundService {
public:
    virtual ~SoundService() = default;
    // wave is a whole WAV file; name is the resource name it was found under.
    virtual void Play(const std::string& name, const QByteArray& wave, SoundMode mode) = 0;
    // Stops whatever sound plays; nothing happens when none does.
    virtual void Stop() = 0;
};

SoundService& SoundPlayer();
// Installs the service (not owned); nullptr puts the silent one back.
void SetSoundService(SoundService* service);

} // namespace kel
