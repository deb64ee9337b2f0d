// AddScorePoints, the deal's five points a card played to a foundation, belongs to the
// score refresh; this header keeps the name its callers include.
#pragma once

#include "core/scoring.h"
