// Bookmarks on a real catalogue game: inserting, moving on and going back; a second
// bookmark replacing the first (and its file); the end of the game dropping it; the
// questions, a vanished file, and the counters that follow the history.
#include "tests/rules/saved_game_support.h"

#include "core/bookmarks.h"
#include "core/game_clock.h"

namespace kel::testing {
namespace {

using table::DragCardTo;

class BookmarksTest : public SavedGameTest {
protected:
    void SetUp() override {
        SavedGameTest::SetUp();
        ASSERT_TRUE(Open(0, "0000000004711"));
    }
    static std::string Bookmark() { return GetCfg(CfgBookmarkPath); }
    static bool Exists(const std::string& path) {
        return QFile::exists(QString::fromStdString(path));
    }
};

TEST_F(BookmarksTest, GoingToTheBookmarkPutsItsPositionScorePassAndHistoryBack) {
    ClickStock();
    ClickStock();
    MainGame.DealPass = 2;
    SetCfg(CfgScore, "35");
    MoveLog[0] = "002,,";
    ASSERT_TRUE(InsertBookmark());
    EXPECT_EQ(messages.questions.back(), InsertBookmarkQuestion);
    EXPECT_TRUE(dialogs.goToBookmarkEnabled);
    ASSERT_FALSE(Bookmark().empty());
    EXPECT_TRUE(Exists(Bookmark()));
    const std::string table = Table();
    const UndoListSet undo = UndoLists;
    const std::string log = MoveLog[0];

    // Moved on: more steps, another counted step, a redo, time passing.
    DragCardTo("Fila07", 6, "Fila03");
    ClickStock();
    ClickStock();
    MoveLog[0] = "002,," + std::string(UndoLists[0].size() / 3 - 3, ',') + "002,";
    SetStateCounter(RankCallCounter, 2);
    MainGame.DealPass = 3;
    UndoRedo(UndoSide);
    const UndoListSet redo = RedoLists;
    ASSERT_FALSE(redo[0].empty());
    clock.Advance(100);

    ASSERT_TRUE(GoToBookmark());
    EXPECT_EQ(messages.questions.back(), GoToBookmarkQuestion);
    EXPECT_EQ(Table(), table);
    EXPECT_EQ(UndoLists, undo);
    EXPECT_EQ(MoveLog[0], log);
    EXPECT_EQ(MainGame.DealPass, 2);
    EXPECT_EQ(GetStateCounter(RankCallCounter), 1);
    EXPECT_EQ(MainGame.FillState, 2);
    EXPECT_EQ(RedoLists, redo);       // the redo history is left as it was
    EXPECT_EQ(ElapsedSeconds(), 100); // the clock keeps running
    EXPECT_EQ(dialogs.redraws, 1);
    EXPECT_EQ(GetStateFlag(GameInProgress), 1);
}

TEST_F(BookmarksTest, ASecondBookmarkReplacesTheFirstAndItsFile) {
    ASSERT_TRUE(InsertBookmark());
    const std::string first = Bookmark();
    ClickStock();
    ASSERT_TRUE(InsertBookmark());
    const std::string second = Bookmark();
    EXPECT_NE(second, first);
    EXPECT_TRUE(Exists(second));
    EXPECT_FALSE(Exists(first));
    const std::string table = Table();
    ClickStock();
    ASSERT_TRUE(GoToBookmark());
    EXPECT_EQ(Table(), table);
}

TEST_F(BookmarksTest, TheEndOfTheGameDropsTheBookmark) {
    ASSERT_TRUE(InsertBookmark());
    const std::string file = Bookmark();
    EndGame();
    EXPECT_EQ(Bookmark(), "");
    EXPECT_FALSE(Exists(file));
    EXPECT_FALSE(dialogs.goToBookmarkEnabled);
}

TEST_F(BookmarksTest, CancelledQuestionsAndAVanishedFileChangeNothing) {
    messages.answers = {false};
    EXPECT_FALSE(InsertBookmark());
    EXPECT_EQ(Bookmark(), "");

    ASSERT_TRUE(InsertBookmark());
    const std::string file = Bookmark();
    ClickStock();
    const std::string table = Table();
    messages.answers = {false};
    EXPECT_FALSE(GoToBookmark());
    EXPECT_EQ(Table(), table);

    ASSERT_TRUE(QFile::remove(QString::fromStdString(file)));
    EXPECT_FALSE(GoToBookmark());
    EXPECT_EQ(messages.infos.back(), FileNotFoundText + file);
    EXPECT_EQ(Table(), table);
}

TEST_F(BookmarksTest, ADamagedBookmarkIsRefused) {
    ASSERT_TRUE(InsertBookmark());
    LineList lines = ReadLines(Bookmark());
    lines[31] += "9991";
    WriteLines(Bookmark(), lines);
    ClickStock();
    const std::string table = Table();
    EXPECT_FALSE(GoToBookmark());
    EXPECT_EQ(messages.infos.back().rfind(BadSavedGameText, 0), 0u);
    EXPECT_EQ(Table(), table);
}

} // namespace
} // namespace kel::testing
