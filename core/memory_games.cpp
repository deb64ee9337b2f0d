#include "core/memory_games.h"

#include "core/cards.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/special_codes.h"
#include "core/util1.h"

namespace kel {

namespace {

constexpr int TwinPiles = 10;
constexpr CardId SecondDeckOffset = 52;

// The length of the run ace, 2, 3 ... from the bottom of the line; 0 when it does not
// start with an ace or no card follows in sequence.
int RunLength(const std::string& line) {
    const int cards = PileCellCount(line);
    if (cards == 0) return 0;
    if (cards == 1) return CardRank(PileCellCard(line, 0)) == 1 ? 1 : 0;
    int count = 0;
    for (int i = 1; i < cards; ++i) {
        if (CardRank(PileCellCard(line, i)) != CardRank(PileCellCard(line, i - 1)) + 1) break;
        ++count;
    }
    return count == 0 ? 0 : count + 1;
}

} // namespace

int UpdateAscendingRun(const std::string& card) {
    std::string& line = ReservePile(0);
    std::string added = card;
    while (!added.empty() && added.back() == ' ')
        added.pop_back();
    if (!added.empty()) line += added;
    const int length = RunLength(line);
    if (!added.empty() && length != PileCellCount(line)) {
        // The turned card broke the run: it starts again from nothing and every card
        // turned up so far goes face down again.
        line.clear();
        TurnTableauCardsDown();
    }
    return length;
}

int CountMatchedPairs(bool mark) {
    for (int i = 0; i < TwinPiles; ++i)
        if (TableauPile(i).empty()) return 0;
    int matched = 0;
    for (int i = 0; i < TwinPiles; ++i) {
        const std::size_t p = static_cast<std::size_t>(i);
        const CardId card = PileCellCard(TableauPile(i), 0);
        const std::string& foundation = FoundationPile(i);
        if (foundation.empty() || card != PileCellCard(foundation, 0) + SecondDeckOffset) continue;
        ++matched;
        if (mark) {
            const int top = TableauY[p] - MainGame.ScrollOffset;
            Painter().InvertCardRectWithCorners(TableauX[p], top, TableauX[p] + CardWidth,
                                                top + CardHeight);
        }
    }
    return matched;
}

} // namespace kel

namespace kel {

bool MemoryGameEndFigures(bool won, MemoryEndFigures& f) {
    const SpecialGame& game = CurrentSpecialGame();
    if (!game.memory) return false;
    f = MemoryEndFigures{};
    f.won = won;
    f.startScore = "-52";
    const int pairs = PileCellCount(DiscardPile()) / 2;
    int matches = 0;
    int misses = 0;
    int perMatch = 0;
    switch (game.score) {
    case ScoreKind::MemoryPairs:
        f.page = MemoryEndPage::Pairs;
        matches = pairs;
        misses = MainGame.TurnDownCount;
        perMatch = 10;
        f.eachMiss = "-2";
        f.totMisses = std::to_string(-2 * misses);
        switch (Rule(RuleTableauCount)) {
        case 3:
            f.gridCaption = "Grid: 4 x 3";
            break;
        case 4:
            f.gridCaption = "Grid: 6 x 4";
            break;
        case 5:
            f.gridCaption = "Grid: 8 x 5";
            break;
        default:
            break;
        }
        break;
    case ScoreKind::MemoryAceToKing:
        f.page = MemoryEndPage::AceToKing;
        matches = UpdateAscendingRun(std::string());
        misses = MainGame.TurnDownCount;
        perMatch = 15;
        f.eachMiss = "-1";
        f.totMisses = std::to_string(-misses);
        break;
    case ScoreKind::MemoryForgetMeNot:
        f.page = MemoryEndPage::ForgetMeNot;
        matches = CountMatchedPairs(false);
        misses = 10 - matches;
        perMatch = 10;
        f.eachMiss = "0";
        f.totMisses = "0";
        break;
    default:
        f.page = MemoryEndPage::Concentration;
        matches = pairs;
        misses = MainGame.TurnDownCount;
        perMatch = 7;
        f.eachMiss = "-1";
        f.totMisses = std::to_string(-misses);
        break;
    }
    f.eachMatch = std::to_string(perMatch);
    f.matches = std::to_string(matches);
    f.misses = std::to_string(misses);
    f.totMatches = std::to_string(matches * perMatch);
    f.total = TrimLeftSpaces(TrimRightSpaces(GetCfg(CfgScore)));
    f.scoreToWin = std::to_string(Rule(RuleTargetScore)) + ")";
    return true;
}

void ShowMemoryGameEnd(bool won) {
    MemoryEndFigures figures;
    if (!MemoryGameEndFigures(won, figures)) return;
    Shell().ShowMemoryGameEnd(figures);
    Shell().UpdateAllWindows();
}

} // namespace kel
