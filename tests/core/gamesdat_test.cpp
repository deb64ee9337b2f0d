// The catalogue generator: the checks that stop a bad game record, the exact bytes of
// GAMES.DAT, a round trip through the core's own catalogue reader, and the shipped
// game records themselves.
#include "core/chance_bands.h"
#include "core/game_rules.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/rule_params.h"
#include "core/scramble.h"
#include "core/special_codes.h"
#include "tools/gamesdat/gamesdat_source.h"
#include "tools/gamesdat/gamesdat_sources_check.h"
#include "tools/gamesdat/gamesdat_writer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace kel;
using namespace kel::gamesdat;

namespace {

const std::string kFixtures = std::string(KEL_TEST_SOURCE_DIR) + "/fixtures/gamesdat";
const std::string kGamesDir = std::string(KEL_TEST_SOURCE_DIR) + "/../../data/games";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

const ParameterTable& Table() {
    static ParameterTable table = [] {
        ParameterTable t;
        std::string error;
        EXPECT_TRUE(t.Load(kGamesDir + "/parameters.txt", error)) << error;
        return t;
    }();
    return table;
}

// The shipped records, read once for the run as the parameter table is: the folder does
// not change while the tests run, and reading every record is the longest part of them.
const std::vector<GameRecord>& ShippedGames() {
    static std::string error;
    static bool loaded = false;
    static const std::vector<GameRecord> games = [] {
        std::vector<GameRecord> read;
        loaded = LoadGameSources(kGamesDir, Table(), read, error);
        return read;
    }();
    EXPECT_TRUE(loaded) << error;
    return games;
}

// The lines of a section, as the readers take them: from the line after the header
// up to the next line that begins with "[".
std::vector<std::string> Section(const std::string& file, const std::string& header) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(file);
    bool inside = false;
    while (std::getline(in, line, '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (inside && !line.empty() && line[0] == '[') break;
        if (inside) lines.push_back(line);
        if (line == header) inside = true;
    }
    return lines;
}

int UnscrambleValue(const std::string& line, int column) {
    std::string field = ShiftScramble(line.substr(RuleValueOffset(column), kValueWidth));
    return std::stoi(field);
}

} // namespace

// ---------------------------------------------------------------- parameter table

TEST(GamesDatParameterTable, NamesNumbersAndRanges) {
    const ParameterTable& table = Table();
    ASSERT_NE(table.EntryNamed("tableaudirection"), nullptr);
    EXPECT_EQ(table.EntryNamed("TableauDirection")->first, 175);
    EXPECT_EQ(table.EntryNamed("TableauDirection")->last, 214);
    EXPECT_EQ(table.DisplayName(177), "TableauDirection[2]");
    EXPECT_EQ(table.DisplayName(378), "CardCount");
    EXPECT_EQ(table.DisplayName(20), "AutoplayAllowed");
    EXPECT_EQ(table.DisplayName(9), "[9]");
    EXPECT_EQ(table.DisplayName(12), "[12]");
    EXPECT_TRUE(table.Accepts(378, 104));
    EXPECT_FALSE(table.Accepts(378, 100));
    EXPECT_TRUE(table.Accepts(55, 83));
    EXPECT_FALSE(table.Accepts(55, 14));
    EXPECT_TRUE(table.Accepts(12, -32768)); // not listed: any 16-bit value
    EXPECT_FALSE(table.Accepts(12, 40000));
    EXPECT_EQ(table.RangeText(2), "0,1,10,11,12");
    EXPECT_EQ(table.RangeText(55), "-1..13,81..99");
    EXPECT_EQ(table.DefaultOf(RuleFoundationMax), 13);
    EXPECT_EQ(table.DefaultOf(RuleTableauMax), -1);
    EXPECT_EQ(table.DefaultOf(RuleFoundationBase + 5), 1);
    EXPECT_EQ(table.DefaultOf(12), 0); // not listed
}

TEST(GamesDatParameterTable, RefusesMalformedTables) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"1 Foo\n", "line 1"},
        {"1 Foo 0..1\n", "line 1 is not 'NUMBER[-LAST] NAME DEFAULT RANGES"}, // no default
        {"1 Foo 0 0..1 NoSuchList\n", "line 1: no code list named NoSuchList"},
        {"1 Foo King 0..13\n", "line 1"}, // a name, but no list to take it from
        {"1 Foo 0 0..1 Direction extra\n", "line 1"},
        {"1 Foo x 0..1\n", "line 1"},
        {"1 Foo 0 0..x\n", "line 1"},
        {"600 Foo 0 0..1\n", "line 1"},
        {"1 Foo 0 3..1\n", "line 1"},
        {"1 Foo 2 0,1\n", "line 1: the default 2 is not among the accepted values"},
        {"1-5 Foo 0 0..1\n3 Bar 0 0..1\n", "line 2 repeats parameter 3"},
        {"1 Foo 0 0..1\n2 foo 0 0..1\n", "line 2 repeats the name foo"},
    };
    for (const auto& c : cases) {
        ParameterTable table;
        std::string error;
        EXPECT_FALSE(table.Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// ---------------------------------------------------------------- records

TEST(GamesDatRecord, ReadsEveryKindOfLine) {
    std::vector<GameRecord> games;
    std::string error;
    ASSERT_TRUE(LoadGameSources(kFixtures + "/good", Table(), games, error)) << error;
    ASSERT_EQ(games.size(), 2u);

    const GameRecord& tiny = games[0];
    EXPECT_EQ(tiny.number, 0);
    EXPECT_EQ(tiny.name, "Tiny");
    EXPECT_EQ(tiny.family, 7);
    EXPECT_FALSE(tiny.wideScreen);
    EXPECT_EQ(tiny.lists, unsigned(kListSelected | kListChildren));
    EXPECT_EQ(tiny.values[kGameTimeLine], 2);
    EXPECT_EQ(tiny.values[kSkillLine], 4);
    EXPECT_EQ(tiny.values[kGamesWonLine], 3);
    EXPECT_EQ(tiny.values[kGamesPlayedLine], 4);
    EXPECT_EQ(tiny.values[382], 1);
    EXPECT_EQ(tiny.values[385], 1);
    EXPECT_EQ(tiny.values[386], 0);
    EXPECT_EQ(tiny.values[20], 0);
    EXPECT_EQ(tiny.values[175], 0);
    // Values by name, in any letter case, in a run and alone.
    EXPECT_EQ(tiny.values[215], 1); // SameColour
    EXPECT_EQ(tiny.values[216], 1);
    EXPECT_EQ(tiny.values[217], 21); // DifferentSuit
    EXPECT_EQ(tiny.values[218], 3);  // left to the default, AlternateColours
    EXPECT_EQ(tiny.values[135], 13); // King
    EXPECT_EQ(tiny.values[138], 13);
    EXPECT_EQ(tiny.rules, "A record small enough to test with.");

    const GameRecord& cells = games[1];
    EXPECT_TRUE(cells.wideScreen);
    EXPECT_TRUE(cells.newGame);
    EXPECT_EQ(cells.lists, 0u);
    EXPECT_EQ(cells.values[382], 1001);
    EXPECT_EQ(cells.values[464], 2); // ReserveDealCount[1] starts at the second reserve
    EXPECT_EQ(cells.values[476], 1);
    EXPECT_EQ(cells.values[14], -5);
    EXPECT_EQ(cells.values[kGamesPlayedLine], 0);
}

// What a record leaves out is the table's default, never 0 by accident: a game that does
// not mention its foundations still takes thirteen cards on each, and the piles it has
// take the per-pile defaults while the entries beyond its pile counts stay 0.
TEST(GamesDatRecord, LeftOutParametersTakeTheirDefaults) {
    GameRecord tiny;
    std::string error;
    ASSERT_TRUE(ParseGameRecord("000-tiny.txt", ReadFile(kFixtures + "/good/000-tiny.txt"), Table(),
                                tiny, error))
        << error;
    const auto& v = tiny.values;
    EXPECT_EQ(v[RuleFoundationMax], 13);
    EXPECT_EQ(v[RuleTableauMax], -1);
    EXPECT_EQ(v[RuleTutorAllowed], 1);
    EXPECT_EQ(v[RuleFullScore], -1);
    EXPECT_EQ(v[RuleFoundationSentenceSuitRule], -1);
    EXPECT_EQ(v[RuleTableauSentenceSuitRule], -1);
    EXPECT_EQ(v[kFirstWizardSwitchLine + 6], 2);
    for (int f = 0; f < 16; ++f) {
        EXPECT_EQ(v[RuleFoundationBase + f], f < 4 ? 1 : 0) << f;
        EXPECT_EQ(v[RuleFoundationDirection + f], f < 4 ? 1 : 0) << f;
    }
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(v[RuleTableauSuitRule + i], i < 2 ? 1 : i == 2 ? 21 : i == 3 ? 3 : 0) << i;
        EXPECT_EQ(v[RuleTableauDirection + i], 0) << i; // set to the default's value
    }
    EXPECT_EQ(v[RuleReserveRule], 0); // no reserves
    // A rating has no default: what the ratings line leaves out is 0.
    EXPECT_EQ(v[kGameTimeLine], 2);

    // The pile counts that decide the per-pile defaults are themselves defaults here.
    const std::string bare = "number: 1\nname: Bare\nfamily: 7\nratings: 0 0 0 0\n"
                             "StockDealCount = 45\nrules: x\n";
    GameRecord game;
    ASSERT_TRUE(ParseGameRecord("001-bare.txt", bare, Table(), game, error)) << error;
    EXPECT_EQ(game.values[RuleCardCount], 52);
    EXPECT_EQ(game.values[RuleTableauCount], 7);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(game.values[RuleTableauSuitRule + i], i < 7 ? 3 : 0) << i;
        EXPECT_EQ(game.values[RuleTableauEmptyRule + i], i < 7 ? -1 : 0) << i;
    }
    EXPECT_EQ(game.values[RuleTableauDealCountA + 6], 1);
    EXPECT_EQ(game.values[RuleReserveDealCount], 0);
}

TEST(GamesDatRecord, BadRecordsNameTheFileAndTheParameter) {
    const struct {
        const char* file;
        std::vector<std::string> message;
    } cases[] = {
        {"unknown-name.txt", {"unknown parameter 'TableauDirections'", "line 7"}},
        {"unknown-number.txt", {"unknown parameter '[503]'"}},
        {"out-of-range.txt", {"TableauDirection[2] = 5 is out of range 0..2"}},
        {"bad-card-count.txt", {"CardCount = 53 is out of range 52,104,156,208"}},
        {"too-many-piles.txt", {"TableauCount = 41 is out of range 0..40"}},
        {"beyond-count.txt",
         {"TableauSuitRule[4] = 3 lies beyond the pile count TableauCount = 4"}},
        {"too-many-cards.txt", {"the deal needs 58 cards, the deck holds 52"}},
        {"more-up-than-dealt.txt", {"ReserveFaceUpCount[0] = 3 turns up more cards"}},
        {"rating-by-number.txt", {"[498] is a rating"}},
        {"rating-out-of-range.txt", {"rating 3 (parameter 499) = 5 is out of range 0..4"}},
        {"set-twice.txt", {"TableauDirection[1] is set twice"}},
        {"too-many-values.txt", {"parameter ReserveRule: 13 values, room for 12"}},
        {"no-rules.txt", {"'rules:' is missing"}},
        {"named-by-number.txt", {"line 6", "[34] has a name: write FoundationMax"}},
        {"bad-value-name.txt",
         {"(game 3 Bad Value Name), line 7",
          "TableauSuitRule[1]: 'AlternateColour' is neither a number nor a BuildRule name"}},
        {"value-name-of-other-list.txt",
         {"TableauEmptyRule[0]: 'AlternateColours' is neither a number nor a PileStart name"}},
        {"name-without-list.txt", {"StockDealCount: 'King' is not a number"}},
        {"eight-bit-name.txt", {"only plain printable characters"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        GameRecord record;
        std::string error;
        EXPECT_FALSE(ParseGameRecord(c.file, ReadFile(kFixtures + "/bad/" + c.file), Table(),
                                     record, error));
        EXPECT_EQ(error.rfind(c.file, 0), 0u) << error; // the message starts with the file
        for (const std::string& part : c.message)
            EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

// The special-game code is written by the name of what it selects, in any letter case, or
// still by number (a code without a name is written so); another list's name or an
// unknown one stops the build.
TEST(GamesDatRecord, SpecialGameCodeByNameOrNumber) {
    const std::string head = "number: 3\nname: Special\nfamily: 7\nratings: 0 0 0 0\n"
                             "CardCount = 52\nTableauCount = 4\n";
    const struct {
        const char* value;
        int code; // -1: refused
    } cases[] = {
        {"Cribbage", special::Cribbage},
        {"cribbage", special::Cribbage},
        {"76", special::Cribbage},
        {"PokerSquarePiquet", special::PokerSquarePiquet},
        {"AlternateKingRuns", special::Highest},
        {"13", 13},
        {"0", 0},
        {"AlternateColours", -1},
        {"Cribbages", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        GameRecord record;
        std::string error;
        const bool read =
            ParseGameRecord("003-special.txt", head + "ScoringScheme = " + c.value + "\nrules: x\n",
                            Table(), record, error);
        if (c.code < 0) {
            EXPECT_FALSE(read);
            EXPECT_NE(error.find("is neither a number nor a SpecialGameCode name"),
                      std::string::npos)
                << error;
        } else {
            ASSERT_TRUE(read) << error;
            EXPECT_EQ(record.values[RuleScoringScheme], c.code);
        }
    }
}

// The chance word follows from the figure: a record whose word is another band stops the
// build, naming the record, the word and the figure with its band; a record without a
// sample says its word by itself.
TEST(GamesDatRecord, ChanceWordMustBeTheBandOfItsFigure) {
    const struct {
        const char* ratings;
        std::vector<std::string> message; // empty: accepted
    } cases[] = {
        {"1 1 1 4 15 200", {}},
        {"1 1 1 0 3 4", {}},
        {"1 1 1 1 1 2", {}},
        {"1 1 1 4 0 2000", {}},
        {"1 1 1 0", {}},
        {"1 1 1 2 0 0", {}},
        {"1 1 1 0 15 200",
         {"line 4", "the chance of winning is 0 (very high)",
          "15 won in 200 (7.5%) is 4 (very low)"}},
        {"1 1 1 1 3 4", {"is 1 (high)", "3 won in 4 (75%) is 0 (very high)"}},
        {"1 1 1 3 0 2000", {"is 3 (low)", "0 won in 2000 (0%) is 4 (very low)"}},
        {"1 1 1 2 1 3", {}},
        {"1 1 1 3 1 3", {"1 won in 3 (33.3%) is 2 (medium)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratings);
        GameRecord record;
        std::string error;
        const bool read = ParseGameRecord(
            "003-band.txt",
            std::string("number: 3\nname: Band\nfamily: 7\nratings: ") + c.ratings + "\nrules: x\n",
            Table(), record, error);
        if (c.message.empty()) {
            EXPECT_TRUE(read) << error;
            continue;
        }
        EXPECT_FALSE(read);
        EXPECT_EQ(error.rfind("003-band.txt (game 3 Band)", 0), 0u) << error;
        for (const std::string& part : c.message)
            EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

TEST(GamesDatRecord, CatalogueNumbersMustBeUniqueAndMatchTheFileName) {
    std::vector<GameRecord> games;
    std::string error;
    EXPECT_FALSE(LoadGameSources(kFixtures + "/duplicate", Table(), games, error));
    EXPECT_NE(error.find("000-zzz.txt"), std::string::npos) << error;
    EXPECT_NE(error.find("unique and ascending"), std::string::npos) << error;

    EXPECT_FALSE(LoadGameSources(kFixtures + "/misnamed", Table(), games, error));
    EXPECT_NE(error.find("the file name says game 5, the record says 6"), std::string::npos)
        << error;

    EXPECT_FALSE(LoadGameSources(kFixtures + "/bad", Table(), games, error));
    EXPECT_NE(error.find("no game records"), std::string::npos) << error;
}

TEST(GamesDatRecord, ClassicGamesMustNameTheirSources) {
    // Tiny is a classic game without a sources: line; Own Game is one of our own, which
    // needs none; Sourced names two descriptions.
    std::vector<GameRecord> games;
    std::string error;
    ASSERT_TRUE(LoadGameSources(kFixtures + "/unsourced", Table(), games, error)) << error;
    ASSERT_EQ(games.size(), 3u);
    const std::vector<const GameRecord*> missing = ClassicGamesWithoutSources(games);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing.front()->name, "Tiny");

    EXPECT_FALSE(CheckClassicSources(games, error));
    EXPECT_EQ(error.rfind("000-tiny.txt (game 0 Tiny)", 0), 0u) << error;
    EXPECT_NE(error.find("'sources:'"), std::string::npos) << error;

    games.erase(games.begin());
    error.clear();
    EXPECT_TRUE(CheckClassicSources(games, error)) << error;
    EXPECT_TRUE(ClassicGamesWithoutSources(games).empty());
}

TEST(GamesDatRecord, OneDescriptionIsAcceptedOnlyWhenTheRulesTextSaysSo) {
    // The check reads a single record at a time here: what it says of one record does not
    // depend on the others.
    struct Case {
        const char* file;
        const char* fault; // empty when the record passes
    };
    const Case cases[] = {
        {"one-source-said.txt", ""},
        {"own-game-one-source.txt", ""},
        {"one-source-unsaid.txt", "'sources:' names one published description"},
        {"two-sources-said-one.txt", "but 'sources:' names 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        GameRecord record;
        std::string error;
        ASSERT_TRUE(ParseGameRecord(c.file, ReadFile(kFixtures + "/sources/" + c.file), Table(),
                                    record, error))
            << error;
        error.clear();
        const bool passes = CheckClassicSources({record}, error);
        if (std::string(c.fault).empty()) {
            EXPECT_TRUE(passes) << error;
        } else {
            EXPECT_FALSE(passes);
            EXPECT_EQ(error.rfind(std::string(c.file) + " (game ", 0), 0u) << error;
            EXPECT_NE(error.find(c.fault), std::string::npos) << error;
        }
    }
}

TEST(GamesDatShipped, TheSourcesCheckIsOnOnceEveryClassicNamesItsSources) {
    const std::vector<GameRecord> games = ShippedGames();
    std::string error;
    if (kClassicGamesNeedSources) {
        EXPECT_TRUE(CheckClassicSources(games, error)) << error;
    } else if (ClassicGamesWithoutSources(games).empty()) {
        ADD_FAILURE() << "every classic record names its sources: switch on "
                         "kClassicGamesNeedSources so that the build keeps it so";
    }
}

// ---------------------------------------------------------------- the written file

TEST(GamesDatWriter, CatalogueLineColumns) {
    GameRecord game;
    game.number = 7;
    game.family = 12;
    game.name = "Baker's Dozen";
    game.wideScreen = true;
    const std::string line = CatalogueLine(game);
    ASSERT_EQ(line.size(), std::size_t(kCatalogueLineWidth));
    EXPECT_EQ(line.substr(0, 3), " 12");
    EXPECT_EQ(line.substr(kGameNumberCol - 1, 3), "007");
    EXPECT_NE(line[kSkipFlagCol - 1], kSkipFlag);
    EXPECT_EQ(line[kWideScreenCol - 1], kFlagOn);
    EXPECT_NE(line[kNewGameCol - 1], kFlagOn);
    EXPECT_EQ(line.substr(kGameNameCol - 1), "Baker's Dozen" + std::string(37, ' '));
}

TEST(GamesDatWriter, GamesListTablesEveryGameWithItsFamilyName) {
    GameRecord gypsy;
    gypsy.number = 7;
    gypsy.name = "Gypsy";
    gypsy.family = 10;
    GameRecord odd;
    odd.number = 812;
    odd.name = "Odd";
    odd.family = 99; // no family of the chooser: the code stands
    const std::string list = BuildGamesList({gypsy, odd});
    EXPECT_NE(list.find("2 games.\n"), std::string::npos) << list;
    EXPECT_NE(list.find("| No. | Game | Family |\n|---|---|---|\n| 007 | Gypsy | two decks |\n"
                        "| 812 | Odd | 99 |\n"),
              std::string::npos)
        << list;
    EXPECT_EQ(FamilyName(24), "Four Seasons");
    EXPECT_EQ(FamilyName(1), "");
}

TEST(GamesDatWriter, ShippedCatalogueRoundTrips) {
    const std::vector<GameRecord> games = ShippedGames();
    ASSERT_FALSE(games.empty());
    const std::string file = BuildGamesFile(games);

    // Single-byte text with CR LF line ends only, and nothing a reader could take for
    // a section header inside a section.
    for (std::size_t i = 0; i < file.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(file[i]);
        if (c == '\n')
            ASSERT_TRUE(i > 0 && file[i - 1] == '\r') << "bare LF at byte " << i;
        else if (c == '\r')
            ASSERT_TRUE(i + 1 < file.size() && file[i + 1] == '\n') << "bare CR at byte " << i;
        else
            ASSERT_TRUE(c >= 32 && c < 128) << "byte " << int(c) << " at " << i;
    }
    ASSERT_EQ(file.substr(file.size() - 2), "\r\n");

    const std::vector<std::string> catalogue = Section(file, kCatalogueSection);
    ASSERT_EQ(catalogue.size(), games.size());
    for (std::size_t c = 0; c < games.size(); ++c)
        EXPECT_EQ(ShiftScramble(catalogue[c]), CatalogueLine(games[c]));

    const std::vector<std::string> matrix = Section(file, kRuleMatrixSection);
    ASSERT_EQ(matrix.size(), std::size_t(kRuleMatrixLineCount));
    for (int parameter = 1; parameter <= kRuleMatrixLineCount; ++parameter) {
        const std::string& line = matrix[static_cast<std::size_t>(parameter - 1)];
        ASSERT_EQ(std::stoi(line.substr(0, kParameterNumberWidth)), parameter);
        ASSERT_EQ(line.size(), RuleValueOffset(static_cast<int>(games.size())) - 1);
        for (std::size_t c = 0; c < games.size(); ++c) {
            const int column = static_cast<int>(c);
            EXPECT_EQ(line[RuleSeparatorCol(column) - 1], ' ');
            EXPECT_EQ(UnscrambleValue(line, column), games[c].values[parameter])
                << games[c].name << " parameter " << parameter;
        }
    }

    const struct {
        const char* header;
        unsigned mask;
    } lists[] = {{kSelectedGamesSection, kListSelected},
                 {kOriginalGamesSection, kListOriginal},
                 {kChildrenGamesSection, kListChildren}};
    for (const auto& list : lists) {
        std::vector<int> expected;
        for (const GameRecord& game : games) {
            if (game.lists & list.mask) expected.push_back(game.number);
        }
        std::vector<int> written;
        for (const std::string& line : Section(file, list.header))
            written.push_back(std::stoi(ShiftScramble(line)));
        EXPECT_EQ(written, expected) << list.header;
    }
}

TEST(GamesDatWriter, CoreReaderSeesTheWrittenCatalogue) {
    ResetCoreGlobals();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString() + "/";
    std::string error;
    ASSERT_TRUE(WriteGamesFile(folder + kGamesFileName, BuildGamesFile(ShippedGames()), error))
        << error;
    EXPECT_FALSE(std::filesystem::exists(folder + kGamesFileName + std::string(".tmp")));

    ProgramFolderPath = folder;
    ASSERT_TRUE(MainGame.LoadGameList());
    EXPECT_EQ(MainGame.GameNumberFromName("klondike"), 0);
    EXPECT_EQ(MainGame.GameNumberFromName("FreeCell "), 1);
    EXPECT_EQ(MainGame.GameNumberFromName("Canfield"), 11);
    EXPECT_EQ(MainGame.GameTypeFromNumber(2), 8);
    std::string name;
    MainGame.GameNameFromNumber(206, name);
    EXPECT_EQ(name, "Whitehead");

    // Klondike: 7 piles, one card per click, unlimited passes; Spider: two decks.
    EXPECT_EQ(ReadGameRuleRows(0, {375, 24, 16, 378, -1}), (std::vector<int>{7, 1, -1, 52, -99}));
    EXPECT_EQ(ReadGameRuleRows(2, {375, 378, 55, 62}), (std::vector<int>{10, 104, 83, 83}));
    EXPECT_EQ(ReadGameRuleRows(206, {kGameTimeLine, 215}), (std::vector<int>{1, 1}));
    ResetCoreGlobals();
}

// ---------------------------------------------------------------- the shipped games

TEST(GamesDatShipped, EveryCardIsDealtAndEveryPileHasItsRules) {
    for (const GameRecord& game : ShippedGames()) {
        SCOPED_TRACE(game.fileName);
        const auto& v = game.values;
        // A card left in the deck after the deal is placed nowhere, so the game could
        // never be won: every shipped game deals the whole deck. The deal kinds 2 and 4
        // lay out the rest of the deck by themselves, in piles headed by Kings or Queens,
        // and the kinds 5 and 6 in piles by rank.
        int dealt = v[379] + v[380] + v[462];
        // A card named for the discard pile (the Black Hole's Ace of Spades).
        if (v[359] != 0) ++dealt;
        // A pile count above 1000 names one card (a card of a rank, or a joker).
        for (int i = 0; i < v[375]; ++i)
            dealt += v[382 + i] > 1000 ? 1 : v[382 + i];
        for (int r = 0; r < v[376]; ++r)
            dealt += v[463 + r];
        // (The starter codes 96 and 98 play the Aces of the dealt piles: no card of
        // their own.)
        for (int f = 0; f < v[374]; ++f)
            dealt += (v[103 + f] != 0 && v[103 + f] != 92 && v[103 + f] != 96 && v[103 + f] != 98)
                         ? 1
                         : 0;
        // Foundation start mode 1 turns one card up on the first foundation, mode 2 one on
        // every foundation; mode 9 puts the other cards of the first pile's bottom rank on
        // the foundations.
        if (v[1] == 1) ++dealt;
        if (v[1] == 2) dealt += v[374];
        if (v[1] == 9) dealt += v[378] / 13 - 1;
        // Modes 4 and 6 turn one card up whose rank sets the bases, mode 7 sends one card
        // to the foundation of its rank, mode 8 one to the middle foundation; mode 5 deals
        // every card of the first card's rank.
        if (v[1] == 4 || v[1] == 6 || v[1] == 7 || v[1] == 8) ++dealt;
        if (v[1] == 5) dealt += v[378] / 13;
        const bool spreadsRest = v[36] == 2 || v[36] == 4 || v[36] == 5 || v[36] == 6;
        // Deal kind 16 takes the Queens and Kings out of the deck before the deal; a
        // stripped deck plays without the Twos to Sixes (8 ranks), or without the Kings
        // too (7 ranks).
        int inPlay = v[36] == 16 ? v[378] / 13 * 11 : v[378];
        if (v[49] == 1) inPlay = v[378] / 13 * 8;
        if (v[49] == 2) inPlay = v[378] / 13 * 7;
        // The joker games deal their jokers with the deck.
        if (v[46] == 1) inPlay += v[381];
        // Some deal kinds take only part of the deck into play: one card of each rank up
        // to the pile count (11), the memory games' fixed choice of twins (12), Ace to
        // Nine of one suit (14); and some lay out the cards they keep by themselves:
        // the whole deck counted out onto the piles, the reserve and the stock (17),
        // sixteen number cards (18), ten cards for the deal number's digits (19), the
        // deck without its Aces in four rows of twelve (22).
        if (v[36] == 11) inPlay = std::min<int>(v[375], 13);
        if (v[36] == 12) inPlay = v[375] == 3 ? 12 : v[375] == 4 ? 24 : 40;
        if (v[36] == 14) inPlay = 9;
        // One card of one suit per pile (9, the last one taken out again after the deal),
        // and the deck without its Jacks, Queens and Kings (21, which lays them and the
        // Aces out on the foundations after the deal).
        if (v[36] == 9) inPlay = v[375];
        if (v[36] == 21) inPlay = v[378] / 13 * 10;
        if (v[36] == 17 || v[36] == 18 || v[36] == 19 || v[36] == 22) {
            EXPECT_EQ(dealt, 0) << "the deal kind lays out its cards";
            dealt = inPlay = v[36] == 17   ? v[378]
                             : v[36] == 18 ? 16
                             : v[36] == 19 ? 10
                                           : v[378] / 13 * 12;
        }
        // Deal kind 13 starts each foundation with one of the cards the deal left over.
        if (v[36] == 13) dealt += std::min<int>(v[374], inPlay - dealt);
        if (spreadsRest) {
            EXPECT_LT(dealt, inPlay);
        } else {
            EXPECT_EQ(dealt, inPlay);
        }

        // A foundation holds at most one suit, or one suit twice over where it is built up
        // and down again, or the whole deck where the one foundation doubles round and
        // round (Double or Quits), goes up and down round the corner (Seesaw) or is the
        // discard pile (Aces Up); all of them together hold the whole deck (the parade
        // games have none: their rows are their foundations). A foundation of rule 20 goes
        // round from Ace to King as often as it likes (the middle of Windmill), past the
        // limit of the others. Footling's one foundation (77) takes the four cards of each
        // rank in turn.
        EXPECT_GE(v[34], 1) << "a foundation takes cards";
        // Hit or Miss's one foundation (40) takes each card of the rank called, the
        // whole deck in the end.
        // A foundation that takes no card (4) only shows cards dealt to it (the cards to
        // remember, Peek and Seek's Ace); its limit is never reached.
        bool takesNothing = v[374] > 0;
        for (int f = 0; f < v[374]; ++f)
            takesNothing = takesNothing && v[87 + f] == 4;
        if ((v[87] == 37 || v[87] == 22 || v[87] == 68 || v[87] == 77 || v[87] == 40) &&
            v[374] == 1) {
            EXPECT_EQ(v[34], v[378]) << "the one foundation takes the whole deck";
        } else if (!takesNothing) {
            EXPECT_LE(v[34], 26) << "a foundation holds a suit, or one suit twice";
        }
        // The games won otherwise leave cards off the foundations: Imperial Guard's eight
        // Kings end on the Guard (52), Target Five's foundations take one card each to
        // make a total (58), Suit Parade's Jacks stay on their four piles (65, their
        // foundations of the other ranks take four cards each), Court Rows' court
        // cards on the rows (73) and Lone Lanterns' Kings one to a pile (27).
        int offFoundations = 0;
        if (v[54] == 27) offFoundations = v[375];
        if (v[54] == 52) offFoundations = v[378] / 13;
        if (v[54] == 58) offFoundations = inPlay - v[374];
        if (v[54] == 65) offFoundations = v[378] / 13;
        if (v[54] == 73) offFoundations = v[378] / 13 * 3;
        if (v[374] > 0 && !takesNothing) {
            int room = 0;
            for (int f = 0; f < v[374]; ++f)
                room += v[87 + f] == 20 ? inPlay : v[34];
            EXPECT_GE(room, inPlay - offFoundations) << "the foundations hold the whole deck";
        }
        // A tableau pile has no height limit, or one of a few cards, or one that keeps a
        // fanned pile clear of the piles beside it (Four Ledgers 6, Twin Ramparts 18), or
        // one that holds a ring of the thirteen ranks (Rank Rings 13).
        if (v[375] > 0) {
            EXPECT_TRUE(v[35] == -1 || (v[35] >= 1 && v[35] <= 6) || v[35] == 18 || v[35] == 13)
                << v[35];
        }
        // The standard score; 66 scores the same and keeps the one-time Draw of La Belle
        // Lucie in saved games; 49 and 63 score the cards in the rows of the parade games,
        // whose rows are their foundations. The special games played by pressing cards
        // name their rule by the code: the discard games (2, 12, 15), the pairs of 14 and
        // the pyramid (3, 4), the games played by choosing cards (1, 7, 8, 16, 17, 18, 20, 22,
        // 25, 45, 48, 71), and the rows with gaps (32, 46). Sly Fox (23) counts the cards
        // it deals from the stock in twenties. The poker and cribbage squares (9, 77),
        // the memory game of pairs (39) and the tops adding up to 91 (44) keep their own
        // scores, as does Clock (40), which counts the cards under the piles of their ranks;
        // the stepped foundations (10, 50) score as standard and show the next ranks, and
        // Perpetual Motion (29) and Beehive (69) score as the standard but name the rule
        // that throws four of a rank out, as Queen's Audience (30) names the one that
        // brings a Queen or an Ace along with its King or Jack, and Aces Up (31) its win,
        // the four Aces alone.
        const std::set<int> pressGames = {1,  2,  3,  4,  7,  8,  12, 15, 16, 17,
                                          18, 20, 22, 25, 32, 45, 46, 48, 71};
        const std::set<int> ownScoreGames = {9, 10, 23, 29, 30, 31, 39, 40, 44, 50, 69, 77};
        // The further special games each play by a rule of their own that the code names
        // (a count of called ranks, memory games, sums, rows of court cards, poker and
        // cribbage hands, wins of their own) and keep their own scores.
        const std::set<int> ownRuleGames = {11, 14, 19, 21, 24, 26, 27, 28, 33, 34, 35, 36, 37, 38,
                                            41, 42, 43, 47, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60,
                                            61, 62, 64, 65, 67, 68, 70, 72, 73, 74, 75, 76, 78, 79};
        EXPECT_TRUE(v[54] == 0 || v[54] == 66 || v[54] == 49 || v[54] == 63 ||
                    pressGames.count(v[54]) == 1 || ownScoreGames.count(v[54]) == 1 ||
                    ownRuleGames.count(v[54]) == 1)
            << "standard scoring, not " << v[54];
        // A game played by choosing cards names a total or marks the choice.
        const std::set<int> choiceGames = {1,  7,  8,  14, 16, 17, 18, 20, 21, 22, 24,
                                           25, 26, 41, 45, 47, 48, 57, 70, 71, 75};
        // The fill over chosen cards (fill code 15) covers the piles a choice marked.
        EXPECT_EQ(v[41] != 0, choiceGames.count(v[54]) == 1 || v[25] == 15)
            << "choosing cards: " << v[41];
        // Clock names its full score, which the win and the early fourth King compare;
        // a game of its own score may name its top score; the others count their cards.
        if (v[54] == 40) {
            EXPECT_EQ(v[52], v[53]) << "Clock's full score is its target";
        } else if (ownRuleGames.count(v[54]) == 1) {
            EXPECT_TRUE(v[52] == -1 || v[52] >= v[53]) << "the top score reaches the target";
        } else {
            EXPECT_EQ(v[52], -1) << "top score from the card count";
        }
        // A foundation builds up, or down from a rank above the Ace that the record names:
        // a base rank, the start rule that takes the Kings of different suits, a starter
        // card of a rank or a named card, the bases that the deal's first card sets (start
        // modes 4, 6 and 8), a starter that a foundation closed at its own rank builds down
        // from round the corner (code 83), or any card at all (a direction of 0 that nobody
        // set builds down from nothing); or, one after the other, from the ranks below
        // (Precedence); or either way from a card dealt to it (Seesaw) or from any card.
        for (int f = 0; f < v[374]; ++f) {
            const bool namedBase = (v[55 + f] >= 2 && v[55 + f] <= 13) || v[55 + f] == 84 ||
                                   v[55 + f] == -1 || (v[103 + f] >= 52 && v[103 + f] <= 63) ||
                                   v[103 + f] >= 100 || v[1] == 4 || v[1] == 6 || v[1] == 8;
            const bool inTurn = (v[87 + f] == 36 && v[55 + f] >= 6 && v[55 + f] <= 13) ||
                                (v[87 + f] == 83 && v[103 + f] != 0);
            // Little Spider's foundations (152) go the way of the Ace or King that
            // starts them.
            const bool eitherWayFromAStarter =
                v[71 + f] == 2 && (v[103 + f] != 0 || v[87 + f] == 152);
            // Quartet Column's and Quartet Row's foundations go either way from whatever
            // card the player starts them with.
            const bool eitherWayFromAnyCard = v[71 + f] == 2 && v[55 + f] == -1;
            // No direction at all: a foundation that takes no card (4), one that takes the
            // cards of its base rank (123), or the first foundation of a game played by
            // choosing cards, which shows the choice.
            const bool noDirection = v[87 + f] == 4 || v[87 + f] == 123 || (f == 0 && v[41] != 0);
            EXPECT_TRUE(v[71 + f] == 1 || (v[71 + f] == 0 && (namedBase || inTurn)) ||
                        eitherWayFromAStarter || eitherWayFromAnyCard || noDirection)
                << "foundation " << f << " builds up, or down from a named rank";
        }
        // A tableau pile builds down, up (the rows of the parade, built up by threes, and
        // Kingsley, built up from the Aces) or either way.
        for (int i = 0; i < v[375]; ++i)
            EXPECT_TRUE(v[175 + i] >= 0 && v[175 + i] <= 2) << "tableau pile " << i;
        // The layout must place the tableau, when there is one: a generic code or a
        // special one.
        if (v[375] > 0) {
            EXPECT_NE(v[366], 0);
        }
        EXPECT_GE(v[40], 1);
    }
}

TEST(GamesDatShipped, FixedNumbersHoldGamesOfTheirKind) {
    std::map<int, GameRecord> byNumber;
    for (const GameRecord& game : ShippedGames())
        byNumber[game.number] = game;
    ASSERT_TRUE(byNumber.count(0) && byNumber.count(1) && byNumber.count(11));
    EXPECT_EQ(byNumber[0].name, "Klondike");
    EXPECT_EQ(byNumber[1].name, "FreeCell");
    EXPECT_EQ(byNumber[11].name, "Canfield");

    // The built-in series name their games by number; a number a series gives to a kind
    // of game may only hold a game of that family (or stay free).
    const struct {
        int family;
        std::vector<int> numbers;
    } series[] = {
        {5, {0, 176, 206, 94}},          // Klondike variations
        {4, {1, 28, 30}},                // FreeCell variations
        {2, {11, 114, 32, 143}},         // Canfield variations
        {15, {159, 8, 5, 127}},          // Adding games
        {16, {201, 204, 202, 195, 205}}, // Memory games
    };
    for (const auto& s : series) {
        for (int number : s.numbers) {
            if (byNumber.count(number)) {
                EXPECT_EQ(byNumber[number].family, s.family) << byNumber[number].name;
            }
        }
    }
    // The series "World Tour", "Napoleon's games" and "For Children" play these games by
    // number: games named after places, games named after Napoleon, and simple games.
    const std::map<int, std::string> seriesGames = {
        {59, "Alaska"},     {105, "Saratoga"},         {113, "Canberra"},
        {148, "Tasmanian"}, {65, "Napoleon's Square"}, {103, "Little Napoleon"},
        {85, "Clock"},      {165, "Perpetual Motion"}};
    for (const auto& [number, name] : seriesGames) {
        ASSERT_TRUE(byNumber.count(number)) << name;
        EXPECT_EQ(byNumber[number].name, name);
    }
    // The other numbers of "World Tour" (places), "Napoleon's games", "Ancient games" and
    // "For Children" hold the games written for them.
    const std::map<int, std::string> ownSeriesGames = {
        {210, "Honfleur"},       {237, "Tower of Hanoy"}, {14, "Retreat from Moscow"},
        {240, "Imperial Guard"}, {50, "Hit or Miss"},     {62, "Cribbage Patience"},
        {74, "Sphinx"},          {177, "The Wish"},       {215, "Serpent of the Nile"},
        {239, "Janus"},          {171, "Pair Them Up"},   {207, "Make Nine"},
        {209, "Peek and Seek"}};
    for (const auto& [number, name] : ownSeriesGames) {
        ASSERT_TRUE(byNumber.count(number)) << name;
        EXPECT_EQ(byNumber[number].name, name);
    }
}

// The catalogue the program reads: every game's chance word (line 500) is the band of
// its figure (lines 501 and 502), as the chooser shows them side by side.
TEST(GamesDatShipped, EveryChanceWordIsTheBandOfItsFigure) {
    const std::vector<GameRecord>& games = ShippedGames();
    ASSERT_FALSE(games.empty());
    const std::vector<std::string> matrix = Section(BuildGamesFile(games), kRuleMatrixSection);
    ASSERT_EQ(matrix.size(), std::size_t(kRuleMatrixLineCount));
    auto value = [&](int line, std::size_t c) {
        return UnscrambleValue(matrix[static_cast<std::size_t>(line - 1)], static_cast<int>(c));
    };
    for (std::size_t c = 0; c < games.size(); ++c) {
        const int won = value(kGamesWonLine, c);
        const int played = value(kGamesPlayedLine, c);
        ASSERT_GT(played, 0) << games[c].name << " has no sample";
        EXPECT_EQ(value(kChanceOfWinningLine, c), ChanceBand(won, played))
            << games[c].name << ": " << won << " won in " << played;
    }
}

// The program's README lists the games that show no figure, those whose sample the
// player won no deal of; the list follows the records.
TEST(GamesDatShipped, TheReadmeListsTheGamesWithoutAWin) {
    const std::string readme = ReadFile(std::string(KEL_TEST_SOURCE_DIR) + "/../../README.md");
    const std::string heading = "## Games that show no chance of winning";
    const std::size_t at = readme.find(heading);
    ASSERT_NE(at, std::string::npos) << "README.md has no section '" << heading << "'";
    // The section's items: lines "- NNN Name: why", up to the next heading.
    std::set<std::string> listed;
    std::istringstream in(readme.substr(at + heading.size()));
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("#", 0) == 0) break;
        if (line.rfind("- ", 0) != 0) continue;
        const std::size_t colon = line.find(':');
        listed.insert(line.substr(2, colon == std::string::npos ? std::string::npos : colon - 2));
    }
    std::set<std::string> unwon;
    for (const GameRecord& game : ShippedGames()) {
        if (game.values[kGamesPlayedLine] > 0 && game.values[kGamesWonLine] == 0) {
            char number[8];
            std::snprintf(number, sizeof number, "%03d", game.number);
            unwon.insert(std::string(number) + " " + game.name);
        }
    }
    EXPECT_EQ(listed, unwon);
}
