// A position kept aside is put back whole after moves, a redeal, an undo and a redo:
// the cards, their faces, the score, the stock pass, the move log and both sides of the
// undo history; and a move prints as the script lines that make it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/kept_position.h"
#include "core/main_game.h"
#include "core/move.h"
#include "core/pile_lists.h"
#include "core/snapshot.h"
#include "core/undo_redo.h"
#include "rules/legal_moves.h"
#include "tests/tools/player_test_support.h"
#include "tools/kel_table/table_moves.h"

namespace kel::testing {
namespace {

constexpr int Klondike = 0;

// Everything the kept position promises to put back, as one comparable value.
struct Whole {
    PileListSet piles;
    LineList master;
    std::array<std::string, 2> log;
    std::string score;
    std::int16_t pass = 0;
    std::array<std::size_t, 4> undo{};
    UndoListSet redo;
    std::array<std::int32_t, StateBankSize> counters{};
    std::array<std::uint8_t, StateBankSize> flags{};

    static Whole Now() {
        Whole w;
        w.piles = PileLists;
        w.master = MasterCardList;
        w.log = MoveLog;
        w.score = GetCfg(CfgScore);
        w.pass = MainGame.DealPass;
        for (std::size_t i = 0; i < UndoLists.size(); ++i)
            w.undo[i] = UndoLists[i].size();
        w.redo = RedoLists;
        w.counters = StateCounterBank;
        w.flags = StateFlagBank;
        return w;
    }
    bool operator==(const Whole& o) const {
        return piles.StockAreaPiles == o.piles.StockAreaPiles &&
               piles.FoundationPiles == o.piles.FoundationPiles &&
               piles.TableauPiles == o.piles.TableauPiles &&
               piles.ReservePiles == o.piles.ReservePiles && master == o.master && log == o.log &&
               score == o.score && pass == o.pass && undo == o.undo && redo == o.redo &&
               counters == o.counters && flags == o.flags;
    }
};

class KeptPositionTest : public CatalogueTest {
protected:
    void OnKlondike(const std::function<void()>& check) {
        table::PlayerTable table([&](unsigned long long, std::ostream*) {
            check();
            return table::PlayerDealResult{};
        });
        table::PlayerDealResult result;
        ASSERT_TRUE(table.Play(Klondike, "0000000000007", nullptr, result));
    }
};

TEST_F(KeptPositionTest, PutsBackEveryMoveOfAWalkAndTheStockRunDry) {
    OnKlondike([] {
        // Every legal move of every position along a walk that turns the whole stock over.
        for (int step = 0; step < 40; ++step) {
            const Whole before = Whole::Now();
            const KeptPosition kept = KeptPosition::Keep();
            const std::vector<Move> moves = LegalMoves();
            ASSERT_FALSE(moves.empty());
            for (const Move& move : moves) {
                ASSERT_TRUE(ApplyMove(move).moved) << move.Text();
                EXPECT_FALSE(kept.SameCards()) << move.Text();
                kept.PutBack();
                EXPECT_TRUE(kept.SameCards()) << move.Text();
                ASSERT_EQ(Whole::Now(), before) << move.Text();
            }
            // The stock first, until it redeals; the first run move now and then.
            const Move* next = &moves.front();
            for (const Move& move : moves)
                if (move.kind == MoveKind::Stock || move.kind == MoveKind::Redeal) next = &move;
            ApplyMove(*next);
        }
        EXPECT_GT(MainGame.DealPass, 1) << "the walk never redealt";
    });
}

TEST_F(KeptPositionTest, PutsBackTheRedoSideAMoveEmptied) {
    OnKlondike([] {
        ApplyMove(Move::OfKind(MoveKind::Stock));
        ApplyMove(Move::OfKind(MoveKind::Stock));
        UndoRedo(UndoSide);
        ASSERT_FALSE(RedoLists[0].empty());
        const Whole before = Whole::Now();
        const KeptPosition kept = KeptPosition::Keep();
        ASSERT_TRUE(ApplyMove(Move::OfKind(MoveKind::Stock)).moved);
        EXPECT_TRUE(RedoLists[0].empty());
        kept.PutBack();
        EXPECT_EQ(Whole::Now(), before);
        // The redo put back still redoes.
        UndoRedo(RedoSide);
        EXPECT_NE(PileLists.StockAreaPiles, before.piles.StockAreaPiles);
    });
}

TEST_F(KeptPositionTest, AMoveTellsWhatItChanged) {
    OnKlondike([] {
        const KeptPosition kept = KeptPosition::Keep();
        const MoveResult result = ApplyMove(Move::OfKind(MoveKind::Stock));
        ASSERT_TRUE(result.moved);
        EXPECT_EQ(result.piles,
                  (std::vector<PileAddress>{PileAddress::Stock(), PileAddress::Waste()}));
        EXPECT_EQ(result.piles, kept.ChangedPiles());
        EXPECT_FALSE(result.turned.empty()) << "the cards dealt to the waste turn face up";
        EXPECT_FALSE(result.won);
        kept.PutBack();
        // A move the table input refuses changes nothing and says so.
        const MoveResult refused =
            ApplyMove(Move::Run(PileAddress::Tableau(0), 0, 0, PileAddress::Tableau(0)));
        EXPECT_FALSE(refused.moved);
        EXPECT_TRUE(refused.piles.empty());
        EXPECT_TRUE(kept.SameCards());
    });
}

// The difference from the kept position is the key a search tells positions apart by:
// two moves give the same difference exactly when they leave the same table (the cards,
// their faces, the stock pass and the score), and none when the cards lie as kept.
TEST_F(KeptPositionTest, TellsPositionsApartByWhatChanged) {
    OnKlondike([] {
        bool sameCardElsewhere = false;
        for (int step = 0; step < 30; ++step) {
            const KeptPosition kept = KeptPosition::Keep();
            EXPECT_EQ(kept.Difference(), "");
            struct Seen {
                std::string difference;
                std::string table;
                CardId card;
            };
            std::vector<Seen> seen;
            const std::vector<Move> moves = LegalMoves();
            ASSERT_FALSE(moves.empty());
            for (const Move& move : moves) {
                const MoveResult result = ApplyMove(move);
                ASSERT_TRUE(result.moved) << move.Text();
                const std::string table = table::Look().text + "/" + GetCfg(CfgScore);
                const std::string difference = kept.Difference();
                EXPECT_EQ(difference.empty(), kept.SameCards()) << move.Text();
                for (const Seen& other : seen) {
                    EXPECT_EQ(other.difference == difference, other.table == table) << move.Text();
                    sameCardElsewhere = sameCardElsewhere ||
                                        (move.kind == MoveKind::Run && other.card == move.card);
                }
                seen.push_back({difference, table, move.kind == MoveKind::Run ? move.card : 0});
                kept.PutBack();
                EXPECT_EQ(kept.Difference(), "");
            }
            ApplyMove(moves[static_cast<std::size_t>(step) % moves.size()]);
        }
        EXPECT_TRUE(sameCardElsewhere) << "the walk offered no card to two piles";
        // A card turned while every pile keeps its cards differs, and by which card.
        const KeptPosition kept = KeptPosition::Keep();
        const auto turn = [](CardId card) {
            SetCardTail(MasterCardList, card, IsCardFaceDown(card) ? "1" : "0");
        };
        turn(1);
        const std::string oneTurned = kept.Difference();
        EXPECT_NE(oneTurned, "");
        kept.PutBack();
        turn(2);
        EXPECT_NE(kept.Difference(), "");
        EXPECT_NE(kept.Difference(), oneTurned);
        kept.PutBack();
        EXPECT_EQ(kept.Difference(), "");
    });
}

// Every tried move stores a step of the undo history and taking it back cuts the step off
// again; the lines cut are written over by the next steps. The history a walk leaves is the
// same with and without the moves tried on the way, and each step holds the table as it
// was before its move.
TEST_F(KeptPositionTest, UndoStepsAreTheSameWhetherMovesWereTriedOrNot) {
    std::vector<Move> walk;
    UndoListSet tried;
    std::array<std::string, 2> triedLog;
    OnKlondike([&] {
        for (int step = 0; step < 30; ++step) {
            const KeptPosition kept = KeptPosition::Keep();
            const std::vector<Move> moves = LegalMoves();
            ASSERT_FALSE(moves.empty());
            for (const Move& move : moves) {
                ApplyMove(move);
                kept.PutBack();
            }
            LineList table;
            SnapshotPiles(table);
            const std::size_t before = UndoLists[0].size();
            walk.push_back(moves[static_cast<std::size_t>(step * 7) % moves.size()]);
            ApplyMove(walk.back());
            if (UndoLists[0].size() != before + StockAreaLineCount) continue;
            // One step stored: its lines are the table before the move, list by list.
            LineList stored;
            const std::array<std::size_t, 4> lines = {StockAreaLineCount, FoundationLineCount,
                                                      TableauLineCount, ReserveLineCount};
            for (std::size_t l = 0; l < UndoLists.size(); ++l)
                stored.insert(stored.end(), UndoLists[l].end() - static_cast<long>(lines[l]),
                              UndoLists[l].end());
            ASSERT_EQ(stored, table) << walk.back().Text();
        }
        tried = UndoLists;
        triedLog = MoveLog;
    });
    OnKlondike([&] {
        for (const Move& move : walk)
            ApplyMove(move);
        EXPECT_EQ(UndoLists, tried);
        EXPECT_EQ(MoveLog, triedLog);
    });
}

// The lists of the table never grow in play, but a kept position holds whatever they hold.
TEST_F(KeptPositionTest, PutsBackListsLongerThanTheTableHas) {
    OnKlondike([] {
        PileLists.TableauPiles.resize(100, "001");
        const PileListSet before = PileLists;
        const KeptPosition kept = KeptPosition::Keep();
        PileLists.TableauPiles[70] = "002";
        PileLists.TableauPiles.resize(120);
        EXPECT_FALSE(kept.SameCards());
        EXPECT_NE(kept.Difference(), "");
        kept.PutBack();
        EXPECT_TRUE(kept.SameCards());
        EXPECT_EQ(kept.Difference(), "");
        EXPECT_EQ(PileLists.TableauPiles, before.TableauPiles);
        PileLists.TableauPiles[99] = "";
        EXPECT_EQ(kept.ChangedPiles(), std::vector<PileAddress>{PileAddress::Tableau(99)});
        PileLists.TableauPiles.resize(TableauLineCount);
    });
}

// The first line of the table, the first of a list and the last one are each told apart.
TEST_F(KeptPositionTest, TellsTheEdgeLinesOfEveryListApart) {
    OnKlondike([] {
        const PileListSet before = PileLists;
        const KeptPosition kept = KeptPosition::Keep();
        PileLists.StockAreaPiles[0] += "001";
        PileLists.FoundationPiles[0] = "013";
        PileLists.ReservePiles.back() = "052";
        EXPECT_FALSE(kept.SameCards());
        EXPECT_EQ(kept.ChangedPiles(),
                  (std::vector<PileAddress>{PileAddress::Stock(), PileAddress::Foundation(0),
                                            PileAddress::Reserve(ReserveLineCount - 1)}));
        const std::string difference = kept.Difference();
        EXPECT_NE(difference.find("S0:"), std::string::npos) << difference;
        EXPECT_NE(difference.find("F0:013|"), std::string::npos) << difference;
        EXPECT_NE(difference.find("R11:052|"), std::string::npos) << difference;
        EXPECT_EQ(kept.Difference(false).find("F0:"), std::string::npos);

        PileLists.StockAreaPiles = before.StockAreaPiles;
        PileLists.ReservePiles = before.ReservePiles;
        EXPECT_FALSE(kept.SameCards());
        EXPECT_TRUE(kept.SameCards(false)); // the choice line left out
        kept.PutBack();
        EXPECT_TRUE(kept.SameCards());
        EXPECT_EQ(PileLists.FoundationPiles, before.FoundationPiles);

        // A list shorter than the kept one is compared as far as it reaches.
        PileLists.ReservePiles.pop_back();
        PileLists.ReservePiles[0] = "007";
        EXPECT_FALSE(kept.SameCards());
        EXPECT_EQ(kept.ChangedPiles(), std::vector<PileAddress>{PileAddress::Reserve(0)});
        kept.PutBack();
        EXPECT_EQ(PileLists.ReservePiles, before.ReservePiles);
    });
}

TEST(MoveText, IsTheScriptThatMakesTheMove) {
    Move presses = Move::OfKind(MoveKind::Presses);
    presses.presses = {
        {PileAddress::Tableau(0), 0}, {PileAddress::Reserve(1), 2}, {PileAddress::Stock(), -1}};
    const struct {
        Move move;
        const char* text;
    } cases[] = {
        {Move::Run(PileAddress::Tableau(2), 4, 17, PileAddress::Foundation(0)),
         "drag Fila03 4 Dest01"},
        {Move::Run(PileAddress::Waste(), 5, 17, PileAddress::Tableau(9), 3),
         "drag Mazzo_Vis 5 Fila10 3"},
        {Move::OfKind(MoveKind::TurnUp, PileAddress::Tableau(1), 5), "click Fila02 5"},
        {Move::OfKind(MoveKind::RightPress, PileAddress::Tableau(0), 3), "rclick Fila01 3"},
        {Move::OfKind(MoveKind::Stock), "stock"},
        {Move::OfKind(MoveKind::Redeal), "stock"},
        {presses, "click Fila01 0\nclick Appogg02 2\nstock"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.move.Text(), c.text);
}

} // namespace
} // namespace kel::testing
