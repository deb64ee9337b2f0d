// Table-driven tests of the build-rule checker: a row lays out the pile lines and rule
// parameters a case needs, names the caller whose argument set asks the question, and
// states the verdict. Any test file adds rows of its own with ExpectRuleRow, e.g.
//   class HighRuleCodes : public RuleTableTest {};
//   TEST_P(HighRuleCodes, Verdict) { ExpectRuleRow(GetParam()); }
//   INSTANTIATE_TEST_SUITE_P(Codes, HighRuleCodes, ::testing::ValuesIn(kRows), RuleRowName);
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/rule_params.h"
#include "rules/build_rules.h"
#include "tests/core/test_services.h"
#include "tests/support/test_cards.h"

namespace kel::testing {

// The suits in short, for the runs a row counts out.
enum Suit { H = Hearts, D = Diamonds, C = Clubs, S = Spades };

enum class Pile { Stock, Waste, Fnd, Tab, Res };
struct PileText {
    Pile pile;
    int index;                 // 0-based; ignored for the stock and the waste
    std::vector<CardId> cards; // bottom first; 0 is an empty "000" cell
};
struct RuleValue {
    int param;
    int value;
};

// Who asks, with the argument set that caller passes for pile `pile` (i):
enum class Caller {
    FoundationDrop, // top or -1, [55+i], [55+i], [71+i], [87+i], true, true, player
    TableauDrop,    // top or -1, [135+i], [55], [175+i], [215+i], false, [255+i] > 0, player
    ReserveDrop81,  // -1, -1, -1, -1, 81, true, true, player
    DealFoundation, // top or 0, [55+i], [55], [71+i], [87+i], true, [255+i] > 0, not player
    Tutor,          // top or -1, [135+i], [135+i], [175+i], [215+i], true, [255+i] > 0, no
    Explicit,       // the row's args as written
};

struct RuleRow {
    const char* name; // shown as the test name: letters, digits and '_' only
    Caller caller;
    int pile;
    CardId card;
    std::vector<PileText> piles;
    std::vector<RuleValue> rules; // applied over 4 foundations, 8 tableau piles, 4 reserves
    bool expected;
    void (*prepare)() = nullptr;   // any further state (game words, counters)
    const char* message = nullptr; // the information box the question shows, if any
    RuleCheckArgs args = {};       // Caller::Explicit only
};

inline std::string RuleRowName(const ::testing::TestParamInfo<RuleRow>& info) {
    return info.param.name;
}

inline LineList& ListOf(Pile pile) {
    switch (pile) {
    case Pile::Fnd:
        return PileLists.FoundationPiles;
    case Pile::Tab:
        return PileLists.TableauPiles;
    case Pile::Res:
        return PileLists.ReservePiles;
    default:
        return PileLists.StockAreaPiles;
    }
}

// Four foundations, eight tableau piles and four reserves unless rules say otherwise,
// then the rule values, the pile lines and the further state.
inline void InstallTable(const std::vector<PileText>& piles, const std::vector<RuleValue>& rules,
                         void (*prepare)() = nullptr) {
    GameRules[RuleFoundationCount] = 4;
    GameRules[RuleTableauCount] = 8;
    GameRules[RuleReserveCount] = 4;
    for (const RuleValue& v : rules)
        GameRules[static_cast<std::size_t>(v.param)] = static_cast<std::int16_t>(v.value);
    for (const PileText& p : piles) {
        const int line = p.pile == Pile::Stock ? 0 : p.pile == Pile::Waste ? 1 : p.index;
        std::string& text = ListOf(p.pile)[static_cast<std::size_t>(line)];
        text.clear();
        for (CardId id : p.cards)
            AppendCardCell(text, id);
    }
    if (prepare) prepare();
}

inline void InstallRuleRow(const RuleRow& row) {
    InstallTable(row.piles, row.rules, row.prepare);
}

inline RuleCheckArgs ArgsOfRow(const RuleRow& row) {
    if (row.caller == Caller::Explicit) return row.args;
    const int i = row.pile;
    const auto rule = [](int n) {
        return static_cast<int>(GameRules[static_cast<std::size_t>(n)]);
    };
    RuleCheckArgs a;
    a.card = row.card;
    a.pileIndex = i;
    switch (row.caller) {
    case Caller::FoundationDrop:
    case Caller::DealFoundation: {
        const CardId top = PileTopCard(FoundationLine(i));
        const bool deal = row.caller == Caller::DealFoundation;
        a.top = top > 0 ? top : (deal ? 0 : -1);
        a.emptyRule = rule(55 + i);
        a.baseRank = deal ? rule(55) : rule(55 + i);
        a.direction = rule(71 + i);
        a.ruleCode = rule(87 + i);
        a.toFoundation = true;
        a.wrapAllowed = deal ? rule(255 + i) > 0 : true;
        a.playerMove = !deal;
        break;
    }
    case Caller::TableauDrop:
    case Caller::Tutor: {
        const CardId top = PileTopCard(TableauLine(i));
        const bool tutor = row.caller == Caller::Tutor;
        a.top = top > 0 ? top : -1;
        a.emptyRule = rule(135 + i);
        a.baseRank = tutor ? rule(135 + i) : rule(55);
        a.direction = rule(175 + i);
        a.ruleCode = rule(215 + i);
        a.toFoundation = tutor;
        a.wrapAllowed = rule(255 + i) > 0;
        a.playerMove = !tutor;
        break;
    }
    case Caller::ReserveDrop81:
        a = RuleCheckArgs{-1, row.card, -1, -1, -1, 81, true, true, i, true};
        break;
    default:
        break;
    }
    return a;
}

// A fresh table for every row; information boxes are recorded, not shown.
class RuleTableTest : public ::testing::TestWithParam<RuleRow> {
protected:
    void SetUp() override {
        ResetCoreGlobals();
        CardHeight = 96;
        DragHeight = 96;
    }
    void TearDown() override { ResetCoreGlobals(); }

    void ExpectRuleRow(const RuleRow& row) {
        InstallRuleRow(row);
        EXPECT_EQ(CanPlaceCard(ArgsOfRow(row)), row.expected);
        if (row.message)
            EXPECT_EQ(messages.service.Texts(), std::vector<std::string>{row.message});
        else
            EXPECT_TRUE(messages.service.Texts().empty());
    }

    InstalledMessages messages;
};

} // namespace kel::testing
