#include "core/build_rule_service.h"

namespace kel {

namespace {
class RefusingBuildRules final : public BuildRuleService {
public:
    bool CanPlaceCard(int, int, int, int, int, int, bool, bool, int, bool) override {
        return false;
    }
};
RefusingBuildRules refusing;
BuildRuleService* currentBuildRules = &refusing;
} // namespace

BuildRuleService& BuildRules() {
    return *currentBuildRules;
}

void SetBuildRuleService(BuildRuleService* service) {
    currentBuildRules = service ? service : &refusing;
}

} // namespace kel
