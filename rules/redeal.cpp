#include "rules/redeal.h"

#include <cstddef>

#include "core/globals.h"
#include "core/rule_params.h"
#include "core/undo_redo.h"
#include "rules/named_actions.h"

namespace kel {

namespace {

// The kinds whose undo leaves the pass where it is.
constexpr int RedealByCounting = 15;
constexpr int RedealDrawToReserves = 20;

} // namespace

void Redeal() {
    const int kind = GameRules[static_cast<std::size_t>(RuleRedealKind)];
    if (kind != RedealByCounting && kind != RedealDrawToReserves)
        MoveLogSetLastEntry(MoveCodeRedeal);
    TurnWasteOver();
}

} // namespace kel
