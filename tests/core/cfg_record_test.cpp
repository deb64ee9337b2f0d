#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/util1.h"

#include <gtest/gtest.h>

#include <vector>

namespace kel {
namespace {

class CfgRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreGlobals();
        CfgRecord = {};
        CreateCfg();
    }
    void TearDown() override { ResetCoreGlobals(); }
};

// Every field of the record, for the checks that hold for all of them.
const std::vector<CfgField>& AllFields() {
    static const std::vector<CfgField> fields = {
        CfgPreferencesFileName,
        CfgDeck,
        CfgCardSet,
        CfgStandardBackground,
        CfgBackgroundColor,
        CfgBackgroundPicture,
        CfgPlainBackgroundColor,
        CfgGameNumber,
        CfgShowTime,
        CfgCardsAnimate,
        CfgLanguageBase,
        CfgCardFlightDelay,
        CfgPlayerName,
        CfgSessionGamesWon,
        CfgSessionGamesLost,
        CfgScoringSystem,
        CfgScore,
        CfgCardSize,
        CfgSavedCardSet,
        CfgFadeBackground,
        CfgShowScore,
        CfgUndoPolicy,
        CfgUndoStepUsed,
        CfgRedoStepUsed,
        CfgSoundsEnabled,
        CfgSoundAbout,
        CfgSoundAutoplay,
        CfgSoundGameWon,
        CfgSoundNewGame,
        CfgSoundRedo,
        CfgSoundRestart,
        CfgSoundShuffle,
        CfgSoundUndo,
        CfgRandomBackground,
        CfgDealNumber,
        CfgSoundHiScores,
        CfgCursorStyle,
        CfgSoundNewHiScores,
        CfgSoundPairing,
        CfgSoundStock,
        CfgSoundTableau,
        CfgCardShadows,
        CfgIrregularPiles,
        CfgSoundFaceUp,
        CfgSoundCardDown,
        CfgSoundCardUp,
        CfgSoundRedeal,
        CfgSoundFoundation,
        CfgConfirmQuitGame,
        CfgConfirmEnterHiScores,
        CfgRandomCardSet,
        CfgRandomDeck,
        CfgGameName,
        CfgAutomaticFaceUp,
        CfgSavedCardSize,
        CfgDealAnimation,
        CfgRedealAnimation,
        CfgVertScrollBar,
        CfgShowToolTips,
        CfgShowPilesSize,
        CfgCustomBackground,
        CfgRightClickToFoundations,
        CfgRightClickToTableaus,
        CfgDoubleClickToFoundations,
        CfgDoubleClickToTableaus,
        CfgSoundRedealWithoutAnimation,
        CfgShowMainPopupMenu,
        CfgShowPartialHiddenCard,
        CfgCustomDeck,
        CfgCustomCardSet,
        CfgAddOnCardSet,
        CfgAddOnDeck,
        CfgAddOnBackground,
        CfgSavedCustomCardSet,
        CfgSavedAddOnCardSet,
        CfgBookmarkPath,
    };
    return fields;
}

TEST_F(CfgRecordTest, CreatedRecordHoldsOnlyTheFileName) {
    EXPECT_EQ(GetCfg(1, 20), "Cfg.dat");
    for (const CfgField& f : AllFields()) {
        if (f.Pos != 1) {
            EXPECT_EQ(GetCfg(f), "") << f.Pos;
        }
    }
    for (const std::string& s : CfgRecord)
        EXPECT_EQ(s.size(), 250u);
}

TEST_F(CfgRecordTest, FieldsNeverOverlapNorCrossAString) {
    const std::vector<CfgField>& fields = AllFields();
    for (const CfgField& f : fields) {
        EXPECT_GT(f.Len, 0);
        EXPECT_NE(f.Pos, 250);
        EXPECT_NE(f.Pos, 500);
        const int last = f.Pos + f.Len - 1;
        const int limit = f.Pos < 250 ? 250 : f.Pos < 500 ? 500 : 1000;
        EXPECT_LT(last, limit) << f.Pos;
    }
    // Writing every field full and reading each back shows no field touches another.
    for (size_t i = 0; i < fields.size(); ++i)
        SetCfg(fields[i], std::string(static_cast<size_t>(fields[i].Len), char('A' + i % 26)));
    for (size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(GetCfg(fields[i]),
                  std::string(static_cast<size_t>(fields[i].Len), char('A' + i % 26)))
            << fields[i].Pos;
}

TEST_F(CfgRecordTest, SetCfgThenGetCfg) {
    struct Case {
        int pos, len;
        std::string value, readBack;
    };
    const std::string longName(60, 'n');
    const Case cases[] = {
        {62, 4, "  12", "12"},                       // leading blanks dropped, padded after
        {189, 50, longName, longName.substr(0, 50)}, // cut to the field
        {77, 30, "Player 1   ", "Player 1"},         // trailing blanks do not read back
        {77, 30, "", ""},                            // an empty value reads as empty
        {62, 4, IntToStrZero(-1, 4), "-001"},
        {153, 15, "1234567890123", "1234567890123"},
        {28, 15, "-2147483633", "-2147483633"},
        {255, 1, "Y", "Y"}, // second string
        {251, 1, "N", "N"},
    };
    for (const Case& c : cases) {
        SetCfg(c.pos, c.len, c.value);
        EXPECT_EQ(GetCfg(c.pos, c.len), c.readBack) << c.pos;
    }
    EXPECT_EQ(std::stoi(GetCfg(CfgGameNumber)), -1);
}

TEST_F(CfgRecordTest, ShortValueBlanksTheRestOfTheField) {
    SetCfg(CfgGameName, "FreeCell");
    SetCfg(CfgGameName, "Klondike by threes");
    SetCfg(CfgGameName, "Spider");
    EXPECT_EQ(GetCfg(CfgGameName), "Spider");
    EXPECT_EQ(CfgRecord[0].size(), 250u);
}

TEST_F(CfgRecordTest, WritingAFieldLeavesItsNeighboursAlone) {
    SetCfg(CfgCursorStyle, "10");
    SetCfg(CfgSoundNewHiScores, "Y");
    SetCfg(CfgSoundHiScores, "Y");
    SetCfg(CfgDealNumber, std::string(40, '9'));
    EXPECT_EQ(GetCfg(CfgDealNumber), std::string(15, '9'));
    EXPECT_EQ(GetCfg(CfgSoundHiScores), "Y");
    EXPECT_EQ(GetCfg(CfgCursorStyle), "10");
    EXPECT_EQ(GetCfg(CfgSoundNewHiScores), "Y");
    EXPECT_EQ(GetCfg(CfgRandomBackground), "");
}

TEST_F(CfgRecordTest, PositionsFromAThousandAreOutsideTheRecord) {
    const std::array<std::string, 3> before = CfgRecord;
    SetCfg(1000, 5, "XXXXX");
    SetCfg(1200, 3, "abc");
    SetCfg(0, 3, "abc");
    SetCfg(-4, 3, "abc");
    EXPECT_EQ(CfgRecord, before);
    EXPECT_EQ(GetCfg(1000, 5), "");
    EXPECT_EQ(GetCfg(0, 5), "");
    EXPECT_EQ(GetCfg(62, 0), "");
}

TEST_F(CfgRecordTest, PositionInsideAFieldReadsPartOfIt) {
    SetCfg(CfgGameName, "Forty Thieves");
    EXPECT_EQ(GetCfg(195, 7), "Thieves");
    EXPECT_EQ(GetCfg(CfgPreferencesFileName.Pos, 3), "Cfg");
}

TEST_F(CfgRecordTest, BookmarkPathGrowsTheThirdString) {
    const std::string path = "C:\\Kel\\Data\\Bookmark.tmp";
    SetCfg(CfgBookmarkPath, path);
    EXPECT_EQ(GetCfg(701, 200), path);
    EXPECT_EQ(CfgRecord[2].size(), 400u);
    SetCfg(CfgBookmarkPath, "");
    EXPECT_EQ(GetCfg(CfgBookmarkPath), "");
    EXPECT_EQ(CfgRecord[2].size(), 400u);
    // A long path keeps its first 200 characters.
    SetCfg(CfgBookmarkPath, std::string(230, 'p'));
    EXPECT_EQ(GetCfg(CfgBookmarkPath), std::string(200, 'p'));
}

TEST_F(CfgRecordTest, WritingBeforeTheRecordIsCreatedKeepsThePosition) {
    CfgRecord = {};
    SetCfg(CfgGameNumber, "0007");
    SetCfg(CfgBookmarkPath, "/tmp/b");
    EXPECT_EQ(GetCfg(CfgGameNumber), "0007");
    EXPECT_EQ(GetCfg(CfgBookmarkPath), "/tmp/b");
    EXPECT_EQ(GetCfg(CfgDeck), "");
}

// The current game is the number of its field as the program writes it; anything that is
// no number reads as no game (-1), never as game 0.
TEST_F(CfgRecordTest, CurrentGameNumberReadsTheFieldOrNoGame) {
    const struct {
        const char* field;
        int number;
    } cases[] = {
        {"0012", 12}, {"0000", 0},  {"8003", 8003}, {"-001", -1}, {" 7", 7},
        {"", -1},     {"    ", -1}, {"abcd", -1},   {"12x", -1},  {"-", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        SetCfg(CfgGameNumber, c.field);
        EXPECT_EQ(CurrentGameNumber(), c.number);
    }
}

TEST_F(CfgRecordTest, InitCfg) {
    SetCfg(CfgGameName, "Spider");
    SetCfg(CfgBookmarkPath, "/tmp/b");
    InitCfg(false);
    EXPECT_EQ(GetCfg(CfgGameName), "Spider");
    FreeCfg();
    EXPECT_EQ(GetCfg(CfgBookmarkPath), "/tmp/b");
    InitCfg(true);
    EXPECT_EQ(GetCfg(CfgGameName), "");
    EXPECT_EQ(GetCfg(CfgPreferencesFileName), "Cfg.dat");
    EXPECT_EQ(CfgRecord[2].size(), 250u);
}

TEST_F(CfgRecordTest, ResetSessionCounters) {
    SetCfg(CfgSessionGamesWon, IntToStrZero(12, 4));
    SetCfg(CfgSessionGamesLost, IntToStrZero(3, 4));
    SetCfg(CfgScoringSystem, "01");
    ResetSessionCounters();
    EXPECT_EQ(GetCfg(112, 4), "0000");
    EXPECT_EQ(GetCfg(116, 4), "0000");
    EXPECT_EQ(GetCfg(CfgScoringSystem), "01");
}

TEST_F(CfgRecordTest, ResetCoreGlobalsGivesTheCreatedRecord) {
    SetCfg(CfgGameName, "Spider");
    SetCfg(CfgBookmarkPath, "/tmp/b");
    ResetCoreGlobals();
    EXPECT_EQ(GetCfg(CfgPreferencesFileName), "Cfg.dat");
    EXPECT_EQ(GetCfg(CfgGameName), "");
    EXPECT_EQ(GetCfg(CfgBookmarkPath), "");
}

} // namespace
} // namespace kel
