// The catalogue games laid out by the special codes 051 to 162, played at random through
// the table input on the headless table: every move is a drag the build rules accept or a
// click on the stock (in the games played by pressing cards, two presses on cards chosen
// at random; in the games played into gaps, a card dragged into a gap), and after each one every
// card of the deck lies on the table exactly once; undoing all the moves gives the dealt table
// back.
#include "catalogue_games.h"
#include "play_support.h"
#include "random_play_support.h"

#include "core/cards.h"
#include "core/game_rules.h"
#include "core/record_service.h"
#include "core/undo_redo.h"
#include "core/win_detection.h"
#include "rules/drop_card.h"
#include "tests/support/test_cards.h"

#include <random>
#include <vector>

namespace kel::testing {
namespace {

// The game end hands each finished game's result to the records: these keep them.
class FinishedGames final : public RecordService {
public:
    void RecordGameResult(bool won) override { results.push_back(won); }
    std::vector<bool> results;
};

class SpecialLayoutGamesTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        SetRecordService(&finished);
    }
    void TearDown() override {
        SetRecordService(nullptr);
        PlayTest::TearDown();
    }
    FinishedGames finished;
};

// The games of the codes, read from the catalogue when the tests are listed: one test a
// game, so that the games run side by side.
std::vector<int> SpecialLayoutGameNumbers() {
    ResetCoreGlobals();
    ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
    std::vector<int> games;
    if (MainGame.LoadGameList()) games = GamesWithTableauCodes(51, 162);
    ResetCoreGlobals();
    return games;
}

class SpecialLayoutRandomPlayTest : public SpecialLayoutGamesTest,
                                    public ::testing::WithParamInterface<int> {};

TEST(SpecialLayoutGamesList, TheCodesHaveGames) {
    EXPECT_FALSE(SpecialLayoutGameNumbers().empty());
}

TEST_P(SpecialLayoutRandomPlayTest, RandomLegalPlayKeepsEveryCardOnceAndUndoesToTheDeal) {
    const int game = GetParam();
    // Each game draws its deals from its own seed: a game plays the same deals whichever
    // games run beside it.
    std::mt19937 random(2112u + static_cast<unsigned>(game));
    int changedInGame = 0;
    for (int deal = 0; deal < 6; ++deal) {
        const std::string number =
            IntToStrZero(static_cast<long long>(random() % 10000000000000ULL), 13);
        SCOPED_TRACE("game " + std::to_string(game) + " deal " + number);
        Start(game, number);
        const std::string dealt = Table();
        ExpectEveryCardOnce("after the deal");
        LetTheTimedDealHappen();
        int moves = 0;
        int changed = 0;
        for (int step = 0; step < 150; ++step) {
            const std::string before = Table();
            if (!RandomLegalStep(random)) break;
            ++moves;
            if (Table() != before) ++changed;
            ExpectEveryCardOnce("after move " + std::to_string(moves));
            if (HasFatalFailure() || GetStateFlag(GameInProgress) == 0) break;
        }
        // The moves the rules accepted changed the table. A deal of a game played by
        // pressing cards may offer no move at all (nine cards without a pair), so those
        // games answer for their deals together.
        changedInGame += changed;
        if (!PlayedByPresses()) {
            EXPECT_GT(changed, 0);
        }
        if (GetStateFlag(GameInProgress) == 0) continue;
        for (int left = UndoSteps(); left > 0; --left) {
            UndoRedo(UndoSide);
            ASSERT_EQ(UndoSteps(), left - 1) << "undo refused";
        }
        EXPECT_EQ(Table(), dealt);
    }
    EXPECT_GT(changedInGame, 0) << "game " << game;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SpecialLayoutRandomPlayTest,
                         ::testing::ValuesIn(SpecialLayoutGameNumbers()), CatalogueGameTestName);

// La Belle Lucie: a click on the stock place gathers the fans and deals them again in
// threes, twice; after that, pressing a card under others draws it once to the top of
// its fan (the merci), and a second draw is refused with the game's message.
TEST_F(SpecialLayoutGamesTest, LaBelleLucieRedealsTwiceThenDrawsOnce) {
    const int game = 222;
    Start(game, "0000000000001");
    auto clickStock = [] {
        table::ClickAt(MouseLeft, MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0) + 1);
    };
    const std::string dealt = Table();
    clickStock();
    EXPECT_EQ(MainGame.DealPass, 2);
    EXPECT_NE(Table(), dealt);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(PileCellCount(PileLists.TableauPiles[std::size_t(i)]), 3) << "fan " << i + 1;
    clickStock();
    EXPECT_EQ(MainGame.DealPass, 3);
    const std::string third = Table();
    clickStock();
    EXPECT_EQ(Table(), third);

    // The bottom card of the first fan shows a strip of one fan step at the fan's left.
    const std::string before = PileLists.TableauPiles[0];
    const CardId bottom = PileCellCard(before, 0);
    const int x = TableauX[0] + 2;
    const int y = TableauY[0] + 2;
    TableMouseDown(MouseLeft, false, x, y);
    TableMouseMove(x + 200, y + 200);
    TableMouseUp(x + 200, y + 200);
    const std::string& after = PileLists.TableauPiles[0];
    EXPECT_EQ(PileCellCount(after), 3);
    EXPECT_EQ(PileTopCard(after), bottom);
    ExpectEveryCardOnce("after the draw");
    EXPECT_TRUE(messages.texts.empty());

    const int x2 = TableauX[1] + 2;
    TableMouseDown(MouseLeft, false, x2, TableauY[1] + 2);
    TableMouseUp(x2 + 200, TableauY[1] + 200);
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Only one Draw is permitted."});
}

// Aces Up: a top card goes to the discard pile only while the top card of another pile is
// of its suit and higher, Aces high (a higher card under it does not count), and an Ace
// never goes; nothing is built on the piles, a space takes any top card, a click deals one
// card onto each pile, and the game is won once the stock is spent and the four Aces lie
// alone, one on each pile.
TEST_F(SpecialLayoutGamesTest, AcesUpDiscardsUnderAHigherCardOfTheSuitToTheFourAces) {
    Start(312);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(PileCellCount(*PileLineByName(PileName(TableauPrefix, i))), 1) << "pile " << i;
    EXPECT_EQ(PileCellCount(PileLists.StockAreaPiles[0]), 48);

    ClearTable();
    SetPile("Fila01", PileCells("AH 5H"));
    SetPile("Fila02", PileCells("AD 9H"));
    SetPile("Fila03", PileCells("KC"));
    SetPile("Fila04", PileCells("KS AS"));
    // Dealt to piles 1 to 4: Ace of clubs, 3 of hearts, Queen of clubs, 2 of spades.
    SetPile("Mazzo", PileCells("[2S] [QC] [3H] [AC]"));
    const auto discard = [](const std::string& from) { table::DragCardTo(from, -1, "Dest01"); };

    discard("Fila02");
    EXPECT_EQ(Pile("Dest01"), "") << "no higher heart on top of a pile";
    discard("Fila04");
    EXPECT_EQ(Pile("Dest01"), "") << "an Ace is never discarded";
    discard("Fila03");
    EXPECT_EQ(Pile("Dest01"), "") << "no higher club on top";
    table::DragCardTo("Fila03", -1, "Fila02");
    EXPECT_EQ(Pile("Fila02"), PileCells("AD 9H")) << "nothing is built on the piles";
    discard("Fila01");
    EXPECT_EQ(Pile("Dest01"), PileCells("5H")) << "the 9 of hearts tops another pile";
    discard("Fila02");
    EXPECT_EQ(Pile("Dest01"), PileCells("5H 9H")) << "the Ace of hearts ranks high";

    table::ClickAt(MouseLeft, MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0) + 1);
    EXPECT_EQ(Pile("Mazzo"), "");
    EXPECT_EQ(Pile("Fila01"), PileCells("AH AC"));
    EXPECT_EQ(Pile("Fila02"), PileCells("AD 3H"));
    EXPECT_EQ(Pile("Fila03"), PileCells("KC QC"));
    EXPECT_EQ(Pile("Fila04"), PileCells("KS AS 2S"));

    discard("Fila02");
    EXPECT_EQ(Pile("Fila02"), PileCells("AD 3H")) << "its Ace lies covered";
    discard("Fila04");
    EXPECT_EQ(Pile("Fila04"), PileCells("KS AS 2S")) << "a higher card under it does not count";
    discard("Fila03");
    discard("Fila03");
    EXPECT_EQ(Pile("Fila03"), "") << "the Ace of clubs takes the Queen and the King";
    table::DragCardTo("Fila04", -1, "Fila03");
    EXPECT_EQ(Pile("Fila03"), PileCells("2S")) << "a space takes any top card";
    discard("Fila03");
    table::DragCardTo("Fila04", -1, "Fila03");
    discard("Fila04");
    EXPECT_EQ(Pile("Fila04"), "");
    table::DragCardTo("Fila01", -1, "Fila04");
    EXPECT_FALSE(IsGameWon()) << "the 3 of hearts is left";
    discard("Fila02");
    EXPECT_EQ(Pile("Fila01"), PileCells("AH"));
    EXPECT_EQ(Pile("Fila02"), PileCells("AD"));
    EXPECT_EQ(Pile("Fila03"), PileCells("AS"));
    EXPECT_EQ(Pile("Fila04"), PileCells("AC"));
    EXPECT_EQ(PileCellCount(PileLists.FoundationPiles[0]), 7);
    EXPECT_TRUE(IsGameWon());
    EXPECT_EQ(finished.results, std::vector<bool>{true}) << "the move ends the game as won";

    // The last deal may bring the four Aces onto four spaces: that wins at once.
    Start(312);
    ClearTable();
    SetPile("Mazzo", PileCells("[AH] [AD] [AC] [AS]"));
    ASSERT_EQ(GetStateFlag(GameWonFlag), 0);
    table::ClickAt(MouseLeft, MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0) + 1);
    EXPECT_EQ(GetStateFlag(GameWonFlag), 1);
}

} // namespace
} // namespace kel::testing

namespace kel::testing {
namespace {

// British Constitution: a card leaves the top row for its foundation; the space must be
// filled at once from the row below, and while it waits nothing else is played. Each fill
// opens a space one row lower, until the bottom row takes the stock's card by itself.
// The last Jack then wins.
TEST_F(SpecialLayoutGamesTest, BritishConstitutionFillsSpacesFromTheRowBelow) {
    Start(370);
    EXPECT_EQ(PileCellCount(*PileLineByName("Mazzo")), 48);
    EXPECT_EQ(PileCellCount(*PileLineByName("Dest01")), 1);

    ClearTable();
    SetPile("Mazzo", PileCells("[4C]"));
    SetPile("Dest01", PileCells("AH 2H 3H 4H 5H 6H 7H 8H 9H 10H"));
    SetPile("Fila01", PileCells("JH"));
    for (int i = 2; i <= 32; ++i)
        SetPile(PileName(TableauPrefix, i), Cell(140 + i));
    SetPile("Fila02", PileCells("10S"));
    SetPile("Fila10", PileCells("10D"));
    SetPile("Fila11", PileCells("9D")); // fits on the 10 of spades

    table::DragCardTo("Fila10", -1, "Dest01");
    EXPECT_EQ(Pile("Fila10"), PileCells("10D")) << "only the top row plays to the foundations";
    table::DragCardTo("Fila01", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01").substr(50), PileCells("JH"));
    EXPECT_EQ(Pile("Fila01"), "");

    table::DragCardTo("Fila11", -1, "Fila02");
    EXPECT_EQ(Pile("Fila02"), PileCells("10S")) << "no build while a space waits";
    table::DragCardTo("Fila18", -1, "Fila01");
    EXPECT_EQ(Pile("Fila01"), "") << "the space takes a card of the row below only";
    table::DragCardTo("Fila10", -1, "Fila01");
    EXPECT_EQ(Pile("Fila01"), PileCells("10D"));
    table::DragCardTo("Fila18", -1, "Fila10");
    EXPECT_EQ(Pile("Fila10"), PileCells("2H/4"));
    table::DragCardTo("Fila30", -1, "Fila18");
    EXPECT_EQ(Pile("Fila18"), PileCells("AD/4"));
    EXPECT_EQ(Pile("Fila30"), PileCells("4C")) << "the bottom row's space takes the stock's card";
    EXPECT_EQ(Pile("Mazzo"), "");

    table::DragCardTo("Fila11", -1, "Fila02");
    EXPECT_EQ(Pile("Fila02"), PileCells("10S 9D")) << "with every space filled, building goes on";

    // The last card: every foundation full but one, the Jack on the top row.
    ClearTable();
    for (int f = 1; f <= 8; ++f) {
        std::string line;
        const int base = (f - 1) % 4 * 13 + (f > 4 ? 52 : 0);
        for (int rank = 1; rank <= (f == 8 ? 10 : 11); ++rank)
            line += Cell(base + rank);
        SetPile(PileName(FoundationPrefix, f), line);
    }
    SetPile("Fila05", PileCells("JS/2"));
    table::DragCardTo("Fila05", -1, "Dest08");
    EXPECT_EQ(finished.results, std::vector<bool>{true}) << "the move ends the game as won";
}

// Heads and Tails: the packets of the middle row only fill the spaces of the heads and
// the tails, from the packet in the column, else the nearest to the left, else the
// rightmost; a press never turns a packet's card up and no pile takes it. The Ace and the
// King foundations each take one of every suit.
TEST_F(SpecialLayoutGamesTest, HeadsAndTailsFillSpacesFromThePackets) {
    Start(371);
    for (int i = 9; i <= 16; ++i) {
        const std::string& packet = *PileLineByName(PileName(TableauPrefix, i));
        ASSERT_EQ(PileCellCount(packet), 11);
        EXPECT_TRUE(IsCardFaceDown(PileTopCard(packet))) << "packet " << i;
    }

    ClearTable();
    for (int i : {5, 6, 7, 8, 19, 20, 21, 22, 23, 24})
        SetPile(PileName(TableauPrefix, i), Cell(70 + i));
    SetPile("Fila01", PileCells("AH"));
    SetPile("Fila02", PileCells("AD"));
    SetPile("Fila03", PileCells("AD/2"));
    SetPile("Fila04", PileCells("KH"));
    SetPile("Fila17", PileCells("4H"));
    SetPile("Fila18", PileCells("5H"));
    SetPile("Fila09", PileCells("[4C] [5C]"));
    SetPile("Fila10", PileCells("[AS]"));
    SetPile("Fila16", PileCells("[7D]"));
    table::DragCardTo("Fila01", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), PileCells("AH"));
    EXPECT_EQ(Pile("Fila01"), PileCells("5C")) << "filled from the packet in its column";
    table::DragCardTo("Fila02", -1, "Dest02");
    EXPECT_EQ(Pile("Fila02"), PileCells("AS"));
    table::DragCardTo("Fila03", -1, "Dest03");
    EXPECT_EQ(Pile("Dest03"), "") << "one Ace of each suit";
    table::DragCardTo("Fila04", -1, "Dest05");
    EXPECT_EQ(Pile("Dest05"), PileCells("KH"));
    EXPECT_EQ(Pile("Fila04"), PileCells("4C"))
        << "the packet in its column is empty: the nearest to the left";
    table::DragCardTo("Fila17", -1, "Fila18");
    EXPECT_EQ(Pile("Fila18"), PileCells("5H 4H")) << "down in suit";
    EXPECT_EQ(Pile("Fila17"), PileCells("7D")) << "no packet left of the column: the rightmost";
    EXPECT_EQ(Pile("Fila16"), "");

    // With every packet used up a space takes any card; a packet's card never moves.
    table::DragCardTo("Fila04", -1, "Fila01");
    EXPECT_EQ(Pile("Fila01"), PileCells("5C 4C")) << "down in suit";
    EXPECT_EQ(Pile("Fila04"), "");
    table::DragCardTo("Fila17", -1, "Fila04");
    EXPECT_EQ(Pile("Fila04"), PileCells("7D"));
    SetPile("Fila17", PileCells("7S/2"));
    SetPile("Fila11", PileCells("[6C]"));
    const std::string before = Table();
    painter.calls.clear();
    table::DragCardTo("Fila11", -1, "Fila01");
    EXPECT_NE(std::find(painter.calls.begin(), painter.calls.end(), "lifted back"),
              painter.calls.end())
        << "a packet's card is lifted with its back";
    int x = 0;
    int y = 0;
    table::PointOnCard("Fila11", 0, x, y);
    table::ClickAt(MouseLeft, x, y);
    EXPECT_EQ(Table(), before);
    EXPECT_TRUE(IsCardFaceDown(PileTopCard(*PileLineByName("Fila11"))));

    // The last card: the Ace foundations full but one, the King foundations full.
    ClearTable();
    for (int f = 1; f <= 8; ++f) {
        std::string line;
        const int base = (f - 1) % 4 * 13 + (f > 4 ? 52 : 0);
        for (int k = 0; k < (f == 4 ? 12 : 13); ++k)
            line += Cell(base + (f <= 4 ? 1 + k : 13 - k));
        SetPile(PileName(FoundationPrefix, f), line);
    }
    SetPile("Fila20", PileCells("KS"));
    table::DragCardTo("Fila20", -1, "Dest04");
    EXPECT_EQ(finished.results, std::vector<bool>{true}) << "the move ends the game as won";
}

} // namespace
} // namespace kel::testing
