/*
 * Checks the undo and redo histories by playing small moves on a fixed table and comparing piles,
 * card faces, move log and counters afterwards. A step is a set of pile snapshots plus one
 * comma-terminated entry in the side's move log; PushUndoState stores it before the table changes,
 * and UndoRedo restores it while pushing the current table on the opposite side. The state under
 * test is global, so the fixture rebuilds it around each test and installs recorders for shell,
 * painter, sounds, beeps and tutor calls. Entry codes are written after the push, because they go
 * into the newest entry.
 */
#include "core/undo_redo.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_lists.h"
#include "core/resource_library.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/snapshot.h"
#include "core/state_banks.h"
#include "test_services.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace kel {
namespace {

using testing::InstalledSounds;
using Request = testing::RecordingSoundService::Request;

// Kept at file level because RecordBeep is a plain function with no object to write to; SetUp
// empties it so that counts start at zero.
std::vector<int> beeps;
void RecordBeep(int soundType) {
    beeps.push_back(soundType);
}

// The argument of each tutor history call, in order; the hook is a lambda without captures, so it
// too needs a file-level list.
std::vector<bool> tutorCalls;

// Writes its calls into one list, so a test can check their order across different kinds of call,
// such as the hourglass coming before the repaint and the pointer after it. The question whether
// the counter is visible is answered from counterVisible and is not recorded.
class RecordingShell final : public ShellService {
public:
    void SetHourglassCursor(bool on) override { calls.push_back(on ? "hourglass" : "pointer"); }
    void InvalidateTable() override { calls.push_back("invalidate"); }
    bool CardCounterVisible() override { return counterVisible; }
    void RefreshCardCounter() override { calls.push_back("counter"); }
    void SetUndoRedoEnabled(bool on) override { Switch("undo", on); }
    void SetRestartEnabled(bool on) override { Switch("restart", on); }
    void SetSaveEnabled(bool on) override { Switch("save", on); }
    void SetAutoplayEnabled(bool on) override { Switch("autoplay", on); }

    void Switch(const std::string& what, bool on) { calls.push_back(what + (on ? " on" : " off")); }

    std::vector<std::string> calls;
    bool counterVisible = false;
};

// Records only the calls a table refresh is expected to make. A call with other arguments leaves
// no entry, so it shows up in a test as a missing step.
class RecordingPainter final : public PainterService {
public:
    void DrawCardBack(int, int, int, int, PaintCanvas) override {}
    int FannedCardX(int, int) override { return 0; }
    void PrepareTableBackground(PaintCanvas) override { calls.push_back("background"); }
    void PaintTable(PaintCanvas canvas, bool animated) override {
        // Only an unanimated paint into the back buffer counts; an animated one, or one on another
        // canvas, is ignored.
        if (canvas == PaintCanvas::BackBuffer && !animated) calls.push_back("paint");
    }
    void RedrawSelectedCards(PaintCanvas, bool onWindow) override {
        if (onWindow) calls.push_back("selection");
    }
    std::vector<std::string> calls;
};

// A small table: stock, waste, one foundation, two tableau piles and a reserve, with
// cards face up and face down.
void DealSmallTable() {
    // A pile line is a row of three-digit cells, and the last argument is the card's face: "0"
    // down, "1" up. The two calls for the stock give "030031", both cards face down.
    AppendCardToPileLine(PileLists.StockAreaPiles, 0, 30, "0");
    AppendCardToPileLine(PileLists.StockAreaPiles, 0, 31, "0");
    AppendCardToPileLine(PileLists.StockAreaPiles, 1, 12, "1");
    AppendCardToPileLine(PileLists.FoundationPiles, 0, 1, "1");
    AppendCardToPileLine(PileLists.TableauPiles, 0, 45, "0");
    AppendCardToPileLine(PileLists.TableauPiles, 0, 13, "1");
    // Number 0 makes an empty cell, "000", which has no face and so gets an empty tail; the line
    // becomes "000007" with the next card.
    AppendCardToPileLine(PileLists.TableauPiles, 1, 0, "");
    AppendCardToPileLine(PileLists.TableauPiles, 1, 7, "1");
    AppendCardToPileLine(PileLists.ReservePiles, 11, 160, "1");
}

// A move the way the executor makes one: the step first, then the change (the top card
// of the waste to the first foundation, when there is one), then the tail.
void MoveTopOfWasteToFoundation(MoveMode mode = MoveMode::Make) {
    // The push has to come before the edit, because the step must hold the table as it was; pushed
    // afterwards, an undo would restore the moved table.
    PushUndoState(UndoSide, false);
    const CardId card = PileTopCard(PileLists.StockAreaPiles[1]);
    // With an empty waste no card moves, but the step is still pushed and the redo side still
    // handled. Some tests call this a second time and rely on that.
    if (card > 0) {
        // Edit kind 1 takes the card out of the line, so it is not on both piles once it is
        // appended to the foundation.
        EditCardInPileLine(PileLists.StockAreaPiles, 1, card, 1);
        AppendCardToPileLine(PileLists.FoundationPiles, 0, card, "1");
    }
    ClearRedoAfterMove(mode);
}

// Gives one character per card in the order asked, '1' for face up and '0' for face down, so
// several faces can be compared as one string.
std::string FaceFlags(std::initializer_list<CardId> ids) {
    std::string flags;
    for (CardId id : ids)
        flags += IsCardFaceDown(id) ? '0' : '1';
    return flags;
}

class UndoRedoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the settings and the deal, so a test starts from the same state
        // whatever the test before it left behind.
        ResetCoreGlobals();
        CreateCfg();
        // KEL_PROGRAM_DIR must be a macro holding a string literal, since it is joined to the file
        // name by placing the two side by side.
        SetResourceLibrary(LoadResourceLibrary(KEL_PROGRAM_DIR "/KEL.RGF"));
        SetCfg(CfgSoundsEnabled, "Y");
        SetCfg(CfgSoundUndo, "Y");
        SetCfg(CfgSoundRedo, "Y");
        // Undo is refused under the policy "none" and while no game is in progress, so both this
        // setting and the flag below are needed for the ordinary tests to reach the history at
        // all.
        SetCfg(CfgUndoPolicy, UndoPolicyUnlimited);
        SetStateFlag(GameInProgress, 1);
        MainGame.DealPass = 1;
        beeps.clear();
        tutorCalls.clear();
        SetBeepHandler(RecordBeep);
        SetShellService(&shell);
        SetPainterService(&painter);
        UndoRedoHandlers hooks;
        hooks.UpdateTutorMoveHistory = [](bool clear) { tutorCalls.push_back(clear); };
        SetUndoRedoHandlers(hooks);
        // Dealt last, straight into the piles and without a push, so both histories are empty when
        // a test begins.
        DealSmallTable();
    }
    // The shell and painter are members that die with the fixture, so the global pointers to them
    // are taken back here first. The sound guard does the same in its own destructor, which runs
    // after this method.
    void TearDown() override {
        SetUndoRedoHandlers({});
        SetBeepHandler(nullptr);
        SetShellService(nullptr);
        SetPainterService(nullptr);
        SetResourceLibrary(ResourceHandle());
        ResetCoreGlobals();
    }

    // Stop requests are left out, so a test can list the expected sounds without caring whether
    // something was silenced in between.
    std::vector<std::string> PlayedSounds() const {
        std::vector<std::string> names;
        for (const Request& r : sounds.service.requests)
            if (r.kind == Request::Kind::Play) names.push_back(r.name);
        return names;
    }
    // One step adds StockAreaLineCount lines to the first list, so its length gives the number of
    // steps: 3 lines are one step and 6 are two.
    static int Steps(const UndoListSet& lists) {
        return static_cast<int>(lists[0].size()) / StockAreaLineCount;
    }

    InstalledSounds sounds;
    RecordingShell shell;
    RecordingPainter painter;
};

// ---- Snapshot lines ----

TEST_F(UndoRedoTest, SnapshotLineWritesEachCellWithItsFaceFlag) {
    struct Case {
        std::string pileLine;
        std::string snapshot;
    };
    // Three characters go in per cell and four come out. "045013" becomes 045 with 0 and 013 with
    // 1, the flags being looked up from the cards' faces, as the pile line itself holds none.
    const Case cases[] = {
        {"", ""},
        {"045013", "04500131"},  // 45 face down, 13 face up
        {"000007", "00000071"},  // an empty cell has no face
        {"030031", "03000310"},  // the stock, face down
        {"160", "1601"},         // a second-deck card
        {"0450130", "04500131"}, // a part cell at the end is not written
        {"01", ""},
        {"0a1013", "0a100131"}, // a cell that is no card has no face
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pileLine);
        EXPECT_EQ(SnapshotLine(c.pileLine), c.snapshot);
    }
}

TEST_F(UndoRedoTest, RestorePileLineSetsCellsAndFaceFlags) {
    LineList& tableau = PileLists.TableauPiles;
    // Both flags are the reverse of the dealt faces (45 was down, 13 up), so the check fails
    // unless the restore really writes them.
    RestorePileLine(tableau, 5, "04510130");
    EXPECT_EQ(tableau[5], "045013");
    EXPECT_EQ(FaceFlags({45, 13}), "10");

    // The empty cell sets no flag; a broken tail of fewer than four characters is dropped.
    SetCardTail(MasterCardList, 20, "0");
    // Cut in fours this is 0000, 0201 and the rest 020. The rest is dropped, and card 20, turned
    // down just before, must come back face up.
    RestorePileLine(tableau, 5, "00000201020");
    EXPECT_EQ(tableau[5], "000020");
    EXPECT_EQ(FaceFlags({20}), "1");

    RestorePileLine(tableau, 5, "");
    EXPECT_EQ(tableau[5], "");
    // Unreadable cells keep their place as empty cells and touch no card.
    RestorePileLine(tableau, 5, "ab1x9991");
    EXPECT_EQ(tableau[5], "000000");
}

TEST_F(UndoRedoTest, SnapshotPilesHolds71LinesInPileOrder) {
    // The leftover entry would make 72 lines if the snapshot were appended to the list and did not
    // replace it.
    LineList snapshot{"left over"};
    SnapshotPiles(snapshot);
    // The 71 lines are 3 stock-area, 16 foundation, 40 tableau and 12 reserve lines. The
    // foundations therefore start at 3, the tableau at 19 and the reserves at 59, which puts
    // reserve 11 at 70.
    ASSERT_EQ(snapshot.size(), 71u);
    EXPECT_EQ(snapshot[0], "03000310");
    EXPECT_EQ(snapshot[1], "0121");
    EXPECT_EQ(snapshot[3], "0011");      // first foundation
    EXPECT_EQ(snapshot[19], "04500131"); // first tableau pile
    EXPECT_EQ(snapshot[20], "00000071"); // second tableau pile
    EXPECT_EQ(snapshot[70], "1601");     // last reserve
}

TEST_F(UndoRedoTest, SelectionGamesStoreTheFirstFoundationEmpty) {
    struct Case {
        int scheme;
        int selectionTotal;
        bool empty;
    };
    // The first foundation is left out for schemes 3, 4 and 67, or when a selection total is set
    // under scheme 0. Scheme 5 is the counter-example next to 4.
    const Case cases[] = {{0, 0, false}, {3, 0, true},  {4, 0, true},
                          {67, 0, true}, {5, 0, false}, {0, 13, true}};
    for (const Case& c : cases) {
        // Packs both values into one number for the failure text: scheme 3 without a total shows
        // as 300, scheme 0 with total 13 as 13.
        SCOPED_TRACE(c.scheme * 100 + c.selectionTotal);
        GameRules[RuleScoringScheme] = static_cast<std::int16_t>(c.scheme);
        GameRules[RuleSelectionTotal] = static_cast<std::int16_t>(c.selectionTotal);
        LineList snapshot;
        SnapshotPiles(snapshot);
        EXPECT_EQ(snapshot[3].empty(), c.empty);
        EXPECT_EQ(snapshot[19], "04500131"); // every other line is stored
    }
}

TEST_F(UndoRedoTest, ASnapshotRestoredGivesBackThePilesAndFaceFlags) {
    const PileListSet before = PileLists;
    // Faces are kept in the master list and not in the piles, so a full round trip has to be
    // compared against copies of both.
    const LineList masterBefore = MasterCardList;
    LineList snapshot;
    SnapshotPiles(snapshot);

    // Scramble the table and the faces.
    PileLists = PileListSet{};
    AppendCardToPileLine(PileLists.TableauPiles, 3, 45, "1");
    SetCardTail(MasterCardList, 13, "0");
    SetCardTail(MasterCardList, 30, "1");

    // The index runs on across the four lists, so they must be visited in the order SnapshotPiles
    // writes them; any other order would put lines on the wrong piles.
    std::size_t i = 0;
    for (LineList* list : {&PileLists.StockAreaPiles, &PileLists.FoundationPiles,
                           &PileLists.TableauPiles, &PileLists.ReservePiles})
        for (int line = 0; line < static_cast<int>(list->size()); ++line)
            RestorePileLine(*list, line, snapshot[i++]);

    EXPECT_EQ(PileLists.StockAreaPiles, before.StockAreaPiles);
    EXPECT_EQ(PileLists.FoundationPiles, before.FoundationPiles);
    EXPECT_EQ(PileLists.TableauPiles, before.TableauPiles);
    EXPECT_EQ(PileLists.ReservePiles, before.ReservePiles);
    EXPECT_EQ(MasterCardList, masterBefore);
}

// ---- Move log ----

TEST_F(UndoRedoTest, MoveLogReadsAndDropsEntries) {
    // Each case is run through three independent operations, and the log is set anew before each
    // one, so no result depends on the drop before it.
    struct Case {
        const char* log;
        const char* afterDropLast;
        const char* afterDropPrevious;
        const char* lastEntry;
    };
    // A comma ends an entry, and an entry may be empty. "003,,002," holds 003, an empty entry and
    // 002: dropping the last leaves "003,,", dropping the one before it leaves "003,002,". With a
    // single entry there is no previous one, and the log stays as it is.
    const Case cases[] = {
        {"", "", "", ""},
        {"002,", "", "002,", "002"},
        {",", "", ",", ""},
        {"003,,002,", "003,,", "003,002,", "002"},
        {"003,002,", "003,", "002,", "002"},
        {"003,,", "003,", ",", ""},
        {",002004,", ",", "002004,", "002004"},
        {"003,002", "003,", "002", "002"}, // an unterminated last entry still counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        MoveLogSet(UndoSide, c.log);
        MoveLogDropLastEntry(UndoSide);
        std::string text;
        MoveLogGet(UndoSide, text);
        EXPECT_EQ(text, c.afterDropLast);

        MoveLogSet(RedoSide, c.log);
        MoveLogDropPreviousEntry(RedoSide);
        MoveLogGet(RedoSide, text);
        EXPECT_EQ(text, c.afterDropPrevious);

        MoveLogSet(2, c.log); // any side but 1 is the redo side
        MoveLogLastEntry(2, text);
        EXPECT_EQ(text, c.lastEntry);
    }
}

TEST_F(UndoRedoTest, MoveLogFindsAndCountsWholeCodes) {
    // Three entries: 002, an empty one, and one with the two codes 002 and 004. The length counts
    // characters including commas, 4 + 1 + 7 = 12.
    MoveLogSet(UndoSide, "002,,002004,");
    EXPECT_EQ(MoveLogCountCode(UndoSide, 2), 2);
    EXPECT_EQ(MoveLogCountCode(UndoSide, 4), 1);
    EXPECT_EQ(MoveLogCountCode(UndoSide, 3), 0);
    EXPECT_TRUE(MoveLogLastEntryHasCode(UndoSide, 2));
    EXPECT_TRUE(MoveLogLastEntryHasCode(UndoSide, 4));
    EXPECT_FALSE(MoveLogLastEntryHasCode(UndoSide, 3));
    EXPECT_EQ(MoveLogLength(UndoSide), 12);

    // Codes are read in steps of three from the entry's start, never across them.
    MoveLogSet(UndoSide, "100200,");
    // The entry reads as 100 and 200. The characters 002 do occur inside it, but across the two
    // codes, so a plain text search would count wrongly.
    EXPECT_EQ(MoveLogCountCode(UndoSide, 2), 0);
    EXPECT_FALSE(MoveLogLastEntryHasCode(UndoSide, 2));
    // A step cut short by its entry's comma, or by the end of the log, is no code; the last
    // entry counts without a comma.
    MoveLogSet(UndoSide, "0020,02002,002");
    // "0020" gives 002 and a cut 0, "02002" gives 020 and a cut 02, and the last entry gives 002:
    // two hits for code 2 and one for code 20.
    EXPECT_EQ(MoveLogCountCode(UndoSide, 2), 2);
    EXPECT_EQ(MoveLogCountCode(UndoSide, 20), 1);
    MoveLogSet(UndoSide, "00");
    EXPECT_EQ(MoveLogCountCode(UndoSide, 0), 0);
    // A number of more than three digits cannot match a three-digit step.
    EXPECT_EQ(MoveLogCountCode(UndoSide, 1002), 0);
    MoveLogSet(UndoSide, "100200,");

    // Appending an empty entry adds just its comma, giving "100200,,". The next call then fills
    // that newest entry with 3 written as 003 and leaves the earlier entry alone.
    MoveLogAppend(UndoSide, "");
    MoveLogSetLastEntry(3);
    std::string text;
    MoveLogGet(UndoSide, text);
    EXPECT_EQ(text, "100200,003,");
    MoveLogClear(UndoSide);
    EXPECT_EQ(MoveLogLength(UndoSide), 0);
    MoveLogSetLastEntry(2); // on an empty side it makes the first entry
    MoveLogGet(UndoSide, text);
    EXPECT_EQ(text, "002,");
    // The redo side is never touched by the undo-side writer.
    EXPECT_EQ(MoveLogLength(RedoSide), 0);
}

// ---- Pushing steps ----

TEST_F(UndoRedoTest, PushUndoStateStoresWholeStepsOnEitherSide) {
    // Both marks are set beforehand, so the checks show that a push clears the mark of its own
    // side and leaves the other one standing.
    SetCfg(CfgUndoStepUsed, "1");
    SetCfg(CfgRedoStepUsed, "1");
    PushUndoState(UndoSide, false);
    EXPECT_EQ(GetCfg(CfgUndoStepUsed), "0");
    EXPECT_EQ(GetCfg(CfgRedoStepUsed), "1");
    EXPECT_EQ(UndoLists[0].size(), 3u);
    EXPECT_EQ(UndoLists[1].size(), 16u);
    EXPECT_EQ(UndoLists[2].size(), 40u);
    EXPECT_EQ(UndoLists[3].size(), 12u);
    // Index 2 is the tableau list; the lists follow the pile order of a snapshot, each with its
    // own share of the step's 71 lines.
    EXPECT_EQ(UndoLists[2][0], "04500131");
    // A push opens an empty log entry for its step, so log entries and stored steps stay paired
    // even for moves that carry no code.
    EXPECT_EQ(MoveLog[0], ",");

    PushUndoState(RedoSide, false);
    EXPECT_EQ(GetCfg(CfgRedoStepUsed), "0");
    EXPECT_EQ(Steps(RedoLists), 1);
    EXPECT_EQ(RedoLists[3].size(), 12u);
    EXPECT_EQ(MoveLog[1], ",");

    SetCfg(CfgRedoStepUsed, "1");
    // With true as the second argument the side is emptied, lists and log alike, and no step is
    // stored; the used mark is cleared all the same.
    PushUndoState(RedoSide, true);
    EXPECT_EQ(GetCfg(CfgRedoStepUsed), "0");
    for (const LineList& list : RedoLists)
        EXPECT_TRUE(list.empty());
    EXPECT_EQ(MoveLog[1], "");
    EXPECT_EQ(Steps(UndoLists), 1); // the undo side stays
}

// ---- Undo and redo ----

TEST_F(UndoRedoTest, UndoAndRedoSwapTheTableWithTheHistories) {
    // The piles are copied by value, so the dealt and the moved table can both be compared later
    // while PileLists keeps changing.
    const PileListSet dealt = PileLists;
    MoveTopOfWasteToFoundation();
    const PileListSet moved = PileLists;
    ASSERT_EQ(PileLists.FoundationPiles[0], "001012");

    UndoRedo(UndoSide);
    EXPECT_EQ(PileLists.StockAreaPiles, dealt.StockAreaPiles);
    EXPECT_EQ(PileLists.FoundationPiles, dealt.FoundationPiles);
    EXPECT_EQ(PileLists.TableauPiles, dealt.TableauPiles);
    EXPECT_EQ(PileLists.ReservePiles, dealt.ReservePiles);
    EXPECT_EQ(Steps(UndoLists), 0);
    // The undone step is not lost: the table as it stood before the undo is pushed on the redo
    // side, which is what the redo below brings back.
    EXPECT_EQ(Steps(RedoLists), 1);
    EXPECT_EQ(PileBackup.FoundationPiles, moved.FoundationPiles); // saved before the change

    UndoRedo(RedoSide);
    EXPECT_EQ(PileLists.FoundationPiles, moved.FoundationPiles);
    EXPECT_EQ(PileLists.StockAreaPiles, moved.StockAreaPiles);
    EXPECT_EQ(Steps(UndoLists), 1);
    EXPECT_EQ(Steps(RedoLists), 0);
    EXPECT_EQ(PlayedSounds(), (std::vector<std::string>{"Undo", "Redo"}));
    EXPECT_TRUE(beeps.empty());
}

TEST_F(UndoRedoTest, UndoRestoresFaceFlags) {
    PushUndoState(UndoSide, false);
    SetCardTail(MasterCardList, 45, "1"); // the move turned the card up
    // Taking 13 off the pile leaves 45 alone and face up, so the undo has to bring back a card as
    // well as turn another one down again.
    EditCardInPileLine(PileLists.TableauPiles, 0, 13, 1);
    UndoRedo(UndoSide);
    EXPECT_EQ(PileLists.TableauPiles[0], "045013");
    EXPECT_EQ(FaceFlags({45, 13}), "01");
    UndoRedo(RedoSide);
    // The redo must restore the face as it was after the move, which works only because the undo
    // stored the flags along with the piles.
    EXPECT_EQ(PileLists.TableauPiles[0], "045");
    EXPECT_EQ(FaceFlags({45}), "1");
}

TEST_F(UndoRedoTest, OneStepPolicyAllowsOneUndoUntilTheNextPush) {
    SetCfg(CfgUndoPolicy, UndoPolicyOneStep);
    // A second card on the waste gives both moves something to take: 50 goes first, then 12.
    AppendCardToPileLine(PileLists.StockAreaPiles, 1, 50, "1");
    MoveTopOfWasteToFoundation();
    MoveTopOfWasteToFoundation();
    ASSERT_EQ(Steps(UndoLists), 2);

    UndoRedo(UndoSide);
    EXPECT_TRUE(beeps.empty());
    // The undo sets its own mark, and under this policy the mark alone refuses the next undo,
    // although one step is still stored.
    EXPECT_EQ(GetCfg(CfgUndoStepUsed), "1");
    UndoRedo(UndoSide); // the one undo is used
    EXPECT_EQ(beeps.size(), 1u);
    EXPECT_EQ(Steps(UndoLists), 1);

    // The redo takes the only redo step and pushes one on the undo side, so the undo history goes
    // from 1 step to 2 and may be used once more.
    UndoRedo(RedoSide); // allowed; its push resets the undo mark
    EXPECT_EQ(beeps.size(), 1u);
    EXPECT_EQ(GetCfg(CfgUndoStepUsed), "0");
    UndoRedo(RedoSide); // the one redo is used
    EXPECT_EQ(beeps.size(), 2u);

    UndoRedo(UndoSide); // allowed again
    EXPECT_EQ(beeps.size(), 2u);
    // The last undo brings the 2 steps down to 1; the two refused calls in between changed neither
    // the count nor the list of sounds.
    EXPECT_EQ(Steps(UndoLists), 1);
    EXPECT_EQ(PlayedSounds(), (std::vector<std::string>{"Undo", "Redo", "Undo"}));
}

TEST_F(UndoRedoTest, RefusalsBeepAndChangeNothing) {
    struct Case {
        const char* what;
        int side;
        const char* policy;
        bool inProgress;
    };
    // Policy and game flag are tested one at a time, each with the other set to allow the call, so
    // a refusal has just one possible cause.
    const Case cases[] = {
        {"policy none, undo", UndoSide, UndoPolicyNone, true},
        {"policy none, redo", RedoSide, UndoPolicyNone, true},
        {"no game, undo", UndoSide, UndoPolicyUnlimited, false},
        {"no game, redo", RedoSide, UndoPolicyUnlimited, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One step on each side.
        MoveLogClear(UndoSide);
        MoveLogClear(RedoSide);
        UndoLists = {};
        RedoLists = {};
        // With a step on both sides an empty history cannot be the reason for the beep. The policy
        // is changed only after the pushes.
        PushUndoState(UndoSide, false);
        PushUndoState(RedoSide, false);
        SetCfg(CfgUndoPolicy, c.policy);
        SetStateFlag(GameInProgress, c.inProgress ? 1 : 0);
        const PileListSet table = PileLists;
        // The recorders are emptied after the setup, so whatever they hold afterwards comes from
        // the refused call alone.
        beeps.clear();
        shell.calls.clear();
        sounds.service.requests.clear();

        UndoRedo(c.side);
        EXPECT_EQ(beeps.size(), 1u);
        EXPECT_EQ(Steps(UndoLists), 1);
        EXPECT_EQ(Steps(RedoLists), 1);
        EXPECT_EQ(PileLists.TableauPiles, table.TableauPiles);
        EXPECT_TRUE(shell.calls.empty());
        EXPECT_TRUE(sounds.service.requests.empty());
    }

    // An empty history on the asked side.
    SetCfg(CfgUndoPolicy, UndoPolicyUnlimited);
    SetStateFlag(GameInProgress, 1);
    // The undo side still has its step here, so the beep shows that the side asked for is the one
    // checked.
    RedoLists = {};
    beeps.clear();
    UndoRedo(RedoSide);
    EXPECT_EQ(beeps.size(), 1u);
    UndoLists = {};
    UndoRedo(UndoSide);
    EXPECT_EQ(beeps.size(), 2u);
}

TEST_F(UndoRedoTest, UndoDropsTheSelectionAndRepaintsTheTable) {
    // Puts the game in the middle of a selection, with values that differ from the cleared ones
    // checked below, so that each field has to be reset by the undo.
    MainGame.SelectedCard = 12;
    MainGame.ClickCount = 1;
    MainGame.SelectedSuit = 2;
    MainGame.FillState = 2;
    shell.counterVisible = true;
    MoveTopOfWasteToFoundation();

    UndoRedo(UndoSide);
    EXPECT_EQ(MainGame.SelectedCard, 0);
    EXPECT_EQ(MainGame.ClickCount, 0);
    EXPECT_EQ(MainGame.SelectedSuit, -1);
    EXPECT_EQ(MainGame.FillState, 0);               // the history is empty again
    EXPECT_EQ(tutorCalls, std::vector<bool>{true}); // the tutor's history is emptied
    // The order matters: the background is prepared first, the table is painted over it in the
    // back buffer, and the selected cards are redrawn on the window last.
    EXPECT_EQ(painter.calls, (std::vector<std::string>{"background", "paint", "selection"}));
    // The hourglass frames the work, so the pointer must come back as the last call; the counter
    // is refreshed only because it is visible here.
    EXPECT_EQ(shell.calls,
              (std::vector<std::string>{"hourglass", "invalidate", "counter", "pointer"}));

    // A refused undo still drops the selection and tells the tutor.
    MainGame.SelectedCard = 12;
    // The single step was used up by the first undo, so this call finds an empty history and is
    // refused.
    UndoRedo(UndoSide);
    EXPECT_EQ(MainGame.SelectedCard, 0);
    EXPECT_EQ(tutorCalls.size(), 2u);

    // FillState stays while steps remain; the counter is left alone while hidden.
    shell.counterVisible = false;
    shell.calls.clear();
    MoveTopOfWasteToFoundation();
    // Adds a second step, so one is left after the undo; that is the condition under which
    // FillState keeps its 2.
    PushUndoState(UndoSide, false);
    MainGame.FillState = 2;
    UndoRedo(UndoSide);
    EXPECT_EQ(MainGame.FillState, 2);
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"hourglass", "invalidate", "pointer"}));
}

TEST_F(UndoRedoTest, ANewMoveClearsTheRedoSideUnlessATutorHintOnlyShowsIt) {
    MoveTopOfWasteToFoundation();
    UndoRedo(UndoSide);
    ASSERT_EQ(Steps(RedoLists), 1);
    // The log is checked together with the lists, since an entry left behind without its step
    // would be paired with the wrong step later.
    ASSERT_FALSE(MoveLog[1].empty());

    MoveTopOfWasteToFoundation(MoveMode::Show); // the hint's move is only shown
    EXPECT_EQ(Steps(RedoLists), 1);
    EXPECT_FALSE(MoveLog[1].empty());

    for (const MoveMode mode : {MoveMode::Make, MoveMode::Demo}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // Each round clears the redo side, so a step is pushed again first; without it the second
        // mode would pass with nothing to clear. The waste is empty by now, so the move below only
        // stores a step and clears.
        PushUndoState(RedoSide, false);
        MoveTopOfWasteToFoundation(mode);
        EXPECT_EQ(Steps(RedoLists), 0);
        EXPECT_EQ(MoveLog[1], "");
    }
    beeps.clear();
    UndoRedo(RedoSide);
    EXPECT_EQ(beeps.size(), 1u);
}

TEST_F(UndoRedoTest, TheMoveLogEntryTravelsWithItsStep) {
    PushUndoState(UndoSide, false);
    PushUndoState(UndoSide, false);
    MoveLogSetLastEntry(MoveCodeRedeal);
    MainGame.DealPass = 2;
    // Two pushes give ",,", and the code fills the newer entry. The older step keeps its empty
    // entry in front.
    ASSERT_EQ(MoveLog[0], ",003,");

    UndoRedo(UndoSide);
    EXPECT_EQ(MoveLog[0], ",");
    // The entry moves over with its step and is taken off the undo side. Its code also lowers the
    // pass from 2 to 1, and the redo raises it again.
    EXPECT_EQ(MoveLog[1], "003,");
    EXPECT_EQ(MainGame.DealPass, 1);

    UndoRedo(RedoSide);
    EXPECT_EQ(MoveLog[0], ",003,");
    EXPECT_EQ(MoveLog[1], "");
    EXPECT_EQ(MainGame.DealPass, 2);
}

TEST_F(UndoRedoTest, CodesMoveTheHiddenCounters) {
    // Each row gives the three values expected after one undo, so a code that moves the wrong
    // counter is noticed as well as one that moves none. Code 002 lowers the counter, 003 the pass
    // and 004 clears the special state; "002004" does both of its parts, and 001 touches nothing.
    struct Case {
        const char* entry;
        int counterAfterUndo;
        int passAfterUndo;
        int specialAfterUndo;
    };
    // Before the undo: counter 5, pass 3, SpecialState1 1.
    const Case cases[] = {
        {"", 5, 3, 1},    {"002", 4, 3, 1},    {"003", 5, 2, 1},
        {"004", 5, 3, 0}, {"002004", 4, 3, 0}, {"001", 5, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        UndoLists = {};
        RedoLists = {};
        MoveLogClear(UndoSide);
        MoveLogClear(RedoSide);
        PushUndoState(UndoSide, false);
        // The push has just added an empty entry, which is exchanged for the one of the case so
        // that the step still has exactly one entry.
        MoveLogDropLastEntry(UndoSide);
        MoveLogAppend(UndoSide, c.entry);
        SetStateCounter(RankCallCounter, 5);
        MainGame.DealPass = 3;
        MainGame.SpecialState1 = 1;

        UndoRedo(UndoSide);
        EXPECT_EQ(GetStateCounter(RankCallCounter), c.counterAfterUndo);
        EXPECT_EQ(MainGame.DealPass, c.passAfterUndo);
        EXPECT_EQ(MainGame.SpecialState1, c.specialAfterUndo);

        // The redo must apply the same codes in the other direction, ending at the starting values
        // 5, 3 and 1 for every row.
        UndoRedo(RedoSide);
        EXPECT_EQ(GetStateCounter(RankCallCounter), 5);
        EXPECT_EQ(MainGame.DealPass, 3);
        EXPECT_EQ(MainGame.SpecialState1, 1);
    }
}

TEST_F(UndoRedoTest, ARedealThatRefilledTheStockCountsOncePerDirection) {
    // Before the redeal: stock empty, the cards on the waste.
    PileLists.StockAreaPiles[0].clear();
    // The redeal turns the waste over: "030031012" on the waste becomes "012031030" in the stock.
    PileLists.StockAreaPiles[1] = "030031012";
    PushUndoState(UndoSide, false);
    // Two signs now point to a redeal, the code in the log and the stock going from filled to
    // empty on the undo. Together they must lower the pass by one, from 2 to 1, and not by two.
    MoveLogSetLastEntry(MoveCodeRedeal);
    PileLists.StockAreaPiles[0] = "012031030";
    PileLists.StockAreaPiles[1].clear();
    MainGame.DealPass = 2;

    UndoRedo(UndoSide);
    EXPECT_EQ(PileLists.StockAreaPiles[0], "");
    EXPECT_EQ(MainGame.DealPass, 1);
    UndoRedo(RedoSide);
    EXPECT_EQ(PileLists.StockAreaPiles[0], "012031030");
    EXPECT_EQ(MainGame.DealPass, 2);

    // Without the code the stock rule alone still moves the pass.
    MoveLogSet(UndoSide, ",");
    UndoRedo(UndoSide);
    EXPECT_EQ(MainGame.DealPass, 1);
}

TEST_F(UndoRedoTest, SelectionGamesLeaveTheSelectionLineEmptyAfterUndo) {
    // Under scheme 67 the step stores an empty first foundation line, although the dealt table has
    // card 1 there.
    GameRules[RuleScoringScheme] = 67;
    PushUndoState(UndoSide, false);
    AppendCardToPileLine(PileLists.FoundationPiles, 0, 2, "1");
    EditCardInPileLine(PileLists.TableauPiles, 1, 7, 1);
    UndoRedo(UndoSide);
    // The pile comes back empty and not as the dealt "001", because the stored line was empty;
    // card 7 on the tableau is restored as usual.
    EXPECT_EQ(PileLists.FoundationPiles[0], "");
    EXPECT_EQ(PileLists.TableauPiles[1], "000007");
}

// ---- Folding and cancelling steps ----

TEST_F(UndoRedoTest, FoldingNestedStepsLeavesOneStepForTheWholeAction) {
    const PileListSet before = PileLists;
    PushUndoState(UndoSide, false); // the compound action's own step
    // With the compound action's own push this makes 4 steps, each nested one holding a table that
    // is already partly changed.
    for (int card : {50, 51, 52}) {
        PushUndoState(UndoSide, false); // one per nested move
        AppendCardToPileLine(PileLists.TableauPiles, 6, card, "1");
    }
    MoveLogSetLastEntry(MoveCodeCounted); // the newest entry holds a code
    ASSERT_EQ(Steps(UndoLists), 4);

    // Dropping the 3 newest leaves the oldest step, the only one that shows the table before the
    // whole action, so a single undo takes back all three cards.
    DropNewestUndoSteps(3);
    EXPECT_EQ(Steps(UndoLists), 1);
    const std::size_t stepLines[] = {3, 16, 40, 12};
    // A fold has to take whole steps from all four lists. If one list kept extra lines, the next
    // restore would mix piles from different steps.
    for (std::size_t i = 0; i < UndoLists.size(); ++i)
        EXPECT_EQ(UndoLists[i].size(), stepLines[i]);
    EXPECT_EQ(MoveLog[0], "002,"); // the newest entry survives as the step's entry

    // The surviving code 002 must be applied once by the undo, bringing the counter from 1 to 0.
    SetStateCounter(RankCallCounter, 1);
    UndoRedo(UndoSide);
    EXPECT_EQ(PileLists.TableauPiles, before.TableauPiles);
    EXPECT_EQ(GetStateCounter(RankCallCounter), 0);

    // The other name folds the same way.
    UndoLists = {};
    // An older entry is placed in front to show how far the fold reaches: the log goes from
    // "003,,," to "003,,004,", and folding one step removes only the empty entry, leaving
    // "003,004,".
    MoveLogSet(UndoSide, "003,");
    PushUndoState(UndoSide, false);
    PushUndoState(UndoSide, false);
    MoveLogSetLastEntry(MoveCodeOneTime);
    DropUndoStepsBelowNewest(1);
    EXPECT_EQ(Steps(UndoLists), 1);
    EXPECT_EQ(MoveLog[0], "003,004,");

    // Lists already empty are left alone.
    UndoLists = {};
    DropNewestUndoSteps(2);
    EXPECT_EQ(Steps(UndoLists), 0);
}

TEST_F(UndoRedoTest, CancellingAStepThatDidNotHappenKeepsThePreviousEntry) {
    // The last real step was a redeal.
    PushUndoState(UndoSide, false);
    MoveLogSetLastEntry(MoveCodeRedeal);
    const PileListSet afterRedeal = PileLists;
    MainGame.DealPass = 2;
    // A second redeal stores its step and marks it, then finds nothing to do.
    PushUndoState(UndoSide, false);
    MoveLogSetLastEntry(MoveCodeRedeal);
    // A cancel removes the newest entry along with its step, whereas a fold keeps the newest and
    // removes the one before it. Here the log goes from "003,003," back to "003,".
    DropNewestUndoSteps(1, UndoStepDrop::Cancel);
    EXPECT_EQ(Steps(UndoLists), 1);
    EXPECT_EQ(MoveLog[0], "003,");

    // An empty cancelled entry leaves the real step's code alone as well.
    PushUndoState(UndoSide, false);
    // This case tells the two kinds apart: from "003,," a cancel leaves "003,", while a fold would
    // leave "," and lose the redeal's code.
    DropNewestUndoSteps(1, UndoStepDrop::Cancel);
    EXPECT_EQ(MoveLog[0], "003,");
    // Dropping a step only shortens the history; the table on screen is not restored from it.
    EXPECT_EQ(PileLists.TableauPiles, afterRedeal.TableauPiles);

    // Undoing the real redeal lowers the pass once.
    UndoRedo(UndoSide);
    // A cancelled entry left in the log would pair the wrong entry with this step; with one step
    // and one entry the pass goes from 2 to 1 and the log ends empty.
    EXPECT_EQ(MainGame.DealPass, 1);
    EXPECT_EQ(MoveLog[0], "");
}

// ---- Commands ----

TEST_F(UndoRedoTest, CommandSwitchesGoToTheShell) {
    // Mixed on and off values show that the state is passed through as given, and the ordered list
    // shows that each command reaches its own switch in the shell.
    SetUndoRedoEnabled(false);
    SetRestartEnabled(true);
    SetSaveEnabled(false);
    SetAutoplayEnabled(true);
    EXPECT_EQ(shell.calls,
              (std::vector<std::string>{"undo off", "restart on", "save off", "autoplay on"}));
}

} // namespace
} // namespace kel
