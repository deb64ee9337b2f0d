// The events of the sound list of the Customize dialog: each with its node id, its text
// and group, its switch (preference key and settings-record field) and the library sound
// that its play button sounds.
#pragma once

#include "core/cfg_record.h"

#include <array>

class QTreeWidget;

namespace kel {

struct SoundEvent {
    int Id;
    const char* Text;
    const char* Group;
    const char* Key;
    CfgField Field;
    const char* Sound;
};

inline constexpr int SoundEventCount = 19;
// By id (index = id - 1).
const std::array<SoundEvent, SoundEventCount>& SoundEvents();
const SoundEvent* FindSoundEvent(int id);

// The groups of the list in order, and the order the "Cards" group shows its events in.
inline constexpr std::array<const char*, 4> SoundGroups = {"Actions", "Cards", "Dialog box",
                                                           "System"};
// The sound that no resource bears: playing it ends the sound that plays.
inline constexpr const char* SilenceSoundName = "_h2qt";

// The sound list's pictures: 0 the enabled switch, 1 the group picture.
inline constexpr const char* SoundImageNames[] = {"SOUND_ENABLED", "N_TREE5"};
inline constexpr int SoundOnImage = 0;
inline constexpr int SoundGroupImage = 1;

// The order OK writes the event keys to the preferences file, and the event fields to the
// settings record, by event id.
inline constexpr std::array<int, SoundEventCount> SoundKeyWriteOrder = {
    15, 6, 7, 8, 17, 10, 12, 18, 16, 1, 11, 14, 19, 2, 3, 5, 13, 9, 4};
inline constexpr std::array<int, SoundEventCount> SoundFieldWriteOrder = {
    15, 6, 7, 8, 17, 10, 12, 18, 1, 11, 14, 19, 2, 3, 5, 16, 9, 13, 4};

} // namespace kel
