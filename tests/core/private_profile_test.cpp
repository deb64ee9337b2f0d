#include "core/private_profile.h"

#include "core/file_writes.h"
#include "core/ini_engine.h"
#include "core/message_service.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/core/test_files.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using kel::LineList;

using kel::testing::ReadBytes;
using kel::testing::WriteBytes;

std::string Fixture(const std::string& name) {
    return ReadBytes(std::string(KEL_TEST_SOURCE_DIR) + "/fixtures/ini/" + name);
}

class PrivateProfile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        cfg_ = Path("Cfg.dat");
        WriteBytes(cfg_, Fixture("cfg.dat"));
    }
    std::string Path(const std::string& name) const {
        return dir_.filePath(QString::fromLatin1(name.c_str())).toStdString();
    }
    QStringList FolderEntries() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir dir_;
    std::string cfg_;
};

TEST_F(PrivateProfile, ReadStringMatchesNamesInAnyCase) {
    struct Case {
        std::string section, key, expected;
    } cases[] = {
        {"Preference", "Card", "3"},
        {"PREFERENCE", "card", "3"},
        {"Preference", "Background_def", "Y"}, // blanks around name and value go
        {"Preference", "Game_name", "Spider Two"},
        {"Preference", "Quoted", "x"},
        {"Preference", "Half", "\"open"},
        {"Preference", "Lonely", "dflt"}, // a line without "=" has no value
        {"Preference", "Missing", "dflt"},
        {"Preference", "Random_Game_Type", "dflt"},
        {"Settings", "RANDOM_GAME_TYPE", "2"},
        {"Show_Messages", "Screen_Under_256_Colors", "N"},
        {"\xfc"
         "bung",
         "\xe4RGER", "ja"}, // Latin-1 letters fold too
        {"Nowhere", "Card", "dflt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kel::ProfileReadString(cfg_, c.section, c.key, "dflt"), c.expected)
            << c.section << "/" << c.key;
    EXPECT_EQ(kel::ProfileReadString(Path("none.dat"), "Preference", "Card", "d"), "d");
}

TEST_F(PrivateProfile, ReadIntAndBool) {
    struct Case {
        std::string section, key;
        int expected;
    } cases[] = {
        {"Preference", "Language", 20000}, {"Preference", "Card", 3},
        {"Settings", "Big", -5},           {"Settings", "Word", -5},
        {"Preference", "Lonely", -5},      {"Preference", "Game_name", -5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kel::ProfileReadInt(cfg_, c.section, c.key, -5), c.expected) << c.key;
    ASSERT_TRUE(kel::ProfileWriteInt(cfg_, "Preference", "Background_Col", -2147483633));
    EXPECT_EQ(kel::ProfileReadInt(cfg_, "Preference", "Background_Col", 0), -2147483633);
    ASSERT_TRUE(kel::ProfileWriteBool(cfg_, "Settings", "Games_Fast_Search_Stay_On_Top", true));
    EXPECT_EQ(kel::ProfileReadString(cfg_, "Settings", "Games_Fast_Search_Stay_On_Top", ""), "1");
    EXPECT_TRUE(kel::ProfileReadBool(cfg_, "Settings", "Games_Fast_Search_Stay_On_Top", false));
    EXPECT_FALSE(kel::ProfileReadBool(cfg_, "Settings", "Missing", false));
}

TEST_F(PrivateProfile, ReadSectionKeysAndValues) {
    LineList list{"stale"};
    kel::ProfileReadSection(cfg_, "preference", list);
    EXPECT_EQ(list, (LineList{"Card", "background_Def", "Game_name", "Quoted", "Lonely", "Half",
                              "Language"}));
    kel::ProfileReadSectionValues(cfg_, "SETTINGS", list);
    EXPECT_EQ(list, (LineList{"Random_Game_Type=2", "Big=99999999999", "Word=12a"}));
    kel::ProfileReadSection(Path("none.dat"), "Preference", list);
    EXPECT_TRUE(list.empty());
}

TEST_F(PrivateProfile, WritesChangeOnlyTheirOwnLines) {
    using Edit = std::function<bool(const std::string&)>;
    struct Case {
        std::string name;
        Edit edit;
        std::string expected;
    } cases[] = {
        {"existing key",
         [](const std::string& f) {
             return kel::ProfileWriteString(f, "preference", "Background_def", "N");
         },
         "cfg_existing_key.dat"},
        {"new key",
         [](const std::string& f) {
             return kel::ProfileWriteString(f, "Preference", "Run_Exe", "7");
         },
         "cfg_new_key.dat"},
        {"new section",
         [](const std::string& f) {
             return kel::ProfileWriteString(f, "Parameters", "Plus_Date", "20240101");
         },
         "cfg_new_section.dat"},
        {"delete key",
         [](const std::string& f) {
             return kel::ProfileDeleteKey(f, "settings", "random_game_type");
         },
         "cfg_deleted_key.dat"},
        {"erase section",
         [](const std::string& f) { return kel::ProfileEraseSection(f, "Settings"); },
         "cfg_erased_section.dat"},
        {"delete missing key",
         [](const std::string& f) { return kel::ProfileDeleteKey(f, "Settings", "Nothing"); },
         "cfg.dat"},
        {"erase missing section",
         [](const std::string& f) { return kel::ProfileEraseSection(f, "Nothing"); }, "cfg.dat"},
    };
    for (const Case& c : cases) {
        WriteBytes(cfg_, Fixture("cfg.dat"));
        EXPECT_TRUE(c.edit(cfg_)) << c.name;
        EXPECT_EQ(ReadBytes(cfg_), Fixture(c.expected)) << c.name;
        EXPECT_EQ(FolderEntries(), QStringList{"Cfg.dat"}) << c.name;
    }
}

TEST_F(PrivateProfile, AWrittenValueReadsBack) {
    ASSERT_TRUE(kel::ProfileWriteString(cfg_, "Preference", "Show_Main_PopUp_Menu", "N"));
    EXPECT_EQ(kel::ProfileReadString(cfg_, "Preference", "Show_Main_Popup_Menu", "Y"), "N");
    ASSERT_TRUE(kel::ProfileWriteString(cfg_, "Preference", "show_main_popup_menu", "Y"));
    EXPECT_EQ(kel::ProfileReadString(cfg_, "Preference", "Show_Main_Popup_Menu", "N"), "Y");
    LineList keys;
    kel::ProfileReadSection(cfg_, "Preference", keys);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "Show_Main_PopUp_Menu"), 1);
}

TEST_F(PrivateProfile, AMissingFileIsCreatedAndAMissingFolderIsAnError) {
    const std::string file = Path("Rnd_cfg.dat");
    EXPECT_TRUE(kel::ProfileDeleteKey(file, "Cards", "x"));
    EXPECT_FALSE(QFile::exists(QString::fromLatin1(file.c_str())));
    ASSERT_TRUE(kel::ProfileWriteString(file, "Cards", "Classic 1", "yB001"));
    EXPECT_EQ(ReadBytes(file), "[Cards]\r\nClassic 1=yB001\r\n");

    const std::string lost = Path("no_such_folder/Cfg.dat");
    EXPECT_FALSE(kel::ProfileWriteString(lost, "Preference", "Card", "1"));
    EXPECT_FALSE(QDir(dir_.filePath("no_such_folder")).exists());
}

TEST_F(PrivateProfile, ASectionIsReplacedWholeInOneWrite) {
    const std::string file = Path("Rnd_cfg.dat");
    WriteBytes(file, "[Decks]\r\nOld=y 1\r\n[Cards]\r\nA=yB001\r\n[decks]\r\nDup=n 2\r\n");
    ASSERT_TRUE(kel::ProfileReplaceSection(file, "Decks",
                                           {{"Eagle", "y 18"},
                                            {"Bad=key", "y 3"},
                                            {"Cloth", "y 103"},
                                            {"Line", "y\r\n[Evil]"},
                                            {"CLOTH", "n 317"}}));
    EXPECT_EQ(ReadBytes(file), "[Cards]\r\nA=yB001\r\n[Decks]\r\nEagle=y 18\r\nCloth=n 317\r\n");
    EXPECT_EQ(FolderEntries(), (QStringList{"Cfg.dat", "Rnd_cfg.dat"}));
    EXPECT_FALSE(kel::ProfileReplaceSection(Path("no_such_folder/x.dat"), "Decks", {{"A", "1"}}));
}

TEST_F(PrivateProfile, RefusesTextThatWouldBreakTheLines) {
    struct Case {
        std::string section, key, value;
    } cases[] = {
        {"Preference", "Card", "1\r\n[Evil]"}, {"Preference", "Ca=rd", "1"},
        {"Pref]erence", "Card", "1"},          {"Preference", "", "1"},
        {"Preference", "[Card", "1"},          {"Pre\nference", "Card", "1"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(kel::ProfileWriteString(cfg_, c.section, c.key, c.value)) << c.key;
    EXPECT_EQ(ReadBytes(cfg_), Fixture("cfg.dat"));
}

// Several keys written in one step leave the file as the same keys written one by one.
TEST_F(PrivateProfile, KeysWrittenTogetherLeaveTheFileAsWrittenOneByOne) {
    using Entries = std::vector<std::pair<std::string, std::string>>;
    const std::string listed = "[Top]\r\nA=1\r\n\r\n[Games]\r\n  game1 = 0001\r\n"
                               "; a note\r\nGame2=\"0002\"\r\nGame3\r\n\r\n\r\n[End]\r\nZ=9\r\n";
    struct Case {
        std::string name;
        std::string text; // the file before; "-" for no file
        Entries entries;
    } cases[] = {
        {"keys there", listed, {{"Game1", "0150"}, {"GAME2", ""}, {"Game3", "0007"}}},
        {"keys new and there",
         listed,
         {{"Game4", "0400"}, {"Game2", "0200"}, {"Game5", "0500"}, {"Game1", "0100"}}},
        {"last section without a line end",
         "[Games]\r\nGame1=5",
         {{"Game2", "0002"}, {"Game1", "0001"}, {"Game3", "0003"}}},
        {"an empty section", "[Games]\r\n\r\n[End]\r\n", {{"Game1", "1"}, {"Game2", "2"}}},
        {"no section", listed, {{"Plus1", "a"}, {"Plus2", "b"}}},
        {"no section, no line end", "[Top]\r\nA=1", {{"Plus1", "a"}}},
        {"no file", "-", {{"Game1", "1"}, {"Game2", "2"}}},
        {"a key named twice",
         listed,
         {{"game9", "x"}, {"Game1", "a"}, {"GAME9", "y"}, {" game1", "b"}}},
        {"nothing changes", listed, {{"Game1", "0001"}, {"Game2", "\"0002\""}}},
    };
    const std::string together = Path("Together.dat");
    const std::string oneByOne = Path("OneByOne.dat");
    for (const Case& c : cases) {
        QFile::remove(QString::fromStdString(together));
        QFile::remove(QString::fromStdString(oneByOne));
        if (c.text != "-") {
            WriteBytes(together, c.text);
            WriteBytes(oneByOne, c.text);
        }
        EXPECT_TRUE(kel::ProfileWriteStrings(together, "games", c.entries)) << c.name;
        for (const auto& [key, value] : c.entries)
            ASSERT_TRUE(kel::ProfileWriteString(oneByOne, "games", key, value)) << c.name;
        EXPECT_EQ(ReadBytes(together), ReadBytes(oneByOne)) << c.name;
    }

    // A name or value that would break the lines writes none of them.
    WriteBytes(together, listed);
    EXPECT_FALSE(kel::ProfileWriteStrings(together, "Games", {{"Game1", "9"}, {"Ga=me", "1"}}));
    EXPECT_FALSE(kel::ProfileWriteStrings(together, "Games", {{"Game1", "9"}, {"Game2", "1\r\n"}}));
    EXPECT_EQ(ReadBytes(together), listed);
}

TEST_F(PrivateProfile, KeysReadTogetherReadAsOneByOne) {
    const std::string file = Path("Games.dat");
    WriteBytes(file, "[Games]\r\n  game1 = 0001\r\nGame2=\"0002\"\r\nGame3\r\nGame1=dup\r\n"
                     "[Other]\r\nGame4=4\r\n");
    const std::vector<std::string> keys = {"GAME1", "Game2", "Game3", "Game4", "game2"};
    for (const char* section : {"games", "Other", "None"}) {
        std::vector<std::string> expected;
        for (const std::string& key : keys)
            expected.push_back(kel::ProfileReadString(file, section, key, "-"));
        EXPECT_EQ(kel::ProfileReadStrings(file, section, keys, "-"), expected) << section;
    }
    EXPECT_EQ(kel::ProfileReadStrings(Path("Missing.dat"), "Games", keys, "-"),
              std::vector<std::string>(keys.size(), "-"));
}

} // namespace

namespace {

// Shows of the message boxes, for the held writes' report.
class ProfileMessages : public kel::MessageService {
public:
    void Info(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

TEST_F(PrivateProfile, HeldWritesReachTheFileInOneWriteAtTheFlush) {
    const std::string before = ReadBytes(cfg_);
    kel::HoldProfileWrites(true);
    for (int n = 1; n <= 20; ++n)
        ASSERT_TRUE(kel::ProfileWriteInt(cfg_, "Settings", "Key" + std::to_string(n), n));
    ASSERT_TRUE(kel::ProfileWriteString(cfg_, "Preference", "Card", "7"));
    ASSERT_TRUE(kel::ProfileDeleteKey(cfg_, "Preference", "Card_Size"));
    EXPECT_EQ(ReadBytes(cfg_), before); // nothing on the disk yet
    // Readers see the writes already.
    EXPECT_EQ(kel::ProfileReadInt(cfg_, "Settings", "Key20", 0), 20);
    EXPECT_EQ(kel::ProfileReadString(cfg_, "Preference", "Card", ""), "7");
    EXPECT_EQ(kel::ProfileReadString(cfg_, "Preference", "Card_Size", "gone"), "gone");
    // A file the hold creates is created at the flush too.
    const std::string fresh = Path("Rnd_cfg.dat");
    ASSERT_TRUE(kel::ProfileWriteString(fresh, "Cards", "One", "Y"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(fresh)));

    kel::SetFileFaults({});
    EXPECT_TRUE(kel::FlushProfileWrites());
    const int stepsOfTwoWrites = kel::FileStepsTaken();
    const std::string written = ReadBytes(cfg_);
    EXPECT_NE(written, before);
    EXPECT_EQ(kel::ProfileReadInt(cfg_, "Settings", "Key20", 0), 20);
    EXPECT_EQ(ReadBytes(fresh), "[Cards]\r\nOne=Y\r\n");
    // Two files, one safe write each: make, write, flush, sync, close, rename.
    EXPECT_EQ(stepsOfTwoWrites, 2 * 6);
    // Nothing more is held: a second flush writes nothing.
    kel::SetFileFaults({});
    EXPECT_TRUE(kel::FlushProfileWrites());
    EXPECT_EQ(kel::FileStepsTaken(), 0);
    kel::HoldProfileWrites(false);
}

TEST_F(PrivateProfile, TheOwnIniEngineFindsTheHeldWritesAndKeepsItsOwn) {
    kel::HoldProfileWrites(true);
    ASSERT_TRUE(kel::ProfileWriteString(cfg_, "Favorite Games", "Game0000", "010001FreeCell"));
    // The engine reads and writes the file on the disk: the held text goes there first.
    ASSERT_TRUE(kel::RewriteIniSection(cfg_, "Favorite Games", {"Game0000", "Game0001"},
                                       {"010001FreeCell", "010012Klondike"}));
    ASSERT_TRUE(kel::ProfileWriteString(cfg_, "Preference", "Card", "9"));
    EXPECT_TRUE(kel::FlushProfileWrites());
    kel::HoldProfileWrites(false);
    // Neither the engine's section nor the later held write is lost.
    EXPECT_EQ(kel::ProfileReadString(cfg_, "Favorite Games", "Game0001", ""), "010012Klondike");
    EXPECT_EQ(kel::ProfileReadString(cfg_, "Preference", "Card", ""), "9");
}

TEST_F(PrivateProfile, AHeldWriteThatCannotBeFlushedIsToldAndKept) {
    ProfileMessages messages;
    kel::SetMessageService(&messages);
    const std::string before = ReadBytes(cfg_);
    kel::HoldProfileWrites(true);
    ASSERT_TRUE(kel::ProfileWriteString(cfg_, "Preference", "Card", "7"));
    kel::FileFaults faults;
    faults.FailingStep = 2; // the write, after the temporary file was made
    kel::SetFileFaults(faults);
    EXPECT_FALSE(kel::FlushProfileWrites());
    kel::SetFileFaults({});
    EXPECT_EQ(ReadBytes(cfg_), before);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], kel::WriteErrorMessage(cfg_));
    EXPECT_EQ(kel::ProfileReadString(cfg_, "Preference", "Card", ""), "7");
    // Releasing the hold tries again.
    kel::HoldProfileWrites(false);
    EXPECT_EQ(kel::ProfileReadString(cfg_, "Preference", "Card", ""), "7");
    EXPECT_NE(ReadBytes(cfg_), before);
    EXPECT_EQ(messages.texts.size(), 1u);
    kel::SetMessageService(nullptr);
}

} // namespace
