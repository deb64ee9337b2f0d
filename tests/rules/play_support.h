// Shared by the table-input, drop and end-to-end play tests: a catalogue game from the
// real GAMES.DAT in the program folder, dealt and laid out on the headless table, with
// the messages, beeps, shell calls and paintings that the tests read recorded.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_service.h"
#include "core/pile_lists.h"
#include "core/shell_service.h"
#include "core/snapshot.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "core/wait_service.h"
#include "tests/rules/table_text.h"
#include "tools/kel_table/headless_table.h"

namespace kel::testing {

class PlayMessages final : public MessageService {
public:
    void Info(const std::string& text) override { texts.push_back(text); }
    bool AskYesNo(const std::string& text, bool /*informationIcon*/) override {
        questions.push_back(text);
        return answer;
    }
    std::vector<std::string> texts;
    std::vector<std::string> questions;
    bool answer = true; // the answer to every question
};

class PlayShell final : public ShellService {
public:
    void ShowMainPopupMenu(int x, int y) override {
        calls.push_back("popup " + std::to_string(x) + " " + std::to_string(y));
    }
    void UpdateStatusHint(int mode, int x, int y) override {
        calls.push_back("hint " + std::to_string(mode) + " " + std::to_string(x) + " " +
                        std::to_string(y));
    }
    void DrawEmptyStockReleased() override { calls.push_back("stock released"); }
    void HideCribbagePanel() override { calls.push_back("crib hide"); }
    void ShowCribbageHandScore(const CribbageScores& hand, const CribbageScores& crib, int previous,
                               int total) override {
        calls.push_back("crib show " + std::to_string(hand.Total()) + " " +
                        std::to_string(crib.Total()) + " " + std::to_string(previous) + " " +
                        std::to_string(total));
    }
    void SetCribbageInfo(const std::string& text) override { calls.push_back("crib info " + text); }
    void ShowCribbageSquareScore(const std::array<CribbageScores, 8>& hands) override {
        cribbageSquares.push_back(hands);
    }
    std::vector<std::array<CribbageScores, 8>> cribbageSquares;
    void ShowDemoMoveText(const std::string& text) override { calls.push_back("demo " + text); }
    void ScrollTableTo(int position) override {
        calls.push_back("scroll " + std::to_string(position));
        scroll = position;
    }
    int TableScrollPosition() override { return scroll; }
    int TableScrollMax() override { return 500; }
    bool TableScrollBarVisible() override { return true; }
    int TableClientHeight() override { return 700; }
    int ToolbarHeight() override { return 30; }
    int TableSideScrollMax() override { return sideMax; }
    int TableSideScrollPosition() override { return side; }
    void ScrollTableSideTo(int position) override {
        calls.push_back("side " + std::to_string(position));
        side = position;
    }
    bool Has(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    std::vector<std::string> calls;
    int scroll = 0;
    int sideMax = 0; // the sideways bar's range; 0: the table fits the window's width
    int side = 0;
};

// The headless painter with the few paintings the table input's tests look at.
class PlayPainter final : public table::HeadlessPainter {
public:
    void DrawCardFace(int card, int x, int y, bool, PaintCanvas canvas, int, int) override {
        calls.push_back("face " + std::to_string(card) + " " + std::to_string(x) + " " +
                        std::to_string(y) +
                        (canvas == PaintCanvas::Window ? " window" : " buffer"));
    }
    void DrawFaceOnDragImage(int bitmapIndex, int, int, int) override {
        calls.push_back("lifted face " + std::to_string(bitmapIndex));
    }
    void DrawBackOnDragImage(int, int, int) override { calls.push_back("lifted back"); }
    void CopyCardAreaToWindow(int x, int y) override {
        calls.push_back("cover " + std::to_string(x) + " " + std::to_string(y));
    }
    void InvertCardRectWithCorners(int left, int top, int, int) override {
        calls.push_back("invert " + std::to_string(left) + " " + std::to_string(top));
    }
    void DrawTutorArrow(bool solid, int fromX, int fromY, int toX, int toY) override {
        calls.push_back(std::string(solid ? "arrow " : "shadow ") + std::to_string(fromX) + " " +
                        std::to_string(fromY) + " " + std::to_string(toX) + " " +
                        std::to_string(toY));
    }
    std::vector<std::string> calls;
};

inline int beepCount = 0;
inline void CountBeep(int) {
    ++beepCount;
}

class PlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreGlobals();
        ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
        ASSERT_TRUE(MainGame.LoadGameList()) << "GAMES.DAT missing in " << KEL_PROGRAM_DIR;
        SetPainterService(&painter);
        SetMessageService(&messages);
        SetShellService(&shell);
        SetWaitService(&waits);
        beepCount = 0;
        SetBeepHandler(&CountBeep);
    }
    void TearDown() override {
        SetBeepHandler(nullptr);
        SetWaitService(nullptr);
        SetShellService(nullptr);
        SetMessageService(nullptr);
        SetPainterService(nullptr);
        ResetCoreGlobals();
    }

    // Waits pass at once: no test sleeps.
    FakeWaitService waits;

    // Deals deal number 1 of the game (or the one given) on the headless table.
    static void Start(int game, const std::string& deal = "0000000000001") {
        ASSERT_TRUE(table::SetUpHeadlessGame(game, deal));
    }

    // The line list and line of a pile name.
    static void Locate(const std::string& pile, LineList*& list, int& line) {
        line = 0;
        list = nullptr;
        if (pile == "Mazzo" || pile == "Mazzo_Vis" || pile == "Mazzo_Waste") {
            list = &PileLists.StockAreaPiles;
            line = pile == "Mazzo" ? 0 : pile == "Mazzo_Vis" ? 1 : 2;
            return;
        }
        for (auto [prefix, l] : {std::pair{FoundationPrefix, &PileLists.FoundationPiles},
                                 std::pair{TableauPrefix, &PileLists.TableauPiles},
                                 std::pair{ReservePrefix, &PileLists.ReservePiles}})
            if (const int n = PileNumberFromName(pile, prefix); n > 0) {
                list = l;
                line = n - 1;
            }
    }

    // Sets a pile from snapshot cells ("0481 0210": id and face flag, blanks between).
    static void SetPile(const std::string& pile, std::string cells) {
        cells.erase(std::remove(cells.begin(), cells.end(), ' '), cells.end());
        LineList* list = nullptr;
        int line = 0;
        Locate(pile, list, line);
        ASSERT_NE(list, nullptr) << pile;
        RestorePileLine(*list, line, cells);
    }
    // Empties every pile of the table.
    static void ClearTable() { PileLists = PileListSet{}; }

    // A pile as snapshot cells with blanks between, as the table driver prints it.
    static std::string Pile(const std::string& pile) {
        const std::string* line = PileLineByName(pile);
        const std::string cells = line != nullptr ? SnapshotLine(*line) : std::string();
        std::string out;
        for (std::size_t i = 0; i + SnapshotCellWidth <= cells.size(); i += SnapshotCellWidth)
            out += (out.empty() ? "" : " ") + cells.substr(i, SnapshotCellWidth);
        return out;
    }
    // The whole table with its face flags.
    static std::string Table() { return TableSnapshotText(); }
    // Undo steps stored (each step adds three lines to the stock-area list).
    static int UndoSteps() { return static_cast<int>(UndoLists[0].size()) / StockAreaLineCount; }
    static int RedoSteps() { return static_cast<int>(RedoLists[0].size()) / StockAreaLineCount; }

    PlayPainter painter;
    PlayMessages messages;
    PlayShell shell;
};

} // namespace kel::testing
