// The one game object of the program: the pile positions laid out for the current
// game, the transient state of dragging, point-and-click, the tutor and two-players
// mode, the flags that decide whether a game counts, and the game catalogue with
// its lookups by number, name and family. The instance is the global MainGame.
#pragma once

#include "core/util1.h"

#include <array>
#include <cstdint>
#include <string>

namespace kel {

// Why the catalogue was not loaded: GAMES.DAT could not be read, or it is not whole (a
// section missing, or the rule matrix short of a parameter line or of a game's column).
enum class CatalogueFault { None, Unreadable, Incomplete };

// What the player is told before the program ends on a GAMES.DAT that is not whole.
std::string IncompleteGamesFileText(const std::string& path);

class TMainGame {
public:
    // ---- laid-out positions (Y a table y; the getters give the window y) ----
    // Foundation i is "Dest" + (i + 1); X at or below -10000 means "not shown".
    std::array<std::int16_t, 17> FoundationX{};
    std::array<std::int16_t, 17> FoundationY{};
    // Reserve i is "Appogg" + (i + 1); same "not shown" rule.
    std::array<std::int16_t, 13> ReserveX{};
    std::array<std::int16_t, 13> ReserveY{};
    // 0 stock "Mazzo", 1 waste "Mazzo_Vis", 2 "Mazzo_Waste", 3 the fifth layout group.
    std::array<std::int16_t, 4> StockPileX{};
    std::array<std::int16_t, 4> StockPileY{};

    std::int16_t FaceUpStepY = 0;
    std::int16_t FaceUpStepX = 0;
    std::int16_t FaceDownStepY = 0;
    std::int16_t FaceDownStepX = 0;
    std::int16_t ClosingProgram = 0;   // 1 while the window closes during a win animation
    std::int16_t RowCardGap = 0;       // gap between cards side by side
    std::int16_t DealPass = 0;         // current pass through the stock, 1 at the deal
    std::int16_t StartupGameState = 0; // 2 after start-up until the first game opens
    std::int16_t WasteStepX = 0;
    std::int16_t WasteStepY = 0;
    std::int16_t DragFlag = 0;
    std::int16_t PokerPanelX = 0;
    std::int16_t PokerPanelY = 0;
    std::int16_t PokerPanelWidth = 0;
    std::int16_t Notice640Shown = 0;
    std::int16_t Kind6StepY = 0;
    std::int16_t Kind6StepX = 0;
    std::int16_t ClickX = 0;
    std::int16_t ClickY = 0;
    std::int16_t TablePainted = 0;     // 1 once the table of this game was painted
    std::int16_t StockDealPending = 0; // 1 between mouse-down on the stock and the deal
    std::int16_t ScrollOffset = 0;     // vertical scroll position of the table
    std::int16_t FillState = 0;        // executor calls in this game, counted up to 2
    std::int16_t PokerPanelBaseY = 0;
    std::int16_t TableBottom = 0; // lowest painted card edge, table y (sizes the scroll bar)
    std::int16_t TableRight = 0;  // rightmost painted card edge, table x (the sideways bar)
    std::int16_t DragCard = 0;    // CardId of the picked-up card; 0 = no drag
    std::int16_t DragAux = 0;
    std::int16_t HoverX = 0;
    std::int16_t HoverY = 0;
    std::int16_t Notice800Shown = 0;
    std::int16_t TurnDownCount = 0;
    std::int16_t SelectedSuit = 0; // -1 or the suit chosen in a special game
    std::int16_t RowStepX = 0;
    std::int16_t RowStepY = 0;
    std::int16_t HighlightMark = 0; // foundation highlight style 0..5
    std::int16_t RandomGameType = 0;
    std::int16_t AutoPlayAllGames = 0; // 1 one setting for all, 2 per game, 3 off at start
    std::int16_t DragStartX = 0;
    std::int16_t DragStartY = 0;
    std::int16_t FastSearchType = 0; // 4 = lost games
    std::int16_t SeriesNumber = 0;   // series in progress, 0 = none
    std::int16_t TutorState = 0;     // 0 none, 1 a hint is searched or shown, 3 demo
    std::int16_t HintTicks = 0;
    std::int16_t MultiCardDeal = 0;
    std::int16_t TutorMoveDone = 0;
    std::int16_t DemoMoveNumber = 0;
    std::int16_t StatisticsDisabled = 0;
    std::int16_t PlayerHasMoved = 0; // -1 after the deal, 0 only the tutor moved, 1 player
    std::int16_t NewRandomDeal = 0;
    std::int16_t SpecialState1 = 0;
    std::int16_t SpecialState2 = 0;
    std::int16_t TargetSum1 = 0;
    std::int16_t TargetSum2 = 0;
    std::int16_t LoadedSuitVariant = 0;
    std::int16_t TwoPlayersTurn = 0; // 0 off, 1 or 2 whose turn comes next
    std::int16_t MoveInputMode = 0;  // 0 drag and drop, 1 point and click
    std::int16_t ClickToMoveMode = 0;
    std::int16_t SelectedCard = 0;
    std::int16_t ClickCount = 0;
    // 1 while a flight must keep the player's pace and shadow setting (a demo redeal, the
    // automatic tableau fill); set and cleared by the move code, read by the card flight.
    std::int16_t KeepFlightPace = 0;
    // The places the layout gave the stock-area piles (3) and the foundations (16), before
    // a pile moves up and left for its depth: x; the table y (...BaseY), and the window y
    // (...HomeY), which ScrollTable keeps at the table y less ScrollOffset.
    std::array<std::int16_t, 3> StockHomeX{};
    std::array<std::int16_t, 3> StockHomeY{};
    std::array<std::int16_t, 3> StockBaseY{};
    std::array<std::int16_t, 16> FoundationHomeX{};
    std::array<std::int16_t, 16> FoundationHomeY{};
    std::array<std::int16_t, 16> FoundationBaseY{};

    // Two kinds of y meet in the table's code. A table y counts from the top of the whole
    // table, scrolled or not: the layout stores the piles' places so, and the back buffer
    // holds the table so. A window y counts from the top of the table window, which shows
    // the table from ScrollOffset down: the painters, the hit tests and the mouse take it.
    int WindowY(int tableY) const { return tableY - ScrollOffset; }
    int TableY(int windowY) const { return windowY + ScrollOffset; }

    // The catalogue: the [Sect1] lines of GAMES.DAT in file order, unscrambled, without
    // the lines marked "9" in column 8. A line's index is the game's rule column.
    LineList GameList;

    // ---- position accessors (an index outside the range reads 0 and stores nothing) ----
    int GetStockPileX(int i) const;
    int GetStockPileY(int i) const;
    void SetStockPileX(int i, int value);
    void SetStockPileY(int i, int value);
    int GetFoundationX(int i) const;
    int GetFoundationY(int i) const;
    void SetFoundationX(int i, int value);
    void SetFoundationY(int i, int value);
    int GetReserveX(int i) const;
    int GetReserveY(int i) const;
    void SetReserveX(int i, int value);
    void SetReserveY(int i, int value);

    // ---- catalogue ----
    // Fills GameList from [Sect1] of GAMES.DAT. False, with GameList empty, when the file
    // cannot be read or is not whole (IsWholeGamesFile); *fault, when given, tells which.
    bool LoadGameList(CatalogueFault* fault = nullptr);
    // The number of the catalogue game whose name matches regardless of letter case
    // and trailing blanks, else CustomGameNumberFromName; -1 when neither has it.
    int GameNumberFromName(const std::string& name) const;
    // The number of the custom game with that name (letter case and trailing blanks
    // ignored); -1 when there is none or GAM_CUST.DAT is missing.
    int CustomGameNumberFromName(const std::string& name) const;
    // The right-trimmed name of the game; empty when there is no such game.
    void GameNameFromNumber(int number, std::string& name) const;
    void CustomGameNameFromNumber(int number, std::string& name) const;
    // Family code of a built-in game; 800 from 8000 up; -1 when unknown.
    int GameTypeFromNumber(int number) const;
    // Index of the game's line in GameList (its rule column); -1 from 8000 up or absent.
    int CatalogueIndexOfGame(int number) const;
    // The custom games sorted by name (letter case ignored), four parallel lists: name
    // (50 characters as stored), number (4), base game (4), rule string's first 7
    // characters. A damaged record is left out (and told to the player once). False,
    // with the lists empty, when GAM_CUST.DAT does not exist.
    bool LoadCustomGames(LineList& names, LineList& numbers, LineList& baseGames,
                         LineList& rules) const;
    // The names of all catalogue games (50-character field) and all custom games that
    // can be played (right-trimmed), in one sorted order that ignores letter case.
    void ListAllGameNames(LineList& list) const;
    // The items of a game-name combo or list box (ListAllGameNames) and the index of the
    // item to select: the game's name when number is 0 or more, else -1 (also when the
    // name is absent).
    void FillGameNamesList(LineList& items, int number, int& selectedIndex) const;
    // baseGame := the base game and ruleLine := the custom rule string of the custom game
    // number; true on success. Without a record, or with a damaged one, baseGame is -1,
    // ruleLine is left as it was, and the result is false.
    bool FindCustomGame(int number, int& baseGame, std::string& ruleLine) const;
    // False, after telling the player, when the game needs a screen wider than the one
    // there is (below 650 pixels).
    bool CheckScreenForGame(int number) const;

    // ---- piles ----
    // CardId of the top card of the named pile ("Mazzo", "Mazzo_Vis", "Dest"n, "Fila"n,
    // "Appogg"n); 0 for an empty pile or any other name.
    int TopCardOfPile(const std::string& pileName) const;
    // True when the card lies on top of one of the first RuleTableauCount tableau piles.
    bool FindTableauPileOfCard(int cardId) const;

private:
    // Index of the game's catalogue line: the line at index number when it holds that
    // number, else the first line that does; -1 when none does.
    int FindCatalogueLine(int number) const;
};

} // namespace kel
