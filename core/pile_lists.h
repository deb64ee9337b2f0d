// The position of a game as text and every operation on it: pile names and their lines
// in PileLists, finding the pile that holds a card, appending, removing and blanking
// cards, cutting the run that lies on a card, and the face flags of the master card list.
// Every search scans a line in whole three-digit cells from its start; the lowest match
// wins, and a cell is compared with a card as a number ("000" never matches).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cards.h"
#include "core/globals.h"
#include "core/util1.h"

namespace kel {

inline constexpr int StockAreaLineCount = 3;
inline constexpr int FoundationLineCount = 16;
inline constexpr int TableauLineCount = 40;
inline constexpr int ReserveLineCount = 12;

// Fixed pile names and the prefixes of the numbered ones ("Fila" + "7" or "07").
inline constexpr std::string_view StockPileName = "Mazzo";
inline constexpr std::string_view WastePileName = "Mazzo_Vis";
inline constexpr std::string_view DiscardPileName = "Mazzo_Waste";
inline constexpr std::string_view FoundationPrefix = "Dest";
inline constexpr std::string_view TableauPrefix = "Fila";
inline constexpr std::string_view ReservePrefix = "Appogg";

// PileCode, the signed designator FindCardPile returns: foundation i (0-based) is
// -(i + 1), tableau pile i is i + 1, reserve i is -(21 + i).
inline constexpr int PileCodeStock = -99;
inline constexpr int PileCodeWaste = -98;
inline constexpr int PileCodeNone = 0;

// The pile kinds of LocateCard. PileKindFromName and FindCardPileKind use the same
// numbers with their own twists (see there).
inline constexpr int PileKindNone = -1;
inline constexpr int PileKindStock = 1;
inline constexpr int PileKindWaste = 2;
inline constexpr int PileKindDiscard = 3; // "Mazzo_Waste": cards taken out of play
inline constexpr int PileKindTableau = 4;
inline constexpr int PileKindFoundation = 5;
inline constexpr int PileKindReserve = 6;

// ---- Cells of one line ----
inline int PileCellCount(std::string_view line) {
    return static_cast<int>(line.size() / 3);
}
// The card of cell index (0-based, bottom first); 0 for "000", -1 outside the line.
inline CardId PileCellCard(std::string_view line, int index) {
    if (index < 0) return -1;
    return CellValueAt(line, static_cast<std::size_t>(index) * CellWidth);
}
// The card of the last cell; 0 for an empty line (no card).
inline CardId PileTopCard(std::string_view line) {
    if (line.size() < CellWidth) return 0;
    return CellValueAt(line, (line.size() / CellWidth - 1) * CellWidth);
}
// The 0-based index of the first cell holding id, or -1.
int FindCardCell(std::string_view line, CardId id);

// ---- Pile names ----
// The number written in the two characters after the prefix ("7" and "07" both give 7);
// 0 when name does not start with the prefix or no number follows it.
int PileNumberFromName(std::string_view name, std::string_view prefix);
// prefix + the number in two digits ("Fila07").
std::string PileName(std::string_view prefix, int number);
// The line of a named pile ("Mazzo", "Mazzo_Vis", "Mazzo_Waste", "Dest"n, "Fila"n,
// "Appogg"n); nullptr for any other name or a number outside the list.
std::string* PileLineByName(std::string_view name);

// ---- Card and line primitives ----
void AppendCardToPileLine(LineList& list, int line, CardId id, std::string_view faceFlag);
void AppendCardToPile(std::string_view pileName, CardId id, std::string_view faceFlag);
// mode 1 deletes the cell, 2 blanks it to "000", 3 deletes it and a "000" just below
// it; found gives true whatever the mode.
bool EditCardInPileLine(LineList& list, int line, CardId id, int mode);
int LocateCard(CardId id, int mode);
int RemoveCard(CardId id);
int BlankCard(CardId id);
int FindCardPile(CardId id);
// While one lives, FindCardPile answers a card of three digits from a table of every
// card's pile, built once from the pile lists at the first question. For a run of
// questions asked of one position that nothing changes in between: a look at the table
// asks each foundation about many cards, and each asking may scan every line. The answers
// are those of the scan (the same order of piles wins). A run that asks nothing builds
// nothing.
class CardPileIndex {
public:
    CardPileIndex();
    // An index that answers only inside the Asking scopes made for it: for one position
    // that the table leaves and comes back to between runs of questions (a search's tries
    // from one kept position, each put back before the next question). Each scope must
    // begin with the table lying as it lay at the index's first answer.
    struct Later {};
    explicit CardPileIndex(Later);
    ~CardPileIndex();
    CardPileIndex(const CardPileIndex&) = delete;
    CardPileIndex& operator=(const CardPileIndex&) = delete;
    int Find(CardId id) const {
        if (!built_) Build();
        return code_[static_cast<std::size_t>(id)];
    }

    // FindCardPile reads index while it lives.
    class Asking {
    public:
        explicit Asking(const CardPileIndex& index);
        ~Asking();
        Asking(const Asking&) = delete;
        Asking& operator=(const Asking&) = delete;

    private:
        const CardPileIndex* outer_;
    };

private:
    void Build() const;
    mutable std::array<std::int16_t, 1000> code_;
    mutable bool built_ = false;
    const CardPileIndex* outer_ = nullptr;
    bool scoped_ = true;
};
void FindCardPileKind(CardId id, int& kind, int& index);
// "Fila" 4, "Dest" 5, "Appogg" 6, "Mazzo_Vis" 2, any other "Mazzo..." 1, "Waste" 3;
// 0 for a name that is no pile.
int PileKindFromName(std::string_view name);
void GetSequenceFromCard(LineList& list, CardId id);
void CutSequenceFromCard(CardId id);
void ExtractSequenceFromCard(LineList& list, CardId id, bool cut);
bool ExtractSequenceFromLine(LineList& pileList, int line, CardId id, bool cut, LineList& result);
void SavePileLists();
void RestorePileLists();

// ---- Face state ----
void SetCardTail(LineList& list, CardId id, std::string_view tail);
void SetCardTail(MasterCardLines& list, CardId id, std::string_view tail);
// Asked at every card of every pile's walk, so read from the face index in one look.
inline bool IsCardFaceDown(CardId id) {
    return MasterCardList.FaceDown(id);
}
// n >= 1: the last n cells get flag; -1: even positions up, odd down; -2: even down,
// odd up; -3: the bottom card up, the rest down; other n: nothing.
void SetPileFaceFlags(std::string_view pileText, int n, std::string_view flag);
void TurnTableauCardsDown();

// ---- Game-object words the operations above use ----
// TurnTableauCardsDown counts in TurnDownCount and places by ScrollOffset; until the game
// object is wired in these are private stand-ins.
std::int16_t& PileTurnDownCount();
std::int16_t PileScrollOffset();

} // namespace kel
