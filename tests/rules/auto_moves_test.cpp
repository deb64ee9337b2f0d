// The automatic moves on real catalogue games: a double or right click sends a card to
// the first pile that takes it, autoplay plays every playable card to the foundations
// and stops when asked to, and every automatic move is one undo step.
#include "tests/rules/play_support.h"

#include "core/cfg_record.h"
#include "core/game_rules.h"
#include "core/rule_params.h"
#include "core/state_banks.h"
#include "rules/auto_moves.h"
#include "rules/table_input.h"
#include "tests/support/test_cards.h"

namespace kel::testing {
namespace {

// Cards: hearts 1-13, diamonds 14-26, clubs 27-39, spades 40-52 (snapshot cells "NNNf",
// f = 1 face up).
constexpr int KlondikeGame = 0;

// The play shell with the autoplay command switched on.
class AutoplayShell final : public ShellService {
public:
    bool AutoPlayCommandOn() override { return on; }
    bool on = true;
};

// Answers the finish question as told and keeps it.
class AnsweringMessages final : public MessageService {
public:
    void Info(const std::string&) override {}
    bool Confirm(const std::string& text) override {
        questions.push_back(text);
        return answer;
    }
    std::vector<std::string> questions;
    bool answer = true;
};

// A painter whose first card flight asks the running autoplay to stop, as a game end does.
class StoppingPainter final : public table::HeadlessPainter {
public:
    void AnimateCardFlight(int, int, int, int, int, int, int, int, int) override {
        ++flights;
        SetStateFlag(AutoPlayStopRequested, 1);
    }
    int flights = 0;
};

class AutoMoves : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Start(KlondikeGame);
        SetShellService(&autoplayShell);
        SetMessageService(&answers);
    }
    // Presses card index of the pile (as the double click's first press did), then the
    // double click itself.
    static void DoubleClickOn(const std::string& pile, int index) {
        int x = 0;
        int y = 0;
        table::PointOnCard(pile, index, x, y);
        table::ClickAt(MouseLeft, x, y);
        TableDoubleClick(true, true);
    }
    static void RightClickOn(const std::string& pile, int index) {
        int x = 0;
        int y = 0;
        table::PointOnCard(pile, index, x, y);
        TableMouseDown(MouseRight, false, x, y);
    }
    AutoplayShell autoplayShell;
    AnsweringMessages answers;
};

// ---- the double click ----

TEST_F(AutoMoves, DoubleClickOnAnAceSendsItToAFoundationAsOneUndoStep) {
    SetCfg(CfgDoubleClickToFoundations, "Y");
    autoplayShell.on = false;
    const std::string before = Table();
    DoubleClickOn("Fila07", 6); // deal 1: the ace of hearts on pile 7
    EXPECT_EQ(Pile("Dest01"), PileCells("AH"));
    EXPECT_EQ(table::HeadlessPileCards("Fila07"), 6);
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(MainGame.DragCard, 0);
    EXPECT_EQ(GetStateFlag(SwallowNextClick), 1);

    UndoRedo(UndoSide);
    EXPECT_EQ(Table(), before);
}

TEST_F(AutoMoves, DoubleClickOnACardThatMayNotMoveStillSwallowsTheSecondPress) {
    SetCfg(CfgDoubleClickToFoundations, "Y");
    autoplayShell.on = false;
    GameRules[RuleSequenceMoveLimit] = 0; // no tableau card moves automatically
    const std::string before = Table();
    DoubleClickOn("Fila07", 6);
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_EQ(GetStateFlag(SwallowNextClick), 1);
}

TEST_F(AutoMoves, DoubleClickWithOnlyTableausOnBuildsTheAceOnATableauPile) {
    SetCfg(CfgDoubleClickToFoundations, "N");
    SetCfg(CfgDoubleClickToTableaus, "Y");
    autoplayShell.on = false;
    DoubleClickOn("Fila07", 6); // the ace of hearts goes onto the two of spades
    EXPECT_EQ(Pile("Dest01"), "");
    EXPECT_EQ(Pile("Fila02"), PileCells("[2H] 2S AH"));
    EXPECT_EQ(UndoSteps(), 1);
}

// ---- the right click ----

struct RightClickCase {
    const char* name;
    const char* toFoundations;
    const char* toTableaus;
    int index; // the card of pile 2 clicked
    std::string pile1;
    std::string pile2;
    std::string foundation1;
};

class AutoMovesRightClick : public AutoMoves, public ::testing::WithParamInterface<RightClickCase> {
protected:
    void SetUp() override {
        AutoMoves::SetUp();
        autoplayShell.on = false;
        ClearTable();
        SetPile("Fila01", PileCells("9H"));
        SetPile("Fila02", PileCells("8S 7D"));
    }
};

TEST_P(AutoMovesRightClick, MovesAsTheSwitchesSay) {
    const RightClickCase& c = GetParam();
    SetCfg(CfgRightClickToFoundations, c.toFoundations);
    SetCfg(CfgRightClickToTableaus, c.toTableaus);
    const std::string before = Table();
    RightClickOn("Fila02", c.index);
    EXPECT_EQ(Pile("Fila01"), c.pile1);
    EXPECT_EQ(Pile("Fila02"), c.pile2);
    EXPECT_EQ(Pile("Dest01"), c.foundation1);
    const bool moved = Table() != before;
    EXPECT_EQ(UndoSteps(), moved ? 1 : 0);
    EXPECT_EQ(MainGame.DragCard, 0);
    if (moved) {
        UndoRedo(UndoSide);
        EXPECT_EQ(Table(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoMovesRightClick,
    ::testing::Values(
        // 8S and 7D go onto 9H as a run.
        RightClickCase{"RunToTableau", "N", "Y", 0, PileCells("9H 8S 7D"), "", ""},
        // A run is never offered to a foundation, even with the foundations on.
        RightClickCase{"RunNeverToFoundation", "Y", "Y", 0, PileCells("9H 8S 7D"), "", ""},
        // 7D has no pile to go to.
        RightClickCase{"TopCardNowhere", "Y", "Y", 1, PileCells("9H"), PileCells("8S 7D"), ""},
        RightClickCase{"TableausOff", "Y", "N", 0, PileCells("9H"), PileCells("8S 7D"), ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoMoves, RightClickPrefersAFoundationToATableauPile) {
    autoplayShell.on = false;
    ClearTable();
    SetPile("Fila01", PileCells("2H"));
    SetPile("Fila02", PileCells("AH"));
    SetCfg(CfgRightClickToFoundations, "Y");
    SetCfg(CfgRightClickToTableaus, "Y");
    RightClickOn("Fila02", 0);
    EXPECT_EQ(Pile("Dest01"), PileCells("AH"));
    EXPECT_EQ(Pile("Fila01"), PileCells("2H"));
}

// Gate keeps its posts in columns of reserves of which only the lowest card plays: a right
// click on a card higher up the post moves nothing, though a rail would take it.
TEST_F(AutoMoves, RightClickLeavesAPostCardThatIsNotFree) {
    constexpr int GateGame = 307;
    autoplayShell.on = false;
    Start(GateGame);
    SetCfg(CfgRightClickToFoundations, "Y");
    SetCfg(CfgRightClickToTableaus, "Y");
    ClearTable();
    SetPile("Fila01", PileCells("KC"));
    SetPile("Appogg04", PileCells("QH")); // above the lowest card of its post
    SetPile("Appogg05", PileCells("5H")); // the lowest card
    RightClickOn("Appogg04", 0);
    EXPECT_EQ(Pile("Fila01"), PileCells("KC"));
    EXPECT_EQ(UndoSteps(), 0);
    SetPile("Appogg05", "");
    RightClickOn("Appogg04", 0);
    EXPECT_EQ(Pile("Fila01"), PileCells("KC QH"));
    EXPECT_EQ(Pile("Appogg04"), "");
}

// ---- autoplay ----

class AutoPlay : public AutoMoves {
protected:
    void SetUp() override {
        AutoMoves::SetUp();
        ClearTable();
        SetPile("Fila01", PileCells("2H AH"));
        SetPile("Fila02", PileCells("AS"));
        SetPile("Fila03", PileCells("3H"));
        SetPile("Fila04", PileCells("2S"));
        SetPile("Fila05", PileCells("5H")); // stays
    }
};

TEST_F(AutoPlay, PlaysEveryPlayableCardWithOneUndoStepEach) {
    EXPECT_TRUE(AutoPlayToFoundations(false, MoveMode::Make));
    EXPECT_EQ(Pile("Dest01") + "|" + Pile("Dest02"), "0011 0021 0031|0401 0411");
    EXPECT_EQ(Pile("Fila05"), PileCells("5H"));
    for (const char* pile : {"Fila01", "Fila02", "Fila03", "Fila04"})
        EXPECT_EQ(Pile(pile), "") << pile;
    EXPECT_EQ(UndoSteps(), 5);
    EXPECT_EQ(MainGame.DragCard, 0);
    EXPECT_EQ(GetStateFlag(AutoPlayStopRequested), 0);
    EXPECT_TRUE(answers.questions.empty());

    // One undo takes back one card; nothing is left to play the second time.
    UndoRedo(UndoSide);
    EXPECT_EQ(UndoSteps(), 4);
    EXPECT_EQ(table::HeadlessPileCards("Dest01") + table::HeadlessPileCards("Dest02"), 4);
    EXPECT_TRUE(AutoPlayToFoundations(false, MoveMode::Make));
    EXPECT_FALSE(AutoPlayToFoundations(false, MoveMode::Make));
}

struct IdleCase {
    const char* name;
    bool commandOn;
    int painted;
    int inProgress;
};

class AutoPlayIdle : public AutoPlay, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(AutoPlayIdle, MovesNothing) {
    autoplayShell.on = GetParam().commandOn;
    MainGame.TablePainted = static_cast<std::int16_t>(GetParam().painted);
    SetStateFlag(GameInProgress, GetParam().inProgress);
    const std::string before = Table();
    EXPECT_FALSE(AutoPlayToFoundations(false, MoveMode::Make));
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(UndoSteps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoPlayIdle,
                         ::testing::Values(IdleCase{"CommandOff", false, 1, 1},
                                           IdleCase{"TableNotPainted", true, 0, 1},
                                           IdleCase{"NoGame", true, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoPlay, StopsAfterTheMoveDuringWhichAStopWasRequested) {
    StoppingPainter stopping;
    SetPainterService(&stopping);
    SetCfg(CfgCardsAnimate, "Y");
    EXPECT_FALSE(
        AutoPlayToFoundations(false, MoveMode::Make)); // no pass over the table was completed
    EXPECT_EQ(stopping.flights, 1);
    EXPECT_EQ(table::HeadlessPileCards("Dest01") + table::HeadlessPileCards("Dest02"), 1);
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(GetStateFlag(AutoPlayStopRequested), 0); // cleared for the next run
}

TEST_F(AutoPlay, AsksFirstWhenToldAndCancelPlaysNothing) {
    answers.answer = false;
    const std::string before = Table();
    EXPECT_FALSE(AutoPlayToFoundations(true, MoveMode::Make));
    EXPECT_EQ(Table(), before);
    ASSERT_EQ(answers.questions.size(), 1u);
    EXPECT_FALSE(answers.questions[0].empty());

    answers.answer = true;
    EXPECT_TRUE(AutoPlayToFoundations(true, MoveMode::Make));
    EXPECT_EQ(table::HeadlessPileCards("Dest01") + table::HeadlessPileCards("Dest02"), 5);
}

TEST_F(AutoPlay, TurnsFaceDownTopsUpWithoutUndoStepsOfTheirOwn) {
    SetCfg(CfgAutomaticFaceUp, "Y");
    GameRules[RuleAutoFaceUpMode] = 1;
    SetPile("Fila06", PileCells("[6H] [4H]"));
    EXPECT_TRUE(AutoPlayToFoundations(false, MoveMode::Make));
    EXPECT_EQ(Pile("Dest01"), PileCells("AH 2H 3H 4H 5H 6H"));
    EXPECT_EQ(UndoSteps(), 8); // the eight cards; the two turns add none
}

TEST_F(AutoPlay, LeavesFaceDownTopsWhenAutomaticTurningIsOff) {
    SetCfg(CfgAutomaticFaceUp, "N");
    GameRules[RuleAutoFaceUpMode] = 1;
    SetPile("Fila06", PileCells("[4H]")); // a face-down 4H
    EXPECT_TRUE(AutoPlayToFoundations(false, MoveMode::Make));
    EXPECT_EQ(Pile("Fila06"), PileCells("[4H]"));
    EXPECT_EQ(Pile("Dest01"), PileCells("AH 2H 3H"));
}

TEST_F(AutoPlay, LeavesEmptyFoundationsBasedByRule92Alone) {
    for (int i = 0; i < GameRules[RuleFoundationCount]; ++i)
        GameRules[RuleFoundationBase + i] = 92;
    const std::string before = Table();
    EXPECT_FALSE(AutoPlayToFoundations(false, MoveMode::Make));
    EXPECT_EQ(Table(), before);
}

TEST_F(AutoPlay, FoundationChoiceOneNeverStartsAFoundation) {
    GameRules[RuleAutoMoveFoundationMode] = 1;
    SetPile("Dest01", PileCells("AH")); // hearts started; the spades are not
    SetPile("Fila01", PileCells("2H"));
    EXPECT_TRUE(AutoPlayToFoundations(false, MoveMode::Make));
    EXPECT_EQ(Pile("Dest01"), PileCells("AH 2H 3H"));
    EXPECT_EQ(Pile("Fila02"), PileCells("AS"));
}

// A reserve whose card a press may not pick up (a post card above the free end of its
// row) gives nothing to autoplay either; once its row frees it, autoplay plays it. Gate's
// own foundation rule checks the post itself, so the foundations here build plainly in
// suit, as in the games that leave the post to the pick-up rule alone.
struct PostCase {
    const char* name;
    int pickUp;          // the reserve pick-up rule
    const char* blocker; // the reserve whose card holds the Ace back
};

class AutoPlayPosts : public AutoMoves, public ::testing::WithParamInterface<PostCase> {};

TEST_P(AutoPlayPosts, LeaveACardThatIsNotFreeUntilItsRowFreesIt) {
    constexpr int GateGame = 307;
    Start(GateGame);
    GameRules[RuleReservePickUp] = GetParam().pickUp;
    for (int i = 0; i < 4; ++i)
        GameRules[RuleFoundationSuitRule + i] = 0; // in suit
    ClearTable();
    SetPile("Appogg04", PileCells("AH"));
    SetPile(GetParam().blocker, PileCells("QH")); // in the way
    const int steps = UndoSteps();
    EXPECT_FALSE(AutoPlayToFoundations(false, MoveMode::Make));
    EXPECT_EQ(Pile("Appogg04"), PileCells("AH"));
    EXPECT_EQ(UndoSteps(), steps);

    SetPile(GetParam().blocker, "");
    EXPECT_TRUE(AutoPlayToFoundations(false, MoveMode::Make));
    EXPECT_EQ(Pile("Appogg04"), "");
    EXPECT_EQ(Pile("Dest01") + Pile("Dest02") + Pile("Dest03") + Pile("Dest04"), PileCells("AH"));
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoPlayPosts,
                         ::testing::Values(PostCase{"LowestOfItsPost", -14, "Appogg05"},
                                           PostCase{"FreeInItsRow", -15, "Appogg01"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kel::testing
