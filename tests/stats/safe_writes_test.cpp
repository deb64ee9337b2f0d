// Every writer of a user file against a disk that fails: each step a writer takes (making
// its temporary file, each write, flush, sync, close and rename) is made to fail in turn,
// and after each run the file must be the old one or the new one, whole, with nothing
// left beside it, and a failure must be told to the player with the file's name.
#include "tests/rules/saved_game_support.h"

#include "core/custom_games.h"
#include "core/data_folder.h"
#include "core/file_writes.h"
#include "core/held_games.h"
#include "core/ini_engine.h"
#include "core/preferences.h"
#include "stats/hi_scores.h"
#include "stats/progression.h"
#include "stats/series.h"
#include "stats/stat_files.h"
#include "stats/stat_log.h"
#include "tests/core/test_files.h"
#include "tests/stats/counted_game.h"

#include <QDir>

#include <functional>
#include <optional>

namespace kel::testing {
namespace {

// A file as it is on the disk: its bytes, or none.
std::optional<std::string> FileState(const std::string& path) {
    QFile file(QString::fromLatin1(path.c_str()));
    if (!file.exists()) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) return std::string("<unreadable>");
    return file.readAll().toStdString();
}

void PutState(const std::string& path, const std::optional<std::string>& state) {
    QFile::remove(QString::fromLatin1(path.c_str()));
    if (state) WriteBytes(path, *state);
}

std::string Shown(const std::optional<std::string>& state) {
    return state ? std::to_string(state->size()) + " bytes" : std::string("no file");
}

class SafeWritesTest : public SavedGameTest {
protected:
    void SetUp() override {
        SavedGameTest::SetUp();
        SetCfg(CfgConfirmEnterHiScores, "N");
    }
    void TearDown() override {
        SetFileFaults({});
        SavedGameTest::TearDown();
    }

    std::string Data(const std::string& name) const { return DataFolderPath + name; }

    // The files the folder holds beyond the expected ones: a temporary file left behind.
    static QStringList Leftovers(const std::string& folder) {
        return QDir(QString::fromLatin1(folder.c_str()))
            .entryList({QStringLiteral("rpl*.tmp")}, QDir::Files);
    }

    // Runs write with each of its steps failing in turn, the file put back to before
    // each time. The first run, without a fault, tells the new content.
    void FailEachStep(const std::string& what, const std::string& path,
                      const std::function<bool()>& write) {
        SCOPED_TRACE(what);
        const std::string folder =
            QFileInfo(QString::fromLatin1(path.c_str())).absolutePath().toLatin1().toStdString();
        const std::optional<std::string> before = FileState(path);
        SetFileFaults({});
        ASSERT_TRUE(write());
        const std::optional<std::string> after = FileState(path);
        ASSERT_NE(Shown(before) + (before ? *before : ""), Shown(after) + (after ? *after : ""));
        const int steps = FileStepsTaken();
        ASSERT_GT(steps, 0) << "the writer takes no step through the safe writer";
        int failures = 0;
        for (int step = 1; step <= steps; ++step) {
            SCOPED_TRACE("failing step " + std::to_string(step));
            PutState(path, before);
            messages.infos.clear();
            FileFaults faults;
            faults.FailingStep = step;
            SetFileFaults(faults);
            const bool written = write();
            SetFileFaults({});
            const std::optional<std::string> now = FileState(path);
            EXPECT_TRUE(now == before || now == after) << Shown(now);
            EXPECT_EQ(written, now == after && before != after);
            EXPECT_TRUE(Leftovers(folder).isEmpty()) << Leftovers(folder).join(' ').toStdString();
            if (now == before) {
                ++failures;
                const std::string name = path.substr(path.rfind('/') + 1);
                const bool told =
                    std::any_of(messages.infos.begin(), messages.infos.end(),
                                [&](const std::string& t) { return t.find(name) != t.npos; });
                EXPECT_TRUE(told) << "the player is not told that " << name << " was not written";
            }
        }
        EXPECT_GT(failures, 0);
        PutState(path, after);
    }
};

TEST_F(SafeWritesTest, ThePreferencesFile) {
    WritePreference(prefsection::Users, "User001", "Player 1");
    WritePreference(prefsection::Users, "User002", "Player 2");
    FailEachStep("Cfg.dat", Data("Cfg.dat"),
                 [] { return WritePreference(prefsection::Users, "User003", "Player 3"); });
}

TEST_F(SafeWritesTest, SavedAndHeldGames) {
    ASSERT_TRUE(Open(0, "0000000004711")); // Klondike: the stock turns
    ClickStock();
    const std::string saved = SavePath("game.gam");
    ASSERT_TRUE(SaveAs(saved));
    ClickStock();
    FailEachStep("a saved game replaced", saved, [&] {
        dialogs.warningAnswers.push_back(ShellService::YesNoCancel::Yes); // replace it
        return SaveAs(saved);
    });
    FailEachStep("a held game", HeldGameFileName(1), [] { return SaveGame(SaveHeldGame); });
}

TEST_F(SafeWritesTest, TheCustomGamesAndTheSeries) {
    ASSERT_TRUE(AppendCustomGameRecord(8000, "Mine", 12, std::string(10, '0')));
    FailEachStep("GAM_CUST.DAT", Data("GAM_CUST.DAT"),
                 [] { return AppendCustomGameRecord(8001, "Yours", 12, std::string(10, '0')); });
    ASSERT_EQ(SaveSeries(-1, "First", {1, 28}), 5000);
    FailEachStep("Series.dat", Data("Series.dat"),
                 [] { return SaveSeries(-1, "Second", {30}) == 5001; });
}

TEST_F(SafeWritesTest, TheRecordFiles) {
    SetUpCountedGame();
    EnsureStatFiles();
    // A new key rewrites the section of STAT.DAT through the ini engine.
    ASSERT_TRUE(WriteIniValue(Data("STAT.DAT"), "0012", "Ann", std::string(20, '0')));
    FailEachStep("STAT.DAT", Data("STAT.DAT"), [&] {
        return WriteIniValue(Data("STAT.DAT"), "0012", "Bob", std::string(20, '1'));
    });
    FailEachStep("STAT_SCR.DAT", Data("STAT_SCR.DAT"), [] {
        return EnterHiScore(true, 12, "Player 1", "01", 52, 60, QDate(2024, 3, 1), QTime(10, 0),
                            false, false) != HiScoreNotWritten;
    });
    FailEachStep("Stat_log.dat", Data("Stat_log.dat"),
                 [] { return AppendStatisticsLog(true, 60, QDate(2024, 3, 1), QTime(10, 0)); });
    QFile::remove(QString::fromLatin1(Data(ProgressFileName()).c_str()));
    FailEachStep("the progression rebuilt", Data(ProgressFileName()),
                 [] { return RebuildProgressFile(); });
}

TEST_F(SafeWritesTest, TheDataFolderChoice) {
    QTemporaryDir program;
    ProgramFolderPath = program.path().toStdString() + "/";
    ASSERT_TRUE(WriteDataFolderChoice(DefaultDataFolderMarker));
    FailEachStep("kel_fold.dat", ProgramFolderPath + DataFolderFileName,
                 [] { return WriteDataFolderChoice("/somewhere/else"); });
}

// The same writers on a real disk that is full: a small tmpfs the script
// tests/stats/small_disk.sh mounts in a mount namespace of its own and names in
// KEL_SMALL_DISK. Without it (the ordinary test run) the case is skipped.
class SmallDiskTest : public SafeWritesTest {
protected:
    void SetUp() override {
        disk_ = qEnvironmentVariable("KEL_SMALL_DISK");
        if (disk_.isEmpty()) GTEST_SKIP() << "no small disk (tests/stats/small_disk.sh mounts one)";
        SafeWritesTest::SetUp();
        QDir(disk_).removeRecursively();
        QDir().mkpath(disk_ + "/data");
        QDir().mkpath(disk_ + "/saved");
        DataFolderPath = (disk_ + "/data/").toStdString();
    }
    void TearDown() override {
        if (disk_.isEmpty()) return;
        filler_.close();
        QDir(disk_).removeRecursively();
        SafeWritesTest::TearDown();
    }
    // Fills the disk to its last byte (again, after room was made).
    void FillDisk() {
        if (!filler_.isOpen()) {
            filler_.setFileName(disk_ + "/filler");
            ASSERT_TRUE(filler_.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        }
        ASSERT_TRUE(filler_.seek(filler_.size()));
        const QByteArray block(4096, 'x');
        while (filler_.write(block) == block.size()) {
        }
        // The last partial block, byte by byte.
        while (filler_.write("x", 1) == 1) {
        }
    }
    // Frees bytes of the disk again (whole pages: the disk gives room by pages).
    void Free(qint64 bytes) {
        ASSERT_TRUE(filler_.resize(std::max<qint64>(0, filler_.size() - bytes)));
    }

    // Each writer on a full disk, then with a little room: the file is the old one,
    // byte for byte, with the player told, or the new one, whole.
    void OnFullDisk(const std::string& what, const std::string& path,
                    const std::function<bool()>& write) {
        SCOPED_TRACE(what);
        FillDisk();
        const std::optional<std::string> before = FileState(path);
        for (const qint64 room : {qint64(0), qint64(0), qint64(4096)}) {
            if (room > 0) Free(room);
            messages.infos.clear();
            const bool written = write();
            const std::optional<std::string> now = FileState(path);
            EXPECT_EQ(written, now != before) << room;
            if (room == 0) {
                EXPECT_FALSE(written) << "a write went through on a full disk";
            }
            if (!written) {
                EXPECT_EQ(now, before) << "room " << room;
                const std::string name = path.substr(path.rfind('/') + 1);
                EXPECT_TRUE(
                    std::any_of(messages.infos.begin(), messages.infos.end(),
                                [&](const std::string& t) { return t.find(name) != t.npos; }))
                    << "not told: " << name;
            }
            EXPECT_TRUE(Leftovers(DataFolderPath).isEmpty());
            if (written) return;
        }
    }

    QString disk_;
    QFile filler_;
};

TEST_F(SmallDiskTest, NoFileIsLostOrCutOnAFullDisk) {
    for (int n = 1; n <= 20; ++n)
        WritePreference(prefsection::Users, UserKey(n), "Player " + std::to_string(n));
    ASSERT_TRUE(AppendCustomGameRecord(8000, "Mine", 12, std::string(10, '0')));
    ASSERT_EQ(SaveSeries(-1, "First", {1, 28}), 5000);
    ASSERT_TRUE(Open(0, "0000000004711")); // Klondike: the stock turns
    ClickStock();
    const std::string saved = (disk_ + "/saved/game.gam").toStdString();
    ASSERT_TRUE(SaveAs(saved));
    ClickStock();
    ClickStock();

    OnFullDisk("Cfg.dat", Data("Cfg.dat"), [] {
        return WritePreference(prefsection::Preference, "Dir_Save", std::string(900, 'd'));
    });
    OnFullDisk("GAM_CUST.DAT", Data("GAM_CUST.DAT"),
               [] { return AppendCustomGameRecord(8001, "Yours", 12, std::string(10, '0')); });
    OnFullDisk("Series.dat", Data("Series.dat"),
               [] { return SaveSeries(-1, "Second", {30}) == 5001; });
    OnFullDisk("a saved game", saved, [&] {
        dialogs.warningAnswers.push_back(ShellService::YesNoCancel::Yes);
        return SaveAs(saved);
    });
    OnFullDisk("a held game", HeldGameFileName(1), [] { return SaveGame(SaveHeldGame); });
}

} // namespace
} // namespace kel::testing
