// Opening and starting games through the game flow: what an opening asks, ends, resets
// and deals; replayed and new deals; a loaded position kept; two-players turns; the
// per-game autoplay choice in the preferences file; the special values a restart needs.
#include "tests/rules/game_flow_support.h"

#include "core/deal_number.h"
#include "core/preferences.h"
#include "core/undo_redo.h"
#include "rules/tutor.h"

namespace kel::testing {
namespace {

using table::DragCardTo;
using table::HeadlessPileCards;

TEST_F(GameFlowTest, OpeningDealsTheGameAndStartsItsClockAtZero) {
    ASSERT_TRUE(Open(0));
    EXPECT_EQ(GetCfg(CfgGameNumber), "0000");
    EXPECT_EQ(GetCfg(CfgGameName), "Klondike");
    EXPECT_EQ(GetStateFlag(GameInProgress), 1);
    EXPECT_EQ(GetStateFlag(GameWonFlag), 0);
    EXPECT_EQ(GetStateFlag(ClockRunning), 1);
    EXPECT_EQ(shell.clockText, "0:00:00");
    EXPECT_EQ(ElapsedSeconds(), 0);
    EXPECT_EQ(MainGame.PlayerHasMoved, -1);
    EXPECT_EQ(MainGame.NewRandomDeal, 0);
    EXPECT_EQ(MainGame.DealPass, 1);
    EXPECT_EQ(MainGame.TablePainted, 1);
    EXPECT_EQ(HeadlessPileCards("Fila07"), 7);
    EXPECT_EQ(HeadlessPileCards("Mazzo"), 24);
    EXPECT_EQ(painter.setups, 1);
    // The deal is animated while input is swallowed.
    EXPECT_EQ(painter.paints, std::vector<std::string>{"window animated"});
    EXPECT_TRUE(shell.Has("filter swallow"));
    EXPECT_EQ(shell.notes.back(), "filter none");
    EXPECT_TRUE(shell.Has("remember deal 0000000000001"));
    EXPECT_TRUE(shell.Has("last played 0"));
    EXPECT_TRUE(shell.Has("save name cleared"));
    EXPECT_TRUE(shell.pauseEnabled && shell.quitEnabled && shell.insertBookmarkEnabled);
    // Nothing was running, so nothing was asked or recorded.
    EXPECT_TRUE(messages.questions.empty());
    EXPECT_TRUE(records.calls.empty());
}

TEST_F(GameFlowTest, WithoutDealAnimationTheTableIsPaintedOnTheBackBufferAtOnce) {
    SetCfg(CfgDealAnimation, "N");
    ASSERT_TRUE(Open(0));
    EXPECT_EQ(painter.paints, std::vector<std::string>{"buffer"});
    EXPECT_FALSE(shell.Has("filter swallow"));
}

TEST_F(GameFlowTest, APainterThatNeverReportsDoesNotHoldTheStart) {
    painter.reportsPainted = false;
    ASSERT_TRUE(Open(0));
    EXPECT_EQ(MainGame.TablePainted, 1);
    EXPECT_GT(waits.MessageRounds, 0);
}

TEST_F(GameFlowTest, TheSameGameForTheSamePlayerIsNotOpenedAgain) {
    ASSERT_TRUE(Open(0));
    const std::string table = Table();
    EXPECT_FALSE(Open(0, "0000000000002"));
    EXPECT_EQ(Table(), table);
    EXPECT_TRUE(messages.questions.empty());
    EXPECT_TRUE(records.calls.empty());
}

TEST_F(GameFlowTest, AnotherGameEndsTheRunningOneAsLostAndResetsTheSession) {
    ASSERT_TRUE(Open(0));
    SetCfg(CfgSessionGamesWon, "0003");
    SetCfg(CfgSessionGamesLost, "0002");
    clock.Advance(75);
    ASSERT_TRUE(Open(1));
    EXPECT_EQ(messages.questions, std::vector<std::string>{"Quit this game?"});
    EXPECT_EQ(records.Names(), (std::vector<std::string>{
                                   "EnsureStatFiles", "AppendStatisticsLog", "AppendProgressRecord",
                                   "RecordGameResult", "UpdateSingleGameValues", "EnterHiScore"}));
    EXPECT_EQ(records.calls[1].text, "AppendStatisticsLog won=0 seconds=75 at=2024-03-01 10:01:15");
    EXPECT_EQ(GetCfg(CfgSessionGamesWon), "0000");
    EXPECT_EQ(GetCfg(CfgSessionGamesLost), "0000");
    EXPECT_EQ(GetCfg(CfgGameNumber), "0001");
    EXPECT_EQ(GetCfg(CfgGameName), "FreeCell");
    EXPECT_EQ(HeadlessPileCards("Fila01"), 7);
    EXPECT_EQ(shell.clockText, "0:00:00");
    EXPECT_EQ(painter.setups, 2);
}

TEST_F(GameFlowTest, AQuestionAnsweredCancelKeepsTheRunningGame) {
    ASSERT_TRUE(Open(0));
    const std::string table = Table();
    messages.answers = {false};
    EXPECT_FALSE(Open(1));
    EXPECT_EQ(GetCfg(CfgGameNumber), "0000");
    EXPECT_EQ(Table(), table);
    EXPECT_EQ(GetStateFlag(GameInProgress), 1);
    EXPECT_TRUE(records.calls.empty());
}

TEST_F(GameFlowTest, AnotherPlayerBecomesCurrentAndIsWrittenAsTheDefaultUser) {
    ASSERT_TRUE(Open(0));
    shell.chooserMarks = true;
    SetCfg(CfgSessionGamesWon, "0003");
    ASSERT_TRUE(Open(0, "0000000000001", "Bob"));
    EXPECT_EQ(GetCfg(CfgPlayerName), "Bob");
    EXPECT_EQ(ReadPreference(prefsection::Preference, pref::UserDefault, ""), "Bob");
    EXPECT_TRUE(shell.Has("caption Bob"));
    EXPECT_TRUE(shell.Has("chooser marks"));
    EXPECT_EQ(GetCfg(CfgSessionGamesWon), "0000");
    // The game itself stayed: it is not set up again.
    EXPECT_EQ(painter.setups, 1);
}

TEST_F(GameFlowTest, ARunningGameWonByEndingItStartsNothingNew) {
    ASSERT_TRUE(Open(0));
    SetStateFlag(GameWonFlag, 1);
    EXPECT_TRUE(Open(1));
    EXPECT_TRUE(messages.questions.empty()); // a won game is never questioned
    EXPECT_EQ(GetCfg(CfgGameNumber), "0000");
    EXPECT_EQ(GetStateFlag(GameInProgress), 0);
    EXPECT_EQ(records.Names().back(), "ShowGameWonDialog");
}

TEST_F(GameFlowTest, AReplayedDealGivesTheSameTableWithTheClockBackAtZero) {
    ASSERT_TRUE(Open(0, "0000000004711"));
    const std::string dealt = Table();
    const std::string dealtScore = GetCfg(CfgScore);
    DragCardTo("Fila07", 6, "Fila03"); // whatever lands or not, the table is played on
    table::ClickAt(MouseLeft, MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0) + 1);
    clock.Advance(3 * 3600 + 62);
    RefreshClock();
    EXPECT_EQ(shell.clockText, "3:01:02");
    ASSERT_NE(Table(), dealt);

    StartGame(true, true, StartWithStoredDeal, false);
    EXPECT_EQ(Table(), dealt);
    EXPECT_EQ(CurrentDealNumber(), "0000000004711");
    EXPECT_EQ(shell.clockText, "0:00:00");
    EXPECT_EQ(ElapsedSeconds(), 0);
    EXPECT_EQ(MainGame.NewRandomDeal, 0);
    EXPECT_EQ(MainGame.PlayerHasMoved, -1);
    EXPECT_TRUE(UndoLists[0].empty());
    EXPECT_EQ(GetCfg(CfgScore), dealtScore);
}

TEST_F(GameFlowTest, ANewRandomDealDrawsANumberAndCountsForTheSingleGameValues) {
    ASSERT_TRUE(Open(0));
    const std::string before = CurrentDealNumber();
    randoms.Values = {1234567, 89012};
    StartGame(true, true, StartWithNewDeal, false);
    EXPECT_NE(CurrentDealNumber(), before);
    EXPECT_EQ(MainGame.NewRandomDeal, 1);
    EXPECT_TRUE(GameCountsForSingleGameValues(0));
    EXPECT_TRUE(shell.Has("remember deal " + CurrentDealNumber()));
}

TEST_F(GameFlowTest, AStartWithoutANewDealKeepsThePilesAndARunningClock) {
    ASSERT_TRUE(Open(0));
    // A loaded position: other piles, and a clock that has run 125 seconds.
    PileLists.TableauPiles[0] = "001";
    const std::string loaded = Table();
    StartGameClockAt(125);
    clock.Advance(5);
    StartGame(false, false, StartWithStoredDeal, false);
    EXPECT_EQ(Table(), loaded);
    EXPECT_EQ(ElapsedSeconds(), 130);
    EXPECT_EQ(GetStateFlag(GameInProgress), 1);
    EXPECT_EQ(MainGame.PlayerHasMoved, -1);
}

TEST_F(GameFlowTest, TwoPlayersTakeTurnsAndAnEmptyNameSwitchesSilently) {
    WritePreference(prefsection::Preference, pref::TwoPlayersModePlayer1, "Ann");
    WritePreference(prefsection::Preference, pref::TwoPlayersModePlayer2, "Bob");
    MainGame.TwoPlayersTurn = 1;
    ASSERT_TRUE(Open(0));
    StartGame(true, true, StartWithStoredDeal, false);
    EXPECT_EQ(GetCfg(CfgPlayerName), "Bob");
    StartGame(true, true, StartWithStoredDeal, false);
    EXPECT_EQ(messages.infos,
              (std::vector<std::string>{"Now play: Ann", "Now play: Bob", "Now play: Ann"}));
    EXPECT_EQ(GetCfg(CfgPlayerName), "Ann");
    EXPECT_EQ(MainGame.TwoPlayersTurn, 2);

    WritePreference(prefsection::Preference, pref::TwoPlayersModePlayer2, "");
    StartGame(true, true, StartWithStoredDeal, false);
    EXPECT_EQ(GetCfg(CfgPlayerName), "");
    EXPECT_EQ(messages.infos.size(), 3u);
    EXPECT_EQ(MainGame.TwoPlayersTurn, 1);
}

TEST_F(GameFlowTest, AutoplayOffAtTheBeginningSwitchesItOffAtEveryStart) {
    MainGame.AutoPlayAllGames = 3;
    shell.autoplayEnabled = true;
    shell.autoplayChecked = true;
    ASSERT_TRUE(Open(0));
    EXPECT_FALSE(shell.autoplayChecked);
    EXPECT_EQ(shell.Count("autoplay off"), 1);
}

TEST_F(GameFlowTest, TheOpeningAutoplayWaitsForThePlayerToSeeTheDeal) {
    shell.autoplayEnabled = true;
    shell.autoplayChecked = true;
    ASSERT_TRUE(Open(0));
    EXPECT_GE(waits.Now, 800u);
}

// Variegated Canfield deal 5 sends a tableau card to its foundation while dealing and
// leaves a space, which the game refills from the reserve at once. With autoplay off the
// fill still belongs to the deal: the player sees the space filled, and no undo step of
// theirs carries it.
TEST_F(GameFlowTest, TheSpacesADealLeavesAreFilledAsPartOfTheDeal) {
    constexpr int VariegatedCanfield = 413;
    ASSERT_FALSE(shell.AutoPlayCommandOn());
    ASSERT_TRUE(Open(VariegatedCanfield, "0000000000005"));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(HeadlessPileCards(PileName(TableauPrefix, i)), 1) << i;
    EXPECT_EQ(HeadlessPileCards("Appogg01"), 12);
    EXPECT_TRUE(UndoLists[0].empty());
    EXPECT_EQ(MainGame.PlayerHasMoved, -1);
}

TEST_F(GameFlowTest, TheLastGameIsRememberedWithTheTreeValuesOfAnOutsideOpening) {
    std::string name;
    MainGame.GameNameFromNumber(11, name);
    SetCfg(CfgDealNumber, "0000000000001");
    ASSERT_TRUE(OpenGameByNumber(11, name, "Ann", true, StartWithStoredDeal));
    EXPECT_EQ(ReadPreference(prefsection::Preference, pref::Game, ""), "11");
    EXPECT_EQ(ReadPreference(prefsection::Preference, "Game_Name", ""), "Canfield");
    EXPECT_EQ(ReadPreference(prefsection::Preference, pref::GameTreeNum, ""), "-30");
    EXPECT_EQ(ReadPreference(prefsection::Preference, pref::GameTreePos, ""), "-1");
    EXPECT_EQ(ReadPreference(prefsection::Preference, pref::GameTreeType, ""), "-1");
}

TEST_F(GameFlowTest, ClearingTheTableKeepsThePilesWhenAskedAndEndsTheGameInProgress) {
    ASSERT_TRUE(Open(0));
    DragCardTo("Fila07", 6, "Dest01");
    UndoRedo(UndoSide);
    ASSERT_FALSE(RedoLists[0].empty());
    TutorHistory = std::string(static_cast<std::size_t>(TutorRecordLength), '1');
    const std::string table = Table();
    ClearTable(false, false);
    EXPECT_EQ(Table(), table);
    EXPECT_TRUE(RedoLists[0].empty());
    EXPECT_EQ(GetStateFlag(GameInProgress), 0);
    EXPECT_TRUE(TutorHistory.empty()) << "the tutor's history of the table";
    ClearTable(false, true);
    EXPECT_EQ(HeadlessPileCards("Fila07"), 0);
    EXPECT_TRUE(UndoLists[0].empty());
}

// ---- the per-game autoplay choice ----

struct AutoplayRead {
    const char* name;
    const char* key;   // the [Autoplay] key written first (none when empty)
    const char* value; // its value
    int game;
    bool on;
};

class ReadGameAutoplayTest : public GameFlowTest,
                             public ::testing::WithParamInterface<AutoplayRead> {};

TEST_P(ReadGameAutoplayTest, ReadsTheGamesCharacter) {
    const AutoplayRead& c = GetParam();
    if (*c.key != '\0') WritePreference(prefsection::Autoplay, c.key, c.value);
    EXPECT_EQ(ReadGameAutoplay(c.game), c.on);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadGameAutoplayTest,
                         ::testing::Values(AutoplayRead{"NothingStoredMeansOn", "", "", 3, true},
                                           AutoplayRead{"GameOneOff", "Games", "YNY", 1, false},
                                           AutoplayRead{"GameTwoOn", "Games", "YNY", 2, true},
                                           AutoplayRead{"PastTheEndMeansOn", "Games", "NN", 5,
                                                        true},
                                           AutoplayRead{"GameZeroOff", "Games", "N", 0, false},
                                           AutoplayRead{"CustomWithoutKeyOn", "", "", 8001, true},
                                           AutoplayRead{"CustomOff", "Cust_8001", "N", 8001, false},
                                           AutoplayRead{"CustomOn", "Cust_8001", "Y", 8001, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFlowTest, WritingAutoplayOffForGame12ExtendsTheTextWithOn) {
    MainGame.AutoPlayAllGames = 2;
    shell.autoplayEnabled = true;
    shell.autoplayChecked = false;
    WritePreference(prefsection::Autoplay, pref::AutoplayGames, "NYNYN");
    WriteGameAutoplay(12);
    EXPECT_EQ(ReadPreference(prefsection::Autoplay, pref::AutoplayGames, ""),
              "NYNYN" + std::string(7, 'Y') + "N" + std::string(9, 'Y'));
}

TEST_F(GameFlowTest, WritingAutoplayInsideALongTextChangesOnlyThatGame) {
    MainGame.AutoPlayAllGames = 2;
    shell.autoplayEnabled = true;
    shell.autoplayChecked = true;
    WritePreference(prefsection::Autoplay, pref::AutoplayGames, std::string(25, 'N'));
    WriteGameAutoplay(3);
    EXPECT_EQ(ReadPreference(prefsection::Autoplay, pref::AutoplayGames, ""),
              "NNNY" + std::string(21, 'N'));
    WriteGameAutoplay(8123);
    EXPECT_EQ(ReadPreference(prefsection::Autoplay, "Cust_8123", ""), "Y");
}

TEST_F(GameFlowTest, AutoplayChoicesAreLeftAloneUnlessChosenPerGame) {
    shell.autoplayEnabled = true;
    for (int mode : {1, 3}) {
        MainGame.AutoPlayAllGames = static_cast<std::int16_t>(mode);
        WriteGameAutoplay(4);
        WritePreference(prefsection::Autoplay, pref::AutoplayGames, "NNNNNN");
        ApplyGameAutoplay(4);
    }
    EXPECT_FALSE(shell.autoplayChecked);
    EXPECT_TRUE(shell.notes.empty());
    MainGame.AutoPlayAllGames = 2;
    shell.autoplayEnabled = false; // a disabled command is left alone too
    ApplyGameAutoplay(1);
    WriteGameAutoplay(1);
    EXPECT_EQ(ReadPreference(prefsection::Autoplay, pref::AutoplayGames, ""), "NNNNNN");
    EXPECT_TRUE(shell.notes.empty());
}

TEST_F(GameFlowTest, ApplyingAGamesAutoplaySwitchesOnlyWhenItDiffers) {
    MainGame.AutoPlayAllGames = 2;
    shell.autoplayEnabled = true;
    WritePreference(prefsection::Autoplay, pref::AutoplayGames, "NY");
    shell.autoplayChecked = true;
    ApplyGameAutoplay(0);
    EXPECT_FALSE(shell.autoplayChecked);
    ApplyGameAutoplay(0);
    ApplyGameAutoplay(1);
    EXPECT_TRUE(shell.autoplayChecked);
    EXPECT_EQ(shell.notes, (std::vector<std::string>{"autoplay off", "autoplay on"}));
}

TEST_F(GameFlowTest, OpeningAnotherGameAppliesItsAutoplayChoice) {
    MainGame.AutoPlayAllGames = 2;
    shell.autoplayEnabled = true;
    shell.autoplayChecked = true;
    WritePreference(prefsection::Autoplay, pref::AutoplayGames, "YN");
    ASSERT_TRUE(Open(1));
    EXPECT_FALSE(shell.autoplayChecked);
}

// ---- the special values of a deal ----

TEST_F(GameFlowTest, ARestartPlaysAgainstTheSpecialValuesOfTheDeal) {
    ASSERT_NO_FATAL_FAILURE(StartTargetsDeal());
    const std::array<int, 4> dealt = SpecialValues();
    ASSERT_NE(dealt, (std::array<int, 4>{0, 0, 0, 0}));

    MainGame.SpecialState1 = MainGame.SpecialState2 = 0;
    MainGame.TargetSum1 = MainGame.TargetSum2 = 0;
    RestoreDealtSpecialState();
    EXPECT_EQ(SpecialValues(), dealt);

    // A game loaded from a file brings no record of its deal: the deal is made again aside.
    DealtSpecialState = DealtSpecialValues{};
    MainGame.SpecialState1 = MainGame.SpecialState2 = 0;
    MainGame.TargetSum1 = MainGame.TargetSum2 = 0;
    SetCfg(CfgScore, "42");
    const std::string table = Table();
    const auto rules = GameRules;
    RestoreDealtSpecialState();
    EXPECT_EQ(SpecialValues(), dealt);
    EXPECT_EQ(Table(), table);
    EXPECT_EQ(GameRules, rules);
    EXPECT_EQ(GetCfg(CfgScore), "42");
}

TEST_F(GameFlowTest, AStartWithoutANewDealLeavesTheSpecialValuesAlone) {
    ASSERT_TRUE(Open(0));
    MainGame.SpecialState1 = 3;
    MainGame.TargetSum2 = 27;
    StartGame(false, true, StartWithStoredDeal, false);
    EXPECT_EQ(MainGame.SpecialState1, 3);
    EXPECT_EQ(MainGame.TargetSum2, 27);
}

} // namespace
} // namespace kel::testing
