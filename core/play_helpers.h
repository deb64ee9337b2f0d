// Small steps the play code takes again and again: reading an on/off setting and
// keeping the won flag up to date after the table changed.
#pragma once

#include "core/cfg_record.h"
#include "core/state_banks.h"
#include "core/win_detection.h"

namespace kel {

// Whether the Y/N setting of the field is on ("Y"; anything else is off).
inline bool SwitchOn(CfgField field) {
    return GetCfg(field) == "Y";
}

// Asks the win test and keeps its answer in state flag GameWonFlag.
inline void RecordWinTest() {
    SetStateFlag(GameWonFlag, IsGameWon() ? 1 : 0);
}

} // namespace kel
