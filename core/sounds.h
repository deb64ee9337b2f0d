// Playing the WAVE sounds of the resource library by name, under the master sound
// switch (settings position 141) and the caller's own switch.
#pragma once

#include "core/sound_service.h"

#include <string>

namespace kel {

// A name the library never holds: asking for it stops the sound that plays.
inline constexpr const char* StopSoundName = "_tmp_stop_";

// The one routine that talks to the sound system: plays the WAVE resource of that
// name from the library in the given mode; a name the library does not hold stops
// whatever sound plays.
void PlayResourceSound(const std::string& name, SoundMode mode);

// When ownSwitch is true and position 141 is "Y": plays the sound asynchronously.
void PlaySoundIfEnabled(const std::string& name, bool ownSwitch);
// The same test; returns when the sound ends, plays nothing while another one plays.
void PlaySoundSync(const std::string& name, bool ownSwitch);
// The same test; repeats the sound until StopSound.
void PlaySoundLooped(const std::string& name, bool ownSwitch);
// When position 141 is "Y": stops whatever sound plays.
void StopSound();

// At start-up, before the preferences are loaded: copies "Sounds_Enabled" of the
// preferences file into position 141 and plays "Splash" when "Sounds_Splash" allows it.
void PlaySplashSound();

} // namespace kel
