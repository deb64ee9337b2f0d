#include "core/snapshot.h"

#include "core/cards.h"
#include "core/globals.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/special_codes.h"

namespace kel {

namespace {

// Writes the lines of pileList over target's from line at on; the strings already there
// keep their storage, so a snapshot taken again and again into one list allocates nothing.
void WriteSnapshotLines(LineList& target, std::size_t& at, const LineList& pileList,
                        bool firstLineEmpty) {
    for (std::size_t i = 0; i < pileList.size(); ++i, ++at) {
        if (i == 0 && firstLineEmpty)
            target[at].clear();
        else
            WriteSnapshotLine(target[at], pileList[i]);
    }
}
} // namespace

std::string SnapshotLine(std::string_view pileLine) {
    std::string text;
    WriteSnapshotLine(text, pileLine);
    return text;
}

void WriteSnapshotLine(std::string& text, std::string_view pileLine) {
    const std::size_t cells = static_cast<std::size_t>(PileCellCount(pileLine));
    text.resize(cells * SnapshotCellWidth);
    char* out = text.data();
    const char* in = pileLine.data();
    // Every step of the undo history writes each pile, so the cell is read from the
    // characters just copied rather than looked up again; the value is CellValueAt's.
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < cells; ++i, in += CellWidth, out += SnapshotCellWidth) {
        const char a = in[0];
        const char b = in[1];
        const char c = in[2];
        out[0] = a;
        out[1] = b;
        out[2] = c;
        const CardId id =
            digit(a) && digit(b) && digit(c) ? (a - '0') * 100 + (b - '0') * 10 + (c - '0') : -1;
        // An empty cell has no card and so no face; it is stored as face down.
        out[3] = id > 0 && !IsCardFaceDown(id) ? '1' : '0';
    }
}

bool SelectionLineStoredEmpty() {
    return PairsForSum() || Rule(RuleSelectionTotal) != 0;
}

void SnapshotPiles(LineList& target) {
    target.resize(PileLists.StockAreaPiles.size() + PileLists.FoundationPiles.size() +
                  PileLists.TableauPiles.size() + PileLists.ReservePiles.size());
    std::size_t at = 0;
    WriteSnapshotLines(target, at, PileLists.StockAreaPiles, false);
    WriteSnapshotLines(target, at, PileLists.FoundationPiles, SelectionLineStoredEmpty());
    WriteSnapshotLines(target, at, PileLists.TableauPiles, false);
    WriteSnapshotLines(target, at, PileLists.ReservePiles, false);
}

void RestorePileLine(LineList& list, int line, std::string_view text) {
    if (line < 0 || line >= static_cast<int>(list.size())) return;
    list[static_cast<std::size_t>(line)].clear();
    const std::size_t groups = text.size() / SnapshotCellWidth;
    for (std::size_t g = 0; g < groups; ++g) {
        const std::size_t pos = g * SnapshotCellWidth;
        const CardId id = CellValueAt(text, pos);
        // A cell that is no card (an empty cell, or anything unreadable) keeps its place
        // as an empty cell and touches no face flag.
        if (id <= 0 || id > MaxCardId) {
            AppendCardToPileLine(list, line, 0, std::string_view());
            continue;
        }
        AppendCardToPileLine(list, line, id, text.substr(pos + CellWidth, 1));
    }
}

} // namespace kel
