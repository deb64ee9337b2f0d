#include "core/pile_jitter.h"

#include "core/random_service.h"

namespace kel {

PileJitterRows PileJitterTables{};

void RandomPattern() {
    for (int row = 1; row <= 7; ++row) {
        auto& entries = PileJitterTables[static_cast<std::size_t>(row)];
        entries.fill(0);
        int sum = 0;
        int prev = Random(4);
        for (int j = 1; j <= 12; ++j) {
            int v = Random(4);
            // A shift is followed by a rest, so the pile does not wander far.
            if (prev > 2 && v > 2)
                v = 0;
            else if (v >= 1 && v <= 2 && prev <= 2)
                v = 0;
            prev = v;
            if (v == 3) v = -1;
            sum += v;
            if (sum > 2) {
                v -= 2;
                sum -= 2;
            } else if (sum < -2) {
                v += 2;
                sum += 2;
            }
            entries[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(v);
        }
    }
}

int PatternCell(int row, int j) {
    if (row < 1 || row > 7 || j < 0 || j > 13) return 0;
    return PileJitterTables[static_cast<std::size_t>(row)][static_cast<std::size_t>(j)];
}

} // namespace kel
