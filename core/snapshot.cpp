#include "core/snapshot.h"

#include "core/cards.h"
#include "core/globals.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/special_codes.h"

namespace kel {

namespace {

void AppendSnapshotLines(LineList& target, const LineList& pileList, bool firstLineEmpty) {
    for (std::size_t i = 0; i < pileList.size(); ++i)
        target.push_back(i == 0 && firstLineEmpty ? std::string() : SnapshotLine(pileList[i]));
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
    target.clear();
    target.reserve(SnapshotLineCount);
    AppendSnapshotLines(target, PileLists.StockAreaPiles, false);
    AppendSnapshotLines(target, PileLists.FoundationPiles, SelectionLineStoredEmpty());
    AppendSnapshotLines(target, PileLists.TableauPiles, false);
    AppendSnapshotLines(target, PileLists.ReservePiles, false);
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
