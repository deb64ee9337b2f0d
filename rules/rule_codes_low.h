// The handlers of the rule codes 4..71 of the build-rule checker: each decides its code
// alone or hands over to the standard rule, possibly with another code.
#pragma once

#include "rules/rule_check_args.h"

namespace kel {

// Decides a question whose rule code is 4..71; codes of that range without a handler of
// their own go to the standard rule.
bool CheckRuleCodeLow(const RuleCheckArgs& a);

} // namespace kel
