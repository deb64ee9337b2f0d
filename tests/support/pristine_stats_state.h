// The resets of the records' hooks and views, for the test programs that link them.
#pragma once

#include "core/random_service.h"
#include "stats/hi_score_ui.h"
#include "stats/overall_score.h"
#include "stats/series.h"
#include "stats/stat_cipher.h"
#include "stats/stat_files.h"
#include "tests/support/pristine_shell_state.h"

namespace kel::testing {

inline void ResetStatsState() {
    ResetShellState();
    SetSeriesViews(nullptr);
    SetHiScoreUi(nullptr);
    SetStatFileReplaceStep(nullptr);
    SetOverallChangeNotice(nullptr);
    // The score codes draw digits of chance: the same ones in every run.
    static SeededRandomService cipherDigits(1213);
    cipherDigits.Reseed(1213);
    SetStatCipherRandom(&cipherDigits);
}

} // namespace kel::testing
