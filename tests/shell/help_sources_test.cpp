// The generator of the help file and the rule file: the checks that stop a bad page or
// rule text, the rules pages made from the game records, and the generated files of the
// build, which must hold every topic the program opens.
#include "core/help_file.h"
#include "core/ini_engine.h"
#include "core/rule_texts_file.h"
#include "core/scramble.h"
#include "shell/help_contexts.h"
#include "tools/gamesdat/gamesdat_source.h"
#include "tools/helpgen/help_sources.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace kel {
namespace {

using helpgen::TopicPage;

const std::string kRepo = std::string(KEL_TEST_SOURCE_DIR) + "/../..";
const std::string kGamesDir = kRepo + "/data/games";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::vector<gamesdat::GameRecord> ShippedGames() {
    gamesdat::ParameterTable table;
    std::string error;
    EXPECT_TRUE(table.Load(kGamesDir + "/parameters.txt", error)) << error;
    std::vector<gamesdat::GameRecord> games;
    EXPECT_TRUE(gamesdat::LoadGameSources(kGamesDir, table, games, error)) << error;
    return games;
}

gamesdat::GameRecord Game(int number, const std::string& name, int family) {
    gamesdat::GameRecord game;
    game.fileName = std::to_string(number) + ".txt";
    game.number = number;
    game.name = name;
    game.family = family;
    game.rules = "- Build [[up]] in suit.";
    game.values[378] = 104;
    game.values[16] = 3;
    game.values[497] = 1; // medium
    game.values[498] = 2; // hard
    game.values[499] = 4; // chance only
    game.values[500] = 3; // low
    game.values[501] = 1;
    game.values[502] = 3;
    return game;
}

std::vector<TopicPage> Pages(const std::string& text) {
    std::vector<TopicPage> pages;
    std::string error;
    EXPECT_TRUE(helpgen::ParseTopicPages("pages.txt", text, pages, error)) << error;
    return pages;
}

TEST(HelpSourcesTest, TopicPagesAreReadWithTheirHeaders) {
    const std::vector<TopicPage> pages = Pages("# a comment\n"
                                               "context: 4014 4099\n"
                                               "title: New game\n"
                                               "contents: Commands\n"
                                               "\n"
                                               "First line\n"
                                               "# not shown\n"
                                               "- an item\n"
                                               "\n"
                                               "context: 5900\n"
                                               "window: refer\n"
                                               "title: Cancel\n"
                                               "\n"
                                               "Closes.\n\n\n");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].Topic.Contexts, (std::vector<int>{4014, 4099}));
    EXPECT_EQ(pages[0].Topic.Window, "proc");
    EXPECT_EQ(pages[0].ContentsGroup, "Commands");
    EXPECT_EQ(pages[0].Topic.Body, (std::vector<std::string>{"First line", "- an item"}));
    EXPECT_EQ(pages[1].Topic.Window, "refer");
    EXPECT_EQ(pages[1].Topic.Body, std::vector<std::string>{"Closes."});
}

TEST(HelpSourcesTest, BadPagesStopWithTheirLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"stray text\ncontext: 1\ntitle: T\n", "pages.txt:1: text before"},
        {"context: 12a\ntitle: T\n", "pages.txt:1: 'context:' takes"},
        {"context: 1\nwindow: popup\ntitle: T\n", "pages.txt:2: the window"},
        {"context: 1\ncolour: red\n", "pages.txt:2: unknown header"},
        {"context: 1\n\nbody\n", "the topic has no 'title:'"},
        {"context: 1\ntitle: T\n\n@similar 3000\n", "pages.txt:4: a body line may not"},
        {"context: 1\ntitle: T\n\nbell \x07\n", "pages.txt:4: only printable"},
    };
    for (const Case& c : cases) {
        std::vector<TopicPage> pages;
        std::string error;
        EXPECT_FALSE(helpgen::ParseTopicPages("pages.txt", c.text, pages, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(HelpSourcesTest, EveryGameHasARulesPageWithItsFamilyAndRatings) {
    std::vector<gamesdat::GameRecord> games = {Game(0, "Klondike", 5), Game(9, "Easthaven", 5),
                                               Game(1, "FreeCell", 4),
                                               Game(176, "Klondike by Threes", 5)};
    // A sample never won shows no figure, only the word.
    games[1].values[501] = 0;
    games[1].values[502] = 2000;
    HelpFile file;
    std::string error;
    ASSERT_TRUE(helpgen::BuildHelpFile(
        games, Pages("context: 4013\ntitle: Rules\n\nSee [[3000]].\n"), file, error))
        << error;
    const HelpTopic* klondike = file.Find(3000);
    ASSERT_NE(klondike, nullptr);
    EXPECT_EQ(klondike->Window, "rules");
    EXPECT_EQ(klondike->Title, "Klondike");
    // The rules text is taken as it stands, never as markup.
    EXPECT_EQ(klondike->Body.front(), "\\- Build [[up]] in suit.");
    const std::vector<std::string> about(klondike->Body.begin() + 2, klondike->Body.end());
    EXPECT_EQ(about,
              (std::vector<std::string>{"= About the game", "- Type: Klondike type", "- Decks: 2",
                                        "- Redeals: 2", "- Game time: Medium",
                                        "- Difficulty level: Hard", "- Skill level: Chance only",
                                        "- Chance of winning: Low (1 in 3  -  33.3%)"}));
    EXPECT_EQ(file.Find(3009)->Body.back(), "- Chance of winning: Low");
    // The other games of its family, by name; a game alone in its family has none.
    EXPECT_EQ(klondike->Similar, (std::vector<int>{3009, 3176}));
    EXPECT_TRUE(file.Find(3001)->Similar.empty());

    // The contents list the games by family and the pages by group.
    const HelpTopic* contents = file.Find(file.ContentsContext);
    ASSERT_NE(contents, nullptr);
    const auto& body = contents->Body;
    const auto at = [&body](const std::string& line) {
        return std::find(body.begin(), body.end(), line) - body.begin();
    };
    EXPECT_LT(at("= Rules: FreeCell type"), at("= Rules: Klondike type"));
    EXPECT_LT(at("- [[3009]]"), at("- [[3000]]")) << "Easthaven before Klondike";
}

TEST(HelpSourcesTest, ClashesAndDeadLinksStopTheBuild) {
    const std::vector<gamesdat::GameRecord> games = {Game(0, "Klondike", 5)};
    struct Case {
        const char* pages;
        const char* message;
    } cases[] = {
        {"context: 3000\ntitle: Mine\n",
         "context 3000 of 0.txt (the rules of Klondike) is already"},
        {"context: 4013\ntitle: A\n\ncontext: 4013\ntitle: B\n", "context 4013 of pages.txt (B)"},
        {"context: 4013\ntitle: A\n\nSee [[4999]].\n", "links to context 4999"},
        {"context: 1\ntitle: Mine\n", "context 1 of pages.txt (Mine) is already taken by the "
                                      "contents"},
    };
    for (const Case& c : cases) {
        HelpFile file;
        std::string error;
        EXPECT_FALSE(helpgen::BuildHelpFile(games, Pages(c.pages), file, error)) << c.pages;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(HelpSourcesTest, RuleTextsAreCheckedAndEnciphered) {
    std::vector<helpgen::RuleTextEntry> entries;
    std::string error;
    ASSERT_TRUE(helpgen::ParseRuleTexts("kelr.ini",
                                        "[Main]\n# comment\n0012T003 = Build [s] down\n"
                                        "0012TD03=Column, 7\n",
                                        entries, error))
        << error;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], (helpgen::RuleTextEntry{"0012T003", "Build [s] down"}));

    std::string text;
    ASSERT_TRUE(helpgen::BuildRuleTextsFile(entries, text, error)) << error;
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/kelr.dat";
    std::ofstream(path, std::ios::binary) << text;
    // Read back the way the status bar reads it.
    std::string coded;
    ASSERT_TRUE(
        ReadIniValue(path, RuleTextsSection, "", AddKeyEncode("0012TD03", RuleTextsKey()), coded));
    EXPECT_EQ(SubKeyDecode(coded, RuleTextsKey()), "Column, 7");
    EXPECT_EQ(text.find("0012"), std::string::npos) << "no plain key in the file";

    struct Case {
        const char* text;
        const char* message;
    } bad[] = {
        {"0012X003=text\n", "kelr.ini:1: '0012X003' is no key"},
        {"12T003=text\n", "is no key"},
        {"0012T003=\n", "is empty"},
        {"0012TD03=no comma\n", "a display override"},
        {"0012TD03=Name,123\n", "a display override"},
        {"0012T003=a\n0012T003=b\n", "kelr.ini:2: 0012T003 comes twice"},
        {"just text\n", "a line needs"},
    };
    for (const Case& c : bad) {
        EXPECT_FALSE(helpgen::ParseRuleTexts("kelr.ini", c.text, entries, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    ASSERT_TRUE(helpgen::ParseRuleTexts("kelr.ini", "0999T000=x\n", entries, error));
    EXPECT_FALSE(helpgen::CheckRuleTextGames(entries, {Game(0, "Klondike", 5)}, error));
    EXPECT_NE(error.find("0999T000"), std::string::npos);
}

TEST(HelpSourcesTest, ATextWhoseCipherWouldBreakItsLineIsRefused) {
    // The eighth key byte (0x99) turns "t" into CR, the ninth (0x48) turns 0xC2 into LF.
    const std::string broken = std::string("1234567t") + char(0xC2) + "rest";
    std::string text;
    std::string error;
    EXPECT_FALSE(helpgen::BuildRuleTextsFile({{"0001T000", broken}}, text, error));
    EXPECT_NE(error.find("0001T000"), std::string::npos);
    // A lone LF ends the line for the reader as well: the eleventh key byte (0x97) turns
    // "s" into LF, so "A gap takes" would be read back as "A gap take".
    const std::string loneLineFeed = "A gap takes a card";
    EXPECT_EQ(AddKeyEncode(loneLineFeed, RuleTextsKey())[10], '\n');
    EXPECT_FALSE(helpgen::BuildRuleTextsFile({{"0512T000", loneLineFeed}}, text, error));
    EXPECT_NE(error.find("0512T000"), std::string::npos);
    // A blank at the end of the enciphered value would be trimmed by the reader: the
    // seventh key byte (0x22) turns 0xFE into a blank.
    const std::string trailing = std::string("123456") + char(0xFE);
    EXPECT_EQ(AddKeyEncode(trailing, RuleTextsKey()).back(), ' ');
    EXPECT_FALSE(helpgen::BuildRuleTextsFile({{"0001T000", trailing}}, text, error));
}

TEST(HelpSourcesTest, TheShippedSourcesBuild) {
    const std::vector<gamesdat::GameRecord> games = ShippedGames();
    std::vector<TopicPage> pages;
    std::string error;
    ASSERT_TRUE(helpgen::LoadTopicPages(kRepo + "/data/help", pages, error)) << error;
    HelpFile file;
    ASSERT_TRUE(helpgen::BuildHelpFile(games, pages, file, error)) << error;
    std::vector<helpgen::RuleTextEntry> entries;
    ASSERT_TRUE(helpgen::ParseRuleTexts("kelr.ini", ReadFile(kRepo + "/data/help/kelr.ini"),
                                        entries, error))
        << error;
    EXPECT_TRUE(helpgen::CheckRuleTextGames(entries, games, error)) << error;
    std::string text;
    EXPECT_TRUE(helpgen::BuildRuleTextsFile(entries, text, error)) << error;
}

// Every context number the program's code opens, found in its sources: the named
// constants of the dialogs (...HelpContext = n, ...HelpTopic = n), the "HelpContext"
// properties set with a number, and the menu items' table.
std::set<int> ContextsInTheCode() {
    std::set<int> contexts;
    const std::regex named(R"((HelpContext|HelpTopic)\w*\s*=\s*(\d+))");
    const std::regex property(R"((\"HelpContext\"|HelpContextProperty)\s*,\s*(\d+))");
    for (const char* folder : {"core", "rules", "render", "shell", "stats", "customize", "app"}) {
        std::error_code ec;
        for (const auto& item :
             std::filesystem::recursive_directory_iterator(kRepo + "/" + folder, ec)) {
            const std::string ext = item.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string text = ReadFile(item.path().string());
            for (const std::regex* pattern : {&named, &property})
                for (std::sregex_iterator it(text.begin(), text.end(), *pattern), end; it != end;
                     ++it)
                    contexts.insert(std::stoi((*it)[2]));
        }
    }
    for (const auto& [name, context] : CommandHelpContexts())
        contexts.insert(context);
    return contexts;
}

TEST(HelpSourcesTest, TheBuiltHelpFileHasEveryTopicTheProgramOpens) {
    HelpFile file;
    ASSERT_TRUE(LoadHelpFile(std::string(KEL_PROGRAM_DIR) + "/kelvaron.hlp", file));
    const std::set<int> contexts = ContextsInTheCode();
    EXPECT_GT(contexts.size(), 40u) << "the scan found the program's contexts";
    for (int context : contexts)
        EXPECT_NE(file.Find(context), nullptr) << "no topic for context " << context;
    EXPECT_NE(file.Find(file.ContentsContext), nullptr);
    // A rules page for every game of the catalogue, whoever added it.
    for (const gamesdat::GameRecord& game : ShippedGames()) {
        const HelpTopic* rules = file.Find(game.number + RulesHelpContextBase);
        ASSERT_NE(rules, nullptr) << game.name;
        EXPECT_EQ(rules->Title, game.name);
        EXPECT_EQ(rules->Window, "rules");
    }
}

} // namespace
} // namespace kel
