#include "core/main_game.h"

#include "catalogue_test_support.h"
#include "core/globals.h"
#include "core/rule_params.h"
#include "core/util1.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel::testing {
namespace {

using MainGameCatalogue = CatalogueTest;

TEST_F(MainGameCatalogue, SkipsLinesMarkedNineAndUnscramblesTheRest) {
    ASSERT_EQ(MainGame.GameList.size(), static_cast<size_t>(kLoadedGames));
    EXPECT_EQ(MainGame.GameList[0], PadRight("  4 000   FreeCell", 60));
    EXPECT_EQ(MainGame.GameList[2], PadRight("  8 003   Spider", 60));
    for (const std::string& line : MainGame.GameList)
        EXPECT_EQ(line.find("Hidden"), std::string::npos);
    // The hidden game has no name, no family and no rule column.
    std::string name = "stale";
    MainGame.GameNameFromNumber(2, name);
    EXPECT_EQ(name, "");
    EXPECT_EQ(MainGame.GameTypeFromNumber(2), -1);
    EXPECT_EQ(MainGame.CatalogueIndexOfGame(2), -1);
    EXPECT_EQ(MainGame.GameNumberFromName("Hidden Game"), -1);
}

TEST_F(MainGameCatalogue, MissingGamesFileLoadsNothing) {
    ProgramFolderPath = emptyDataDir.path().toStdString() + "/";
    CatalogueFault fault = CatalogueFault::None;
    EXPECT_FALSE(MainGame.LoadGameList(&fault));
    EXPECT_EQ(fault, CatalogueFault::Unreadable);
    EXPECT_TRUE(MainGame.GameList.empty());
}

// Whole file bytes, and the same written back (cut or changed) as GAMES.DAT.
std::string GamesFileBytes() {
    QFile file(QString::fromStdString(ProgramFolderPath + gamesdat::kGamesFileName));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

// Loads the catalogue from text; true when it was taken. A refused one leaves no game
// and says that the file is not whole.
bool LoadsFrom(const std::string& text) {
    WriteGamesFileText(ProgramFolderPath, text);
    MainGame.GameList = {"stale"};
    CatalogueFault fault = CatalogueFault::Unreadable;
    const bool loaded = MainGame.LoadGameList(&fault);
    if (loaded) {
        EXPECT_EQ(fault, CatalogueFault::None);
        EXPECT_EQ(MainGame.GameList.size(), static_cast<size_t>(kLoadedGames));
    } else {
        EXPECT_EQ(fault, CatalogueFault::Incomplete);
        EXPECT_TRUE(MainGame.GameList.empty());
    }
    return loaded;
}

TEST_F(MainGameCatalogue, AGamesFileCutShortAnywhereIsRefused) {
    // A copy or a download that stopped early: every game would be dealt from rules that
    // are not there, so no game may come from it at all.
    const std::string whole = GamesFileBytes();
    ASSERT_TRUE(LoadsFrom(whole));
    ASSERT_TRUE(LoadsFrom(whole.substr(0, whole.size() - 2))); // only the last line end
    // Around every line of the catalogue and of the lists, and around every 23rd line of
    // the rule matrix between them (each cut writes the file anew).
    std::vector<std::size_t> ends;
    for (std::size_t at = whole.find("\r\n"); at != std::string::npos;
         at = whole.find("\r\n", at + 2))
        ends.push_back(at);
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (i > 12 && i + 12 < ends.size() && i % 23 != 0) continue;
        cuts.push_back(ends[i] + 2); // after a line
        cuts.push_back(ends[i] - 3); // inside a line: a value, a name or a header cut short
    }
    cuts.push_back(0);
    for (std::size_t cut : cuts) {
        if (cut + 2 >= whole.size()) continue;
        EXPECT_FALSE(LoadsFrom(whole.substr(0, cut))) << "cut at byte " << cut;
    }
}

TEST_F(MainGameCatalogue, AGamesFileShortOfASectionOrOfAGamesValueIsRefused) {
    const std::string whole = GamesFileBytes();
    const auto without = [&](const std::string& part) {
        std::string text = whole;
        const std::size_t at = text.find(part);
        EXPECT_NE(at, std::string::npos) << part;
        return text.erase(at, part.size());
    };
    const std::size_t line250 = whole.find("\r\n0250");
    const std::size_t line251 = whole.find("\r\n0251");
    ASSERT_NE(line251, std::string::npos);
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"no [Sect1]", without("[Sect1]\r\n")},
        {"no [Sect2]", without("[Sect2]\r\n")},
        {"no [SectS]", without("[SectS]\r\n")},
        {"no [SectO]", without("[SectO]\r\n")},
        {"no [SectK]", without("[SectK]\r\n")},
        {"a parameter line missing", without(whole.substr(line250 + 2, line251 - line250))},
        {"the last game's value missing on one line",
         std::string(whole).erase(line251 - gamesdat::kValueStride, gamesdat::kValueStride)},
        {"no catalogue line",
         [&] {
             std::string text = whole;
             const std::size_t first = text.find("[Sect1]\r\n") + 9;
             return text.erase(first, text.find("[Sect2]") - first);
         }()},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(LoadsFrom(c.text)) << c.what;
    // The same file whole again is taken: nothing of the refusal stays behind.
    EXPECT_TRUE(LoadsFrom(whole));
}

TEST_F(MainGameCatalogue, LookupByNumberTriesTheIndexFirstThenScans) {
    struct Case {
        int number;
        int index;
        int family;
        const char* name;
    };
    const Case cases[] = {
        {0, 0, 4, "FreeCell"}, {1, 1, 5, "Klondike"},
        {3, 2, 8, "Spider"},   // index 3 holds another number: found by the scan
        {4, 4, 2, "Canfield"}, // index 4 holds 4, though the scan would meet index 3 first
        {5, 5, 19, "Yukon"},   // beyond the list: found by the scan
        {77, -1, -1, ""},      {-1, -1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(MainGame.CatalogueIndexOfGame(c.number), c.index);
        EXPECT_EQ(MainGame.GameTypeFromNumber(c.number), c.family);
        std::string name = "stale";
        MainGame.GameNameFromNumber(c.number, name);
        EXPECT_EQ(name, c.name);
    }
}

TEST_F(MainGameCatalogue, CustomNumbersNeverLookInTheCatalogue) {
    for (int number : {8000, 8005, 9999}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(MainGame.GameTypeFromNumber(number), 800);
        EXPECT_EQ(MainGame.CatalogueIndexOfGame(number), -1);
    }
    std::string name;
    MainGame.GameNameFromNumber(8000, name);
    EXPECT_EQ(name, "My Klondike");
    MainGame.GameNameFromNumber(8005, name);
    EXPECT_EQ(name, "");
}

TEST_F(MainGameCatalogue, NameLookupIgnoresLetterCaseAndTrailingBlanks) {
    const std::pair<const char*, int> cases[] = {
        {"FreeCell", 0},   {"freecell", 0},         {"FREECELL   ", 0},      {" FreeCell", -1},
        {"Free Cell", -1}, {"Decoy Four", 4},       {"my klondike  ", 8000}, {"WIDE VARIANT", 8002},
        {"Zzzz Name", 0},  {"Nothing like it", -1},
    };
    for (const auto& [name, number] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(MainGame.GameNumberFromName(name), number);
    }
}

TEST_F(MainGameCatalogue, CustomLookupsWithoutTheFileFindNothing) {
    UseEmptyDataFolder();
    EXPECT_EQ(MainGame.CustomGameNumberFromName("My Klondike"), -1);
    EXPECT_EQ(MainGame.GameNumberFromName("My Klondike"), -1);
    std::string name = "stale";
    MainGame.CustomGameNameFromNumber(8000, name);
    EXPECT_EQ(name, "");
    int base = 7;
    std::string rule = "kept";
    EXPECT_FALSE(MainGame.FindCustomGame(8000, base, rule));
    EXPECT_EQ(base, -1);
    EXPECT_EQ(rule, "kept");
    LineList names{"x"}, numbers{"x"}, bases{"x"}, rules{"x"};
    EXPECT_FALSE(MainGame.LoadCustomGames(names, numbers, bases, rules));
    EXPECT_TRUE(names.empty() && numbers.empty() && bases.empty() && rules.empty());
}

TEST_F(MainGameCatalogue, FindCustomGameNeedsARecordWithABaseGame) {
    int base = 7;
    std::string rule = "kept";
    EXPECT_TRUE(MainGame.FindCustomGame(8000, base, rule));
    EXPECT_EQ(base, 1);
    EXPECT_EQ(rule, "003-0110100100000");

    // No record: a deleted custom game still named by a saved or held game.
    rule = "kept";
    EXPECT_FALSE(MainGame.FindCustomGame(8005, base, rule));
    EXPECT_EQ(base, -1);
    EXPECT_EQ(rule, "kept");

    // A record whose base-game field is not a number has nothing to build on.
    EXPECT_FALSE(MainGame.FindCustomGame(8001, base, rule));
    EXPECT_EQ(base, -1);
}

TEST_F(MainGameCatalogue, LoadCustomGamesListsTheSoundRecordsSortedByName) {
    LineList names, numbers, bases, rules;
    ASSERT_TRUE(MainGame.LoadCustomGames(names, numbers, bases, rules));
    EXPECT_EQ(names, (LineList{PadRight("My Klondike", 50), PadRight("wide variant", 50)}));
    EXPECT_EQ(numbers, (LineList{"8000", "8002"}));
    EXPECT_EQ(bases, (LineList{"0001", "0001"}));
    EXPECT_EQ(rules, (LineList{"003-011", "0010002"}));

    // The damaged records are left out, each told once however often the list is read.
    const LineList told = {
        "The customized game \"Broken Base\" of GAM_CUST.DAT cannot be played: the number "
        "of its base game \"abcd\" cannot be read.",
        "The customized game \"Zzzz Name\" of GAM_CUST.DAT cannot be played: its number "
        "\"zzzz\" is not one of 8000 to 9999."};
    EXPECT_EQ(messages.Texts, told);
    ASSERT_TRUE(MainGame.LoadCustomGames(names, numbers, bases, rules));
    EXPECT_EQ(messages.Texts, told);
}

TEST_F(MainGameCatalogue, AllGameNamesInOneOrderIgnoringCase) {
    LineList names;
    MainGame.ListAllGameNames(names);
    LineList trimmed;
    for (const std::string& n : names)
        trimmed.push_back(TrimRightSpaces(n));
    EXPECT_EQ(trimmed, (LineList{"Canfield", "Decoy Four", "FreeCell", "Klondike", "My Klondike",
                                 "Spider", "wide variant", "Yukon"}));
    // Catalogue names keep their 50-character field, custom names are trimmed.
    EXPECT_EQ(names[0].size(), 50u);
    EXPECT_EQ(names[4], "My Klondike");

    int selected = -2;
    MainGame.FillGameNamesList(names, 3, selected);
    ASSERT_GE(selected, 0);
    EXPECT_EQ(TrimRightSpaces(names[static_cast<size_t>(selected)]), "Spider");
    MainGame.FillGameNamesList(names, -1, selected);
    EXPECT_EQ(selected, -1);
    MainGame.FillGameNamesList(names, 77, selected);
    EXPECT_EQ(selected, -1);
}

TEST_F(MainGameCatalogue, NarrowScreenRefusesGamesMarkedForWideScreens) {
    shell.Width = 640;
    EXPECT_TRUE(MainGame.CheckScreenForGame(0));
    EXPECT_TRUE(MainGame.CheckScreenForGame(77));   // not in the catalogue
    EXPECT_TRUE(MainGame.CheckScreenForGame(8005)); // custom game without a record
    EXPECT_TRUE(messages.Texts.empty());

    EXPECT_FALSE(MainGame.CheckScreenForGame(1));
    // A variant of a wide game is refused under its own name.
    EXPECT_FALSE(MainGame.CheckScreenForGame(8002));
    ASSERT_EQ(messages.Texts.size(), 2u);
    const std::string tail = "\rPlease set your screen resolution to 800x600 pixels or higher.";
    EXPECT_EQ(messages.Texts[0],
              "Your video card's display is 640x480 pixels.\rYou can't play: Klondike" + tail);
    EXPECT_EQ(messages.Texts[1],
              "Your video card's display is 640x480 pixels.\rYou can't play: wide variant" + tail);

    shell.Width = 650;
    EXPECT_TRUE(MainGame.CheckScreenForGame(1));
    EXPECT_TRUE(MainGame.CheckScreenForGame(8002));
    EXPECT_EQ(messages.Texts.size(), 2u);
}

TEST_F(MainGameCatalogue, YGettersSubtractTheScrollOffset) {
    MainGame.SetFoundationX(16, 40);
    MainGame.SetFoundationY(16, 100);
    MainGame.SetReserveY(12, 200);
    MainGame.SetStockPileY(3, 300);
    MainGame.ScrollOffset = 30;
    EXPECT_EQ(MainGame.GetFoundationX(16), 40);
    EXPECT_EQ(MainGame.GetFoundationY(16), 70);
    EXPECT_EQ(MainGame.FoundationY[16], 100);
    EXPECT_EQ(MainGame.GetReserveY(12), 170);
    EXPECT_EQ(MainGame.GetStockPileY(3), 270);
    // Outside the ranges nothing is stored and nothing is read.
    MainGame.SetFoundationX(17, 5);
    MainGame.SetReserveX(-1, 5);
    EXPECT_EQ(MainGame.GetFoundationX(17), 0);
    EXPECT_EQ(MainGame.GetStockPileX(4), 0);
}

TEST_F(MainGameCatalogue, TopCardOfPileByName) {
    PileLists.StockAreaPiles = {"001002", "010", "005"};
    PileLists.FoundationPiles[0] = "014";
    PileLists.TableauPiles[6] = "020021";
    PileLists.ReservePiles[11] = "033";
    const std::pair<const char*, int> cases[] = {
        {"Mazzo", 2},     {"Mazzo_Vis", 10}, {"Mazzo_Waste", 0}, {"Dest01", 14},
        {"Dest1", 14},    {"Dest02", 0},     {"Fila7", 21},      {"Fila07", 21},
        {"Appogg12", 33}, {"Appogg13", 0},   {"Fila", 0},        {"Stock", 0},
    };
    for (const auto& [name, card] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(MainGame.TopCardOfPile(name), card);
    }
}

TEST_F(MainGameCatalogue, TableauTopCardOnlyAmongTheGamesPiles) {
    GameRules[RuleTableauCount] = 2;
    PileLists.TableauPiles[0] = "007008";
    PileLists.TableauPiles[1] = "";
    PileLists.TableauPiles[2] = "009";
    EXPECT_TRUE(MainGame.FindTableauPileOfCard(8));
    EXPECT_FALSE(MainGame.FindTableauPileOfCard(7)); // covered
    EXPECT_FALSE(MainGame.FindTableauPileOfCard(9)); // beyond the game's piles
    EXPECT_FALSE(MainGame.FindTableauPileOfCard(0)); // an empty pile holds no card
}

} // namespace
} // namespace kel::testing
