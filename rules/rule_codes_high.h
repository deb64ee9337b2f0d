// The handlers of build-rule codes 72 to 152: the foundations with jokers, the row,
// grid, ring and pair layouts, and the codes of the special games. Codes of the range
// without a handler of their own go to the standard rule.
#pragma once

#include "rules/rule_check_args.h"

namespace kel {

// Decides a question whose rule code is 72..152 (the checker's step 3). Any other code
// is left to the standard rule as well.
bool CheckRuleCodeHigh(const RuleCheckArgs& a);

} // namespace kel
