// A recording painter and a recording table shell for the tests: every painting or
// invalidation the engine asks for is kept as one line of text, in order, so a test can
// compare what was drawn where. The painter also answers the fanned-row geometry
// (tableau kinds 8 and 9) from the layout globals, as the real layout would.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/cards.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/rule_params.h"
#include "core/shell_service.h"

namespace kel::testing {

inline const char* CanvasName(PaintCanvas canvas) {
    return canvas == PaintCanvas::Window ? "Window" : "BackBuffer";
}

class RecordingTablePainter : public PainterService {
public:
    std::vector<std::string> calls;

    // The recorded calls that start with the given word.
    std::vector<std::string> CallsOf(const std::string& word) const {
        std::vector<std::string> out;
        for (const std::string& call : calls)
            if (call.rfind(word + " ", 0) == 0 || call == word) out.push_back(call);
        return out;
    }

    void DrawCardBack(int x, int y, int height, int, PaintCanvas canvas) override {
        Record("DrawCardBack", x, y, height, CanvasName(canvas));
    }
    int FannedCardX(int cellIndex, int row) override {
        const int x = row >= 0 && row < static_cast<int>(TableauX.size())
                          ? TableauX[static_cast<std::size_t>(row)]
                          : 0;
        return x + cellIndex * (CardWidth + 2);
    }
    void PaintTable(PaintCanvas canvas, bool animated) override {
        Record("PaintTable", CanvasName(canvas), animated ? 1 : 0);
    }
    void RedrawSelectedCards(PaintCanvas canvas, bool onWindow) override {
        Record("RedrawSelectedCards", CanvasName(canvas), onWindow ? 1 : 0);
    }
    void DrawPile(const std::string& pileName, int pileIndex, PaintCanvas canvas) override {
        Record("DrawPile", pileName, pileIndex, CanvasName(canvas));
    }
    void RedrawPileByName(const std::string& pileName, int x, int y, PaintCanvas canvas,
                          int flag) override {
        Record("RedrawPileByName", pileName, x, y, CanvasName(canvas), flag);
    }
    void RedrawPileAfterMove(const std::string& lineNow, const std::string& lineBefore, int x,
                             PaintCanvas canvas, const std::string& pileName) override {
        Record("RedrawPileAfterMove", "[" + lineNow + "]", "[" + lineBefore + "]", x,
               CanvasName(canvas), pileName);
    }
    void RedrawTableauColumn(int index) override { Record("RedrawTableauColumn", index); }
    void BlitBackground(PaintCanvas canvas) override {
        Record("BlitBackground", CanvasName(canvas));
    }
    void FlipTableToScreen() override { Record("FlipTableToScreen"); }
    void RestoreBackgroundRect(int left, int top, int right, int bottom) override {
        Record("RestoreBackgroundRect", left, top, right, bottom);
    }
    void CopyBackgroundToBackBuffer(int left, int top, int right, int bottom) override {
        Record("CopyBackgroundToBackBuffer", left, top, right, bottom);
    }
    void DrawEmptyPileMarker(int kind, int x, int y, PaintCanvas canvas, int pileIndex) override {
        Record("DrawEmptyPileMarker", kind, x, y, CanvasName(canvas), pileIndex);
    }
    void DrawFoundationHighlights(int index) override { Record("DrawFoundationHighlights", index); }
    void ShiftPileForDepth(PaintCanvas canvas, int kind, int index, int lineLength) override {
        Record("ShiftPileForDepth", CanvasName(canvas), kind, index, lineLength);
    }
    void DrawCardFace(int card, int x, int y, bool selected, PaintCanvas canvas, int pileIndex,
                      int pileKind) override {
        Record("DrawCardFace", card, x, y, selected ? 1 : 0, CanvasName(canvas), pileIndex,
               pileKind);
    }
    void DrawFaceOnDragImage(int bitmapIndex, int y, int width, int height) override {
        Record("DrawFaceOnDragImage", bitmapIndex, y, width, height);
    }
    void DrawBackOnDragImage(int y, int width, int height) override {
        Record("DrawBackOnDragImage", y, width, height);
    }
    void DrawDraggedCards(int x, int y, int final, int show) override {
        Record("DrawDraggedCards", x, y, final, show);
    }
    void AnimateCardFlight(int card, int fromX, int fromY, int toX, int toY, int final, int fast,
                           int shadowDrop, int compose) override {
        Record("AnimateCardFlight", card, fromX, fromY, toX, toY, final, fast, shadowDrop, compose);
    }

    // Kind 9: card n of pile p at FannedCardX(n, p) on the pile's scrolled y. Kind 8: the
    // first tableau line in places of GameRules[RuleFannedRowMode] per row, running back on odd
    // rows; each "000" entry ends a place.
    void FannedRowCardAt(int& x, int& y, int& card, int position, int row) override {
        const int kind = GameRules[RuleTableauLayoutKind];
        if (kind == 9) {
            const std::string& line = TableauLine(row);
            y = TableauY[static_cast<std::size_t>(row)] - MainGame.ScrollOffset;
            x = FannedCardX(position / 3, row);
            card =
                static_cast<int>(line.size()) >= position + 2 ? CellValueAt(line, position - 1) : 0;
        } else if (kind == 8) {
            const std::string& line = TableauLine(0);
            x = y = 0;
            card = -1;
            int place = 0;
            for (int start = 1; start < position && start + 2 <= static_cast<int>(line.size());
                 start += 3) {
                card = CellValueAt(line, static_cast<std::size_t>(start - 1));
                if (card == 0) ++place;
            }
            PlaceOfKind8(place, x, y);
        }
    }
    bool FindCardInFannedRow(int row, int card, int& x, int& y) override {
        const int kind = GameRules[RuleTableauLayoutKind];
        if (kind == 9) {
            const int cell = FindCell(TableauLine(row), card);
            x = cell < 0 ? -1 : FannedCardX(cell, row);
            if (cell < 0) return false;
            y = TableauY[static_cast<std::size_t>(row)] - MainGame.ScrollOffset;
            return true;
        }
        if (kind == 8) {
            x = y = -1;
            const std::string& line = TableauLine(0);
            int place = 0;
            for (std::size_t pos = 0; pos + 3 <= line.size(); pos += 3) {
                const int value = CellValueAt(line, pos);
                if (value == 0) ++place;
                if (value == card) {
                    PlaceOfKind8(place, x, y);
                    return true;
                }
            }
            return false;
        }
        return false;
    }

private:
    static const std::string& TableauLine(int row) {
        static const std::string empty;
        if (row < 0 || row >= static_cast<int>(PileLists.TableauPiles.size())) return empty;
        return PileLists.TableauPiles[static_cast<std::size_t>(row)];
    }
    static int FindCell(const std::string& line, int card) {
        for (std::size_t pos = 0; pos + 3 <= line.size(); pos += 3)
            if (CellValueAt(line, pos) == card) return static_cast<int>(pos / 3);
        return -1;
    }
    static void PlaceOfKind8(int place, int& x, int& y) {
        const int perRow = std::max(1, static_cast<int>(GameRules[RuleFannedRowMode]));
        const int width = CardWidth + MainGame.RowStepX;
        const int r = place / perRow;
        int x0 = (place % perRow) * width;
        if (r % 2 == 1) x0 = width * (perRow - 1) - x0;
        x = TableauX[0] + x0;
        y = r * (CardHeight + MainGame.RowStepY) + TableauY[0] - MainGame.ScrollOffset;
    }

    static std::string Text(const std::string& s) { return s; }
    static std::string Text(const char* s) { return s; }
    static std::string Text(int v) { return std::to_string(v); }
    template <typename... Args> void Record(const char* name, const Args&... args) {
        std::string line = name;
        ((line += " " + Text(args)), ...);
        calls.push_back(line);
    }
};

// The table invalidations the engine asks the shell for.
class RecordingTableShell : public ShellService {
public:
    void InvalidateTable() override { calls.push_back("InvalidateTable"); }
    void InvalidateTableRect(int left, int top, int right, int bottom) override {
        calls.push_back("InvalidateTableRect " + std::to_string(left) + " " + std::to_string(top) +
                        " " + std::to_string(right) + " " + std::to_string(bottom));
    }
    std::vector<std::string> calls;
};

// Installs both for one test and puts the defaults back at its end.
class InstalledTablePainting {
public:
    InstalledTablePainting() {
        SetPainterService(&painter);
        SetShellService(&shell);
    }
    ~InstalledTablePainting() {
        SetPainterService(nullptr);
        SetShellService(nullptr);
    }
    RecordingTablePainter painter;
    RecordingTableShell shell;
};

} // namespace kel::testing
