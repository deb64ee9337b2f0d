// A clock for the loops that wait while they process messages (the demo, the pause): it
// jumps past every wait at once, and the test acts from inside the loop, at a chosen round
// of messages or at every round.
#pragma once

#include "core/wait_service.h"

#include <cstdint>
#include <functional>

namespace kel::testing {

class SteeringWaits final : public WaitService {
public:
    std::uint32_t TickCount() override { return now += 250; }
    void Sleep(int) override {}
    void ProcessMessages() override {
        ++rounds;
        if (EveryRound) EveryRound(rounds);
        if (action && rounds == actAt) {
            auto run = std::move(action);
            action = nullptr;
            run();
        }
    }
    // The action runs at the round'th round of messages from now, once.
    void ActAfter(int round, std::function<void()> what) {
        actAt = rounds + round;
        action = std::move(what);
    }
    // Runs at every round, with the number of the round.
    std::function<void(int round)> EveryRound;

    std::uint32_t now = 1000;
    int rounds = 0;
    int actAt = 0;
    std::function<void()> action;
};

} // namespace kel::testing
