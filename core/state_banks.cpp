#include "core/state_banks.h"

#include "core/globals.h"

namespace kel {

namespace {
bool InBank(int i) {
    return i >= 0 && i < StateBankSize;
}
} // namespace

void SetStateFlag(int i, int value) {
    if (InBank(i)) StateFlagBank[static_cast<size_t>(i)] = static_cast<std::uint8_t>(value);
}

int GetStateFlag(int i) {
    return InBank(i) ? StateFlagBank[static_cast<size_t>(i)] : 0;
}

void SetStateTime(int i, double value) {
    if (InBank(i)) StateTimeBank[static_cast<size_t>(i)] = value;
}

double GetStateTime(int i) {
    return InBank(i) ? StateTimeBank[static_cast<size_t>(i)] : 0.0;
}

void SetStateCounter(int i, std::int32_t value) {
    if (InBank(i)) StateCounterBank[static_cast<size_t>(i)] = value;
}

std::int32_t GetStateCounter(int i) {
    return InBank(i) ? StateCounterBank[static_cast<size_t>(i)] : 0;
}

void ResetStateBanksForStartup() {
    StateFlagBank.fill(0);
    StateTimeBank.fill(0.0);
    StateCounterBank.fill(0);
    SetStateFlag(FirstActivationPending, 1);
    SetStateCounter(LastMouseMoveTick, -1);
}

} // namespace kel
