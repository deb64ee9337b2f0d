#include "core/custom_games.h"

#include "catalogue_test_support.h"
#include "core/cfg_record.h"
#include "core/file_writes.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/rule_params.h"
#include "core/util1.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <map>

namespace kel::testing {
namespace {

// One record of GAM_CUST.DAT as the wizard writes it, CR LF after every line.
std::string Record(const std::string& number, const std::string& name, const std::string& base,
                   const std::string& rule) {
    std::string text = number + PadRight(name, 50) + base + "\r\n" + rule + "\r\n";
    for (int i = 2; i < gamesdat::kCustomRecordLines; ++i)
        text += "\r\n";
    return text;
}

const std::string kHeader = std::string(gamesdat::kCustomGamesVersionTag) + "\r\n";

class CustomGamesTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        CreateCfg();
        UseEmptyDataFolder();
    }
    std::string FilePath() const { return DataFolderPath + gamesdat::kCustomGamesFileName; }
    void WriteFile(const std::string& bytes) { WriteBytes(FilePath(), bytes); }
    std::vector<int> Numbers() {
        std::vector<CustomGameRecord> records;
        ReadCustomGameRecords(records);
        std::vector<int> numbers;
        for (const CustomGameRecord& record : records)
            numbers.push_back(record.Number);
        return numbers;
    }
};

TEST_F(CustomGamesTest, NextNumberIsTheLowestFreeOneFrom8000) {
    EXPECT_EQ(NextCustomGameNumber(), 8000); // no file
    WriteFile(kHeader + Record("8000", "One", "0001", "001") +
              Record("8002", "Two", "0001", "001"));
    EXPECT_EQ(NextCustomGameNumber(), 8001);
    // A damaged record holds its number too.
    WriteFile(kHeader + Record("8000", "One", "0999", "001") + Record("8001", "Two", "0001", ""));
    EXPECT_EQ(NextCustomGameNumber(), 8002);

    std::string full = kHeader;
    for (int n = 8000; n <= 9999; ++n)
        full += Record(std::to_string(n), "Game " + std::to_string(n), "0001", "001");
    WriteFile(full);
    EXPECT_EQ(NextCustomGameNumber(), NoFreeCustomGameNumber);
}

TEST_F(CustomGamesTest, RuleStringFieldsInTheirWidths) {
    struct Case {
        CustomRuleCodes codes;
        const char* expected;
    };
    const Case cases[] = {
        // Draw three, unlimited redeals, King spaces, tableau down in alternate colours,
        // foundations up in suit.
        {{3, -1, 1, 1, 1, 0, 0}, "003-0110100100000"},
        {{1, 0, 2, 2, 2, 2, 2}, "00100020200202002"},
        {{1, 4, 3, 0, 4, 1, 3}, "00100430000401003"},
        // Groups the game does not allow keep the base game's rules.
        {CustomRuleCodes{}, "0010010-1-01-1-01"},
        // A number too wide for its field is written as asterisks.
        {{1000, 1, 0, -1, -1, -1, -1}, "***0010-1-01-1-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const std::string rule = BuildCustomRuleString(c.codes);
        EXPECT_EQ(rule.size(), 17u);
        EXPECT_EQ(rule, c.expected);
    }
}

TEST_F(CustomGamesTest, WizardStringGivesTheRulesItShows) {
    // What the loader makes of the wizard's string: every choice mapped to the rule
    // codes, on the first [375] tableau piles and [374] foundations only.
    std::array<std::int16_t, 504> rules{};
    rules.fill(55);
    rules[RuleFoundationCount] = 4;
    rules[RuleTableauCount] = 7;
    ApplyCustomRuleString(BuildCustomRuleString({3, -1, 1, 1, 1, 0, 4}), rules);
    EXPECT_EQ(rules[RuleCardsPerStockClick], 3);
    EXPECT_EQ(rules[RuleDealsAllowed], -1);
    EXPECT_EQ(rules[RuleTableauEmptyRule], 91);
    EXPECT_EQ(rules[RuleTableauEmptyRule + 6], 91);
    EXPECT_EQ(rules[RuleTableauEmptyRule + 7], 55);
    EXPECT_EQ(rules[RuleTableauDirection], 0);    // down
    EXPECT_EQ(rules[RuleTableauSuitRule], 3);     // alternate colours
    EXPECT_EQ(rules[RuleFoundationDirection], 1); // up
    EXPECT_EQ(rules[RuleFoundationSuitRule], 21); // any suit but its own
    EXPECT_EQ(rules[RuleFoundationSuitRule + 4], 55);

    // Groups left alone keep the base game's rules, and a redeal count of 1 is one deal.
    rules.fill(55);
    rules[RuleFoundationCount] = 4;
    rules[RuleTableauCount] = 7;
    ApplyCustomRuleString(BuildCustomRuleString(CustomRuleCodes{}), rules);
    EXPECT_EQ(rules[RuleCardsPerStockClick], 1);
    EXPECT_EQ(rules[RuleDealsAllowed], 1);
    for (int p : {RuleTableauEmptyRule, RuleTableauDirection, RuleTableauSuitRule,
                  RuleFoundationDirection, RuleFoundationSuitRule})
        EXPECT_EQ(rules[static_cast<std::size_t>(p)], 55) << p;
}

TEST_F(CustomGamesTest, NameRule) {
    DataFolderPath = FixtureFolder(); // "My Klondike" is a custom game there
    struct Case {
        QString typed;
        const char* refusal;
    };
    const Case cases[] = {
        {QStringLiteral("Abc"), ""},
        {QStringLiteral("Ab"), ShortGameNameText},
        {QStringLiteral("  Ab  "), ShortGameNameText},
        {QStringLiteral("klondike"), GameNameExistsText},      // built in, any case
        {QStringLiteral("MY KLONDIKE  "), GameNameExistsText}, // custom, blanks dropped
        {QStringLiteral("Klondike, draw 3"), ""},
        {QStringLiteral("Caf\u00e9 Royal"), ""},               // Latin-1 is fine
        {QStringLiteral("\u03a9mega"), GameNameLatin1Text},    // beyond Latin-1
        {QStringLiteral("a/../../b"), GameNameCharactersText}, // would leave the folder
        {QStringLiteral("What?"), GameNameCharactersText},
        {QStringLiteral("Tab\there"), GameNameCharactersText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(CustomGameNameRefusal(c.typed), c.refusal);
    }
    EXPECT_EQ(CustomGameNameFromTyped(QStringLiteral("  Caf\u00e9 Royal ")), "Caf\xe9 Royal");
}

TEST_F(CustomGamesTest, AppendCreatesTheFileAndWritesTheRecordAsStored) {
    ASSERT_TRUE(AppendCustomGameRecord(8000, "Klondike, draw 3, unlimited redeals", 1,
                                       "003-0100000000000"));
    EXPECT_EQ(ReadBytes(FilePath()), kHeader + Record("8000", "Klondike, draw 3, unlimited redeals",
                                                      "0001", "003-0100000000000"));
    int base = -1;
    std::string rule;
    ASSERT_TRUE(MainGame.FindCustomGame(8000, base, rule));
    EXPECT_EQ(base, 1);
    EXPECT_EQ(rule, "003-0100000000000");

    // A name longer than the field is cut at 50.
    ASSERT_TRUE(AppendCustomGameRecord(8001, std::string(60, 'x'), 3, "001"));
    std::string name;
    MainGame.CustomGameNameFromNumber(8001, name);
    EXPECT_EQ(name, std::string(50, 'x'));
}

TEST_F(CustomGamesTest, AppendAfterACutShortRecordStartsOnARecordLine) {
    // The file ends three lines into its second record.
    WriteFile(kHeader + Record("8000", "One", "0001", "001") + "8001Two" + std::string(47, ' ') +
              "0001\r\n0010010-1-01-1-01\r\n\r\n");
    ASSERT_TRUE(AppendCustomGameRecord(8002, "Three", 1, "003"));
    EXPECT_EQ(Numbers(), (std::vector<int>{8000, 8001, 8002}));
    int base = -1;
    std::string rule;
    ASSERT_TRUE(MainGame.FindCustomGame(8001, base, rule));
    EXPECT_EQ(rule, "0010010-1-01-1-01");
    ASSERT_TRUE(MainGame.FindCustomGame(8002, base, rule));
    EXPECT_EQ(rule, "003");
}

TEST_F(CustomGamesTest, AFailedWriteKeepsTheFileAndTellsThePlayer) {
    const std::string before = kHeader + Record("8000", "One", "0001", "001");
    WriteFile(before);
    FileFaults faults;
    faults.DiskSpaceLeft = 0;
    SetFileFaults(faults);
    EXPECT_FALSE(AppendCustomGameRecord(8001, "Two", 1, "001"));
    EXPECT_FALSE(RemoveCustomGameRecord(8000));
    SetFileFaults(FileFaults{});
    EXPECT_EQ(ReadBytes(FilePath()), before);
    EXPECT_EQ(messages.Texts.size(), 2u);
}

TEST_F(CustomGamesTest, RemoveTakesOutTheRecordAndKeepsTheOthersInPlace) {
    EXPECT_TRUE(RemoveCustomGameRecord(8000)); // no file: nothing to do
    WriteFile(kHeader + Record("8000", "One", "0001", "001") +
              Record("8001", "Two", "0001", "002") + Record("8002", "Three", "0001", "003"));
    ASSERT_TRUE(RemoveCustomGameRecord(8001));
    EXPECT_EQ(ReadBytes(FilePath()), kHeader + Record("8000", "One", "0001", "001") +
                                         Record("8002", "Three", "0001", "003"));
    const std::string kept = ReadBytes(FilePath());
    EXPECT_TRUE(RemoveCustomGameRecord(8005)); // no such record
    EXPECT_EQ(ReadBytes(FilePath()), kept);

    // The last record cut short goes whole, as far as it reaches.
    WriteFile(kHeader + Record("8000", "One", "0001", "001") + "8001Two\r\n");
    ASSERT_TRUE(RemoveCustomGameRecord(8001));
    EXPECT_EQ(ReadBytes(FilePath()), kHeader + Record("8000", "One", "0001", "001"));
}

TEST_F(CustomGamesTest, ADamagedFileLoadsTheRestAndRefusesTheBadRecords) {
    WriteFile(kHeader + Record("8000", "Good One", "0001", "003-0111001000000") +
              Record("8001", "No Base", "0999", "001") +
              Record("8000", "Same Number", "0001", "001") +
              Record("8003", "Good Two", "0000", "001") + "8004Cut Short" + std::string(41, ' ') +
              "0001\r\n");
    LineList names, numbers, bases, rules;
    ASSERT_TRUE(MainGame.LoadCustomGames(names, numbers, bases, rules));
    EXPECT_EQ(numbers, (LineList{"8000", "8003"}));
    const std::string head = "The customized game \"";
    const std::string tail = "\" of GAM_CUST.DAT cannot be played: ";
    EXPECT_EQ(
        messages.Texts,
        (LineList{head + "No Base" + tail + "its base game 0999 does not exist.",
                  head + "Same Number" + tail +
                      "its number 8000 belongs to another game of the file.",
                  head + "Cut Short" + tail + "its record is cut short (the rules are missing)."}));

    // Opening a refused game names what is wrong with it.
    messages.Texts.clear();
    for (int number : {8001, 8004}) {
        int base = -1;
        std::string rule;
        EXPECT_FALSE(MainGame.FindCustomGame(number, base, rule));
        SetCfg(CfgGameNumber, std::to_string(number));
        EXPECT_FALSE(LoadGameRules());
    }
    ASSERT_EQ(messages.Texts.size(), 2u);
    EXPECT_EQ(messages.Texts[0], head + "No Base" + tail + "its base game 0999 does not exist.");
    SetCfg(CfgGameNumber, "8003");
    EXPECT_TRUE(LoadGameRules());
}

// ---- the rule groups a variant may change ----

// GAMES.DAT with one game per case: every parameter 0 but those of a game that offers
// every group, changed by the case.
class RuleFlagsTest : public CustomGamesTest {
protected:
    using Values = std::map<int, int>;
    static Values Offering() {
        Values v = {{RuleStockPileIndex, 1},
                    {RuleStockImageMode, 1},
                    {RuleStockAreaCount, 2},
                    {RuleFoundationCount, 4}};
        for (int p = RuleTableauDirection; p < RuleTableauDirection + 5; ++p)
            v[p] = 0;
        for (int p = RuleTableauSuitRule; p < RuleTableauSuitRule + 5; ++p)
            v[p] = 3;
        for (int p = RuleFoundationDirection; p < RuleFoundationDirection + 5; ++p)
            v[p] = 1;
        for (int p = gamesdat::kFirstWizardSwitchLine; p <= gamesdat::kLastWizardSwitchLine; ++p)
            v[p] = 2;
        return v;
    }
    void WriteGames(const std::vector<Values>& games) {
        std::vector<std::string> catalogue;
        for (std::size_t i = 0; i < games.size(); ++i) {
            std::string number = std::to_string(i);
            catalogue.push_back("  4 " + std::string(3 - number.size(), '0') + number + "   Game " +
                                number);
        }
        WriteGamesFileText(
            ProgramFolderPath,
            GamesFileSections(catalogue, static_cast<int>(games.size()), [&](int p, int c) {
                const Values& v = games[std::size_t(c)];
                const auto it = v.find(p);
                return PadRight(std::to_string(it == v.end() ? 0 : it->second),
                                gamesdat::kValueWidth);
            }) + EmptyGameListSections());
        ASSERT_TRUE(MainGame.LoadGameList());
    }
};

std::string FlagText(const GameRuleFlags& f) {
    std::string text;
    for (bool on : {f.Stock, f.Redeal, f.TableauSpaces, f.TableauDirection, f.TableauSuit,
                    f.FoundationDirection, f.FoundationSuit})
        text += on ? '1' : '0';
    return text;
}

TEST_F(RuleFlagsTest, SwitchesTestsAndFurtherConditions) {
    struct Case {
        const char* what;
        Values changes;
        const char* flags; // stock, redeal, spaces, tableau dir/suit, foundation dir/suit
    };
    const std::vector<Case> cases = {
        {"every group", {}, "1111111"},
        {"stock deals to the tableau", {{RuleTableauStockDeal, 1}}, "0011111"},
        {"no stock area", {{RuleStockAreaCount, 0}}, "0011111"},
        {"switches never",
         {{gamesdat::kFirstWizardSwitchLine, 0},
          {gamesdat::kFirstWizardSwitchLine + 2, 0},
          {gamesdat::kFirstWizardSwitchLine + 6, 0}},
         "0101110"},
        {"switches always beat the tests",
         {{RuleTableauStockDeal, 1},
          {gamesdat::kFirstWizardSwitchLine, 1},
          {gamesdat::kFirstWizardSwitchLine + 1, 1}},
         "1111111"},
        {"a selection game", {{RuleSelectionTotal, 5}}, "1100010"},
        {"its spaces switched on",
         {{RuleSelectionTotal, 5}, {gamesdat::kFirstWizardSwitchLine + 2, 1}},
         "1110010"},
        {"tableau pile 3 builds up", {{RuleTableauDirection + 2, 1}}, "1110111"},
        {"always, but the piles differ",
         {{gamesdat::kFirstWizardSwitchLine + 4, 1}, {RuleTableauSuitRule + 3, 2}},
         "1111011"},
        {"a suit rule the wizard lacks",
         {{RuleTableauSuitRule, 7},
          {RuleTableauSuitRule + 1, 7},
          {RuleTableauSuitRule + 2, 7},
          {RuleTableauSuitRule + 3, 7},
          {RuleTableauSuitRule + 4, 7}},
         "1111011"},
        {"tableau rule 4",
         {{RuleTableauSuitRule, 4},
          {RuleTableauSuitRule + 1, 4},
          {RuleTableauSuitRule + 2, 4},
          {RuleTableauSuitRule + 3, 4},
          {RuleTableauSuitRule + 4, 4}},
         "1100011"},
        {"foundation rule 4",
         {{RuleFoundationSuitRule, 4},
          {RuleFoundationSuitRule + 1, 4},
          {RuleFoundationSuitRule + 2, 4},
          {RuleFoundationSuitRule + 3, 4},
          {RuleFoundationSuitRule + 4, 4}},
         "1111100"},
        {"any suit but its own",
         {{RuleFoundationSuitRule, 21},
          {RuleFoundationSuitRule + 1, 21},
          {RuleFoundationSuitRule + 2, 21},
          {RuleFoundationSuitRule + 3, 21},
          {RuleFoundationSuitRule + 4, 21}},
         "1111111"},
        {"four foundations, a fifth that differs", {{RuleFoundationDirection + 4, 0}}, "1111111"},
        {"eight foundations, the fifth differs",
         {{RuleFoundationCount, 8}, {RuleFoundationDirection + 4, 0}},
         "1111101"},
        {"eight foundations, the fifth suit differs",
         {{RuleFoundationCount, 8}, {RuleFoundationSuitRule + 4, 2}},
         "1111110"},
        {"no foundations, switched on",
         {{RuleFoundationCount, 0},
          {gamesdat::kFirstWizardSwitchLine + 5, 1},
          {gamesdat::kFirstWizardSwitchLine + 6, 1}},
         "1111100"},
    };
    std::vector<Values> games;
    for (const Case& c : cases) {
        Values v = Offering();
        for (const auto& [p, value] : c.changes)
            v[p] = value;
        games.push_back(v);
    }
    WriteGames(games);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(FlagText(GetGameRuleFlags(static_cast<int>(i))), cases[i].flags);
    }
}

TEST_F(RuleFlagsTest, ACustomGameAnswersForItsBaseGame) {
    Values stockOff = Offering();
    stockOff[490] = 0;
    WriteGames({Offering(), stockOff});
    WriteFile(kHeader + Record("8000", "On One", "0001", "001") +
              Record("8001", "Broken", "0077", "001"));
    EXPECT_EQ(FlagText(GetGameRuleFlags(8000)), "0111111");
    // One that cannot be played allows nothing; so does one without a record.
    EXPECT_EQ(FlagText(GetGameRuleFlags(8001)), "0000000");
    EXPECT_EQ(FlagText(GetGameRuleFlags(8009)), "0000000");
}

} // namespace
} // namespace kel::testing
