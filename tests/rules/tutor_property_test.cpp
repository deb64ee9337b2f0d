// The tutor never shows a move the player cannot make. For every game that offers the
// tutor, over deals far apart and positions reached by random play through the table
// input, each hint (a card to a pile, a press on the stock, a card to turn up) is carried
// out as the player would make it (the same drag, click or stock press) and the table
// input accepts it; so is each move the demo makes, played from the position the demo
// started from. Each hint and demo move is also one the legal-move query lists for the
// position it was found in.
#include "tests/rules/catalogue_games.h"
#include "tests/rules/play_support.h"
#include "tests/rules/tutor_test_support.h"
#include "tests/rules/win_solver.h"
#include "tests/support/pristine_state.h"

#include "core/game_rules.h"
#include "core/rule_params.h"
#include "core/state_banks.h"
#include "rules/game_flow.h"
#include "rules/legal_moves.h"
#include "rules/table_input.h"
#include "rules/tutor.h"

#include <algorithm>
#include <random>
#include <sstream>

namespace kel::testing {
namespace {

// Deals far apart: a small number, one of five digits and one of thirteen.
std::vector<std::string> SpreadDeals(int game) {
    return {IntToStrZero(1 + game % 7, 13), IntToStrZero(7919LL * (game + 3), 13),
            IntToStrZero(8297417160743LL - 104729LL * game, 13)};
}
// Positions checked per deal: each round asks for a hint and plays it, checks a demo
// move, and makes a random move of the player's.
constexpr int kRounds = 16;

// The pile a card lies in and its place there (0 the bottom card).
struct Place {
    std::string pile;
    int index = -1;
};
Place FindCard(CardId card) {
    std::vector<std::string> names = {std::string(StockPileName), std::string(WastePileName),
                                      std::string(DiscardPileName)};
    for (int i = 1; i <= FoundationLineCount; ++i)
        names.push_back(PileName(FoundationPrefix, i));
    for (int i = 1; i <= TableauLineCount; ++i)
        names.push_back(PileName(TableauPrefix, i));
    for (int i = 1; i <= ReserveLineCount; ++i)
        names.push_back(PileName(ReservePrefix, i));
    for (const std::string& name : names)
        if (const std::string* line = PileLineByName(name); line != nullptr)
            if (const int at = FindCardCell(*line, card); at >= 0) return {name, at};
    return {};
}

// The pile a move's target kind and index name.
std::string TargetPile(const TutorMove& move) {
    switch (move.targetKind) {
    case PileKindTableau:
        return PileName(TableauPrefix, move.targetIndex + 1);
    case PileKindFoundation:
        return PileName(FoundationPrefix, move.targetIndex + 1);
    case PileKindReserve:
        return PileName(ReservePrefix, move.targetIndex + 1);
    case PileKindDiscard:
        return std::string(DiscardPileName);
    default:
        return std::string(WastePileName);
    }
}

std::string Describe(const TutorMove& move) {
    std::ostringstream text;
    switch (move.kind) {
    case TutorMove::Kind::Card: {
        const Place from = FindCard(move.card);
        text << "card " << move.card << " from " << from.pile << " " << from.index << " to "
             << TargetPile(move);
        break;
    }
    case TutorMove::Kind::Stock:
        text << "press on stock-area line " << move.targetIndex;
        break;
    case TutorMove::Kind::TurnUp:
        text << "turn up card " << move.card << " at " << move.target.left << ","
             << move.target.top;
        break;
    case TutorMove::Kind::None:
        text << "no move";
        break;
    }
    return text.str();
}

// Carries out the move as the player makes it: a card is pressed where it shows and
// dragged so that it lies on the arrow's end (a card the game discards by a click, and
// every card of a game whose every click is its automatic move, is clicked instead), the
// stock is pressed one pixel inside its place, a face-down card is clicked. Empty when
// the table input took the move; otherwise what went wrong.
std::string PlayAsThePlayer(const TutorMove& move) {
    const std::string before = TableSnapshotText();
    const int pass = MainGame.DealPass;
    switch (move.kind) {
    case TutorMove::Kind::Card: {
        const Place from = FindCard(move.card);
        if (from.pile.empty()) return "the card lies nowhere";
        int x = 0;
        int y = 0;
        table::PointOnCard(from.pile, from.index, x, y);
        const bool click =
            move.targetKind == PileKindDiscard || GameRules[RuleEveryClickAutomatic] == 1;
        if (click) {
            table::ClickAt(MouseLeft, x, y);
        } else {
            TableMouseDown(MouseLeft, false, x, y);
            const int toX = move.target.left + GrabOffsetX;
            const int toY = move.target.top + GrabOffsetY;
            TableMouseMove(toX, toY);
            TableMouseUp(toX, toY);
        }
        const Place to = FindCard(move.card);
        if (to.pile == TargetPile(move)) return {};
        // A run or a set completed on its pile may leave at once for a foundation or the
        // discard pile.
        const bool leftTheTable =
            to.pile.rfind(FoundationPrefix, 0) == 0 || to.pile == DiscardPileName;
        if (leftTheTable && TableSnapshotText() != before) return {};
        return "the card went to " + (to.pile.empty() ? std::string("nowhere") : to.pile);
    }
    case TutorMove::Kind::Stock:
        table::ClickAt(MouseLeft, MainGame.GetStockPileX(move.targetIndex) + 1,
                       MainGame.GetStockPileY(move.targetIndex) + 1);
        if (TableSnapshotText() != before || MainGame.DealPass != pass) return {};
        return "the press on the stock did nothing";
    case TutorMove::Kind::TurnUp:
        table::ClickAt(MouseLeft, move.target.left + CardWidth / 2, move.target.top + 2);
        if (!IsCardFaceDown(move.card)) return {};
        return "the card stayed face down";
    case TutorMove::Kind::None:
        break;
    }
    return {};
}

// The pile a tutor's card move goes to, as the query addresses it.
PileAddress TargetAddress(const TutorMove& move) {
    switch (move.targetKind) {
    case PileKindTableau:
        return PileAddress::Tableau(move.targetIndex);
    case PileKindFoundation:
        return PileAddress::Foundation(move.targetIndex);
    case PileKindReserve:
        return PileAddress::Reserve(move.targetIndex);
    case PileKindDiscard:
        return PileAddress::Discard();
    default:
        return PileAddress::Waste();
    }
}

// Whether a press of the move lands on the card (as the table lies now).
bool PressesCard(const kel::Move& listed, CardId card) {
    for (const CardSpot& spot : listed.presses) {
        const std::string& line = PileLine(spot.pile);
        const int n = PileCellCount(line);
        if (n > 0 && PileCellCard(line, spot.index < 0 ? n - 1 : spot.index) == card) return true;
    }
    return false;
}

// Empty when the query's list holds the tutor's move: a card's move as a run of that card
// to the target (a reserve: any reserve, as the tutor records reserves), a right press on
// it or presses that choose it; a press on the stock area as a click there; a turn as
// that card's turn or a press on it. Otherwise the list, to read.
std::string NotListed(const std::vector<kel::Move>& moves, const TutorMove& move) {
    for (const kel::Move& listed : moves) {
        switch (move.kind) {
        case TutorMove::Kind::Card: {
            const PileAddress to = TargetAddress(move);
            const bool sameTarget =
                listed.to == to ||
                (listed.to.IsFoundation() && to.IsFoundation() && listed.to.index == to.index) ||
                (to.kind == AddressKind::Reserve && listed.to.kind == AddressKind::Reserve);
            if (listed.kind == MoveKind::Run && listed.card == move.card && sameTarget) return {};
            if (listed.kind == MoveKind::RightPress && listed.card == move.card) return {};
            if (listed.kind == MoveKind::Presses && PressesCard(listed, move.card)) return {};
            break;
        }
        case TutorMove::Kind::Stock:
            if (listed.kind == MoveKind::Stock || listed.kind == MoveKind::Redeal) return {};
            for (const CardSpot& spot : listed.presses)
                if (spot.pile == PileAddress::Stock() ||
                    (move.targetIndex == 2 && spot.pile == PileAddress::Discard()))
                    return {};
            break;
        case TutorMove::Kind::TurnUp:
            if (listed.kind == MoveKind::TurnUp && listed.card == move.card) return {};
            if (listed.kind == MoveKind::Presses && PressesCard(listed, move.card)) return {};
            break;
        case TutorMove::Kind::None:
            return {};
        }
    }
    std::string text = "not among:";
    for (const kel::Move& listed : moves)
        text += " [" + listed.Text() + "]";
    return text;
}

// Whether the list was found by trying presses (it holds a move only that search lists):
// such a search is bounded and may leave moves out, so the tutor is not held to it.
bool FoundByTryingPresses(const std::vector<kel::Move>& moves) {
    return std::any_of(moves.begin(), moves.end(), [](const kel::Move& move) {
        return move.kind == MoveKind::Presses || move.kind == MoveKind::RightPress ||
               (move.kind == MoveKind::Run && move.place >= 0);
    });
}

// The moves the query does not offer where the tutor does: the top card of the stock
// pile itself (the query presses the stock only as the stock).
bool OutsideTheQuery(const TutorMove& move) {
    if (move.kind != TutorMove::Kind::Card) return false;
    return FindCardPile(move.card) == PileCodeStock;
}

class TutorPropertyTest : public PlayTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        InstallGameFlowHooks();
    }
    void TearDown() override {
        RemoveGameFlowHooks();
        PlayTest::TearDown();
    }

    // Asks for a hint and plays it as the player would. False when the tutor knew no move.
    bool CheckHint(const std::string& where) {
        const std::vector<kel::Move> listed = LegalMoves();
        if (!TutorFindMove(false)) return false;
        const TutorMove hint = LastTutorMove();
        if (hint.kind != TutorMove::Kind::None) ++movesPlayed;
        const std::string what = Describe(hint);
        if (!OutsideTheQuery(hint) && !FoundByTryingPresses(listed))
            EXPECT_EQ(NotListed(listed, hint), "") << where << ": the hint " << what;
        StopTutorDemo(true);
        const std::string fault = PlayAsThePlayer(hint);
        EXPECT_EQ(fault, "") << where << ": the hint " << what;
        return true;
    }

    // Lets the demo make one move, then goes back and makes it as the player would.
    void CheckDemoMove(const std::string& where) {
        const EngineCopy position;
        const std::vector<kel::Move> listed = LegalMoves();
        MainGame.TutorState = TutorDemoRunning;
        const bool found = TutorFindMove(true);
        const TutorMove move = LastTutorMove();
        position.Restore();
        if (found && !OutsideTheQuery(move) && !FoundByTryingPresses(listed))
            EXPECT_EQ(NotListed(listed, move), "")
                << where << ": the demo's move " << Describe(move);
        StopTutorDemo(true);
        if (!found) return;
        if (move.kind != TutorMove::Kind::None) ++movesPlayed;
        const std::string what = Describe(move);
        const std::string fault = PlayAsThePlayer(move);
        EXPECT_EQ(fault, "") << where << ": the demo's move " << what;
    }

    // The hints and demo moves played as the player's.
    int movesPlayed = 0;
};

TEST_P(TutorPropertyTest, EveryHintAndDemoMoveIsAMoveThePlayerCanMake) {
    const int game = GetParam();
    for (const std::string& deal : SpreadDeals(game)) {
        Start(game, deal);
        std::mt19937 random(static_cast<unsigned>(game * 131 + std::stoll(deal) % 1000));
        for (int round = 0; round < kRounds && InPlay(); ++round) {
            const std::string where = "game " + std::to_string(game) + " deal " + deal + " round " +
                                      std::to_string(round);
            CheckDemoMove(where);
            if (HasFailure() || !InPlay()) break;
            const bool hinted = CheckHint(where);
            if (HasFailure() || !InPlay()) break;
            if (!RandomMove(random) && !hinted) break;
        }
        if (HasFailure()) return;
    }
    // The tutor had something to show in the positions it was asked about.
    EXPECT_GT(movesPlayed, 0);
}

INSTANTIATE_TEST_SUITE_P(Tutor, TutorPropertyTest, ::testing::ValuesIn(TutorGames()),
                         CatalogueGameTestName);

} // namespace
} // namespace kel::testing
