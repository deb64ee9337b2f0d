// The special games of the catalogue as a player meets them: every special-game code is
// played by some game of GAMES.DAT, the cribbage hands are undone and redone with their
// points, and the row game of code 19 takes a dropped card out of the row with its partner.
#include "catalogue_games.h"
#include "play_support.h"
#include "saved_game_support.h"

#include "core/game_rules.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/special_codes.h"
#include "rules/load_game.h"
#include "rules/timed_games.h"
#include "tests/support/test_cards.h"

#include <set>

namespace kel::testing {
namespace {

// ---- the codes ----

class SpecialCodesOfTheCatalogue : public PlayTest {};

// Every value of the special-game code that the engine tests (1 to 79, less 5, 6 and 13,
// which select nothing) is the code of a catalogue game, but 74: in its columns of 30 any
// card goes into any gap and every move can be made back, so no deal of it can be lost
// (the README says so).
TEST_F(SpecialCodesOfTheCatalogue, EveryCodeIsPlayedBySomeGame) {
    std::set<int> used;
    for (const int game : LoadedGameNumbers()) {
        ASSERT_TRUE(table::SetUpHeadlessGame(game, "0000000000001")) << game;
        used.insert(GameRules[RuleScoringScheme]);
    }
    std::vector<int> missing;
    for (int code = 1; code <= 79; ++code)
        if (code != 5 && code != 6 && code != 13 && code != 74 && used.count(code) == 0)
            missing.push_back(code);
    EXPECT_TRUE(missing.empty()) << "codes without a game: " << ::testing::PrintToString(missing);
}

// ---- the cribbage game played hand by hand ----

constexpr int CribbagePatience = 62;
constexpr const char* CribbageDeal = "0000000000977";

class CribbagePatienceTest : public SavedGameTest {
protected:
    // Lays the first two hand cards away to the crib: the show follows at once.
    static void LayAway() {
        table::DragCardTo("Fila05", 0, "Fila03");
        table::DragCardTo("Fila06", 0, "Fila04");
    }
    static std::string Score() { return GetCfg(CfgScore); }
};

TEST_F(CribbagePatienceTest, EachShowAndEachDealIsOneUndoStepWithItsPoints) {
    ASSERT_TRUE(Open(CribbagePatience, CribbageDeal));
    ASSERT_EQ(Score(), "0");
    table::DragCardTo("Fila05", 0, "Fila03");
    const std::string oneLaidAway = Table();
    table::DragCardTo("Fila06", 0, "Fila04");
    ASSERT_FALSE(PileLists.TableauPiles[10].empty()) << "the starter is turned";
    const std::string shown = Table();
    const std::string first = Score();
    ASSERT_NE(first, "0");

    ClickStock();
    const std::string dealt = Table();
    ASSERT_NE(dealt, shown);
    EXPECT_EQ(Score(), first) << "a deal adds no points";

    // One press of undo takes back one press of the player: the deal, then the card whose
    // lay-away showed the hand, with the hand's points.
    UndoRedo(UndoSide);
    EXPECT_EQ(Table(), shown);
    EXPECT_EQ(Score(), first);
    UndoRedo(UndoSide);
    EXPECT_EQ(Table(), oneLaidAway);
    EXPECT_EQ(Score(), "0");

    // Redo shows and scores the hand again, and deals the next one.
    UndoRedo(RedoSide);
    EXPECT_EQ(Table(), shown);
    EXPECT_EQ(Score(), first);
    UndoRedo(RedoSide);
    EXPECT_EQ(Table(), dealt);
    EXPECT_EQ(Score(), first);

    // Laying the hand away again after an undo scores it once, not twice.
    UndoRedo(UndoSide);
    UndoRedo(UndoSide);
    table::DragCardTo("Fila06", 0, "Fila04");
    EXPECT_EQ(Table(), shown);
    EXPECT_EQ(Score(), first);

    // The next hand adds its points to those of the first.
    ClickStock();
    LayAway();
    const int second = std::stoi(Score());
    EXPECT_GT(second, std::stoi(first));
    UndoRedo(UndoSide);
    EXPECT_EQ(Score(), first);
}

TEST_F(CribbagePatienceTest, ASavedGameKeepsItsPointsAndItsStepsAndARestartDealsAgainAtNought) {
    ASSERT_TRUE(Open(CribbagePatience, CribbageDeal));
    const std::string deal = Table();
    // Before the show a restart deals the same hand again, at nought.
    table::DragCardTo("Fila05", 0, "Fila03");
    ASSERT_TRUE(LoadGame(RestartGame));
    EXPECT_EQ(Score(), "0");
    EXPECT_TRUE(PileLists.TableauPiles[2].empty());

    LayAway();
    const std::string points = Score();
    ASSERT_NE(points, "0");
    const std::string shown = Table();

    const std::string path = SavePath("cribbage.gam");
    ASSERT_TRUE(SaveAs(path));
    dialogs.openAnswers.push_back(path);
    ASSERT_TRUE(LoadGame(LoadChosenFile));
    EXPECT_EQ(Score(), points);
    EXPECT_EQ(Table(), shown);
    // The steps read back with the game: undo takes the show back with its points.
    UndoRedo(UndoSide);
    EXPECT_EQ(Score(), "0");
    UndoRedo(RedoSide);
    EXPECT_EQ(Score(), points);
    EXPECT_EQ(Table(), shown);

    // A restart goes back to the deal, and so to no points.
    ASSERT_TRUE(LoadGame(RestartGame));
    EXPECT_EQ(Score(), "0");
    EXPECT_EQ(Table(), deal);
}

// ---- saved games of the special decks ----

// The tables of the special games hold what their deals and rules put there, and a saved
// game of each reads back: a deck part of which the deal sets aside, the run of the memory
// game in rank order (a record of cards that lie on the tableau), the twins of the timed
// memory game laid out from a second deck.
class SpecialSavedGames : public SavedGameTest {
protected:
    void SaveAndLoad(const std::string& name) {
        const std::string table = Table();
        const std::string path = SavePath(name);
        ASSERT_TRUE(SaveAs(path));
        dialogs.openAnswers.push_back(path);
        ASSERT_TRUE(LoadGame(LoadChosenFile)) << ::testing::PrintToString(messages.infos);
        EXPECT_EQ(Table(), table);
    }
};

TEST_F(SpecialSavedGames, TheirTablesReadBack) {
    // Tower of Hanoy: nine cards of the deck, a move made.
    ASSERT_TRUE(Open(237, "0000000000977"));
    table::DragCardTo("Fila02", 2, "Fila01");
    SaveAndLoad("hanoy.gam");

    // Memory Ladder: the Ace turned up, so that the run holds it.
    ASSERT_TRUE(Open(202, "0000000000977"));
    ASSERT_EQ(PileLists.TableauPiles[5], "014");
    PushUndoState(UndoSide, false);
    SetCardTail(MasterCardList, 14, "1");
    PileLists.ReservePiles[0] = "014";
    SaveAndLoad("ladder.gam");
    EXPECT_EQ(PileLists.ReservePiles[0], "014");

    // Ten to Remember: the ten twins laid out.
    ASSERT_TRUE(Open(205, "0000000000977"));
    PushUndoState(UndoSide, false);
    SetTableauFaceFlags(true);
    DealTwinCardsAtRandom();
    SaveAndLoad("twins.gam");
}

TEST_F(SpecialSavedGames, ACardTwiceIsStillRefused) {
    ASSERT_TRUE(Open(237, "0000000000977"));
    const std::string path = SavePath("twice.gam");
    ASSERT_TRUE(SaveAs(path));
    LineList lines = ReadLines(path);
    // The first pile's cards written twice.
    bool doubled = false;
    for (std::string& line : lines)
        if (!doubled && line.size() == 12 && line.rfind("041", 0) == 0) {
            line += line;
            doubled = true;
        }
    ASSERT_TRUE(doubled);
    WriteLines(path, lines);
    dialogs.openAnswers.push_back(path);
    EXPECT_FALSE(LoadGame(LoadChosenFile));
    ASSERT_EQ(messages.infos.size(), 1u);
    EXPECT_NE(messages.infos[0].find("more than once"), std::string::npos) << messages.infos[0];
}

// ---- the row game of code 19 ----

constexpr int LeapfrogPairs = 557;

class RowPairTest : public PlayTest {};

TEST_F(RowPairTest, ADroppedCardLeavesWithItsPartnerAndTheRowClosesUp) {
    Start(LeapfrogPairs, "0000000000977");
    // The row, laid out in lines with an empty cell between each two cards.
    ASSERT_EQ(Pile("Fila01"), PileCells("QS -- JH -- 6D -- QC -- QH -- 9H -- 8S -- 5C"));
    const std::string before = Table();

    // The Queen of Hearts on the Queen of Clubs just before it: both leave, and the row
    // closes up with one empty cell between each two cards.
    table::DragCardTo("Fila01", 8, "Fila01", 0, 0, 6);
    EXPECT_EQ(Pile("Fila01"), PileCells("QS -- JH -- 6D -- 9H -- 8S -- 5C"));
    EXPECT_EQ(Pile("Mazzo_Waste"), PileCells("QH QC"));
    EXPECT_EQ(UndoSteps(), 1);

    // A partner two cards back counts as well: the 9♥ on the J♥.
    const std::string after = Table();
    table::DragCardTo("Fila01", 6, "Fila01", 0, 0, 2);
    EXPECT_EQ(Pile("Fila01"), PileCells("QS -- 6D -- 8S -- 5C"));
    EXPECT_EQ(Pile("Mazzo_Waste"), PileCells("QH QC 9H JH"));

    // One undo takes a pair back at a time.
    UndoRedo(UndoSide);
    EXPECT_EQ(Table(), after);
    UndoRedo(UndoSide);
    EXPECT_EQ(Table(), before);

    // A neighbour of another suit and rank (the 8♠ on the 9♥), or a partner three cards
    // back (the Q♥ on the J♥), is refused and nothing moves.
    table::DragCardTo("Fila01", 12, "Fila01", 0, 0, 10);
    EXPECT_EQ(Table(), before);
    table::DragCardTo("Fila01", 8, "Fila01", 0, 0, 2);
    EXPECT_EQ(Table(), before);

    // The stock deals its next card onto the end of the row, after an empty cell.
    int x = 0, y = 0;
    table::PointOnCard("Mazzo", -1, x, y);
    table::ClickAt(MouseLeft, x, y);
    EXPECT_EQ(PileCellCount(PileLists.TableauPiles[0]), 17);
    EXPECT_EQ(PileCellCard(PileLists.TableauPiles[0], 15), 0);
}

} // namespace
} // namespace kel::testing
