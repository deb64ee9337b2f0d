// The arguments of one build-rule question, shared by the checker's entry, the standard
// rule and every rule-code handler, and the small read-only views of the pile lines and
// rule parameters the handlers use. Nothing here allocates: the views point into
// PileLists, so a handler must not hold one across a change of the table.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/cards.h"
#include "core/globals.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"

namespace kel {

// One question "may card go on this pile?". Callers fill it from the pile's rule
// parameters exactly as their own argument set says (a drop passes -1 as the top of an
// empty pile, the deal-time foundation check 0). Rules treat a top card <= 0 as empty.
struct RuleCheckArgs {
    int top = -1;              // top card of the target pile, or no card (-1 or 0)
    int card = 0;              // the card to place (the lowest card of a run)
    int emptyRule = -1;        // what an empty target accepts: a rank, -1 any, 81..96
    int baseRank = -1;         // base of the rank cycle: a rank, -1 free, or 81..96
    int direction = 0;         // 0 down, 1 up, 2 either
    int ruleCode = 0;          // the pile's rule code (0..152; others: standard rule)
    bool toFoundation = false; // foundation start and post-checks apply
    bool wrapAllowed = false;  // building may pass the end of the rank cycle
    int pileIndex = 0;         // 0-based index of the target within its kind
    bool playerMove = false;   // false for deal-time checks and run tests
};

// ---- Rule parameters ----
inline int FoundationCountRule() {
    return Rule(RuleFoundationCount);
}
inline int TableauCountRule() {
    return Rule(RuleTableauCount);
}
inline int ReserveCountRule() {
    return Rule(RuleReserveCount);
}

// ---- Pile lines (empty views for an index outside the list) ----
inline std::string_view StockLine() {
    return LineAt(PileLists.StockAreaPiles, 0);
}
inline std::string_view WasteLine() {
    return LineAt(PileLists.StockAreaPiles, 1);
}
inline std::string_view FoundationLine(int i) {
    return LineAt(PileLists.FoundationPiles, i);
}
inline std::string_view TableauLine(int i) {
    return LineAt(PileLists.TableauPiles, i);
}
inline std::string_view ReserveLine(int i) {
    return LineAt(PileLists.ReservePiles, i);
}

// Cards in a line (length / 3) and whether it holds any.
inline int LineCards(std::string_view line) {
    return PileCellCount(line);
}
inline bool LineHoldsCards(std::string_view line) {
    return PileCellCount(line) > 0;
}
// The bottom (first) card of a line; 0 when the line is empty.
inline CardId LineBottomCard(std::string_view line) {
    return line.size() >= CellWidth ? PileCellCard(line, 0) : 0;
}
// The top (last) card of a line; 0 when the line is empty.
inline CardId LineTopCard(std::string_view line) {
    return PileTopCard(line);
}

// ---- Where the moving card lies (its PileCode) ----
inline bool IsTableauCode(int code) {
    return code >= 1 && code <= 40;
}
inline bool IsReserveCode(int code) {
    return code >= -32 && code <= -21;
}
inline bool IsFoundationCode(int code) {
    return code >= -16 && code <= -1;
}
inline int TableauIndexOfCode(int code) {
    return code - 1;
}
inline int ReserveIndexOfCode(int code) {
    return -21 - code;
}

} // namespace kel
