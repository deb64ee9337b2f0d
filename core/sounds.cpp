/*
 * Looks a sound up by name in the resource library and hands its bytes to the current sound
 * service. PlayResourceSound tests no switch itself; its callers here do that first.
 */
#include "core/sounds.h"

#include "core/cfg_record.h"
#include "core/preferences.h"
#include "core/resource_library.h"

namespace kel {

namespace {
bool SoundsEnabled() {
    return GetCfg(CfgSoundsEnabled) == "Y";
}
} // namespace

void PlayResourceSound(const std::string& name, SoundMode mode) {
    const QByteArray wave = FindResourceData(GetResourceLibrary(), name, ResourceTypeWave);
    // A missing name and an empty resource both end here; StopSound relies on this, as its name
    // finds nothing.
    if (wave.isEmpty()) {
        SoundPlayer().Stop();
        return;
    }
    SoundPlayer().Play(name, wave, mode);
}

void PlaySoundIfEnabled(const std::string& name, bool ownSwitch) {
    if (ownSwitch && SoundsEnabled()) PlayResourceSound(name, SoundMode::Async);
}

void PlaySoundSync(const std::string& name, bool ownSwitch) {
    if (ownSwitch && SoundsEnabled()) PlayResourceSound(name, SoundMode::Sync);
}

void PlaySoundLooped(const std::string& name, bool ownSwitch) {
    if (ownSwitch && SoundsEnabled()) PlayResourceSound(name, SoundMode::Looped);
}

void StopSound() {
    if (SoundsEnabled()) PlayResourceSound(StopSoundName, SoundMode::Async);
}

void PlaySplashSound() {
    // The settings record is not loaded yet: the two switches come from the file.
    SetCfg(CfgSoundsEnabled,
           ReadPreference(prefsection::Preference, pref::SoundsEnabled, prefdefault::Yes));
    // The SetCfg above must come first: PlaySoundIfEnabled reads the master switch from the
    // settings record, so a stored "N" keeps "Splash" silent.
    if (ReadPreference(prefsection::Preference, pref::SoundsSplash, prefdefault::Yes) == "Y")
        PlaySoundIfEnabled("Splash", true);
}

} // namespace kel
