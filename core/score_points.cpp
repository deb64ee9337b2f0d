#include "core/score_points.h"

#include "core/cfg_record.h"
#include "core/globals.h"

#include <charconv>
#include <string>

namespace kel {

namespace {
// The stored score as a number; a field that holds no number counts as 0.
int StoredScore() {
    std::string text = GetCfg(CfgScore);
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    if (start < text.size() && text[start] == '+') ++start;
    int value = 0;
    const auto [end, error] =
        std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}
} // namespace

void AddScorePoints(int points) {
    const int scheme = GameRules[54];
    if (scheme == 9 || scheme == 59 || scheme == 76 || scheme == 77) return;
    int score = StoredScore();
    if (GetCfg(CfgScoringSystem) == "01") score += 5 * points;
    SetCfg(CfgScore, std::to_string(score));
}

} // namespace kel
