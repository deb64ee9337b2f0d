// The legal-move query over every game of the catalogue, on positions met along seeded
// random play: it finds exactly the positions that trying every press, run of presses,
// right press and drag through the table input finds, each of its moves carried out by
// the query and by the table input leaves the same table, a move looked at while the
// query lists it lies as applying it leaves it, and neither asking nor applying reaches
// the painter, the sounds, the waits or the message boxes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "catalogue_games.h"
#include "core/card_positions.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_service.h"
#include "core/move.h"
#include "core/painter_service.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/sound_service.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/wait_service.h"
#include "rules/drop_card.h"
#include "rules/legal_moves.h"
#include "tests/core/test_painter.h"
#include "tests/core/test_services.h"
#include "tools/kel_table/table_moves.h"

namespace kel::testing {
namespace {

// The positions looked at per game, along one deal.
constexpr int kPositions = 5;

std::string DealFor(int game) {
    return IntToStrZero((7919LL * (game + 1) + 15485863LL) % 10000000000000LL, 13);
}

// The presses of the table driver that make the move, as a player would carry it out.
std::vector<table::PressAction> PressesOf(const Move& move) {
    using Kind = table::PressAction::Kind;
    switch (move.kind) {
    case MoveKind::Run:
        return {{Kind::Drag, move.from.Name(), move.index, move.to.Name(), move.place}};
    case MoveKind::TurnUp:
        return {{Kind::Click, move.from.Name(), move.index, {}, -1}};
    case MoveKind::RightPress:
        return {{Kind::RightClick, move.from.Name(), move.index, {}, -1}};
    case MoveKind::Presses: {
        std::vector<table::PressAction> presses;
        for (const CardSpot& spot : move.presses)
            presses.push_back(
                spot.pile == PileAddress::Stock() && spot.index < 0
                    ? table::PressAction{Kind::Stock, {}, -1, {}, -1}
                    : table::PressAction{Kind::Click, spot.pile.Name(), spot.index, {}, -1});
        return presses;
    }
    case MoveKind::Stock:
    case MoveKind::Redeal:
        return {{Kind::Stock, {}, -1, {}, -1}};
    }
    return {};
}

// A draw from a fixed sequence, so that a game walks the same positions every run.
std::size_t Draw(std::uint64_t& state, std::size_t n) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<std::size_t>(state % n);
}

// Goes on along the walk: the drawn move is made by the table input, as the player's
// presses make it, and the undo lists are emptied so the walk's history stays short.
void PlayDrawn(const std::vector<Move>& moves, std::uint64_t& draw) {
    const Move& chosen = moves[Draw(draw, moves.size())];
    for (const table::PressAction& press : PressesOf(chosen))
        table::Carry(press);
    UndoLists = UndoListSet{};
    RedoLists = UndoListSet{};
}

// The positions reached by presses the table driver's tries leave out: the top card of a
// waste laid out in a game of one stock-area pile, dragged to every pile, and a press on
// the place of an empty discard pile.
std::vector<std::string> OtherPlaces() {
    using Kind = table::PressAction::Kind;
    std::vector<table::PressAction> presses;
    const int area = RuleCount(RuleStockAreaCount, StockAreaLineCount);
    const int waste = PileCellCount(PileLists.StockAreaPiles[1]);
    if (area == 1 && MainGame.GetStockPileY(1) > HiddenPileCoordinate && waste > 0) {
        std::vector<std::string> targets;
        for (int i = 1; i <= RuleCount(RuleFoundationCount, FoundationLineCount); ++i)
            targets.push_back(PileName(FoundationPrefix, i));
        for (int i = 1; i <= RuleCount(RuleTableauCount, TableauLineCount); ++i)
            targets.push_back(PileName(TableauPrefix, i));
        for (int i = 1; i <= RuleCount(RuleReserveCount, ReserveLineCount); ++i)
            targets.push_back(PileName(ReservePrefix, i));
        for (const std::string& target : targets)
            presses.push_back({Kind::Drag, std::string(WastePileName), waste - 1, target, -1});
    }
    if (area >= 3 && PileCellCount(PileLists.StockAreaPiles[2]) == 0)
        presses.push_back({Kind::Click, std::string(DiscardPileName), -1, {}, -1});
    std::vector<std::string> reached;
    for (const table::PressAction& press : presses) {
        const table::KeptTable kept = table::KeptTable::Now();
        table::Carry(press);
        reached.push_back(table::Look().text);
        kept.Restore();
    }
    return reached;
}

class LegalMovesCatalogueTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
        ASSERT_TRUE(MainGame.LoadGameList()) << "GAMES.DAT missing in " << KEL_PROGRAM_DIR;
    }

    // Deals the game on the headless table and runs walk on it.
    void OnTable(const std::function<void()>& walk) {
        table::PlayerTable table([&](unsigned long long, std::ostream*) {
            walk();
            return table::PlayerDealResult{};
        });
        table::PlayerDealResult result;
        ASSERT_TRUE(table.Play(GetParam(), DealFor(GetParam()), nullptr, result));
    }
};

TEST_P(LegalMovesCatalogueTest, FindsWhatTheTableInputAcceptsAndAppliesAsItDoes) {
    std::uint64_t draw = 88172645463325252ULL + static_cast<std::uint64_t>(GetParam());
    std::size_t compared = 0;
    OnTable([&] {
        for (int p = 0; p < kPositions; ++p) {
            const table::View before = table::Look();
            if (before.won || before.over) break;
            SCOPED_TRACE("position " + std::to_string(p));

            std::set<std::string> tried;
            table::TableMoves tries;
            // Positions are compared as the player sees them: a move that leaves the
            // table looking as it did (a card shown and chosen, a card moved between
            // cells alike) is not compared.
            for (const table::Tried& t : tries.TryAll(before, {}))
                if (t.after.text != before.text) tried.insert(t.after.text);
            for (const std::string& after : OtherPlaces())
                if (after != before.text) tried.insert(after);

            const std::vector<Move> moves = LegalMoves();
            EXPECT_EQ(table::Look().text, before.text) << "the query left the table changed";
            std::set<std::string> found;
            for (const Move& move : moves) {
                const table::KeptTable kept = table::KeptTable::Now();
                const MoveResult result = ApplyMove(move);
                EXPECT_TRUE(result.moved) << move.Text();
                const table::View appliedView = table::Look();
                const std::string& applied = appliedView.text;
                kept.Restore();
                RemakeMove(move);
                const table::View remade = table::Look();
                EXPECT_EQ(applied, remade.text) << "applied and remade: " << move.Text();
                EXPECT_EQ(appliedView.score, remade.score) << move.Text();
                kept.Restore();
                for (const table::PressAction& press : PressesOf(move))
                    table::Carry(press);
                EXPECT_EQ(applied, table::Look().text)
                    << "applied by the query and by the table input: " << move.Text();
                kept.Restore();
                if (applied != before.text) found.insert(applied);
            }
            EXPECT_EQ(found, tried);
            compared += moves.size();
            if (moves.empty()) break;
            PlayDrawn(moves, draw);
        }
    });
    RecordProperty("moves", static_cast<int>(compared));
}

// What a move left, as the caller of the query reads it: the table as the player sees it
// and the move's result.
struct LookedOutcome {
    std::string table;
    bool moved = false;
    std::vector<PileAddress> piles;
    std::vector<CardId> turned;
    long long scoreChange = 0;
    bool won = false;
    bool ended = false;
    bool operator==(const LookedOutcome&) const = default;
};

LookedOutcome LookedOutcomeOf(const MoveResult& result) {
    return {table::Look().text, result.moved, result.piles, result.turned,
            result.scoreChange, result.won,   result.ended};
}

std::ostream& operator<<(std::ostream& out, const LookedOutcome& o) {
    out << "moved " << o.moved << ", piles";
    for (const PileAddress& pile : o.piles)
        out << ' ' << pile.Name();
    out << ", " << o.turned.size() << " turned, score " << o.scoreChange << ", won " << o.won
        << ", ended " << o.ended << "\n"
        << o.table;
    return out;
}

// The look at each move while the query lists it: the same moves in the same order, each
// seen in the position ApplyMove leaves with the result ApplyMove gives, the table put
// back after; and a look-ahead asking the query again in the first move's position finds
// what it finds there after ApplyMove.
TEST_P(LegalMovesCatalogueTest, ShowsEachMoveInThePositionApplyingItLeaves) {
    std::uint64_t draw = 88172645463325252ULL + static_cast<std::uint64_t>(GetParam());
    OnTable([&] {
        for (int p = 0; p < kPositions; ++p) {
            const table::View before = table::Look();
            if (before.won || before.over) break;
            SCOPED_TRACE("position " + std::to_string(p));

            std::vector<Move> visited;
            std::vector<LookedOutcome> seen;
            std::vector<std::string> nested;
            const std::vector<Move> moves = LegalMoves([&](const Move& move, const MoveResult& r) {
                visited.push_back(move);
                seen.push_back(LookedOutcomeOf(r));
                if (visited.size() == 1)
                    for (const Move& next : LegalMoves())
                        nested.push_back(next.Text());
            });
            EXPECT_EQ(table::Look().text, before.text) << "the query left the table changed";

            std::vector<std::string> texts;
            std::vector<std::string> visitedTexts;
            for (const Move& move : moves)
                texts.push_back(move.Text());
            for (const Move& move : visited)
                visitedTexts.push_back(move.Text());
            EXPECT_EQ(visitedTexts, texts);
            std::vector<std::string> plain;
            for (const Move& move : LegalMoves())
                plain.push_back(move.Text());
            EXPECT_EQ(texts, plain) << "the query lists other moves when asked to show them";
            // Told the outcome alone, the visitor sees each move's outcome as before, only
            // without the piles and the cards turned.
            std::vector<LookedOutcome> outcomes;
            LegalMoves([&](const Move&,
                           const MoveResult& r) { outcomes.push_back(LookedOutcomeOf(r)); },
                       MoveDetail::Outcome);
            ASSERT_EQ(outcomes.size(), seen.size());
            for (std::size_t m = 0; m < seen.size(); ++m) {
                LookedOutcome whole = seen[m];
                whole.piles.clear();
                whole.turned.clear();
                EXPECT_EQ(outcomes[m], whole) << moves[m].Text();
            }

            for (std::size_t m = 0; m < moves.size() && m < seen.size(); ++m) {
                const table::KeptTable kept = table::KeptTable::Now();
                const LookedOutcome applied = LookedOutcomeOf(ApplyMove(moves[m]));
                EXPECT_EQ(seen[m], applied) << moves[m].Text();
                if (m == 0) {
                    std::vector<std::string> after;
                    for (const Move& next : LegalMoves())
                        after.push_back(next.Text());
                    EXPECT_EQ(nested, after) << "asked again after " << moves[m].Text();
                }
                kept.Restore();
            }
            if (moves.empty()) break;
            PlayDrawn(moves, draw);
        }
    });
}

// A foundation's answers kept by face from the positions and games asked before give what
// working each answer out afresh gives, for every foundation and every card of the deal;
// and where the kept answers say a foundation refuses every face in play, afresh it takes
// none of those cards.
TEST_P(LegalMovesCatalogueTest, FoundationsKeepTheirAnswersOnlyWhereTheyHold) {
    std::uint64_t draw = 88172645463325252ULL + static_cast<std::uint64_t>(GetParam());
    struct Restore {
        int dragHeight = DragHeight;
        ~Restore() {
            SetFoundationFaceAnswersKept(true);
            DragHeight = dragHeight;
        }
    } restore;
    OnTable([&] {
        const int foundations = RuleCount(RuleFoundationCount, FoundationLineCount);
        for (int p = 0; p < kPositions; ++p) {
            SCOPED_TRACE("position " + std::to_string(p));
            DragHeight = CardHeight;
            for (int f = 0; f < foundations; ++f) {
                std::uint64_t faces = 0;
                bool anyTaken = false;
                for (CardId card = 1; card <= MaxCardId; ++card) {
                    if (FindCardPile(card) == PileCodeNone) continue;
                    SetFoundationFaceAnswersKept(true);
                    const bool kept = FoundationAsk(PileLists.FoundationPiles, f).Allows(card);
                    SetFoundationFaceAnswersKept(false);
                    const bool afresh = FoundationAsk(PileLists.FoundationPiles, f).Allows(card);
                    EXPECT_EQ(kept, afresh) << "foundation " << f + 1 << ", card " << card;
                    if (CardSuit(card) >= 0 && CardSuit(card) < 4 && CardRank(card) >= 1 &&
                        CardRank(card) <= 13) {
                        faces |= std::uint64_t{1} << (CardSuit(card) * 13 + CardRank(card) - 1);
                        anyTaken = anyTaken || afresh;
                    }
                }
                SetFoundationFaceAnswersKept(true);
                if (FoundationAsk(PileLists.FoundationPiles, f).RefusesAllKnown(faces)) {
                    EXPECT_FALSE(anyTaken) << "foundation " << f + 1;
                }
            }
            SetFoundationFaceAnswersKept(true);
            DragHeight = restore.dragHeight;
            const std::vector<Move> moves = LegalMoves();
            if (moves.empty()) break;
            PlayDrawn(moves, draw);
        }
    });
}

// A wait service that counts every call.
class CountingWaits final : public WaitService {
public:
    std::uint32_t TickCount() override { return static_cast<std::uint32_t>(++calls); }
    void Sleep(int) override { ++calls; }
    void ProcessMessages() override { ++calls; }
    int calls = 0;
};

// A shell that counts the calls a move would make on the window.
class CountingShell final : public ShellService {
public:
    void UpdateStatusHint(int, int, int) override { ++calls; }
    void HidePileInfoPanels() override { ++calls; }
    int calls = 0;
};

TEST_P(LegalMovesCatalogueTest, NeitherAskingNorApplyingPaintsSoundsWaitsOrAsks) {
    OnTable([&] {
        PainterService& headless = Painter();
        WaitService& waits = Waits();
        RecordingTablePainter painter;
        RecordingSoundService sounds;
        RecordingMessageService messages;
        CountingWaits counting;
        CountingShell shell;
        SetPainterService(&painter);
        SetSoundService(&sounds);
        SetMessageService(&messages);
        SetWaitService(&counting);
        SetShellService(&shell);
        for (int p = 0; p < 3; ++p) {
            const std::vector<Move> moves = LegalMoves();
            LegalMoves([](const Move&, const MoveResult&) {});
            if (moves.empty()) break;
            const table::KeptTable kept = table::KeptTable::Now();
            RemakeMove(moves.front());
            kept.Restore();
            const MoveResult result = ApplyMove(moves[moves.size() / 2]);
            EXPECT_TRUE(result.moved);
            if (GetStateFlag(GameInProgress) == 0) break;
        }
        EXPECT_EQ(painter.calls, std::vector<std::string>{});
        EXPECT_TRUE(sounds.requests.empty());
        EXPECT_TRUE(messages.boxes.empty());
        EXPECT_EQ(counting.calls, 0);
        EXPECT_EQ(shell.calls, 0);
        SetShellService(nullptr);
        SetWaitService(&waits);
        SetMessageService(nullptr);
        SetSoundService(nullptr);
        SetPainterService(&headless);
    });
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LegalMovesCatalogueTest,
                         ::testing::ValuesIn(CatalogueGameNumbers()), CatalogueGameTestName);

} // namespace
} // namespace kel::testing
