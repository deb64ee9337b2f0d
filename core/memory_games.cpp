#include "core/memory_games.h"

namespace kel {

int UpdateAscendingRun(const std::string& /*card*/) {
    return 0;
}

int CountMatchedPairs(bool /*mark*/) {
    return 0;
}

} // namespace kel
