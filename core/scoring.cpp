#include "core/scoring.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/addition_games.h"
#include "core/cards.h"
#include "core/cfg_record.h"
#include "core/game_end.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/memory_games.h"
#include "core/message_boxes.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/poker_square.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/special_codes.h"
#include "core/special_overlays.h"
#include "core/state_banks.h"

namespace kel {

namespace {

// The rule parameters the schemes read.

int CardTotal() {
    return Rule(RuleCardCount);
}
int BonusUnits() {
    return Rule(RuleScoreBonusUnits);
}

// Cards of a line: its cells, "000" placeholders included.
int CardsOn(const std::string& line) {
    return PileCellCount(line);
}
int CardsOnFoundations() {
    int cards = 0;
    for (int i = 0; i < FoundationPilesInPlay(); ++i)
        cards += CardsOn(FoundationPile(i));
    return cards;
}
int CardsOnTableaus(int count) {
    int cards = 0;
    for (int i = 0; i < count; ++i)
        cards += CardsOn(TableauPile(i));
    return cards;
}
int CardsOnReserves() {
    int cards = 0;
    for (int i = 0; i < ReservePilesInPlay(); ++i)
        cards += CardsOn(ReservePile(i));
    return cards;
}

int RankAt(const std::string& line, int cell) {
    return CardRank(PileCellCard(line, cell));
}
bool FaceUpOfRank(const std::string& line, int cell, int rank) {
    const CardId card = PileCellCard(line, cell);
    return card > 0 && CardRank(card) == rank && !IsCardFaceDown(card);
}

// Rows built up in suit from the 2, each ending in a gap that is never looked at.
int SuitRowsFromTwoScore() {
    int score = -CardTotal() + 5 * BonusUnits();
    for (int p = 0; p < TableauPilesInPlay(); ++p) {
        const std::string& line = TableauPile(p);
        const int lastCell = CardsOn(line) - 1;
        if (lastCell < 1 || RankAt(line, 0) != 2) continue;
        score += 5;
        for (int i = 1; i < lastCell; ++i) {
            const CardId before = PileCellCard(line, i - 1);
            const CardId card = PileCellCard(line, i);
            if (card <= 0 || CardSuit(card) != CardSuit(before) ||
                CardRank(card) != CardRank(before) + 1)
                break;
            score += 5;
        }
    }
    return score;
}

// Pile i starting with card i or i + 13, counted from pile 1 until the first that does not.
int PileOrderScore() {
    int score = -CardTotal();
    for (int p = 0; p < TableauPilesInPlay(); ++p) {
        const std::string& line = TableauPile(p);
        if (line.empty()) break;
        const CardId first = PileCellCard(line, 0);
        if (first != p + 1 && first != p + 14) break;
        score += 10;
    }
    return score;
}

// Pairs lying on the discard pile: two cells of three characters each.
int DiscardedPairs() {
    return static_cast<int>(DiscardPile().size() / 6);
}

// Face-up cards of rank i on tableau pile i. The fourth face-up king on pile 13 ends the
// game as lost unless the whole table has been scored.
int PilePerRankScore(bool& lost) {
    int score = -CardTotal();
    for (int p = 0; p < TableauPilesInPlay(); ++p) {
        const std::string& line = TableauPile(p);
        for (int i = 0; i < CardsOn(line); ++i)
            if (FaceUpOfRank(line, i, p + 1)) score += 5;
    }
    lost = false;
    if (TableauPilesInPlay() >= 13) {
        const std::string& kings = TableauPile(12);
        int faceUpKings = 0;
        for (int i = 0; i < CardsOn(kings); ++i)
            if (FaceUpOfRank(kings, i, 13)) ++faceUpKings;
        lost =
            faceUpKings >= 4 && score != Rule(RuleFullScore) && GetStateFlag(GameInProgress) != 0;
    }
    return score;
}

int EmptyFoundationsScore() {
    int score = -CardTotal();
    for (int i = 1; i < FoundationPilesInPlay(); ++i)
        if (FoundationPile(i).empty()) score += 20;
    return score;
}

// Every card in the rank the pile's first card leads it to expect; a wrong card does not
// reset the expectation.
int RankCountingScore() {
    int score = -CardTotal();
    for (int p = 0; p < TableauPilesInPlay(); ++p) {
        const std::string& line = TableauPile(p);
        if (line.empty()) continue;
        int expected = RankAt(line, 0);
        for (int i = 0; i < CardsOn(line); ++i) {
            const int rank = RankAt(line, i);
            if (rank > 0 && rank == expected) score += 5;
            expected = expected >= 13 ? 1 : expected + 1;
        }
    }
    return score;
}

bool IsNineDownRun(const std::string& line) {
    if (CardsOn(line) != 9) return false;
    for (int i = 0; i < 9; ++i)
        if (RankAt(line, i) != 9 - i) return false;
    return true;
}

int NineDownRunsScore() {
    int score = -CardTotal();
    for (int p = 0; p < TableauPilesInPlay(); ++p)
        if (IsNineDownRun(TableauPile(p))) score += 225;
    return score;
}

int RowsOfSevenScore() {
    bool allEmpty = true;
    for (int p = 0; p < TableauPilesInPlay(); ++p)
        if (!TableauPile(p).empty()) allEmpty = false;
    if (allEmpty) return -CardTotal() + 5 * CardTotal();
    return -CardTotal() + 5 * CardsOn(DiscardPile());
}

// The groups put on the discard pile one after another, each worth its point value: the
// groups are read from the history of the discard pile in the undo steps, and the cards
// put there since the newest step make one more group.
int PointGroupsScore() {
    int score = -CardTotal();
    const LineList& history = UndoLists[0];
    std::string previous;
    for (std::size_t i = 2; i < history.size(); i += 3) {
        const std::string& line = history[i];
        if (line == previous) continue;
        if (line.size() > previous.size())
            score += PartialScoreValue(line.substr(previous.size()), 4);
        previous = line;
    }
    const std::string& live = DiscardPile();
    const std::size_t snapshotCards = previous.size() / 4;
    const std::size_t kept = snapshotCards * 3;
    if (live.size() / 3 != snapshotCards && live.size() > kept)
        score += PartialScoreValue(live.substr(kept), 3);
    return score;
}

// King, queen, jack face up at the start of each pile, each only after the one before.
int CourtRowsScore() {
    int score = -CardTotal() + 5 * CardsOnFoundations();
    for (int p = 0; p < TableauPilesInPlay(); ++p) {
        const std::string& line = TableauPile(p);
        for (int i = 0; i < 3; ++i) {
            if (!FaceUpOfRank(line, i, 13 - i)) break;
            score += 5;
        }
    }
    return score;
}

// The four-row grid of 13 columns: every column of four cards adding up to 30 scores.
// The grid is scored only once the table has been painted.
int ColumnsOf30Score() {
    if (MainGame.TablePainted != 1) return 0;
    int score = -CardTotal() + 20;
    for (int column = 0; column < 13; ++column) {
        int sum = 0;
        bool full = true;
        for (int row = 0; row < 4 && row < TableauLineCount; ++row) {
            const CardId card = PileCellCard(TableauPile(row), column);
            if (card <= 0) {
                full = false;
                break;
            }
            sum += CardRank(card);
        }
        if (full && sum == 30) score += 20;
    }
    Painter().DrawSumScoreOverlay();
    return score;
}

void ShowScore(int score) {
    const std::string text = std::to_string(score);
    Shell().SetScoreText(text);
    SetCfg(CfgScore, text);
    Shell().UpdateSeriesStatus();
}

// The fourth king came to rest on its pile before the table was complete.
void EndLostGame() {
    ShowInfo("The game is lost.");
    Shell().UpdateAllWindows();
    EndGame();
    Painter().PrepareTableBackground(PaintCanvas::BackBuffer);
    Painter().PaintTable(PaintCanvas::BackBuffer, false);
    Painter().FlipTableToScreen();
}

} // namespace

int CurrentScore() {
    const std::string text = GetCfg(CfgScore);
    std::size_t start = 0;
    if (start < text.size() && text[start] == '+') ++start;
    int value = 0;
    const auto [end, error] =
        std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

int StandardScore() {
    if (GetCfg(CfgScoringSystem) != "01") return 0;
    int score = 0;
    switch (Rule(RuleStrippedDeck)) {
    case 0:
        score = -CardTotal();
        break;
    case 1:
        score = CardTotal() == 104 ? -64 : -32;
        break;
    case 2:
        score = -28;
        break;
    default:
        break;
    }
    score += 5 * BonusUnits() - 5 * Rule(RuleJokerCount);
    score += 5 * CardsOn(DiscardPile()) + 5 * CardsOnFoundations();
    return score;
}

bool AlternateKingRunsScore(int& score) {
    bool complete = TableauPile(0).empty() && TableauPile(1).empty() && StockPile().empty();
    score = -CardTotal();
    if (TableauPilesInPlay() < 3) return complete;
    for (int p = 2; p < TableauPilesInPlay(); ++p) {
        const std::string& line = TableauPile(p);
        if (CardsOn(line) > 13) complete = false;
        int expected = 13;
        for (int i = 0; i < CardsOn(line) && expected > 0; ++i) {
            const CardId card = PileCellCard(line, i);
            if (CardRank(card) != expected) {
                complete = false;
                break;
            }
            if (i > 0 && IsRedCard(card) == IsRedCard(PileCellCard(line, i - 1))) {
                complete = false;
                break;
            }
            score += 5;
            --expected;
        }
    }
    return complete;
}

void UpdateScore() {
    const SpecialGame& game = CurrentSpecialGame();
    const int n = CardTotal();
    const int b = BonusUnits();
    int score = 0;
    bool lost = false;
    bool shown = true;
    switch (game.score) {
    case ScoreKind::PokerHands:
        ScorePokerSquare(std::nullopt, -1);
        shown = false;
        break;
    case ScoreKind::SuitRowsFromTwo:
        score = SuitRowsFromTwoScore();
        break;
    case ScoreKind::PileOrder:
        score = PileOrderScore();
        break;
    case ScoreKind::TensPerDiscard:
        score = -n + 10 * CardsOn(DiscardPile());
        break;
    case ScoreKind::MemoryPairs:
        score = -52 - 2 * MainGame.TurnDownCount + 10 * DiscardedPairs();
        break;
    case ScoreKind::MemoryConcentration:
        score = -52 - MainGame.TurnDownCount + 7 * DiscardedPairs();
        break;
    case ScoreKind::MemoryAceToKing:
        score = -52 + 15 * UpdateAscendingRun(std::string()) - MainGame.TurnDownCount;
        break;
    case ScoreKind::MemoryForgetMeNot:
        score = -n + 10 * CountMatchedPairs(false);
        break;
    case ScoreKind::PilePerRank:
        score = PilePerRankScore(lost);
        break;
    case ScoreKind::EmptyFoundations:
        score = EmptyFoundationsScore();
        break;
    case ScoreKind::RankCounting:
        score = RankCountingScore();
        break;
    case ScoreKind::NineDownRuns:
        score = NineDownRunsScore();
        break;
    case ScoreKind::TopsTotal91:
        score = TableauTopRanksTotal91() ? 150 : -n;
        break;
    case ScoreKind::SuitRun:
        score = SuitRunScore();
        break;
    case ScoreKind::RowsOfSeven:
        score = RowsOfSevenScore();
        break;
    case ScoreKind::SecondFoundation:
        // The second foundation line is the discard, shown or not.
        score = -n + 5 * b + 5 * CardsOn(FoundationPile(1));
        break;
    case ScoreKind::Discard:
        score = -n + 5 * b + 5 * CardsOn(DiscardPile());
        break;
    case ScoreKind::FirstTwentyFour:
        score = -n + 5 * b + 5 * CardsOnTableaus(24);
        break;
    case ScoreKind::TableauCards:
        score = -n + 5 * CardsOnTableaus(TableauPilesInPlay());
        break;
    case ScoreKind::GroupTotals:
        AreTableauGroupTotalsReached(score);
        break;
    case ScoreKind::FoundationTotal:
        IsFoundationTotalReached(score);
        break;
    case ScoreKind::ReservesAndFoundations:
        score = -n + 5 * (CardsOnReserves() + CardsOnFoundations());
        break;
    case ScoreKind::PointGroups:
        score = PointGroupsScore();
        break;
    case ScoreKind::TableauAndFoundations:
        score = -n + 5 * (CardsOnTableaus(TableauPilesInPlay()) + CardsOnFoundations());
        break;
    case ScoreKind::CourtRows:
        score = CourtRowsScore();
        break;
    case ScoreKind::ColumnsOf30:
        score = ColumnsOf30Score();
        break;
    case ScoreKind::Cribbage:
        // The points of the hands shown so far: each show adds its hand and crib to the
        // score for good (the table keeps no record of them), so a recount keeps the
        // score; before the first show (no starter turned, no hand played) it is 0.
        score = DiscardPile().empty() && TableauPile(10).empty() ? 0 : CurrentScore();
        break;
    case ScoreKind::CribbageSquare:
        score = 0;
        break;
    case ScoreKind::AlternateKingRuns:
        AlternateKingRunsScore(score);
        break;
    case ScoreKind::Standard:
        score = StandardScore();
        break;
    }
    if (shown) ShowScore(score);
    // The lost game is ended with its final score already stored, so the records the game
    // end writes hold the score of the position that ended it.
    if (lost) EndLostGame();
    if (game.steps != FoundationSteps::None) DrawPairsOverlay();
    const int firstSuitRule = Rule(RuleFoundationSuitRule);
    if (firstSuitRule == build_rule::JokerFoundation ||
        firstSuitRule == build_rule::JokerFoundationJokerStarts)
        DrawPileLabels();
}

void AddScorePoints(int points) {
    if (AddsNoMovePoints()) return;
    int score = CurrentScore();
    if (GetCfg(CfgScoringSystem) == "01") score += 5 * points;
    ShowScore(score);
}

} // namespace kel
