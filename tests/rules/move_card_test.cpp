// The move executor: the five pile roads change the pile lines, store one undo step and
// clear the redo side; undo gives the table back exactly; the destinations, the win test,
// the card counter, the sounds, the first-move rules and the special rules of the roads.
#include <functional>

#include "core/resource_library.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "core/sounds.h"
#include "core/win_detection.h"
#include "rules/face_up.h"
#include "rules/tutor.h"
#include "tests/core/test_painter.h"
#include "tests/core/test_services.h"
#include "tests/rules/move_table.h"

namespace kel::testing {
namespace {

// ---- One move on a small table, for every pile road ----

struct RoadCase {
    const char* name;
    std::function<void()> deal; // the table before the move
    int card;
    PileAddress destination;
    int dragCards; // 1: one card is lifted; more: a run of that many
    std::function<void()> expect;
};

using MT = MoveTableTest;

const std::vector<RoadCase>& RoadCases() {
    static const std::vector<RoadCase> cases = {
        {"WasteToFoundation",
         [] {
             MT::Waste({Card("5S"), Card("AH")});
             MT::Tab(0, {Card("9C")});
         },
         Card("AH"), PileAddress::Foundation(0), 1,
         [] {
             EXPECT_EQ(PileLists.StockAreaPiles[1], Cells({Card("5S")}));
             EXPECT_EQ(PileLists.FoundationPiles[0], Cells({Card("AH")}));
         }},
        {"FoundationNumberWithLeadingZero",
         [] {
             MT::Fnd(2, {Card("AC")});
             MT::Tab(3, {Card("KH"), Card("2C")});
         },
         Card("2C"), PileAddress::Foundation(2), 1,
         [] {
             EXPECT_EQ(PileLists.FoundationPiles[2], Cells({Card("AC"), Card("2C")}));
             EXPECT_EQ(PileLists.TableauPiles[3], Cells({Card("KH")}));
         }},
        {"AutoplayFoundation",
         [] {
             MT::Fnd(2, {Card("AC")});
             MT::Res(0, {Card("2C")});
             MT::Tab(0, {Card("4H")});
         },
         Card("2C"), PileAddress::AutoplayFoundation(2), 1,
         [] {
             EXPECT_EQ(PileLists.FoundationPiles[2], Cells({Card("AC"), Card("2C")}));
             EXPECT_EQ(PileLists.ReservePiles[0], "");
         }},
        {"TableauWithoutLeadingZero",
         [] {
             MT::Tab(0, {-Card("3S"), Card("8H")});
             MT::Tab(6, {Card("9S")});
         },
         Card("8H"), PileAddress::Tableau(6), 1,
         [] {
             EXPECT_EQ(PileLists.TableauPiles[6], Cells({Card("9S"), Card("8H")}));
             EXPECT_EQ(PileLists.TableauPiles[0], Cells({Card("3S")}));
         }},
        {"TableauWithLeadingZero",
         [] {
             MT::Tab(0, {Card("8H")});
             MT::Tab(6, {Card("9S")});
         },
         Card("8H"), PileAddress::Tableau(6), 1,
         [] {
             EXPECT_EQ(PileLists.TableauPiles[6], Cells({Card("9S"), Card("8H")}));
         }},
        {"OneCardHighDragMovesOnlyTheCard",
         [] {
             MT::Tab(1, {Card("8H"), Card("7C"), Card("6H")});
             MT::Tab(2, {Card("9C")});
         },
         Card("8H"), PileAddress::Tableau(2), 1,
         [] {
             EXPECT_EQ(PileLists.TableauPiles[1], Cells({Card("7C"), Card("6H")}));
             EXPECT_EQ(PileLists.TableauPiles[2], Cells({Card("9C"), Card("8H")}));
         }},
        {"RunMovesWithItsCards",
         [] {
             MT::Tab(1, {-Card("2D"), Card("8H"), Card("7C"), Card("6H")});
             MT::Tab(2, {Card("9C")});
         },
         Card("8H"), PileAddress::Tableau(2), 3,
         [] {
             EXPECT_EQ(PileLists.TableauPiles[1], Cells({Card("2D")}));
             EXPECT_EQ(PileLists.TableauPiles[2],
                       Cells({Card("9C"), Card("8H"), Card("7C"), Card("6H")}));
         }},
        {"RunFromReserve",
         [] {
             MT::Res(1, {Card("8H"), Card("7C")});
             MT::Tab(2, {Card("9C")});
         },
         Card("8H"), PileAddress::Tableau(2), 2,
         [] {
             EXPECT_EQ(PileLists.ReservePiles[1], "");
             EXPECT_EQ(PileLists.TableauPiles[2], Cells({Card("9C"), Card("8H"), Card("7C")}));
         }},
        {"RunHeightFromWasteMovesOneCard",
         [] {
             MT::Waste({Card("4C"), Card("8H")});
             MT::Tab(2, {Card("9C")});
         },
         Card("8H"), PileAddress::Tableau(2), 2,
         [] {
             EXPECT_EQ(PileLists.StockAreaPiles[1], Cells({Card("4C")}));
             EXPECT_EQ(PileLists.TableauPiles[2], Cells({Card("9C"), Card("8H")}));
         }},
        {"Reserve",
         [] {
             MT::Tab(4, {Card("QD"), Card("5C")});
         },
         Card("5C"), PileAddress::Reserve(1), 1,
         [] {
             EXPECT_EQ(PileLists.ReservePiles[1], Cells({Card("5C")}));
             EXPECT_EQ(PileLists.TableauPiles[4], Cells({Card("QD")}));
         }},
        {"DiscardLine",
         [] {
             MT::Tab(0, {Card("6C"), Card("5C")});
             MT::Discard({Card("AS")});
         },
         Card("5C"), PileAddress::Discard(), 1,
         [] {
             EXPECT_EQ(PileLists.StockAreaPiles[2], Cells({Card("AS"), Card("5C")}));
             EXPECT_EQ(PileLists.TableauPiles[0], Cells({Card("6C")}));
         }},
        {"OntoTheWaste",
         [] {
             MT::Tab(0, {Card("6C"), Card("5C")});
             MT::Waste({Card("AS")});
         },
         Card("5C"), PileAddress::Waste(), 1,
         [] {
             EXPECT_EQ(PileLists.StockAreaPiles[1], Cells({Card("AS"), Card("5C")}));
         }},
        {"FixedCellsLeaveAnEmptyCell",
         [] {
             GameRules[RuleTableauLayoutKind] = 12;
             MT::Tab(0, {Card("2H"), Card("AH"), Card("3H")});
         },
         Card("AH"), PileAddress::Foundation(0), 1,
         [] {
             EXPECT_EQ(PileLists.TableauPiles[0], Cells({Card("2H"), 0, Card("3H")}));
             EXPECT_EQ(PileLists.FoundationPiles[0], Cells({Card("AH")}));
         }},
    };
    return cases;
}

class MoveCardRoadTest : public MoveTableTest, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(MoveCardRoadTest, MovesStoresOneStepAndUndoRestoresTheTable) {
    const RoadCase& c = GetParam();
    c.deal();
    DragHeight = CardHeight + (c.dragCards - 1) * 20;
    // An earlier undo left a redo step that the new move makes unreachable.
    PushUndoState(RedoSide, false);
    const std::string before = TableWithFaces();

    ASSERT_TRUE(MoveCard(c.card, c.destination));
    c.expect();
    EXPECT_FALSE(IsCardFaceDown(c.card));
    EXPECT_EQ(UndoStepCount(), 1);
    EXPECT_EQ(RedoStepCount(), 0);
    EXPECT_EQ(MoveLog[1], "");

    UndoRedo(UndoSide);
    EXPECT_EQ(TableWithFaces(), before);
}

INSTANTIATE_TEST_SUITE_P(Roads, MoveCardRoadTest, ::testing::ValuesIn(RoadCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Destinations that name nothing ----

using MoveCardTest = MoveTableTest;

TEST_F(MoveCardTest, DestinationsThatNameNothingChangeNothing) {
    for (const PileAddress destination :
         {PileAddress{}, PileAddress::Stock(), PileAddress::Tableau(40), PileAddress::Tableau(-1),
          PileAddress::Foundation(16), PileAddress::Reserve(12),
          PileAddress::AutoplayFoundation(16), PileAddress::AutoplayFoundation(-1)}) {
        SCOPED_TRACE(destination.Name());
        Tab(0, {Card("5C")});
        const std::string before = TableWithFaces();
        MainGame.FillState = 0;
        EXPECT_FALSE(MoveCard(Card("5C"), destination));
        EXPECT_EQ(TableWithFaces(), before);
        EXPECT_EQ(UndoStepCount(), 0);
        // Nothing moved, so no move is counted towards the game's first moves.
        EXPECT_EQ(MainGame.FillState, 0);
    }
}

TEST_F(MoveCardTest, FillStateCountsCallsUpToTwo) {
    MainGame.FillState = 0;
    Tab(0, {Card("5C"), Card("4H")});
    Tab(1, {Card("6C")});
    const int expected[] = {1, 2, 2};
    for (const int e : expected) {
        const CardId top = PileTopCard(PileLists.TableauPiles[0]);
        MoveCard(top, PileAddress::Tableau(1));
        EXPECT_EQ(MainGame.FillState, e);
        PileLists.TableauPiles[0] = PileText({Card("9C")});
    }
}

// ---- Redo side and the tutor ----

TEST_F(MoveCardTest, RedoSideStaysForAMoveATutorHintOnlyShows) {
    struct Case {
        MoveMode mode;
        int redoStepsAfter;
        int playerHasMovedAfter;
    };
    for (const Case c :
         {Case{MoveMode::Make, 0, -1}, Case{MoveMode::Show, 1, 0}, Case{MoveMode::Demo, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        UndoLists = {};
        RedoLists = {};
        MoveLog = {};
        Tab(0, {Card("5C")});
        Tab(1, {Card("6H")});
        MainGame.PlayerHasMoved = -1;
        PushUndoState(RedoSide, false);
        ASSERT_TRUE(MoveCard(Card("5C"), PileAddress::Tableau(1), c.mode));
        EXPECT_EQ(RedoStepCount(), c.redoStepsAfter);
        EXPECT_EQ(UndoStepCount(), 1);
        EXPECT_EQ(MainGame.PlayerHasMoved, c.playerHasMovedAfter);
    }
}

TEST_F(MoveCardTest, TutorMoveHistoryIsTrimmedOnlyByAMoveTheTutorAsksFor) {
    // Two records: trimming keeps only the last one.
    const std::string first(static_cast<std::size_t>(TutorRecordLength), '1');
    const std::string last(static_cast<std::size_t>(TutorRecordLength), '2');
    TutorHistory = first + last;
    Tab(0, {Card("5C"), Card("4C")});
    Tab(1, {Card("6H")});
    MoveCard(Card("4C"), PileAddress::Tableau(1));
    EXPECT_EQ(TutorHistory, first + last);
    MoveCard(Card("5C"), PileAddress::Tableau(1), MoveMode::Show);
    EXPECT_EQ(TutorHistory, last);
}

// ---- Win test ----

TEST_F(MoveCardTest, FoundationWasteAndStockRoadsRecordTheWinTest) {
    struct Case {
        const char* name;
        PileAddress destination;
        Cards otherCards; // left on tableau pile 2 after the move
        int flagBefore;
        int flagAfter;
    };
    const Case cases[] = {
        {"LastCardToFoundationWins", PileAddress::Foundation(0), {}, 0, 1},
        {"CardsLeftMeansNotWon", PileAddress::Foundation(0), {Card("9C")}, 1, 0},
        {"DiscardLineEmptiesTheTable", PileAddress::Discard(), {}, 0, 1},
        {"OntoTheWasteNeverEmptiesIt", PileAddress::Waste(), {}, 1, 0},
        {"TableauMoveLeavesTheFlag", PileAddress::Tableau(1), {}, 1, 1},
        {"TableauMoveLeavesTheFlagUnset", PileAddress::Tableau(1), {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PileLists = PileListSet{};
        Tab(0, {Card("AH")});
        if (!c.otherCards.empty()) Tab(2, c.otherCards);
        SetStateFlag(GameWonFlag, c.flagBefore);
        ASSERT_TRUE(MoveCard(Card("AH"), c.destination));
        EXPECT_EQ(GetStateFlag(GameWonFlag), c.flagAfter);
    }
}

TEST_F(MoveCardTest, EmptyCellsOfTheRowsCloseOnceTheStockIsSpent) {
    GameRules[RuleTableauLayoutKind] = 12; // the card leaves an empty cell behind
    for (const int scheme : {0, 4, 67}) {
        for (const bool stockSpent : {false, true}) {
            SCOPED_TRACE(::testing::Message() << scheme << (stockSpent ? " spent" : " stock"));
            PileLists = PileListSet{};
            GameRules[RuleScoringScheme] = static_cast<std::int16_t>(scheme);
            if (!stockSpent) Stock({-Card("9C")});
            Tab(0, {0, Card("AH")});
            ASSERT_TRUE(MoveCard(Card("AH"), PileAddress::Foundation(0)));
            EXPECT_EQ(PileLists.TableauPiles[0], stockSpent ? "" : "000000");
            EXPECT_EQ(GetStateFlag(GameWonFlag), stockSpent ? 1 : 0);
        }
    }
}

TEST_F(MoveCardTest, ReserveMovesOfCode52AreWinTested) {
    GameRules[RuleScoringScheme] = 52;
    Tab(0, {Card("AH")});
    SetStateFlag(GameWonFlag, 1);
    ASSERT_TRUE(MoveCard(Card("AH"), PileAddress::Reserve(0)));
    // The plain test: a reserve holds a card.
    EXPECT_EQ(GetStateFlag(GameWonFlag), 0);
}

// ---- Card counter ----

TEST_F(MoveCardTest, CardCounterHearsOfEveryPileRoad) {
    using Calls = std::vector<std::array<int, 4>>;
    struct Case {
        const char* name;
        PileAddress destination;
        int dragCards;
        Calls counter;
        std::vector<int> marked;
    };
    const CardId k = Card("5C");
    const Case cases[] = {
        {"Foundation", PileAddress::Foundation(0), 1, {{k, 4, 0, 2}, {k, 5, 1, 1}}, {4}},
        {"Tableau", PileAddress::Tableau(1), 1, {{k, 4, 1, 1}}, {}},
        {"RunIsNotCounted", PileAddress::Tableau(1), 2, {}, {}},
        {"Reserve", PileAddress::Reserve(0), 1, {{k, 4, 0, 2}, {k, 6, 1, 1}}, {4}},
        {"Discard", PileAddress::Discard(), 1, {{k, 4, 0, 2}, {k, 3, 1, 1}}, {4}},
        {"WasteWithoutMark", PileAddress::Waste(), 1, {{k, 4, 0, 2}, {k, 2, 1, 1}}, {}},
    };
    shell.counterVisible = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PileLists = PileListSet{};
        Tab(0, {Card("9H"), k});
        DragHeight = CardHeight + (c.dragCards - 1) * 20;
        shell.counter.clear();
        shell.marked.clear();
        ASSERT_TRUE(MoveCard(k, c.destination));
        EXPECT_EQ(shell.counter, c.counter);
        EXPECT_EQ(shell.marked, c.marked);
    }
}

TEST_F(MoveCardTest, HiddenCardCounterIsLeftAlone) {
    Tab(0, {Card("5C")});
    ASSERT_TRUE(MoveCard(Card("5C"), PileAddress::Foundation(0)));
    EXPECT_TRUE(shell.counter.empty());
}

// ---- Sounds ----

class MoveCardSoundTest : public MoveTableTest {
protected:
    void SetUp() override {
        MoveTableTest::SetUp();
        SetResourceLibrary(LoadResourceLibrary(KEL_PROGRAM_DIR "/KEL.RGF"));
        if (GetResourceLibrary().IsNull()) GTEST_SKIP() << "the resource library is not built";
        SetCfg(CfgSoundsEnabled, "Y");
        for (const CfgField f : {CfgSoundFoundation, CfgSoundAutoplay, CfgSoundTableau})
            SetCfg(f, "Y");
    }
    void TearDown() override {
        SetResourceLibrary(ResourceHandle());
        MoveTableTest::TearDown();
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& r : sounds.service.requests)
            names.push_back(r.kind == RecordingSoundService::Request::Kind::Play ? r.name
                                                                                 : "(stop)");
        return names;
    }
    InstalledSounds sounds;
};

TEST_F(MoveCardSoundTest, EachDestinationPlaysItsSound) {
    struct Case {
        PileAddress destination;
        int specialCode;
        std::vector<std::string> played;
    };
    const Case cases[] = {
        {PileAddress::Foundation(0), 0, {"Foundation"}},
        {PileAddress::AutoplayFoundation(0), 0, {"Autoplay"}},
        {PileAddress::Tableau(1), 0, {"Tableau"}},
        {PileAddress::Reserve(0), 0, {"Tableau"}},
        {PileAddress::Waste(), 0, {"Tableau"}},
        {PileAddress::Discard(), 0, {}},
        {PileAddress::Discard(), 12, {"Eddy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination.Name() + " code " + std::to_string(c.specialCode));
        PileLists = PileListSet{};
        GameRules[RuleScoringScheme] = static_cast<std::int16_t>(c.specialCode);
        Tab(0, {Card("5C")});
        sounds.service.requests.clear();
        ASSERT_TRUE(MoveCard(Card("5C"), c.destination));
        EXPECT_EQ(Played(), c.played);
    }
}

TEST_F(MoveCardSoundTest, SwitchedOffSoundIsNotPlayed) {
    SetCfg(CfgSoundFoundation, "N");
    Tab(0, {Card("AC")});
    ASSERT_TRUE(MoveCard(Card("AC"), PileAddress::Foundation(0)));
    EXPECT_TRUE(Played().empty());
}

// ---- First-move rules ----

TEST_F(MoveCardTest, FirstMoveMustTakeATableauCardToAFoundation) {
    GameRules[RuleFoundationOnlyMoves] = 1;
    MainGame.FillState = 0;
    Waste({Card("AS")});
    Tab(0, {Card("AH"), Card("AC")});
    Tab(1, {Card("2D")});
    const std::string before = TableWithFaces();

    EXPECT_FALSE(MoveCard(Card("AS"), PileAddress::Foundation(0))) << "from the waste";
    EXPECT_FALSE(MoveCard(Card("AC"), PileAddress::Tableau(1))) << "to the tableau";
    EXPECT_EQ(TableWithFaces(), before);
    EXPECT_EQ(UndoStepCount(), 0);
    EXPECT_EQ(MainGame.FillState, 0) << "a refused call runs no tail";

    EXPECT_TRUE(MoveCard(Card("AC"), PileAddress::Foundation(1)));
    EXPECT_EQ(MainGame.FillState, 1);
    // Every pile takes cards again.
    EXPECT_TRUE(MoveCard(Card("AS"), PileAddress::Tableau(1)));
}

TEST_F(MoveCardTest, FirstMoveFillsTheEmptyTableauPilesOnce) {
    GameRules[RuleFillTableausTrigger] = 1;
    MainGame.FillState = 0;
    Stock({Card("10S"), Card("JS"), Card("QS"), Card("KS"), Card("AD")});
    for (int i = 0; i < 7; ++i)
        if (i != 2 && i != 5) Tab(i, {Card(2 + i, Clubs)});
    Tab(0, {Card("9H"), Card("AC")});

    ASSERT_TRUE(MoveCard(Card("AC"), PileAddress::Foundation(0)));
    EXPECT_EQ(MainGame.FillState, 2);
    EXPECT_EQ(PileCellCount(PileLists.TableauPiles[2]), 1);
    EXPECT_EQ(PileCellCount(PileLists.TableauPiles[5]), 1);
    EXPECT_EQ(PileCellCount(PileLists.StockAreaPiles[0]), 3);
    EXPECT_EQ(UndoStepCount(), 1) << "the fill belongs to the step of the first move";

    PileLists.TableauPiles[2].clear();
    ASSERT_TRUE(MoveCard(Card("9H"), PileAddress::Foundation(1)));
    EXPECT_TRUE(PileLists.TableauPiles[2].empty()) << "the second move fills nothing";
}

// ---- Turning the uncovered card ----

TEST_F(MoveCardTest, UncoveredCardIsTurnedWithinTheMovesStep) {
    struct Case {
        const char* name;
        const char* automaticFaceUp;
        int faceUpMode;
        bool autoplayOn;
        bool turned;
    };
    const Case cases[] = {
        {"Turned", "Y", 1, false, true},
        {"PlayerSwitchedItOff", "N", 1, false, false},
        {"GameDoesNotTurn", "Y", 0, false, false},
        {"AutoplayTurnsItInstead", "Y", 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PileLists = PileListSet{};
        UndoLists = {};
        MoveLog = {};
        SetCfg(CfgAutomaticFaceUp, c.automaticFaceUp);
        GameRules[RuleAutoFaceUpMode] = static_cast<std::int16_t>(c.faceUpMode);
        shell.autoplayOn = c.autoplayOn;
        Tab(0, {-Card("4S"), -Card("3H"), Card("8H")});
        Tab(1, {Card("9S")});
        const std::string before = TableWithFaces();

        ASSERT_TRUE(MoveCard(Card("8H"), PileAddress::Tableau(1)));
        EXPECT_EQ(IsCardFaceDown(Card("3H")), !c.turned);
        EXPECT_TRUE(IsCardFaceDown(Card("4S")));
        EXPECT_EQ(UndoStepCount(), 1);
        UndoRedo(UndoSide);
        EXPECT_EQ(TableWithFaces(), before);
    }
}

TEST_F(MoveCardTest, MoveToAnotherKindOfPileFromTheTableauTurnsToo) {
    GameRules[RuleAutoFaceUpMode] = 1;
    Tab(3, {-Card("4S"), Card("AH")});
    ASSERT_TRUE(MoveCard(Card("AH"), PileAddress::Foundation(0)));
    EXPECT_FALSE(IsCardFaceDown(Card("4S")));
    Res(0, {Card("2C")});
    Tab(4, {-Card("6S")});
    ASSERT_TRUE(MoveCard(Card("2C"), PileAddress::Tableau(3)));
    EXPECT_TRUE(IsCardFaceDown(Card("6S"))) << "nothing was taken from the tableau";
}

// ---- Jokers on the foundations ----

TEST_F(MoveCardTest, JokerGivesItsPlaceToTheCardItStandsFor) {
    struct Case {
        const char* name;
        Cards foundation0;
        Cards foundation1;
        int base; // [55]
        int placed;
        Cards after;
    };
    const int J = Card("Joker");
    const Case cases[] = {
        {"MiddleJoker",
         {Card("AH"), J, Card("3H")},
         {},
         1,
         Card("2H"),
         {Card("AH"), Card("2H"), Card("3H"), J}},
        {"DirectContinuationLeavesTheJoker",
         {Card("AH"), J, Card("3H")},
         {},
         1,
         Card("4H"),
         {Card("AH"), J, Card("3H"), Card("4H")}},
        {"JokerThatDoesNotFit",
         {Card("AH"), J, Card("3H")},
         {},
         1,
         Card("7H"),
         {Card("AH"), J, Card("3H"), Card("7H")}},
        {"BottomJokerForTheBase", {J, Card("2H")}, {}, 2, Card("AH"), {Card("AH"), Card("2H"), J}},
        {"BottomJokerByAnotherFoundationsBottom",
         {J, Card("3H")},
         {Card("AC")},
         5,
         Card("AH"),
         {Card("AH"), Card("3H"), J}},
        {"BottomJokerForTheBaseWithNoOtherFoundationStarted",
         {J, Card("2H")},
         {},
         1,
         Card("AH"),
         {Card("AH"), Card("2H"), J}},
        {"BottomJokerKeepsItsPlaceForACardBelowTheBase",
         {J, Card("3H")},
         {},
         2,
         Card("AH"),
         {J, Card("3H"), Card("AH")}},
        {"PlacedJokerStaysOnTop", {Card("AH"), Card("3H")}, {}, 1, J, {Card("AH"), Card("3H"), J}},
    };
    GameRules[RuleFoundationSuitRule] = 72;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PileLists = PileListSet{};
        GameRules[RuleFoundationBase] = static_cast<std::int16_t>(c.base);
        Fnd(0, c.foundation0);
        Fnd(1, c.foundation1);
        Tab(0, {c.placed});
        ASSERT_TRUE(MoveCard(c.placed, PileAddress::Foundation(0)));
        EXPECT_EQ(PileLists.FoundationPiles[0], Cells(c.after));
    }
}

// ---- Special rules of the tableau road ----

TEST_F(MoveCardTest, Code49TradesPlacesWithTheCardLandedOn) {
    RecordingTablePainter painter;
    SetPainterService(&painter);
    GameRules[RuleScoringScheme] = 49;
    GameRules[RuleTableauEmptyRule + 1] = 2; // pile 2 belongs to the twos
    Tab(0, {Card("5C")});
    Tab(1, {Card("9H")});
    ASSERT_TRUE(MoveCard(Card("5C"), PileAddress::Tableau(1)));
    EXPECT_EQ(PileLists.TableauPiles[0], Cells({Card("9H")}));
    EXPECT_EQ(PileLists.TableauPiles[1], Cells({Card("5C")}));
    EXPECT_GE(waits.SleptMs + waits.TickReads, 1) << "the pause goes through the clock";
    // The nine flies back showing its own face, left on the table where it lands.
    const std::vector<std::string> flights = painter.CallsOf("AnimateCardFlight");
    ASSERT_FALSE(flights.empty());
    EXPECT_EQ(flights.back(), "AnimateCardFlight " + std::to_string(Card("9H")) + " " +
                                  std::to_string(TableauX[1]) + " " + std::to_string(TableauY[1]) +
                                  " " + std::to_string(TableauX[0]) + " " +
                                  std::to_string(TableauY[0]) + " 1 0 0 1");
    SetPainterService(nullptr);

    // A card of the pile's own rank stays where it is.
    Tab(2, {Card("2S")});
    Tab(3, {Card("6C")});
    GameRules[RuleTableauEmptyRule + 2] = 2;
    ASSERT_TRUE(MoveCard(Card("6C"), PileAddress::Tableau(2)));
    EXPECT_EQ(PileLists.TableauPiles[2], Cells({Card("2S"), Card("6C")}));
}

TEST_F(MoveCardTest, Code49FromTheWasteHasNoPlaceToSendTheCard) {
    GameRules[RuleScoringScheme] = 49;
    GameRules[RuleTableauEmptyRule + 1] = 2;
    Waste({Card("5C")});
    Tab(1, {Card("9H")});
    ASSERT_TRUE(MoveCard(Card("5C"), PileAddress::Tableau(1)));
    EXPECT_EQ(PileLists.TableauPiles[1], Cells({Card("9H"), Card("5C")}));
}

TEST_F(MoveCardTest, CompletedRunsLeaveTheSourceAndTheTarget) {
    GameRules[RuleFoundationBase] = pile_start::RunsAnySuit;
    GameRules[RuleFoundationBase + 1] = pile_start::RunsAnySuit;
    Cards source;
    for (int rank = 13; rank >= 1; --rank)
        source.push_back(Card(rank, Clubs));
    source.push_back(Card("5H"));
    Tab(4, source);
    Tab(1, {Card("6S")});
    ASSERT_TRUE(MoveCard(Card("5H"), PileAddress::Tableau(1)));
    EXPECT_EQ(PileLists.TableauPiles[4], "") << "the run the moved card uncovered";
    EXPECT_EQ(PileCellCount(PileLists.FoundationPiles[0]), 13);
    PileLists = PileListSet{};
    Cards target;
    for (int rank = 13; rank >= 2; --rank)
        target.push_back(Card(rank, Clubs));
    Tab(2, target);
    Tab(5, {Card("AC")});
    ASSERT_TRUE(MoveCard(Card("AC"), PileAddress::Tableau(2)));
    EXPECT_EQ(PileLists.TableauPiles[2], "") << "the run the moved card completed";
    EXPECT_EQ(PileCellCount(PileLists.FoundationPiles[0]), 13);
}

TEST_F(MoveCardTest, JumpedCardIsDiscardedWithinTheJumpsStep) {
    GameRules[RuleGridColumns] = 5;
    GameRules[RuleTableauCount] = 15;
    GameRules[RuleTableauSuitRule + 9] = 71;
    Tab(7, {Card("4C")});
    Tab(8, {Card("10H")});
    const std::string before = TableWithFaces();
    ASSERT_TRUE(MoveCard(Card("4C"), PileAddress::Tableau(9)));
    EXPECT_EQ(PileLists.TableauPiles[9], Cells({Card("4C")}));
    EXPECT_EQ(PileLists.TableauPiles[8], "");
    EXPECT_EQ(PileLists.StockAreaPiles[2], Cells({Card("10H")}));
    EXPECT_EQ(UndoStepCount(), 1);
    UndoRedo(UndoSide);
    EXPECT_EQ(TableWithFaces(), before);
}

// ---- Score and table bottom ----

TEST_F(MoveCardTest, PokerSquareScoresWithTheMovedCard) {
    // The card completes the first row as three sevens: the row scores its hand.
    GameRules[RuleScoringScheme] = 9;
    GameRules[RuleTableauCount] = 25;
    Tab(1, {Card("7C")});
    Tab(2, {Card("7H")});
    Tab(3, {Card("2S")});
    Tab(4, {Card("9C")});
    Waste({Card("7D")});
    ASSERT_TRUE(MoveCard(Card("7D"), PileAddress::Tableau(0)));
    EXPECT_EQ(std::stoi(GetCfg(CfgScore)), 10);
    Waste({Card("7S")});
    ASSERT_TRUE(MoveCard(Card("7S"), PileAddress::Tableau(5)));
    EXPECT_EQ(std::stoi(GetCfg(CfgScore)), 10) << "no full line holds the card";
}

TEST_F(MoveCardTest, TableBottomGrowsToTheLandingPlace) {
    GameRules[RuleTableauLayoutKind] = 1; // piles fanned downwards
    MainGame.TableBottom = 100;
    Tab(0, {Card("5C")});
    Tab(1, {Card("9H"), Card("8S"), Card("7H")});
    ASSERT_TRUE(MoveCard(Card("5C"), PileAddress::Tableau(1)));
    // Pile 2's fourth card lies three fan steps below the pile's top.
    EXPECT_EQ(MainGame.TableBottom, 150 + 3 * 20 + CardHeight);
}

} // namespace
} // namespace kel::testing
