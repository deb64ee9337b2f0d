// The tutor on the headless table: hints that show a legal move and make none, the
// history that steps through the moves and keeps a move's reverse from being offered,
// the automatic move that follows a pending hint, the arrows, and the demo loop.
#include "tests/rules/play_support.h"
#include "tests/support/pristine_state.h"

#include <algorithm>

#include "core/card_positions.h"
#include "core/rule_params.h"
#include "core/state_banks.h"
#include "rules/game_flow.h"
#include "rules/move_card.h"
#include "rules/named_actions.h"
#include "rules/rule_check_args.h"
#include "rules/table_input.h"
#include "rules/tutor.h"
#include "rules/tutor_demo.h"
#include "tests/support/test_cards.h"

namespace kel::testing {
namespace {

using table::ClickAt;
using table::DragCardTo;
using table::PointOnCard;

class TutorTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        InstallGameFlowHooks();
        SetCfg(CfgRightClickToTableaus, "Y");
        SetCfg(CfgRightClickToFoundations, "Y");
    }
    void TearDown() override {
        RemoveGameFlowHooks();
        PlayTest::TearDown();
    }

    // Klondike with an empty table: the scripted positions fill only what they need.
    void EmptyKlondike() {
        Start(0);
        ClearTable();
    }

    // The newest record of the history.
    static std::string LastRecord() {
        return TutorHistory.size() < TutorRecordLength
                   ? std::string()
                   : TutorHistory.substr(TutorHistory.size() - TutorRecordLength);
    }

    // The arrows drawn (shadow and arrow lines of the painter), and nothing else.
    std::vector<std::string> Arrows() const {
        std::vector<std::string> arrows;
        for (const std::string& call : painter.calls)
            if (call.rfind("arrow", 0) == 0 || call.rfind("shadow", 0) == 0) arrows.push_back(call);
        return arrows;
    }

    // The middle of the place of the card with k cards above it in the pile.
    static std::pair<int, int> Middle(const std::string& pile, int k = 0) {
        const int index = table::HeadlessPileIndex(pile);
        const int x = CardLeftInPile(pile, index, k, false);
        const int y = CardTopInPile(pile, index, k, false);
        return {x + CardWidth / 2, y + CardHeight / 2};
    }

    static std::vector<std::string> ArrowCalls(int x1, int y1, int x2, int y2) {
        const auto line = [](const char* kind, int a, int b, int c, int d) {
            return std::string(kind) + " " + std::to_string(a) + " " + std::to_string(b) + " " +
                   std::to_string(c) + " " + std::to_string(d);
        };
        return {line("shadow", x1 + 4, y1 + 4, x2 + 4, y2 + 4), line("arrow", x1, y1, x2, y2)};
    }
};

// ---- hints show a legal move and make none ----

struct GameDeal {
    const char* name;
    int game;
    const char* deal;
};

class TutorHintInGames : public TutorTest, public ::testing::WithParamInterface<GameDeal> {};

TEST_P(TutorHintInGames, HintMakesNoMoveAndTheDemoMakesTheSameMove) {
    Start(GetParam().game, GetParam().deal);
    const std::string before = Table();
    ASSERT_TRUE(TutorFindMove(false));
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_EQ(MainGame.TutorState, TutorHinting);
    EXPECT_EQ(MainGame.TutorMoveDone, 1);
    EXPECT_EQ(MainGame.HintTicks, 0);
    EXPECT_EQ(Arrows().size(), 2u); // the shadow, then the arrow
    const std::string record = LastRecord();
    ASSERT_EQ(record.size(), 13u);

    // The demo, from the same position and an empty history, makes the move the hint
    // showed: the card lands on the hinted pile.
    StopTutorDemo(true);
    TutorHistory.clear();
    MainGame.TutorState = TutorDemoRunning;
    ASSERT_TRUE(TutorFindMove(true));
    const CardId card = std::stoi(record.substr(0, 3));
    const int kind = std::stoi(record.substr(8, 2));
    const int index = std::stoi(record.substr(10, 3));
    int nowKind = 0;
    int nowIndex = 0;
    FindCardPileKind(card, nowKind, nowIndex);
    if (kind == PileKindFoundation) {
        EXPECT_GE(FindCardCell(PileLists.FoundationPiles[index], card), 0) << record;
    } else {
        EXPECT_EQ(nowKind, kind) << record;
        if (kind != PileKindReserve) {
            EXPECT_EQ(nowIndex, index) << record;
        }
    }
    EXPECT_NE(Table(), before);
}

INSTANTIATE_TEST_SUITE_P(Games, TutorHintInGames,
                         ::testing::Values(GameDeal{"Klondike1", 0, "0000000000001"},
                                           GameDeal{"Klondike7", 0, "0000000000007"},
                                           GameDeal{"FreeCell1", 1, "0000000000001"},
                                           GameDeal{"FreeCell2", 1, "0000000000002"},
                                           GameDeal{"Spider1", 2, "0000000000001"},
                                           GameDeal{"Spider3", 2, "0000000000003"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorTest, KlondikeAceIsTheFirstHintWithItsArrowAndRecord) {
    Start(0); // pile 7's top card is the Ace of hearts
    ASSERT_TRUE(TutorFindMove(false));
    EXPECT_EQ(LastRecord(), "0010400605000");
    const auto [fx, fy] = Middle("Fila07");
    const auto [tx, ty] = Middle("Dest01");
    EXPECT_EQ(Arrows(), ArrowCalls(fx, fy, tx, ty));
    EXPECT_EQ(Pile("Dest01"), "");
}

TEST_F(TutorTest, RepeatedRequestsStepThroughTheMovesThenSayNoOtherMovesAndStartOver) {
    Start(1); // FreeCell: no stock, so the moves run out
    std::vector<std::string> shown;
    const std::string before = Table();
    while (TutorFindMove(false)) {
        ASSERT_LT(shown.size(), 300u);
        const std::string record = LastRecord();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), record), 0) << record;
        shown.push_back(record);
    }
    EXPECT_GT(shown.size(), 1u);
    EXPECT_EQ(messages.texts, std::vector<std::string>{NoOtherMovesText});
    EXPECT_TRUE(TutorHistory.empty());
    EXPECT_EQ(Table(), before);

    ASSERT_TRUE(TutorFindMove(false));
    EXPECT_EQ(LastRecord(), shown.front());
}

TEST_F(TutorTest, AFollowedHintIsNotOfferedBackUntilTheHistoryIsEmptied) {
    EmptyKlondike();
    SetPile("Fila03", PileCells("7D 6S"));
    SetPile("Fila05", PileCells("7H"));
    ASSERT_TRUE(TutorFindMove(false));
    EXPECT_EQ(LastRecord(), "0450400204004"); // 6S from pile 3 to pile 5

    // The player follows it: the click ends the hint, the drag moves the card.
    StopTutorDemo(true);
    DragCardTo("Fila03", 1, "Fila05");
    ASSERT_EQ(Pile("Fila05"), PileCells("7H 6S"));

    // Back onto the 7D is legal, but it would undo the hint.
    EXPECT_FALSE(TutorFindMove(false));
    EXPECT_EQ(messages.texts, std::vector<std::string>{NoOtherMovesText});
    EXPECT_TRUE(TutorHistory.empty());
    ASSERT_TRUE(TutorFindMove(false));
    EXPECT_EQ(LastRecord(), "0450400404002");
}

TEST_F(TutorTest, UndoAndANewTableEmptyTheHistory) {
    EmptyKlondike();
    SetPile("Fila03", PileCells("7D 6S"));
    SetPile("Fila05", PileCells("7H"));
    ASSERT_TRUE(TutorFindMove(false));
    StopTutorDemo(true);
    DragCardTo("Fila03", 1, "Fila05");
    EXPECT_FALSE(TutorHistory.empty());
    UndoRedo(UndoSide);
    EXPECT_TRUE(TutorHistory.empty());

    ASSERT_TRUE(TutorFindMove(false));
    kel::ClearTable(false, true);
    EXPECT_TRUE(TutorHistory.empty());
}

// ---- the automatic move after a hint ----

class TutorPendingHint : public TutorTest {
protected:
    // 6S (on a face-down card) may go onto the 7H of pile 1 or the 7D of pile 5; the
    // second request shows pile 5.
    void SetUp() override {
        TutorTest::SetUp();
        EmptyKlondike();
        SetPile("Fila01", PileCells("7H"));
        SetPile("Fila03", PileCells("[AD] 6S"));
        SetPile("Fila05", PileCells("7D"));
        ASSERT_TRUE(TutorFindMove(false));
        ASSERT_EQ(LastRecord(), "0450400204000");
        ASSERT_TRUE(TutorFindMove(false));
        ASSERT_EQ(LastRecord(), "0450400204004");
        StopTutorDemo(true); // the click that follows
    }
};

TEST_F(TutorPendingHint, ARightClickSendsTheHintedCardToTheHintedPile) {
    int x = 0;
    int y = 0;
    PointOnCard("Fila03", 1, x, y);
    ClickAt(MouseRight, x, y);
    EXPECT_EQ(Pile("Fila05"), PileCells("7D 6S"));
    EXPECT_EQ(Pile("Fila01"), PileCells("7H"));
    EXPECT_EQ(MainGame.TutorMoveDone, 0); // the card is free again
}

TEST_F(TutorPendingHint, ADragToAnotherLegalPileIsAccepted) {
    DragCardTo("Fila03", 1, "Fila01");
    EXPECT_EQ(Pile("Fila01"), PileCells("7H 6S"));
    EXPECT_EQ(MainGame.TutorMoveDone, 0);
}

TEST_F(TutorTest, OnlyTheHintedCardIsHeldToItsTarget) {
    TutorHistory = "0450400204004";
    EXPECT_FALSE(TutorMoveAllowed(45, PileAddress::Tableau(0)));
    EXPECT_TRUE(TutorMoveAllowed(45, PileAddress::Tableau(4)));
    EXPECT_TRUE(TutorMoveAllowed(46, PileAddress::Tableau(0)));
    TutorHistory = "0450400206000";
    EXPECT_TRUE(TutorMoveAllowed(45, PileAddress::Reserve(3))); // any reserve is the same target
    TutorHistory.clear();
    EXPECT_TRUE(TutorMoveAllowed(45, PileAddress::Tableau(0)));
}

// ---- the suit rules 17 to 19: one target for a card from the waste ----

struct SuitRuleCase {
    const char* name;
    std::vector<std::pair<const char*, std::string>> piles;
    int target;
};

class TutorSuitRuleTarget : public TutorTest, public ::testing::WithParamInterface<SuitRuleCase> {};

TEST_P(TutorSuitRuleTarget, AWasteFiveGoesToTheOnePile) {
    EmptyKlondike();
    for (int i = 0; i < 7; ++i)
        GameRules[static_cast<std::size_t>(RuleTableauSuitRule + i)] = 18;
    SetPile("Mazzo_Vis", PileCells("5S"));
    for (const auto& [pile, cells] : GetParam().piles)
        SetPile(pile, cells);
    ASSERT_TRUE(TutorFindMove(false));
    EXPECT_EQ(LastRecord(), "0440300004" + IntToStrZero(GetParam().target, 3));
}

INSTANTIATE_TEST_SUITE_P(Cases, TutorSuitRuleTarget,
                         ::testing::Values(SuitRuleCase{"TheFirstSix",
                                                        {{"Fila01", PileCells("9H")},
                                                         {"Fila02", PileCells("7C")},
                                                         {"Fila03", PileCells("6D")},
                                                         {"Fila04", PileCells("6H")}},
                                                        2},
                                           SuitRuleCase{"ElseTheFirstHigher",
                                                        {{"Fila01", PileCells("3H")},
                                                         {"Fila02", PileCells("7C")},
                                                         {"Fila03", PileCells("9H")}},
                                                        1},
                                           SuitRuleCase{"ElseTheFewestCards",
                                                        {{"Fila01", PileCells("3H 2H")},
                                                         {"Fila02", PileCells("4H")}},
                                                        2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the stock and turn-up hints ----

TEST_F(TutorTest, TheStockHintPointsAtTheStockFromTwoCardWidthsLeft) {
    EmptyKlondike();
    SetPile("Mazzo", PileCells("[KH] [QH]"));
    const std::string before = Table();
    ASSERT_TRUE(TutorFindMove(false));
    EXPECT_EQ(Table(), before);
    const int x = MainGame.GetStockPileX(0);
    const int y = MainGame.GetStockPileY(0) + CardHeight / 2;
    EXPECT_EQ(Arrows(), ArrowCalls(x - 2 * CardWidth, y, x + CardWidth / 2, y));
    EXPECT_EQ(LastRecord(), "000-100000000");
}

TEST_F(TutorTest, AFaceDownTopCardIsShownToBeTurnedAndStaysDown) {
    EmptyKlondike();
    SetPile("Fila02", PileCells("[5H]"));
    ASSERT_TRUE(TutorFindMove(false));
    EXPECT_EQ(Pile("Fila02"), PileCells("[5H]"));
    const int x = CardLeftInPile("Fila02", 1, 0, false) + CardWidth / 2;
    const int y = CardTopInPile("Fila02", 1, 0, false);
    EXPECT_EQ(Arrows(), ArrowCalls(x, y + 2 * CardHeight, x, y + CardHeight / 2));
    EXPECT_TRUE(TutorHistory.empty()); // nothing is recorded
}

TEST_F(TutorTest, AWholePileIsNotShownGoingToAnEmptyPile) {
    EmptyKlondike();
    SetPile("Fila02", PileCells("KH")); // a lone King
    EXPECT_FALSE(IsTutorMoveUseful(13, PileKindTableau, 3));
    SetPile("Fila02", PileCells("KH QH")); // K, Q: the King heads the whole pile
    EXPECT_FALSE(IsTutorMoveUseful(13, PileKindTableau, 3));
}

TEST_F(TutorTest, ABuiltCardMovesOnlyWhenEveryTableauTopIsBuilt) {
    EmptyKlondike();
    SetPile("Fila01", PileCells("7D 6S")); // built
    SetPile("Fila02", PileCells("7H"));
    EXPECT_TRUE(AllTableauTopsBuilt());
    EXPECT_TRUE(IsTutorMoveUseful(45, PileKindTableau, 1));
    SetPile("Fila03", PileCells("AH KS")); // not built
    EXPECT_FALSE(AllTableauTopsBuilt());
    EXPECT_FALSE(IsTutorMoveUseful(45, PileKindTableau, 1));
    EXPECT_FALSE(IsTutorMoveUseful(45, PileKindReserve, 0));
}

// ---- the history ----

TEST_F(TutorTest, TheHistoryKeepsThirtyRecordsAndMatchesOnlyWholeRecords) {
    EmptyKlondike();
    SetPile("Fila01", PileCells("AH"));
    for (int i = 0; i < TutorHistoryRecords + 1; ++i)
        RecordTutorMove(1, PileKindTableau, i);
    EXPECT_EQ(TutorHistory.size(), 390u);
    EXPECT_FALSE(TutorHistoryHasRecord("0010400004000")); // the oldest went
    EXPECT_TRUE(TutorHistoryHasRecord("0010400004001"));
    EXPECT_TRUE(TutorHistoryHasRecord("0010400004030"));
    // A text across two records is no record.
    EXPECT_FALSE(TutorHistoryHasRecord(TutorHistory.substr(1, TutorRecordLength)));

    // Reserve targets are one target; the waste and no pile have kinds of their own.
    EXPECT_EQ(TutorMoveRecord(1, PileKindReserve, 5), "0010400006000");
    SetPile("Fila01", "");
    SetPile("Mazzo_Vis", PileCells("AH"));
    EXPECT_EQ(TutorMoveRecord(1, PileKindFoundation, 0), "0010300005000");
    SetPile("Mazzo_Vis", "");
    EXPECT_EQ(TutorMoveRecord(1, PileKindFoundation, 0), "001-100005000");
}

TEST_F(TutorTest, MovesWhileAHintIsSearchedKeepOnlyTheLastRecord) {
    TutorHistory = "0010400004001"
                   "0020400004002";
    MainGame.TutorState = TutorHinting;
    UpdateTutorMoveHistory(false);
    EXPECT_EQ(TutorHistory, "0020400004002");
    TutorHistory = "0010400004001"
                   "0020400004002";
    MainGame.TutorState = TutorDemoRunning;
    UpdateTutorMoveHistory(false);
    EXPECT_EQ(TutorHistory.size(), 26u);
    UpdateTutorMoveHistory(true);
    EXPECT_TRUE(TutorHistory.empty());
}

TEST_F(TutorTest, NothingIsSearchedWithoutAGameOrDuringADrag) {
    Start(0);
    MainGame.DragCard = 5;
    EXPECT_FALSE(TutorFindMove(false));
    MainGame.DragCard = 0;
    SetStateFlag(GameInProgress, 0);
    EXPECT_FALSE(TutorFindMove(false));
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(MainGame.TutorState, TutorIdle);
}

// ---- the demo loop ----

class CountingDemo final : public DemoLoopObserver {
public:
    explicit CountingDemo(int stopAfter = -1) : stopAfter_(stopAfter) {}
    void ShowMoveNumber(int number) override { shown.push_back(number); }
    bool KeepPlaying() override { return stopAfter_ < 0 || ++moves_ < stopAfter_; }
    std::vector<int> shown;

private:
    int stopAfter_;
    int moves_ = 0;
};

TEST_F(TutorTest, TheDemoPlaysFreeCellToItsEndWithoutSleeping) {
    Start(1);
    CountingDemo demo;
    const int moves = RunTutorDemoLoop(demo);
    EXPECT_GT(moves, 10);
    EXPECT_EQ(MainGame.TutorState, TutorIdle);
    EXPECT_EQ(waits.Sleeps, 0);
    EXPECT_TRUE(shell.Has("demo Move a card"));
    // The window counted every move but the one that ended the game.
    ASSERT_FALSE(demo.shown.empty());
    EXPECT_EQ(demo.shown.front(), 0);
    EXPECT_EQ(demo.shown.back(), MainGame.DemoMoveNumber);
    const bool ended = GetStateFlag(GameInProgress) == 0;
    EXPECT_EQ(MainGame.DemoMoveNumber, ended ? moves - 1 : moves);
    if (!ended) {
        EXPECT_TRUE(shell.Has("demo End of the Game Demo"));
    }
    EXPECT_EQ(MainGame.PlayerHasMoved, 0);
}

TEST_F(TutorTest, TheDemoStopsWhenItsDriverSaysSoOrTheStateLeavesTheDemo) {
    Start(0);
    CountingDemo demo(3);
    EXPECT_EQ(RunTutorDemoLoop(demo), 3);
    EXPECT_EQ(MainGame.DemoMoveNumber, 3);
    EXPECT_EQ(demo.shown, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(MainGame.TutorState, TutorIdle);
}

// The demo's flights go at the demo's pace and no other flight does: the pace is on only
// while a demo move is searched and made, and a hint never sets it.
TEST_F(TutorTest, OnlyTheDemoMovesFlyAtTheDemoPace) {
    class PacePainter final : public table::HeadlessPainter {
    public:
        void SetDemoFlightPace(bool on) override { pace = on; }
        void AnimateCardFlight(int, int, int, int, int, int, int, int, int) override {
            flights.push_back(pace);
        }
        bool pace = false;
        std::vector<bool> flights;
    };
    PacePainter pacePainter;
    SetPainterService(&pacePainter);
    Start(1);
    const auto allAtPace = [&](bool demo) {
        return std::all_of(pacePainter.flights.begin(), pacePainter.flights.end(),
                           [demo](bool p) { return p == demo; });
    };
    CountingDemo demo(5);
    EXPECT_EQ(RunTutorDemoLoop(demo), 5);
    EXPECT_FALSE(pacePainter.flights.empty());
    EXPECT_TRUE(allAtPace(true));
    EXPECT_FALSE(pacePainter.pace);

    // A hint, then the player's own click on the stock, fly at the player's pace.
    Start(0);
    pacePainter.flights.clear();
    ASSERT_TRUE(TutorFindMove(false));
    StopTutorDemo(true);
    ClickAt(MouseLeft, MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0) + 1);
    EXPECT_FALSE(pacePainter.flights.empty());
    EXPECT_TRUE(allAtPace(false));
    SetPainterService(&painter);
}

// ---- games whose moves the search must see as the player makes them ----

constexpr int ClockGame = 85;
constexpr int BritishConstitutionGame = 370;
constexpr int MontanaGame = 512;

// The rows of British Constitution take cards only from the row below: a lone card of the
// second row going into a space of the first is a move of its own, not a pile swapped
// for a space like it.
TEST_F(TutorTest, ALoneCardIntoASpaceOfAnotherKindOfPileIsShown) {
    Start(BritishConstitutionGame);
    DragCardTo("Fila11", 0, "Fila07"); // from the second row onto the first
    ASSERT_EQ(Pile("Fila11"), "");
    const CardId third = PileTopCard(TableauLine(18)); // Fila19, in the third row
    EXPECT_TRUE(IsTutorMoveUseful(third, PileKindTableau, 10));

    // The hint fills the space with a card of the row below it, and the player's drag
    // along the arrow makes that move.
    ASSERT_TRUE(TutorFindMove(false));
    const TutorMove hint = LastTutorMove();
    ASSERT_EQ(hint.kind, TutorMove::Kind::Card);
    EXPECT_EQ(hint.targetKind, PileKindTableau);
    EXPECT_EQ(hint.targetIndex, 10);
    const int from = FindCardPile(hint.card) - 1;
    EXPECT_GE(from, 16);
    EXPECT_LT(from, 24);
    StopTutorDemo(true);
    DragCardTo(PileName(TableauPrefix, from + 1), 0, "Fila11");
    EXPECT_EQ(PileTopCard(TableauLine(10)), hint.card);
}

// Clock: the only move at the start is the turned card of the Kings' pile going to the
// pile of its rank. The face-down tops are turned by the game, never by a press.
TEST_F(TutorTest, ClockShowsTheTurnedCardGoingToItsPileAndTurnsNothingItself) {
    Start(ClockGame);
    EXPECT_FALSE(PressTurnsCardUp(0, PileTopCard(TableauLine(0))));
    const CardId turned = PileTopCard(TableauLine(12));
    ASSERT_FALSE(IsCardFaceDown(turned));
    const std::string before = Table();
    ASSERT_TRUE(TutorFindMove(false));
    EXPECT_EQ(Table(), before);
    const TutorMove hint = LastTutorMove();
    EXPECT_EQ(hint.kind, TutorMove::Kind::Card);
    EXPECT_EQ(hint.card, turned);
    EXPECT_EQ(hint.targetKind, PileKindTableau);
    EXPECT_EQ(hint.targetIndex, CardRank(turned) - 1);
    StopTutorDemo(true);

    // The demo plays on as the game goes: no face-down top is ever turned up by the demo
    // while a pile of the clock still holds its first face-down card on top.
    TutorHistory.clear();
    CountingDemo demo(20);
    EXPECT_GT(RunTutorDemoLoop(demo), 5);
    EXPECT_TRUE(std::none_of(shell.calls.begin(), shell.calls.end(), [](const std::string& c) {
        return c == std::string("demo ") + DemoTurnUpText;
    }));
}

TEST_F(TutorTest, APressTurnsUpTheFaceDownTopOfAPlainPileOnly) {
    EmptyKlondike();
    SetPile("Fila02", PileCells("[5H]"));
    EXPECT_TRUE(PressTurnsCardUp(1, 5));
    SetPile("Fila02", PileCells("[5H] 6H"));
    EXPECT_FALSE(PressTurnsCardUp(1, 5)); // covered
    EXPECT_FALSE(PressTurnsCardUp(1, 6)); // face up
}

// Montana: a card goes into a gap by a drag or the game's right press; the hint shows such
// a move, long before the redeals, and the player's right press makes it.
TEST_F(TutorTest, MontanaShowsACardGoingIntoAGapBeforeAnyRedeal) {
    Start(MontanaGame, "8297417160743");
    const std::string before = Table();
    ASSERT_TRUE(TutorFindMove(false));
    EXPECT_EQ(Table(), before);
    const TutorMove hint = LastTutorMove();
    ASSERT_EQ(hint.kind, TutorMove::Kind::Card);
    EXPECT_EQ(hint.targetKind, PileKindTableau);
    EXPECT_EQ(Arrows().size(), 2u);
    // The arrow ends on a gap of the hinted row.
    const int row = hint.targetIndex;
    int gap = -1;
    for (int c = 0; c < PileCellCount(TableauLine(row)); ++c)
        if (painter.FannedCardX(c, row) == hint.target.left &&
            PileCellCard(TableauLine(row), c) == 0)
            gap = c;
    ASSERT_GE(gap, 0);

    // A second request shows another move; the player's right press on the first hinted
    // card puts it into the hinted gap.
    ASSERT_TRUE(TutorFindMove(false));
    const TutorMove next = LastTutorMove();
    EXPECT_FALSE(next.card == hint.card && next.target.left == hint.target.left &&
                 next.targetIndex == hint.targetIndex);
    StopTutorDemo(true);
    TutorHistory.clear();
    const int code = FindCardPile(hint.card);
    const std::string pile = PileName(TableauPrefix, code);
    int x = 0;
    int y = 0;
    PointOnCard(pile, FindCardCell(TableauLine(code - 1), hint.card), x, y);
    TableMouseDown(MouseRight, false, x, y);
    EXPECT_EQ(PileCellCard(TableauLine(row), gap), hint.card);
}

// Each deal of the demo starts as the program starts a game: what one deal left behind
// (a counter of the rank calls, a special state) does not play into the next.
class TutorDemoAloneAndAfterAnother : public TutorTest,
                                      public ::testing::WithParamInterface<int> {};

TEST_P(TutorDemoAloneAndAfterAnother, PlaysTheSameMoves) {
    const auto play = [](const std::string& deal) {
        Start(GetParam(), deal);
        CountingDemo demo(300);
        const int moves = RunTutorDemoLoop(demo);
        return std::to_string(moves) + " " + Table();
    };
    const std::string alone = play("0000000000002");
    play("0000000000001");
    EXPECT_EQ(play("0000000000002"), alone);
}

INSTANTIATE_TEST_SUITE_P(Games, TutorDemoAloneAndAfterAnother,
                         ::testing::Values(303 /* Labyrinth */, 165 /* Perpetual Motion */));

} // namespace
} // namespace kel::testing
