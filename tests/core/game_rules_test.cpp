#include "core/game_rules.h"

#include "catalogue_test_support.h"
#include "core/cfg_record.h"
#include "core/custom_games.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/rule_params.h"

#include <gtest/gtest.h>

namespace kel::testing {
namespace {

using Rules = std::array<std::int16_t, 504>;

// GameRules as the game setup leaves it before loading: a known value everywhere, so
// a parameter the loader does not write shows.
constexpr std::int16_t kUntouched = 7777;

class GameRulesTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        CreateCfg();
        GameRules.fill(kUntouched);
    }
    void SelectGame(int number) { SetCfg(CfgGameNumber, std::to_string(number)); }
    // The column of game c as the file holds it, over the untouched value.
    static Rules ColumnOf(int c) {
        Rules rules;
        rules.fill(kUntouched);
        for (int p = 1; p <= gamesdat::kRuleMatrixLineCount; ++p)
            rules[static_cast<size_t>(p)] = static_cast<std::int16_t>(RuleValue(p, c));
        return rules;
    }
};

TEST_F(GameRulesTest, LoadsTheCurrentGamesColumnAndBacksUpThePileRules) {
    SelectGame(3); // Spider: rule column 2, found by the scan
    ASSERT_TRUE(LoadGameRules());
    EXPECT_EQ(GameRules, ColumnOf(2));
    EXPECT_TRUE(messages.Texts.empty());
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(TableauEmptyRuleBackup[static_cast<size_t>(i)], 2135 + i);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(FoundationBaseBackup[static_cast<size_t>(i)], 2055 + i);
}

TEST_F(GameRulesTest, ReadsTheFormatAsWrittenByHand) {
    // A file made outside the program, byte for byte: blanks before a value, a minus
    // sign, the largest 16-bit value, the columns 5-16 used for a note.
    ProgramFolderPath = FixtureFolder() + "program/";
    ASSERT_TRUE(MainGame.LoadGameList());
    ASSERT_EQ(MainGame.GameList.size(), 2u);
    EXPECT_EQ(MainGame.GameNumberFromName("klondike"), 1);
    EXPECT_EQ(ReadGameRuleRows(0, {1, 2, 3}), (std::vector<int>{7, 300, -1}));
    EXPECT_EQ(ReadGameRuleRows(1, {1, 2, 3}), (std::vector<int>{-12, 0, 32767}));
    SelectGame(1);
    ASSERT_TRUE(LoadGameRules());
    EXPECT_EQ(GameRules[RuleFoundationStartMode], -12);
    EXPECT_EQ(GameRules[RuleTableauLayoutKind], 32767);
    EXPECT_EQ(GameRules[RuleFoundationLayoutKind], 0);
    EXPECT_EQ(GameRules.back(), kUntouched); // beyond the matrix
}

TEST_F(GameRulesTest, CustomRuleStringSetsExactlyTheListedParameters) {
    // 8000 is Klondike (4 foundations, 7 tableau piles) with the rule string
    // 003 -01 1 01 001 00 000.
    SelectGame(8000);
    ASSERT_TRUE(LoadGameRules());
    Rules expected = ColumnOf(1);
    expected[24] = 3;
    expected[16] = -1;
    for (size_t i = 0; i < 7; ++i) {
        expected[135 + i] = 91; // King only
        expected[175 + i] = 0;  // "01": down
        expected[215 + i] = 3;  // "001": alternate colours
    }
    for (size_t i = 0; i < 4; ++i) {
        expected[71 + i] = 1; // "00": up
        expected[87 + i] = 0; // "000" stands
    }
    EXPECT_EQ(GameRules, expected);
    EXPECT_EQ(GameRules[RuleTableauEmptyRule + 7],
              1142); // the eighth tableau pile keeps Klondike's value
    EXPECT_EQ(GameRules[RuleFoundationDirection + 4], 1075);
    EXPECT_EQ(TableauEmptyRuleBackup[0], 91);
}

TEST_F(GameRulesTest, WizardCodesBecomeRuleCodes) {
    const std::pair<int, int> directions[] = {{0, 1}, {1, 0}, {2, 2}, {7, 7}};
    for (const auto& [wizard, rule] : directions)
        EXPECT_EQ(MapWizardDirection(wizard), rule) << wizard;
    const std::pair<int, int> suits[] = {{1, 3}, {3, 1}, {4, 21}, {0, 0}, {2, 2}};
    for (const auto& [wizard, rule] : suits)
        EXPECT_EQ(MapWizardSuitRule(wizard), rule) << wizard;
}

TEST_F(GameRulesTest, RuleStringFieldsThatAreNoNumberLeaveTheirParameters) {
    struct Case {
        const char* rule;
        int cards, passes, empty, tableauDir, tableauSuit, foundDir, foundSuit;
    };
    // Base values: cards 5, passes 6, empty 50, directions 60/80, suits 70/90.
    // The fields, written apart with "|": cards 1-3, passes 4-6, empty pile 7, tableau
    // direction 8-9 and suit 10-12, foundation direction 13-14 and suit 15-17.
    const Case cases[] = {
        {"003|-01|1|01|001|00|000", 3, -1, 91, 0, 3, 1, 0},
        {"xx3|-01|2|00|002", 5, 6, -1, 1, 2, 80, 90},  // no cards: no passes either
        {"003|abc|3|x1|004", 3, 6, 0, 60, 21, 80, 90}, // the passes fail alone
        {"001|002|9", 1, 2, 50, 60, 70, 80, 90},       // "9" is no empty-pile code
        {"003|-01|1|01", 3, -1, 91, 0, 70, 80, 90},    // cut short
        {"", 5, 6, 50, 60, 70, 80, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Rules rules{};
        rules[RuleFoundationCount] = 1;
        rules[RuleTableauCount] = 1;
        rules[RuleCardsPerStockClick] = 5;
        rules[RuleDealsAllowed] = 6;
        rules[RuleTableauEmptyRule] = 50;
        rules[RuleTableauDirection] = 60;
        rules[RuleTableauSuitRule] = 70;
        rules[RuleFoundationDirection] = 80;
        rules[RuleFoundationSuitRule] = 90;
        std::string rule = c.rule;
        std::erase(rule, '|');
        ApplyCustomRuleString(rule, rules);
        EXPECT_EQ(rules[RuleCardsPerStockClick], c.cards);
        EXPECT_EQ(rules[RuleDealsAllowed], c.passes);
        EXPECT_EQ(rules[RuleTableauEmptyRule], c.empty);
        EXPECT_EQ(rules[RuleTableauDirection], c.tableauDir);
        EXPECT_EQ(rules[RuleTableauSuitRule], c.tableauSuit);
        EXPECT_EQ(rules[RuleFoundationDirection], c.foundDir);
        EXPECT_EQ(rules[RuleFoundationSuitRule], c.foundSuit);
    }
}

TEST_F(GameRulesTest, PileCountsFromADamagedFileStayInsideTheRanges) {
    Rules rules{};
    rules[RuleTableauCount] = 900;
    rules[RuleFoundationCount] = -3;
    rules[RuleTableauWrapRule] = 12;
    rules[RuleFoundationDirection] = 13;
    ApplyCustomRuleString("0010011000000000", rules);
    EXPECT_EQ(rules[RuleTableauDirection + 39], 1); // the last tableau direction
    EXPECT_EQ(rules[RuleTableauWrapRule], 12);      // the wrap rule after it is not reached
    EXPECT_EQ(rules[RuleFoundationDirection], 13);  // no foundation
}

TEST_F(GameRulesTest, RefusesGamesThatCannotBeLoaded) {
    struct Case {
        int number;
        const char* message;
    };
    const Case cases[] = {
        {8005, "Cannot find the customized game 8005 in GAM_CUST.DAT."}, // no record
        {8001, "The customized game \"Broken Base\" of GAM_CUST.DAT cannot be played: the "
               "number of its base game \"abcd\" cannot be read."}, // base unreadable
        {2, "Cannot find game 2 in GAMES.DAT."},                    // not loaded
        {77, "Cannot find game 77 in GAMES.DAT."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        messages.Texts.clear();
        SelectGame(c.number);
        EXPECT_FALSE(LoadGameRules());
        ASSERT_EQ(messages.Texts.size(), 1u);
        EXPECT_EQ(messages.Texts[0], c.message);
        for (std::int16_t value : GameRules)
            ASSERT_EQ(value, kUntouched);
    }
}

TEST_F(GameRulesTest, RefusesAGameWhoseValueIsDamaged) {
    WriteGamesFile(ProgramFolderPath, [](int p, int c, std::string value) {
        return (p == 40 && c == 5) ? std::string("12x       ") : value;
    });
    SelectGame(4); // column 4 is whole
    EXPECT_TRUE(LoadGameRules());
    GameRules.fill(kUntouched);
    SelectGame(5);
    EXPECT_FALSE(LoadGameRules());
    ASSERT_EQ(messages.Texts.size(), 1u);
    EXPECT_EQ(messages.Texts[0], "Error in file GAMES.DAT: rule line \"0040\" of game 5.");
    EXPECT_EQ(GameRules[RuleFoundationStartMode], kUntouched);
    // The single-value readers show nothing and read the damaged value as 0.
    EXPECT_EQ(ReadGameRuleRows(5, {39, 40}), (std::vector<int>{5039, 0}));
}

TEST_F(GameRulesTest, BackupPutsTheDealRewrittenRulesBack) {
    SelectGame(0);
    ASSERT_TRUE(LoadGameRules());
    GameRules[RuleTableauEmptyRule] = 1;
    GameRules[RuleTableauEmptyRule + 39] = 2;
    GameRules[RuleFoundationBase] = 3;
    GameRules[RuleFoundationBase + 15] = 4;
    GameRules[RuleFoundationDirection] = 5; // not part of the backup
    BackupPileRules(true);
    EXPECT_EQ(GameRules[RuleTableauEmptyRule], 135);
    EXPECT_EQ(GameRules[RuleTableauEmptyRule + 39], 174);
    EXPECT_EQ(GameRules[RuleFoundationBase], 55);
    EXPECT_EQ(GameRules[RuleFoundationBase + 15], 70);
    EXPECT_EQ(GameRules[RuleFoundationDirection], 5);
}

TEST_F(GameRulesTest, ReadGameRuleRowsOfAnyGame) {
    EXPECT_EQ(ReadGameRuleRows(3, {-1, 16, 378, 0, 503, 502, -5}),
              (std::vector<int>{-99, 2016, 2378, 0, 0, 2502, -99}));
    EXPECT_EQ(ReadGameRuleRows(1, {16, 374, 375}), (std::vector<int>{3, 4, 7}));
    EXPECT_EQ(ReadGameRuleRows(4, {1}), (std::vector<int>{4001})); // index first
    EXPECT_EQ(ReadGameRuleRows(77, {1, -1}), (std::vector<int>{0, -99}));
    EXPECT_TRUE(messages.Texts.empty());
}

TEST_F(GameRulesTest, RulePairsAreAlignedWithTheCatalogue) {
    LineList pairs{"stale"};
    ListGameRulePairs(RuleDealsAllowed, RuleCardCount, pairs);
    ASSERT_EQ(pairs.size(), MainGame.GameList.size());
    for (size_t c = 0; c < pairs.size(); ++c) {
        SCOPED_TRACE(c);
        const int column = static_cast<int>(c);
        EXPECT_EQ(pairs[c], IntToStrZero(RuleValue(RuleDealsAllowed, column), 10) +
                                IntToStrZero(RuleValue(RuleCardCount, column), 10));
    }
    EXPECT_EQ(pairs[1], "00000000030000001378");
    ListGameRulePairs(-1, RuleTableauEmptyRule, pairs);
    EXPECT_EQ(pairs[1], "-000000099-000000001");
}

TEST_F(GameRulesTest, TutorCommandsFollowTheGame) {
    struct Case {
        bool enabled;
        int tutor;
        bool tutorEnabled;
    };
    const Case cases[] = {{true, 1, true}, {true, 0, false}, {true, 2, false}, {false, 1, false}};
    for (const Case& c : cases) {
        GameRules[RuleTutorAllowed] = static_cast<std::int16_t>(c.tutor);
        EnableGameMenus(c.enabled);
        ASSERT_FALSE(shell.Commands.empty());
        EXPECT_EQ(shell.Commands.back(), std::make_pair(c.enabled, c.tutorEnabled));
    }
}

TEST_F(GameRulesTest, BuiltInRulesOpenTheHelpTopic) {
    ShowGameRules(3, "");
    EXPECT_EQ(shell.HelpWindow, "rules");
    EXPECT_EQ(shell.HelpContext, 3003);
    EXPECT_TRUE(shell.HelpFile.ends_with("kelvaron.hlp"));
    SelectGame(5);
    ShowGameRules(-1, "");
    EXPECT_EQ(shell.HelpContext, 3005);
    EXPECT_TRUE(shell.Summaries.empty());
}

TEST_F(GameRulesTest, CustomRulesShowTheSummaryBesideTheBaseGame) {
    SetCfg(CfgGameName, "Current Name");
    ShowGameRules(8000, "My Klondike");
    ASSERT_EQ(shell.Summaries.size(), 1u);
    const CustomGameHelp& help = shell.Summaries[0];
    EXPECT_EQ(help.Caption, "Help [My Klondike]");
    EXPECT_EQ(help.GameName, "My Klondike");
    EXPECT_EQ(help.BaseGameName, "Klondike");
    EXPECT_EQ(help.BaseGameNumber, 1);
    EXPECT_EQ(help.CardsDealt.CustomValue, "3");
    EXPECT_EQ(help.CardsDealt.BaseValue, "1024");
    EXPECT_EQ(help.Redeals.CustomValue, "Unlimited");
    EXPECT_EQ(help.Redeals.BaseValue, "2"); // three passes are two redeals
    EXPECT_EQ(help.TableauSpaces.CustomValue, "King only");
    EXPECT_EQ(help.TableauSpaces.BaseValue, "Any card");
    EXPECT_EQ(shell.Hourglass, (std::vector<bool>{true, false}));

    // A base game that lets its variants change none of the three shows "-" twice in
    // each row; an empty name is the current game's.
    QTemporaryDir data;
    DataFolderPath = data.path().toStdString() + "/";
    std::string text = std::string(gamesdat::kCustomGamesVersionTag) + "\r\n" + "8000Cell Variant" +
                       std::string(38, ' ') + "0000\r\n" + "003-0110100100000\r\n";
    QFile file(QString::fromStdString(DataFolderPath + gamesdat::kCustomGamesFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.close();
    ShowGameRules(8000, "");
    ASSERT_EQ(shell.Summaries.size(), 2u);
    const CustomGameHelp& second = shell.Summaries[1];
    EXPECT_EQ(second.Caption, "Help [Current Name]");
    EXPECT_EQ(second.BaseGameName, "FreeCell");
    for (const CustomHelpRow* row : {&second.CardsDealt, &second.Redeals, &second.TableauSpaces}) {
        EXPECT_EQ(row->CustomValue, "-");
        EXPECT_EQ(row->BaseValue, "-");
    }
}

TEST_F(GameRulesTest, CustomRulesWithoutARecordAreRefused) {
    ShowGameRules(8005, "Gone");
    EXPECT_TRUE(shell.Summaries.empty());
    ASSERT_EQ(messages.Texts.size(), 1u);
    EXPECT_EQ(messages.Texts[0], "Cannot find the customized game 8005 in GAM_CUST.DAT.");
    EXPECT_EQ(shell.Hourglass, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace kel::testing
