// The lines of PileLists by kind and index, to read or to change, and how many piles of
// each kind the game uses (core/piles_in_play.h). An index outside its list never
// reaches past it: it reads as an empty pile, and a change made through it is dropped,
// so a damaged game definition cannot corrupt the table or crash the program.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/globals.h"
#include "core/pile_address.h"
#include "core/pile_lists.h"
#include "core/piles_in_play.h"

namespace kel {

// The lines of the stock area: the stock ("Mazzo"), the waste ("Mazzo_Vis") and the
// cards taken out of play ("Mazzo_Waste").
inline constexpr int StockLineIndex = 0;
inline constexpr int WasteLineIndex = 1;
inline constexpr int DiscardLineIndex = 2;

// The line at index i of list, to read; an empty view outside the list.
inline std::string_view LineAt(const LineList& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size())
               ? std::string_view(list[static_cast<std::size_t>(i)])
               : std::string_view();
}

// The line at index i of list, to read or change. Outside the list this is a spare line,
// emptied on every such call: it reads as an empty pile and what is written to it is lost.
inline std::string& LineRef(LineList& list, int i) {
    if (i >= 0 && i < static_cast<int>(list.size())) return list[static_cast<std::size_t>(i)];
    thread_local std::string spare;
    spare.clear();
    return spare;
}

// ---- The lines of the current position, by kind (0-based index) ----
inline std::string& StockAreaPile(int i) {
    return LineRef(PileLists.StockAreaPiles, i);
}
inline std::string& StockPile() {
    return StockAreaPile(StockLineIndex);
}
inline std::string& WastePile() {
    return StockAreaPile(WasteLineIndex);
}
inline std::string& DiscardPile() {
    return StockAreaPile(DiscardLineIndex);
}
inline std::string& FoundationPile(int i) {
    return LineRef(PileLists.FoundationPiles, i);
}
inline std::string& TableauPile(int i) {
    return LineRef(PileLists.TableauPiles, i);
}
inline std::string& ReservePile(int i) {
    return LineRef(PileLists.ReservePiles, i);
}

// The line of the pile at the address; a kind that names no line of its own reads as a
// reserve's, as the drop roads treat it.
inline std::string& PileLine(const PileAddress& pile) {
    switch (pile.kind) {
    case AddressKind::Stock:
        return StockPile();
    case AddressKind::Waste:
        return WastePile();
    case AddressKind::Discard:
        return DiscardPile();
    case AddressKind::Foundation:
        return FoundationPile(pile.index);
    case AddressKind::Tableau:
        return TableauPile(pile.index);
    default:
        return ReservePile(pile.index);
    }
}

} // namespace kel
