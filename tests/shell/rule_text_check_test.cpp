// The status-bar texts of data/help/kelr.ini against the records they describe: a text
// that states a rule its record no longer has stops the build, naming both.
#include "core/rule_params.h"
#include "tools/gamesdat/gamesdat_source.h"
#include "tools/helpgen/help_sources.h"
#include "tools/helpgen/rule_text_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace kel {
namespace {

const std::string kRepo = std::string(KEL_TEST_SOURCE_DIR) + "/../..";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

class RuleTextCheckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        gamesdat::ParameterTable table;
        std::string error;
        ASSERT_TRUE(table.Load(kRepo + "/data/games/parameters.txt", error)) << error;
        games_ = new std::vector<gamesdat::GameRecord>;
        ASSERT_TRUE(gamesdat::LoadGameSources(kRepo + "/data/games", table, *games_, error))
            << error;
    }
    static void TearDownTestSuite() {
        delete games_;
        games_ = nullptr;
    }
    static gamesdat::GameRecord& Game(int number) {
        for (gamesdat::GameRecord& game : *games_)
            if (game.number == number) return game;
        ADD_FAILURE() << "no game " << number;
        return games_->front();
    }
    static bool Check(const std::string& key, const std::string& text, std::string& error) {
        return helpgen::CheckRuleTextsAgainstRecords({{key, text}}, *games_, error);
    }
    static std::vector<gamesdat::GameRecord>* games_;
};

std::vector<gamesdat::GameRecord>* RuleTextCheckTest::games_ = nullptr;

TEST_F(RuleTextCheckTest, TheShippedTextsAgreeWithTheirRecords) {
    std::vector<helpgen::RuleTextEntry> entries;
    std::string error;
    ASSERT_TRUE(helpgen::ParseRuleTexts("kelr.ini", ReadFile(kRepo + "/data/help/kelr.ini"),
                                        entries, error))
        << error;
    EXPECT_TRUE(helpgen::CheckRuleTextsAgainstRecords(entries, *games_, error)) << error;
}

// Klondike (0): seven piles down in alternate colours, a King in a space; Canfield's
// kin Eight Homes (568) builds its upper piles up; Imperial Guard's reserve (240) takes
// any card; Eight Porters (809) redeals by drawing, never turning its waste over.
TEST_F(RuleTextCheckTest, ATextStatingAnotherRuleNamesTextAndRecord) {
    struct Case {
        std::string key;
        std::string text;
        std::string parameter; // empty: the text agrees
    };
    const std::vector<Case> cases = {
        {"0000T000", "Down in alternate colours; only a King fills a space", ""},
        {"0000T000", "Down in suit; only a King fills a space", "TableauSuitRule"},
        {"0000T000", "Build up in alternate colours", "TableauDirection[0]"},
        {"0000T000", "Down in alternate colours; any card fills a space", "TableauEmptyRule"},
        {"0000T003", "Down regardless of suit", "TableauSuitRule"},
        {"0000F000", "Build down in suit from the King", "FoundationDirection[0]"},
        {"0568T000", "Down in suit, one card at a time", "TableauDirection[0]"},
        {"0568T009", "A home: down in suit; only a King fills it", ""},
        {"0240R000", "The Guard: an empty one takes any one top card", "ReserveRule"},
        {"0809W000", "The waste is not turned over", ""},
        {"0000W000", "The waste is not turned over", "DealsAllowed"},
        // No plain claim: nothing to hold against the record.
        {"0000T000", "Plays as the book says", ""},
    };
    for (const Case& c : cases) {
        std::string error;
        const bool agrees = Check(c.key, c.text, error);
        if (c.parameter.empty()) {
            EXPECT_TRUE(agrees) << c.key << " " << c.text << ": " << error;
            continue;
        }
        EXPECT_FALSE(agrees) << c.key << " " << c.text;
        EXPECT_NE(error.find(c.key), std::string::npos) << error;
        EXPECT_NE(error.find(Game(std::stoi(c.key.substr(0, 4))).fileName), std::string::npos)
            << error;
        EXPECT_NE(error.find(c.parameter), std::string::npos) << error;
    }
}

// A record changed after its text: the text that was right before fails now.
TEST_F(RuleTextCheckTest, ARecordChangedWithoutItsTextFails) {
    std::string error;
    const std::string text = "Down in any suit; runs move as a unit; any card or run fills a space";
    ASSERT_TRUE(Check("0650T000", text, error)) << error;
    gamesdat::GameRecord& fiveReels = Game(650);
    const auto saved = fiveReels.values;
    for (int p = RuleTableauSuitRule; p < RuleTableauSuitRule + 5; ++p)
        fiveReels.values[static_cast<std::size_t>(p)] = 3; // alternate colours
    EXPECT_FALSE(Check("0650T000", text, error));
    fiveReels.values = saved;
    EXPECT_NE(error.find("650-five-reels.txt"), std::string::npos) << error;
}

TEST_F(RuleTextCheckTest, ABlankTextIsRefused) {
    std::string error;
    EXPECT_FALSE(Check("0000S000", "  ", error));
    EXPECT_NE(error.find("0000S000"), std::string::npos) << error;
}

} // namespace
} // namespace kel
