// The build-rule checker as the core sees it. The checker itself belongs to the rules
// subsystem, which sits above the core; it installs itself here at start-up so that the
// deal can ask whether a card may go on a foundation. Until one is installed every card
// is refused, so a deal without rules places nothing by rule.
#pragma once

namespace kel {

class BuildRuleService {
public:
    virtual ~BuildRuleService() = default;
    // May card go on a pile whose top card is top (0 or -1: the pile is empty)?
    // pileIndex is 0-based within its kind; playerMove is false for deal-time checks.
    virtual bool CanPlaceCard(int top, int card, int emptyRule, int baseRank, int direction,
                              int ruleCode, bool toFoundation, bool wrapAllowed, int pileIndex,
                              bool playerMove) = 0;
};

BuildRuleService& BuildRules();
// Installs the service (not owned); nullptr puts the refusing one back.
void SetBuildRuleService(BuildRuleService* service);

} // namespace kel
