// A game on a table without a window: the catalogue game dealt by deal number and laid
// out by the real layout for a 1024 x 768 table, with a painter that draws nothing but
// keeps the drag rectangle where the real one would (under the pointer), so that drags
// driven through the table input land where they are released. Shared by the table
// driver, the end-to-end tests and the benchmarks.
#pragma once

#include <string>
#include <string_view>

#include "core/card_positions.h"
#include "core/cfg_record.h"
#include "core/deal_cards.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_lists.h"
#include "core/random_service.h"
#include "core/record_service.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "render/fan_steps.h"
#include "render/game_setup.h"
#include "render/layout_engine.h"
#include "render/row_tableaus.h"
#include "rules/build_rules.h"
#include "rules/game_flow.h"
#include "rules/table_input.h"

namespace kel::table {

// The size of the table without a window.
inline constexpr int HeadlessTableWidth = 1024;
inline constexpr int HeadlessTableHeight = 768;

// Draws nothing. The lifted picture's place is the drag rectangle, as the real painter
// keeps it; the cells of the rows laid side by side are the real layout's.
class HeadlessPainter : public PainterService {
public:
    void DrawCardBack(int, int, int, int, PaintCanvas) override {}
    int FannedCardX(int cellIndex, int row) override { return kel::FannedCardX(cellIndex, row); }
    void FannedRowCardAt(int& x, int& y, int& card, int position, int row) override {
        kel::FannedRowCardAt(x, y, card, position, row);
    }
    bool FindCardInFannedRow(int row, int card, int& x, int& y) override {
        return kel::FindCardInFannedRow(row, card, x, y);
    }
    void DrawDraggedCards(int x, int y, int /*final*/, int /*show*/) override {
        DragRect = TableRect{x, y, x + CardWidth, y + DragHeight};
    }
};

// Catches the result the game's end records: a game played on this table was won when
// it ended so.
class GameEndRecorder final : public RecordService {
public:
    void RecordGameResult(bool won) override {
        ended = true;
        this->won = won;
    }
    bool ended = false;
    bool won = false;
};

// Lays the loaded game out as the real layout does on a 1024 x 768 table with the normal
// card size.
inline void LayOutHeadlessTable() {
    SetCfg(CfgCardSize, "B");
    CardWidth = 71;
    CardHeight = 96;
    ComputeFanSteps();
    // As the game set-up does: the piles a game lacks stay off the table, or an unused
    // stock place at (0, 0) would swallow presses in that corner.
    HideAllPiles();
    ComputePilePositionsForClient(HeadlessTableWidth, HeadlessTableHeight);
    MainGame.TableBottom = HeadlessTableHeight;
}

// The settings a headless game plays with: its number, the standard score, unlimited
// undo, no sounds and tidy piles.
inline void SetHeadlessGameSettings(int number) {
    SetCfg(CfgGameNumber, IntToStrZero(number, 4));
    SetCfg(CfgScoringSystem, "01");
    SetCfg(CfgUndoPolicy, UndoPolicyUnlimited);
    SetCfg(CfgSoundsEnabled, "N");
    // Tidy piles: the cards of a pile lie where the layout puts them, without the small
    // random shifts of untidy piles, in every run and every picture made from the table.
    SetCfg(CfgIrregularPiles, "N");
}

// Deals the game whose rules are loaded and lays its table out, ready for play.
inline void DealHeadlessGame(const std::string& deal) {
    SetCfg(CfgDealNumber, deal);
    InstallBuildRuleChecker();
    BuildMasterCardList();
    LayOutHeadlessTable();
    MainGame.DragCard = 0;
    SeedDefaultRandoms(std::stoull(deal));
    StartGame(true, false, StartWithStoredDeal, false);
}

// Loads game number from the catalogue in ProgramFolderPath (GameList must be loaded),
// deals deal (13 digits) and lays the table out; the game is then in progress with
// nothing moved yet. False when the game's rules cannot be loaded.
//
// The table is prepared as the program prepares it when it opens a game (its rules, then
// the places of its piles), and play starts by the program's own start of a game with
// the stored deal number, unanimated: the per-game state reset, the deal and the fill of
// the spaces it left are the program's, so the two cannot drift apart. Autoplay is off,
// as the table driver plays. Whatever a deal draws at random is drawn from the deal
// number, so that a deal plays the same alone and among others.
inline bool SetUpHeadlessGame(int number, const std::string& deal) {
    SetHeadlessGameSettings(number);
    GameRules.fill(0);
    if (!LoadGameRules()) return false;
    DealHeadlessGame(deal);
    return true;
}

// ---- the mouse on the headless table ----

// The 0-based index of a numbered pile ("Fila07" is 6); 0 for the stock-area piles.
inline int HeadlessPileIndex(const std::string& pile) {
    for (std::string_view prefix : {FoundationPrefix, TableauPrefix, ReservePrefix})
        if (const int n = PileNumberFromName(pile, prefix); n > 0) return n - 1;
    return 0;
}

inline int HeadlessPileCards(const std::string& pile) {
    const std::string* line = PileLineByName(pile);
    return line != nullptr ? PileCellCount(*line) : 0;
}

// The most the cards of an untidy (irregular) pile lie to either side of their place; a
// card shifted by no more than twice this is no sideways fan.
inline constexpr int IrregularShiftMost = 2;

// A point on card index (0-based from the bottom) of the pile where the hit test finds
// that card: just inside the top edge of its place, half way across the part of it that
// shows (a card covered in a sideways fan shows only a strip at its left). index -1 is
// the top card, or the empty place.
inline void PointOnCard(const std::string& pile, int index, int& x, int& y) {
    const int n = HeadlessPileCards(pile);
    const int above = index < 0 || n == 0 ? 0 : n - 1 - index;
    const int pileIndex = HeadlessPileIndex(pile);
    const int left = CardLeftInPile(pile, pileIndex, above, false);
    int shown = CardWidth;
    if (above > 0) {
        const int nextLeft = CardLeftInPile(pile, pileIndex, above - 1, false);
        if (nextLeft - left > 2 * IrregularShiftMost && nextLeft - left < CardWidth)
            shown = nextLeft - left;
    }
    x = left + shown / 2;
    y = CardTopInPile(pile, pileIndex, above, false) + 2;
}

// A press and a release at one point.
inline void ClickAt(int button, int x, int y) {
    TableMouseDown(button, false, x, y);
    TableMouseUp(x, y);
}

// Presses card index of pile from, moves the mouse so that the lifted picture lies on the
// target's top card (or its empty place) shifted by (dx, dy), and releases there.
// toIndex, when 0 or more, names the place of the target (0-based from the bottom, empty
// cells of a row included) instead of its top card: the grid games take a card into any
// gap of a row.
inline void DragCardTo(const std::string& from, int index, const std::string& to, int dx = 0,
                       int dy = 0, int toIndex = -1) {
    int x = 0;
    int y = 0;
    PointOnCard(from, index, x, y);
    TableMouseDown(MouseLeft, false, x, y);
    const int n = HeadlessPileCards(to);
    const int above = toIndex < 0 || toIndex >= n ? 0 : n - 1 - toIndex;
    const int toX = CardLeftInPile(to, HeadlessPileIndex(to), above, false) + GrabOffsetX + dx;
    const int toY = CardTopInPile(to, HeadlessPileIndex(to), above, false) + GrabOffsetY + dy;
    TableMouseMove(toX, toY);
    TableMouseUp(toX, toY);
}

} // namespace kel::table
