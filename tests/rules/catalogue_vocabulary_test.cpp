// The engine's vocabulary as a player meets it: every build rule, deal kind, stock mode,
// gate and flag that the engine plays is the value of some game of GAMES.DAT, so that no
// behaviour lies in the engine that no game selects. The few values that no playable game
// can carry are listed below with the reason (the README names them too).
#include "catalogue_games.h"
#include "play_support.h"

#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "rules/load_game.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace kel::testing {
namespace {

// A value that stands for "any value but the parameter's default" (a flag set), or for
// "two or more" (a run limit).
constexpr int AnySet = 100000;
constexpr int TwoOrMore = 100001;

// What a value is a value of: a label, and the values the catalogue is to reach.
struct Vocabulary {
    std::string what;
    std::vector<int> values;
};

// A value no game reaches, and why no playable game can carry it.
struct Unreached {
    std::string what;
    int value;
    const char* why;
};

const std::vector<Unreached> kUnreached = {
    {"sequence rule", 12,
     "takes every run exactly as sequence rule 0 does (the run check reads no other "
     "difference), so a game with it plays as the same game with rule 0"},
    {"WasteNeverTarget", AnySet,
     "only cancels WasteAccepts 2, the one setting under which the waste takes a card, and "
     "otherwise leaves out of the drop's tries a waste that would refuse the card anyway"},
};

std::vector<int> BuildRuleCodes() {
    std::vector<int> codes;
    for (const CodeName& code : code_names::BuildRule)
        codes.push_back(code.value);
    return codes;
}

std::vector<Vocabulary> TheVocabulary() {
    return {
        {"build rule", BuildRuleCodes()},
        {"jokers in the deck", {1}},
        {"joker count", {1, 2, 3, 4}},
        {"stock mode", {1, 2, 3}},
        {"foundation suit pattern", {1, 2}},
        {"run limit", {-6, -12, -15, -16, -18, -19, TwoOrMore}},
        {"sequence rule", {12}},
        {"first-move restriction", {AnySet}},
        {"fill after the first move", {1}},
        {"jump rule with EmptyByJump", {AnySet}},
        {"deal kind", {4, 7, 9, 10, 13, 20, 21}},
        {"foundation start mode", {2, 4, 5, 6, 8}},
        {"foundation starter", {22, 91, 94, 95, 96, 97}},
        {"tableau layout kind", {5, 7, 10, 11, 12, 13}},
        {"tableau stock deal", {9, 11, 15}},
        {"reserve stock deal", {3, 4, 5}},
        {"WasteNotToFoundation", {AnySet}},
        {"FoundationPickUp", {AnySet}},
        {"AutoMoveFoundationMode", {AnySet}},
        {"SnapshotOff", {AnySet}},
        {"ReorderFoundations", {AnySet}},
        {"EveryClickAutomatic", {AnySet}},
        {"WasteAccepts", {AnySet}},
        {"WasteNeverTarget", {AnySet}},
        {"foundation sentence suit rule", {AnySet}},
        {"tableau sentence suit rule", {AnySet}},
    };
}

// The values the loaded game uses, by label.
void AddValuesOfLoadedGame(std::map<std::string, std::set<int>>& used) {
    const int foundations = Rule(RuleFoundationCount);
    const int tableaus = Rule(RuleTableauCount);
    const int reserves = Rule(RuleReserveCount);
    auto& rules = used["build rule"];
    for (int i = 0; i < foundations; ++i)
        rules.insert(Rule(RuleFoundationSuitRule + i));
    for (int i = 0; i < tableaus; ++i)
        rules.insert(Rule(RuleTableauSuitRule + i));
    for (int i = 0; i < reserves; ++i)
        rules.insert(Rule(RuleReserveRule + i));
    for (int i = 0; i < foundations; ++i)
        used["foundation starter"].insert(Rule(RuleFoundationDealMoves + i));
    for (int i = 0; i < tableaus; ++i)
        used["tableau stock deal"].insert(Rule(RuleTableauStockDeal + i));
    for (int i = 0; i < reserves; ++i)
        used["reserve stock deal"].insert(Rule(RuleReserveStockDeal + i));

    const auto plain = [&](const char* what, int parameter) { used[what].insert(Rule(parameter)); };
    plain("jokers in the deck", RuleJokersInDeck);
    plain("joker count", RuleJokerCount);
    plain("stock mode", RuleStockMode);
    plain("foundation suit pattern", RuleFoundationSuitPattern);
    plain("sequence rule", RuleSequenceRule);
    plain("fill after the first move", RuleFillTableausTrigger);
    plain("deal kind", RuleDealKind);
    plain("foundation start mode", RuleFoundationStartMode);
    plain("tableau layout kind", RuleTableauLayoutKind);

    auto& limits = used["run limit"];
    limits.insert(Rule(RuleSequenceMoveLimit) >= 2 ? TwoOrMore : Rule(RuleSequenceMoveLimit));

    const auto flag = [&](const char* what, int parameter) {
        if (Rule(parameter) != 0) used[what].insert(AnySet);
    };
    flag("first-move restriction", RuleFoundationOnlyMoves);
    flag("WasteNotToFoundation", RuleWasteNotToFoundation);
    flag("FoundationPickUp", RuleFoundationPickUp);
    flag("AutoMoveFoundationMode", RuleAutoMoveFoundationMode);
    flag("SnapshotOff", RuleSnapshotOff);
    flag("ReorderFoundations", RuleReorderFoundations);
    flag("EveryClickAutomatic", RuleEveryClickAutomatic);
    flag("WasteAccepts", RuleWasteAccepts);
    flag("WasteNeverTarget", RuleWasteNeverTarget);
    // The status-bar sentences' suit rules are unset at -1 (the sentence follows the
    // build code); any other value is a game's own choice.
    const auto sentence = [&](const char* what, int parameter) {
        if (Rule(parameter) != -1) used[what].insert(AnySet);
    };
    sentence("foundation sentence suit rule", RuleFoundationSentenceSuitRule);
    sentence("tableau sentence suit rule", RuleTableauSentenceSuitRule);
    bool jumps = false;
    for (int i = 0; i < tableaus; ++i)
        jumps = jumps || Rule(RuleTableauSuitRule + i) == build_rule::EmptyByJump;
    if (jumps && Rule(RuleGridColumns) != 0) used["jump rule with EmptyByJump"].insert(AnySet);
}

std::string Shown(const std::vector<int>& values) {
    std::string text;
    for (const int value : values) {
        if (!text.empty()) text += ", ";
        text += value == AnySet      ? std::string("set")
                : value == TwoOrMore ? std::string("2 or more")
                                     : std::to_string(value);
    }
    return text;
}

class CatalogueVocabulary : public PlayTest {};

TEST_F(CatalogueVocabulary, EveryValueIsPlayedBySomeGameOrListedWithItsReason) {
    std::map<std::string, std::set<int>> used;
    for (const int game : LoadedGameNumbers()) {
        ASSERT_TRUE(table::SetUpHeadlessGame(game, "0000000000001")) << game;
        AddValuesOfLoadedGame(used);
    }
    std::set<std::pair<std::string, int>> listed;
    for (const Unreached& u : kUnreached)
        listed.insert({u.what, u.value});

    for (const Vocabulary& v : TheVocabulary()) {
        std::vector<int> missing;
        std::vector<int> reachedButListed;
        for (const int value : v.values) {
            const bool reached = used[v.what].count(value) > 0;
            const bool isListed = listed.count({v.what, value}) > 0;
            if (!reached && !isListed) missing.push_back(value);
            if (reached && isListed) reachedButListed.push_back(value);
        }
        EXPECT_TRUE(missing.empty()) << v.what << ": no game uses " << Shown(missing);
        EXPECT_TRUE(reachedButListed.empty())
            << v.what << ": listed as unreached but a game uses " << Shown(reachedButListed);
    }
}

} // namespace
} // namespace kel::testing
