#include "core/poker_square.h"

#include <algorithm>
#include <vector>

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/sounds.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/util1.h"
#include "core/win_detection.h"

namespace kel {

namespace {

constexpr int GridSize = 5;
constexpr int HandPauseMs = 500;
constexpr int HintRise = 19;

struct PokerHand {
    std::string name;
    int points = 0;
};

bool RanksAre(const std::array<int, 5>& ranks, std::array<int, 5> wanted) {
    return ranks == wanted;
}

bool FiveInARow(const std::array<int, 5>& ranks) {
    for (std::size_t i = 1; i < ranks.size(); ++i)
        if (ranks[i] != ranks[i - 1] + 1) return false;
    return true;
}

// The runs that turn the corner from king to ace; they only make a straight flush.
bool WrappingRun(const std::array<int, 5>& ranks) {
    return RanksAre(ranks, {1, 2, 3, 4, 13}) || RanksAre(ranks, {1, 2, 3, 12, 13}) ||
           RanksAre(ranks, {1, 2, 11, 12, 13});
}

PokerHand ClassifyHand(const std::array<CardId, 5>& cards) {
    std::array<int, 5> ranks{};
    bool oneSuit = true;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        ranks[i] = CardRank(cards[i]);
        if (CardSuit(cards[i]) != CardSuit(cards[0])) oneSuit = false;
    }
    std::sort(ranks.begin(), ranks.end());
    const bool broadway = RanksAre(ranks, {1, 10, 11, 12, 13});
    if (oneSuit) {
        if (broadway) return {"Royal Flush", 100};
        if (FiveInARow(ranks) || WrappingRun(ranks)) return {"Straight Flush", 75};
        return {"Flush", 20};
    }
    if (broadway || FiveInARow(ranks)) return {"Straight", 15};
    bool three = false;
    int pairs = 0;
    for (int rank = 1; rank <= 13; ++rank) {
        const auto count = std::count(ranks.begin(), ranks.end(), rank);
        if (count == 4) return {"Four of a Kind", 50};
        if (count == 3) three = true;
        if (count == 2) ++pairs;
    }
    if (three && pairs == 1) return {"Full House", 25};
    if (three) return {"Three of a Kind", 10};
    if (pairs == 2) return {"Two Pair", 5};
    if (pairs == 1) return {"One Pair", 2};
    return {};
}

// A row (line 0..4) or column (line 5..9) of the grid as tableau pile indexes.
std::array<int, 5> GridLine(int line) {
    std::array<int, 5> piles{};
    for (int k = 0; k < GridSize; ++k)
        piles[static_cast<std::size_t>(k)] =
            line < GridSize ? line * GridSize + k : k * GridSize + (line - GridSize);
    return piles;
}

struct NewHand {
    PokerHand hand;
    std::array<int, 5> piles{};
};

std::string PointsText(int points) {
    return std::to_string(points) + " points";
}

// The panel's last line: "Total" and the shown value.
void ShowPanelTotal(std::optional<PaintCanvas> canvas, const std::string& name,
                    const std::string& points, int total) {
    DrawPokerPanelText(canvas, name, points, ": " + PointsText(total), "Total");
}

CardId TopOfFoundation(int i) {
    return PileTopCard(FoundationPile(i));
}

int FoundationCards(int i) {
    return PileCellCount(FoundationPile(i));
}

} // namespace

int ScorePokerHand(const std::array<CardId, 5>& cards, std::string& handName) {
    const PokerHand hand = ClassifyHand(cards);
    handName = hand.name;
    return hand.points;
}

void DrawPokerPanelText(std::optional<PaintCanvas> canvas, const std::string& name,
                        const std::string& points, const std::string& total,
                        const std::string& caption) {
    if (MainGame.PokerPanelX < 0) return;
    Painter().DrawPokerPanelText(canvas.value_or(PaintCanvas::Window), name, points, total,
                                 caption);
}

void HighlightPokerHand(const std::array<int, 5>& piles) {
    for (int p : piles) {
        const std::size_t i = static_cast<std::size_t>(p);
        const int left = TableauX[i];
        const int top = TableauY[i] - MainGame.ScrollOffset;
        Painter().InvertCardRectWithCorners(left, top, left + CardWidth, top + CardHeight);
    }
}

void ScorePokerSquare(std::optional<PaintCanvas> canvas, CardId card) {
    int total = 0;
    bool scored = false;
    std::vector<NewHand> newHands;
    for (int line = 0; line < 2 * GridSize; ++line) {
        const std::array<int, 5> piles = GridLine(line);
        std::array<CardId, 5> cards{};
        bool complete = true;
        for (std::size_t k = 0; k < piles.size(); ++k) {
            const std::string& pile = TableauPile(piles[k]);
            cards[k] = pile.empty() ? 0 : PileCellCard(pile, 0);
            if (cards[k] <= 0) complete = false;
        }
        if (!complete) continue;
        const PokerHand hand = ClassifyHand(cards);
        if (hand.points <= 0) continue;
        total += hand.points;
        scored = true;
        if (card > 0 && std::find(cards.begin(), cards.end(), card) != cards.end())
            newHands.push_back({hand, piles});
    }

    int shown = total;
    for (const NewHand& h : newHands)
        shown -= h.hand.points;
    for (const NewHand& h : newHands) {
        shown += h.hand.points;
        ShowPanelTotal(canvas, h.hand.name, PointsText(h.hand.points), shown);
        Shell().SetScoreText(std::to_string(shown));
        HighlightPokerHand(h.piles);
        PlaySoundIfEnabled("Pairing", GetCfg(CfgSoundPairing) == "Y");
        BusyWait(HandPauseMs);
        HighlightPokerHand(h.piles);
    }

    // The hand lines are blanked so that no older hand stays in the panel.
    ShowPanelTotal(canvas, " ", " ", scored ? total : 0);
    const std::string text = std::to_string(total);
    Shell().SetScoreText(text);
    SetCfg(CfgScore, text);
    Shell().UpdateSeriesStatus();
    SetStateFlag(GameWonFlag, IsGameWon() ? 1 : 0);
}

std::string FoundationHintText(int i) {
    const FoundationSteps steps = CurrentSpecialGame().steps;
    int v = 0;
    if (steps == FoundationSteps::ByPartner) {
        if (FoundationCards(i) >= 12) return {};
        const int half = Rule(RuleFoundationCount) / 2;
        const int partner = CardRank(TopOfFoundation(i - half));
        v = FoundationCards(i) > 0 ? CardRank(TopOfFoundation(i)) + partner : 2 * partner;
    } else if (steps == FoundationSteps::ByIndex) {
        const int n = FoundationCards(i);
        if (n < 1 || n >= Rule(RuleFoundationMax)) return {};
        v = CardRank(TopOfFoundation(i)) + (i + 1);
    } else {
        return {};
    }
    if (v > 13) v %= 13;
    return RankLetter(v);
}

void DrawPairsOverlay() {
    const FoundationSteps steps = CurrentSpecialGame().steps;
    int first = 0;
    if (steps == FoundationSteps::ByPartner)
        first = Rule(RuleFoundationCount) == 16 ? 8 : 4;
    else if (steps != FoundationSteps::ByIndex)
        return;
    // The home copy is a window y already.
    const int y = MainGame.FoundationHomeY[static_cast<std::size_t>(first)] - HintRise;
    for (int i = first; i < first + 4 + (steps == FoundationSteps::ByPartner && first == 8 ? 4 : 0);
         ++i)
        Painter().DrawFoundationHint(i, y, FoundationHintText(i));
}

} // namespace kel
