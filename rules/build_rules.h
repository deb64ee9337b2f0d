// The build-rule checker: the one place that decides whether a card (or the lowest card
// of a run) may be put on a pile. It changes nothing on the table. The entry makes the
// same-card and stock-mode pre-checks, hands the rule code to its handler (codes 4..71
// in rule_codes_low, 72..152 in rule_codes_high) or to the standard rule, and ends with
// the foundation suit post-check.
#pragma once

#include "core/build_rule_service.h"
#include "rules/rule_check_args.h"

namespace kel {

// The checker's entry, with the argument set of each caller (see RuleCheckArgs).
bool CanPlaceCard(int top, int card, int emptyRule, int baseRank, int direction, int ruleCode,
                  bool toFoundation, bool wrapAllowed, int pileIndex, bool playerMove);
bool CanPlaceCard(const RuleCheckArgs& a);
// Whether the checker's answer for any card of a deck onto a foundation topped by top (a
// card of a deck; -1 for an empty foundation, with startRule its empty and base rule)
// under ruleCode depends, while the table stands as it is, on nothing but that card's
// suit and rank and the foundation's start rule, direction and rule code: the standard
// rule decides it, and no rule asks where the card lies or what the other foundations
// hold. An ask of many cards can then keep each face's answer.
bool FoundationPlacementByFace(int top, int ruleCode, int startRule);
// The same for a card onto a tableau card under the pile's ruleCode (a card on a card; an
// empty pile answers by its empty rule): the standard rule decides it from the two faces
// and the pile's start, direction, wrap and rule code, unless the stock's mode asks where
// the card comes from.
bool TableauPlacementByFace(int ruleCode);

// The standard rule: an empty target by its empty rule, otherwise the suit condition of
// a.ruleCode and the rank step of a.direction with the rank cycle and wrap rules.
// provisional is the answer a handler leaves when it hands over (only one code does);
// the rank steps overwrite it where they decide.
bool StandardRule(const RuleCheckArgs& a, bool provisional = false);
// The standard rule with another rule code (a handler's "as code c").
bool StandardRuleAs(const RuleCheckArgs& a, int ruleCode);

// Start rules 81, 84, 85 and 90 for an empty foundation: the rank the rule needs and the
// balance of colours (and suits) among the foundations of that start rule.
bool CheckFoundationBase(int startRule, int card);

// The handler of codes 72..152, in rule_codes_high.cpp. It decides every code of that
// range, handing the codes without a handler of their own to StandardRule.
bool CheckRuleCodeHigh(const RuleCheckArgs& a);

// The checker as the core's BuildRuleService, for the deal.
class BuildRuleChecker final : public BuildRuleService {
public:
    bool CanPlaceCard(int top, int card, int emptyRule, int baseRank, int direction, int ruleCode,
                      bool toFoundation, bool wrapAllowed, int pileIndex, bool playerMove) override;
};
// Installs one BuildRuleChecker as the core's build-rule service (start-up calls it).
void InstallBuildRuleChecker();

} // namespace kel
