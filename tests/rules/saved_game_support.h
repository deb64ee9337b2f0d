// Shared by the saved-game, bookmark and held-game tests: the game-flow fixture with a
// shell whose save and open dialogs and Yes/No/Cancel box answer from a script, and a
// folder of its own for the saved files.
#pragma once

#include "tests/rules/game_flow_support.h"

#include <QFile>

#include <deque>
#include <string>
#include <vector>

#include "core/saved_games.h"
#include "core/undo_redo.h"

namespace kel::testing {

class SavedGameShell final : public ShellService {
public:
    std::string SaveDialogFileName() override { return saveName; }
    void SetSaveDialogFileName(const std::string& name) override { saveName = name; }
    std::string AskSaveFileName(const std::string& title, const std::string& fileName,
                                const std::string& folder) override {
        dialogs.push_back("save " + title + " " + fileName + " in " + folder);
        return Next(saveAnswers);
    }
    std::string AskOpenFileName(const std::string& title, const std::string& folder) override {
        dialogs.push_back("open " + title + " in " + folder);
        return Next(openAnswers);
    }
    YesNoCancel AskYesNoCancel(const std::string& text) override {
        dialogs.push_back("warning " + text);
        if (warningAnswers.empty()) return YesNoCancel::Cancel;
        const YesNoCancel answer = warningAnswers.front();
        warningAnswers.pop_front();
        return answer;
    }
    void RelayoutAndRedrawTable() override { ++redraws; }
    void SetGoToBookmarkEnabled(bool on) override { goToBookmarkEnabled = on; }
    void ShowClock(const std::string& text) override { clockText = text; }
    int ScreenWidth() override { return screenWidth; }

    std::string saveName;
    std::deque<std::string> saveAnswers;
    std::deque<std::string> openAnswers;
    std::deque<YesNoCancel> warningAnswers;
    std::vector<std::string> dialogs;
    bool goToBookmarkEnabled = false;
    std::string clockText;
    int redraws = 0;
    int screenWidth = 1024;

private:
    static std::string Next(std::deque<std::string>& answers) {
        if (answers.empty()) return {};
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class SavedGameTest : public GameFlowTest {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        ASSERT_TRUE(saveFolder.isValid());
        SetShellService(&dialogs);
    }
    void TearDown() override {
        // A bookmark lives in the system's temporary folder: never leave one behind.
        const std::string bookmark = GetCfg(CfgBookmarkPath);
        if (!bookmark.empty()) DeleteFileQuiet(bookmark);
        GameFlowTest::TearDown();
    }

    std::string SavePath(const std::string& name) const {
        return saveFolder.path().toStdString() + "/" + name;
    }
    // Clicks the stock once (a move that stores an undo step).
    static void ClickStock() {
        table::ClickAt(MouseLeft, MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0) + 1);
    }
    // Saves the running game under path through the save dialog.
    bool SaveAs(const std::string& path) {
        dialogs.saveAnswers.push_back(path);
        return SaveGame(SaveToChosenFile);
    }
    static LineList ReadLines(const std::string& path) {
        QFile file(QString::fromStdString(path));
        LineList lines;
        if (!file.open(QIODevice::ReadOnly)) return lines;
        const QByteArray bytes = file.readAll();
        std::string line;
        for (char c : bytes) {
            if (c == '\n') {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                lines.push_back(line);
                line.clear();
            } else {
                line.push_back(c);
            }
        }
        return lines;
    }
    static void WriteLines(const std::string& path, const LineList& lines) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const std::string& line : lines)
            file.write((line + "\r\n").c_str());
    }

    QTemporaryDir saveFolder;
    SavedGameShell dialogs;
};

} // namespace kel::testing
