#include "core/undo_redo.h"

#include "core/card_lifting.h"
#include "core/cfg_record.h"
#include "core/cribbage_scoring.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/scoring.h"
#include "core/shell_service.h"
#include "core/snapshot.h"
#include "core/sounds.h"
#include "core/special_codes.h"
#include "core/state_banks.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace kel {

namespace {

UndoRedoHandlers handlers;

// The lines each of the four lists of a side gains per step.
constexpr std::array<int, 4> kStepLines = {StockAreaLineCount, FoundationLineCount,
                                           TableauLineCount, ReserveLineCount};

std::string& LogSide(int side) {
    return side == UndoSide ? MoveLog[0] : MoveLog[1];
}

// One past the newest entry's codes: its "," or, for an unterminated entry, the end.
std::size_t NewestEntryEnd(const std::string& log) {
    return !log.empty() && log.back() == ',' ? log.size() - 1 : log.size();
}

// Where the newest entry begins.
std::size_t NewestEntryStart(const std::string& log) {
    const std::size_t end = NewestEntryEnd(log);
    if (end == 0) return 0;
    const std::size_t comma = log.rfind(',', end - 1);
    return comma == std::string::npos ? 0 : comma + 1;
}

// The codes of an entry are read in whole steps of three from its first character.
bool EntryHasCode(std::string_view entry, const std::string& code) {
    for (std::size_t pos = 0; pos + 3 <= entry.size(); pos += 3)
        if (entry.substr(pos, 3) == code) return true;
    return false;
}

// Lines cut from the undo lists when a tried move is taken back, kept for the next steps to
// be written into: a search tries and takes back thousands of moves, and every step would
// otherwise allocate and free a line per pile. Only lines too long to be held inside the
// string itself are worth keeping. The text of a spare line means nothing.
LineList& SpareLines() {
    static LineList spare;
    return spare;
}
constexpr std::size_t SpareLineMost = 4096;

bool HeldOutside(const std::string& line) {
    return line.capacity() > std::string().capacity();
}

void AppendLines(LineList& target, const LineList& pileList, bool firstLineEmpty) {
    LineList& spare = SpareLines();
    for (std::size_t i = 0; i < pileList.size(); ++i) {
        if (i == 0 && firstLineEmpty) {
            target.emplace_back();
            continue;
        }
        const std::string& pile = pileList[i];
        // Most lines of a table are unused piles: an empty line needs no writing.
        if (pile.size() < CellWidth) {
            target.emplace_back();
            continue;
        }
        const std::size_t length =
            pile.size() / CellWidth * static_cast<std::size_t>(SnapshotCellWidth);
        if (length > std::string().capacity() && !spare.empty()) {
            target.push_back(std::move(spare.back()));
            spare.pop_back();
        } else {
            target.emplace_back();
        }
        WriteSnapshotLine(target.back(), pile);
    }
}

// Appends the current table to the four lists of a side as one step.
void AppendStep(UndoListSet& lists) {
    AppendLines(lists[0], PileLists.StockAreaPiles, false);
    AppendLines(lists[1], PileLists.FoundationPiles, SelectionLineStoredEmpty());
    AppendLines(lists[2], PileLists.TableauPiles, false);
    AppendLines(lists[3], PileLists.ReservePiles, false);
}

void PopLines(LineList& pileList, LineList& source) {
    for (int line = static_cast<int>(pileList.size()) - 1; line >= 0; --line)
        PopUndoSnapshot(pileList, line, source);
}

// Puts the newest step of the side on the table, the last stored line into the last pile.
void PopStep(UndoListSet& lists) {
    PopLines(PileLists.StockAreaPiles, lists[0]);
    PopLines(PileLists.FoundationPiles, lists[1]);
    PopLines(PileLists.TableauPiles, lists[2]);
    PopLines(PileLists.ReservePiles, lists[3]);
}

void DropNewestStepLines(UndoListSet& lists) {
    for (std::size_t i = 0; i < lists.size(); ++i) {
        LineList& list = lists[i];
        const std::size_t drop = std::min(list.size(), static_cast<std::size_t>(kStepLines[i]));
        list.resize(list.size() - drop);
    }
}

void AddToRankCallCounter(int delta) {
    SetStateCounter(RankCallCounter, GetStateCounter(RankCallCounter) + delta);
}

bool StockHoldsCards() {
    return !StockPile().empty();
}

// The step 'from' gives back moves its log entry to the other side; its codes move
// the counters the table does not show, by delta (+1 redo, -1 undo).
void CarryLogEntry(int fromSide, int toSide, int delta, bool stockRuleApplied) {
    if (MoveLog[0].empty() || MoveLog[1].empty()) return;
    std::string entry;
    MoveLogLastEntry(fromSide, entry);
    if (EntryHasCode(entry, IntToStrZero(MoveCodeCounted, 3))) AddToRankCallCounter(delta);
    if (EntryHasCode(entry, IntToStrZero(MoveCodeRedeal, 3)) && !stockRuleApplied)
        MainGame.DealPass = static_cast<std::int16_t>(MainGame.DealPass + delta);
    if (EntryHasCode(entry, IntToStrZero(MoveCodeOneTime, 3)))
        MainGame.SpecialState1 = delta > 0 ? 1 : 0;
    if (EntryHasCode(entry, IntToStrZero(MoveCodeMemoryMiss, 3)))
        MainGame.TurnDownCount =
            static_cast<std::int16_t>(std::max(0, MainGame.TurnDownCount + delta));
    // The push just made gave the other side an empty entry; the carried one replaces it.
    MoveLogDropLastEntry(toSide);
    MoveLogAppend(toSide, entry);
    MoveLogDropLastEntry(fromSide);
}

void ShowRestoredTable() {
    RepaintTable();
    Painter().RedrawSelectedCards(PaintCanvas::BackBuffer, true);
    UpdateScore();
    if (Shell().CardCounterVisible()) Shell().RefreshCardCounter();
}

void Redo() {
    PlaySoundIfEnabled("Redo", GetCfg(CfgSoundRedo) == "Y");
    PushUndoState(UndoSide, false);
    const bool stockWasEmpty = !StockHoldsCards();
    PopStep(RedoLists);
    // Refilling the stock is a new pass by itself; a redeal code then adds nothing more.
    bool stockRuleApplied = false;
    if (StockHoldsCards() && stockWasEmpty) {
        ++MainGame.DealPass;
        stockRuleApplied = true;
    }
    CarryLogEntry(RedoSide, UndoSide, +1, stockRuleApplied);
}

void Undo() {
    PlaySoundIfEnabled("Undo", GetCfg(CfgSoundUndo) == "Y");
    PushUndoState(RedoSide, false);
    const bool stockHadCards = StockHoldsCards();
    PopStep(UndoLists);
    bool stockRuleApplied = false;
    if (!StockHoldsCards() && stockHadCards) {
        --MainGame.DealPass;
        stockRuleApplied = true;
    }
    CarryLogEntry(UndoSide, RedoSide, -1, stockRuleApplied);
}

bool UndoRedoRefused(bool undo) {
    if (!GetStateFlag(GameInProgress)) return true;
    // The four lists of a side always hold the same number of steps.
    if ((undo ? UndoLists : RedoLists)[0].empty()) return true;
    const std::string policy = GetCfg(CfgUndoPolicy);
    if (policy == UndoPolicyNone) return true;
    return policy == UndoPolicyOneStep && GetCfg(undo ? CfgUndoStepUsed : CfgRedoStepUsed) == "1";
}

} // namespace

void PushUndoState(int side, bool clearRedo) {
    if (side == UndoSide) {
        SetCfg(CfgUndoStepUsed, "0");
        AppendStep(UndoLists);
        MoveLogAppend(UndoSide, "");
        return;
    }
    SetCfg(CfgRedoStepUsed, "0");
    if (clearRedo) {
        for (LineList& list : RedoLists)
            list.clear();
        MoveLogClear(RedoSide);
        return;
    }
    AppendStep(RedoLists);
    MoveLogAppend(RedoSide, "");
}

void ClearRedoAfterMove(MoveMode mode) {
    if (!MakesMove(mode)) return;
    PushUndoState(RedoSide, true);
}

void PopUndoSnapshot(LineList& pileList, int line, LineList& source) {
    // A side holds whole steps, so this never runs dry; if it did, the pile is left alone.
    if (source.empty()) return;
    const std::string text = std::move(source.back());
    source.pop_back();
    RestorePileLine(pileList, line, text);
}

void UndoRedo(int side) {
    const bool undo = side == UndoSide;
    MainGame.SelectedCard = 0;
    MainGame.ClickCount = 0;
    if (handlers.UpdateTutorMoveHistory) handlers.UpdateTutorMoveHistory(true);
    if (UndoRedoRefused(undo)) {
        Beep();
        return;
    }
    Shell().SetHourglassCursor(true);
    SetCfg(undo ? CfgUndoStepUsed : CfgRedoStepUsed, "1");
    SavePileLists();
    MainGame.SelectedSuit = -1;
    // The hand-by-hand cribbage game keeps its points apart from the table: the step that
    // showed a hand takes them back or gives them again with it.
    const bool cribbage = PlaysCribbage();
    const CribbageShow shown = cribbage ? CribbageShowOnTable() : CribbageShow{};
    if (undo)
        Undo();
    else
        Redo();
    if (cribbage) CarryCribbageStep(shown, undo);
    ShowRestoredTable();
    Shell().SetHourglassCursor(false);
    // No step left: no move made yet. A step redone is a move made again, as a saved game
    // with steps is read back.
    MainGame.FillState = UndoLists[0].empty() ? std::int16_t{0} : std::int16_t{2};
}

void CutUndoListsBack(const std::array<std::size_t, 4>& lines) {
    LineList& spare = SpareLines();
    for (std::size_t i = 0; i < UndoLists.size(); ++i) {
        LineList& list = UndoLists[i];
        if (list.size() <= lines[i]) continue;
        for (std::size_t l = lines[i]; l < list.size() && spare.size() < SpareLineMost; ++l)
            if (HeldOutside(list[l])) spare.push_back(std::move(list[l]));
        list.resize(lines[i]);
    }
}

void DropNewestUndoSteps(int n, UndoStepDrop how) {
    for (int i = 0; i < n; ++i) {
        DropNewestStepLines(UndoLists);
        if (how == UndoStepDrop::Cancel)
            MoveLogDropLastEntry(UndoSide);
        else
            MoveLogDropPreviousEntry(UndoSide);
    }
}

void DropUndoStepsBelowNewest(int n) {
    DropNewestUndoSteps(n, UndoStepDrop::Fold);
}

void MoveLogAppend(int side, const std::string& entry) {
    LogSide(side) += entry + ",";
}

void MoveLogSetLastEntry(int code) {
    MoveLogDropLastEntry(UndoSide);
    MoveLogAppend(UndoSide, IntToStrZero(code, 3));
}

void MoveLogDropLastEntry(int side) {
    std::string& log = LogSide(side);
    log.erase(NewestEntryStart(log));
}

void MoveLogDropPreviousEntry(int side) {
    std::string& log = LogSide(side);
    const std::size_t newest = NewestEntryStart(log);
    if (newest == 0) return;                    // no entry before the newest
    const std::size_t previousEnd = newest - 1; // its ","
    std::size_t previous = 0;
    if (previousEnd > 0) {
        const std::size_t comma = log.rfind(',', previousEnd - 1);
        previous = comma == std::string::npos ? 0 : comma + 1;
    }
    log.erase(previous, newest - previous);
}

void MoveLogLastEntry(int side, std::string& entry) {
    const std::string& log = LogSide(side);
    const std::size_t start = NewestEntryStart(log);
    entry = log.substr(start, NewestEntryEnd(log) - start);
}

bool MoveLogLastEntryHasCode(int side, int code) {
    std::string entry;
    MoveLogLastEntry(side, entry);
    return EntryHasCode(entry, IntToStrZero(code, 3));
}

int MoveLogCountCode(int side, int code) {
    const std::string& log = LogSide(side);
    const std::string wanted = IntToStrZero(code, 3);
    // Only a code of three characters can match a step of three.
    if (wanted.size() != 3) return 0;
    // Read in one pass: the rules ask it at every move, and the log grows with the game.
    int count = 0;
    const char* at = log.data();
    const char* const end = at + log.size();
    while (at < end) {
        // The whole steps of three of one entry, before its comma.
        while (end - at >= 3 && at[0] != ',' && at[1] != ',' && at[2] != ',') {
            if (at[0] == wanted[0] && at[1] == wanted[1] && at[2] == wanted[2]) ++count;
            at += 3;
        }
        // The rest of the entry, too short for a code, and its comma.
        while (at < end && *at != ',')
            ++at;
        if (at < end) ++at;
    }
    return count;
}

void MoveLogGet(int side, std::string& text) {
    text = LogSide(side);
}

void MoveLogSet(int side, const std::string& text) {
    LogSide(side) = text;
}

void MoveLogClear(int side) {
    LogSide(side).clear();
}

int MoveLogLength(int side) {
    return static_cast<int>(LogSide(side).size());
}

bool UndoRedoOffered() {
    return Rule(RuleSnapshotOff) != 1 && GetCfg(CfgUndoPolicy) != UndoPolicyNone;
}

void SetUndoRedoEnabled(bool on) {
    Shell().SetUndoRedoEnabled(on);
}

void SetRestartEnabled(bool on) {
    Shell().SetRestartEnabled(on);
}

void SetSaveEnabled(bool on) {
    Shell().SetSaveEnabled(on);
}

void SetAutoplayEnabled(bool on) {
    Shell().SetAutoplayEnabled(on);
}

void SetUndoRedoHandlers(const UndoRedoHandlers& newHandlers) {
    handlers = newHandlers;
}

} // namespace kel
