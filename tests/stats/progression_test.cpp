// The progression records: their encoding, the append at a game's end, the rebuild
// from the game log when the file is missing or damaged, and damaged files.
#include "stats/progression.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "stats/stat_log.h"
#include "tests/stats/stat_test_folder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace kel {
namespace {

// The cast keeps codes above 127 intact: 132 becomes the one byte 0x84 whether or not char is
// signed.
std::string Bytes(std::initializer_list<int> codes) {
    std::string s;
    for (int c : codes)
        s += char(static_cast<unsigned char>(c));
    return s;
}

// A log line of the fixed columns: date, time, seconds, game, name, player, result,
// system, score, deal and the format tag.
std::string LogLine(const std::string& date, const std::string& game, const std::string& player,
                    bool won) {
    // Date and game must come in their column's width already, eight and four characters; the
    // names are padded. So the player starts at offset 81, the result at 112 and the deal at 127.
    const std::string line = date + " 10:11:12 000300 " + game + " " + PadRight("Some Game", 50) +
                             " " + PadRight(player, 30) + " " + (won ? "Won  " : "Lost ") + "01" +
                             " " + PadRight("52", 6) + " " + PadRight("0000000004711", 15) +
                             " 1100";
    EXPECT_EQ(line.size(), 147u);
    return line + "\r\n";
}

class ProgressionTest : public testing::StatFolderTest {
protected:
    const std::string file = "Stat_prg_Player 1.dat";
    // The log of a session: two games of the current player, one of a name that differs
    // only in letter case, one of a longer name.
    std::string SessionLog() const {
        return LogLine("20020503", "0012", "Player 1", true) +
               LogLine("20020511", "0012", "player 1", true) +
               LogLine("20021201", "0012", "Player 10", false) +
               LogLine("20021224", "0012", "Player 1", false);
    }
    // Four log lines give two records: the win of May 2002 becomes 33, 45, 35, 105 and the loss of
    // December 33, 45, 35, 62. The lines of "player 1" and "Player 10" add nothing.
    std::string SessionRecords() const {
        return Bytes({33, 45, 35, 105}) + Bytes({33, 45, 35, 62});
    }
};

TEST(ProgressionEncoding, RecordsCarryGameYearMonthAndResult) {
    // A pair of digits is stored as its value plus 33: "0012" gives 0 + 33 and 12 + 33, "9999"
    // gives 99 + 33 = 132 twice.
    EXPECT_EQ(EncodeProgressGame("0012"), Bytes({33, 45}));
    EXPECT_EQ(EncodeProgressGame("9999"), Bytes({132, 132}));
    // The year's two digits get the same 33. The month carries the result: 100 is added for a win
    // and 50 for a loss, so May won is 105 and December lost is 62.
    EXPECT_EQ(EncodeProgressMonth(true, "0205"), Bytes({35, 105}));
    EXPECT_EQ(EncodeProgressMonth(false, "0212"), Bytes({35, 62}));
    EXPECT_EQ(EncodeProgressMonth(false, "9901"), Bytes({132, 51}));
    for (const char* bad : {"", "12", "00a2", "-001", "00123"})
        EXPECT_EQ(EncodeProgressGame(bad), "") << bad;
    for (const char* bad : {"", "021", "0200", "0213", "0a05"})
        EXPECT_EQ(EncodeProgressMonth(true, bad), "") << bad;

    EXPECT_TRUE(IsValidProgressRecord(Bytes({33, 45, 35, 105})));
    EXPECT_TRUE(IsValidProgressRecord(Bytes({132, 132, 132, 112})));
    // Each of these breaks one rule: 32 lies below the lowest digit pair and 133 above the
    // highest, 100 and 63 miss the months (51 to 62 lost, 101 to 112 won), and the last is a byte
    // short.
    for (const std::string& bad :
         {Bytes({32, 45, 35, 105}), Bytes({33, 45, 35, 100}), Bytes({33, 45, 35, 63}),
          Bytes({33, 45, 133, 62}), Bytes({33, 45, 35})})
        EXPECT_FALSE(IsValidProgressRecord(bad));
}

TEST_F(ProgressionTest, FileNamesComeFromUsablePlayerNamesOnly) {
    EXPECT_EQ(ProgressFileName(), "Stat_prg_Player 1.dat");
    EXPECT_EQ(ProgressFileName("Anna"), "Stat_prg_Anna.dat");
    for (const char* bad :
         {"../Anna", "a/b", "a\\b", " Anna", "Anna ", "Version", "a=b", "[a]", "a\tb", "a:b"})
        EXPECT_EQ(ProgressFileName(bad), "") << bad;
    SetCfg(CfgPlayerName, "..\\..\\x");
    EXPECT_EQ(ProgressFileName(), "");
}

TEST_F(ProgressionTest, AWonGameAppendsItsRecord) {
    // A sound record stands in the file first: game 0000, lost in January 2002. The append must
    // leave it alone and write behind it.
    Write(file, Bytes({33, 33, 35, 51}));
    AppendProgressRecord(true, QDate(2002, 5, 3));
    EXPECT_EQ(Read(file), Bytes({33, 33, 35, 51}) + Bytes({33, 45, 35, 105}));
    AppendProgressRecord(false, QDate(2002, 12, 31));
    EXPECT_EQ(Read(file).substr(8), Bytes({33, 45, 35, 62}));
    EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(ProgressionTest, AMissingFileIsRebuiltFromTheLogWithoutCountingTheGameTwice) {
    Write(StatLogFileName, SessionLog());
    // The log already ends with this same loss, so the rebuild supplies its record and a further
    // append would store it twice.
    AppendProgressRecord(false, QDate(2002, 12, 24));
    EXPECT_EQ(Read(file), SessionRecords());
    EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(ProgressionTest, AMissingFileWithoutALogStartsWithThisGame) {
    AppendProgressRecord(true, QDate(2002, 5, 3));
    EXPECT_EQ(Read(file), Bytes({33, 45, 35, 105}));
}

TEST_F(ProgressionTest, UncountedGamesAppendNothing) {
    // An empty file counts as sound, so a wrongly counted game would show up here as four bytes.
    Write(file, "");
    MainGame.PlayerHasMoved = 0;
    AppendProgressRecord(true, QDate(2002, 5, 3));
    MainGame.PlayerHasMoved = 1;
    MainGame.StatisticsDisabled = 1;
    AppendProgressRecord(true, QDate(2002, 5, 3));
    EXPECT_EQ(Read(file), "");
}

TEST_F(ProgressionTest, RebuildSelectsTheExactNameAndSkipsDamagedLogLines) {
    std::string log = SessionLog();
    // A short line in front shifts what follows, so lines have to be found by their ends and not
    // by a fixed step of 149 bytes.
    log.insert(0, "garbage line\r\n");
    log += LogLine("2002x503", "0012", "Player 1", true);                // no month
    log += LogLine("20020503", "00a2", "Player 1", true);                // no game number
    log += LogLine("20021303", "0012", "Player 1", true);                // month 13
    // The cut falls inside the player column: "Player 1" still matches in full, but there is no
    // result to read.
    log += LogLine("20020503", "0012", "Player 1", true).substr(0, 100); // cut short
    Write(StatLogFileName, log);
    Write(file, "old");
    EXPECT_TRUE(RebuildProgressFile());
    EXPECT_EQ(Read(file), SessionRecords());
}

TEST_F(ProgressionTest, ALogThatIsThereButCannotBeReadLeavesTheFileAsItIs) {
    // A socket where the log belongs: the name is taken, yet no file opens on it (as
    // every user, the owner of every file included).
    const std::string logPath = Path(StatLogFileName);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must fit with its closing zero, which the copy below includes; a longer one stops
    // the test here instead of overrunning sun_path.
    ASSERT_LT(logPath.size(), sizeof(address.sun_path));
    std::memcpy(address.sun_path, logPath.c_str(), logPath.size() + 1);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    Write(file, "old");
    EXPECT_FALSE(RebuildProgressFile());
    EXPECT_EQ(Read(file), "old") << "a file without the games of the log would look complete";
    ::close(listener);
}

TEST_F(ProgressionTest, AFileThatCannotBeWrittenIsReported) {
    // A folder under the file's name makes the open fail whatever rights the user has.
    ASSERT_TRUE(QDir(QString::fromStdString(DataFolderPath)).mkdir(QString::fromStdString(file)));
    AppendProgressRecord(true, QDate(2002, 5, 3));
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_EQ(messages_.texts[0], "Open error: " + Path(file));

    // The rebuilt file cannot take the place of what is there: the player is told which.
    Write(StatLogFileName, SessionLog());
    EXPECT_FALSE(RebuildProgressFile());
    ASSERT_EQ(messages_.texts.size(), 2u);
    EXPECT_EQ(messages_.texts[1].rfind("Error in renaming the file: ", 0), 0u);
    EXPECT_EQ(RightStr(messages_.texts[1], int(Path(file).size())), Path(file));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(Path(file))).isDir());
}

TEST_F(ProgressionTest, ADamagedFileWithoutALogKeepsItsWholeRecords) {
    // Ten bytes: a valid record, one whose last byte 20 is no month, and two loose bytes. With no
    // log to rebuild from, the first record survives.
    Write(file, Bytes({33, 33, 35, 51}) + Bytes({33, 33, 35, 20}) + "xy");
    AppendProgressRecord(true, QDate(2002, 5, 3));
    EXPECT_EQ(Read(file), Bytes({33, 33, 35, 51}) + Bytes({33, 45, 35, 105}));
}

// Truncated and garbled copies: the reader takes whole records only, and the next
// append leaves a well-formed file rebuilt from the log.
TEST_F(ProgressionTest, DamagedFilesAreReadAndRepairedByTheNextAppend) {
    Write(StatLogFileName, SessionLog());
    // Four records of four bytes, so there are 16 truncated copies, from empty to 15 bytes, and 40
    // garbled ones behind them.
    const std::string good = SessionRecords() + SessionRecords();
    std::mt19937 random(5106);
    std::vector<std::string> copies;
    for (std::size_t n = 0; n < good.size(); ++n)
        copies.push_back(good.substr(0, n));
    for (int i = 0; i < 40; ++i) {
        std::string copy = good;
        // The new byte may equal the old one or still be valid, so a garbled copy can remain
        // sound; that is why soundness is worked out again below.
        copy[random() % copy.size()] = char(random() % 256);
        copies.push_back(copy);
    }
    for (std::size_t i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(i);
        Write(file, copies[i]);
        const std::vector<std::string> records = ReadProgressRecords(Path(file));
        // The reader counts whole records and does not check their codes: 10 bytes give 2 records,
        // and the 2 loose bytes are dropped.
        ASSERT_EQ(records.size(), copies[i].size() / 4);
        for (const std::string& r : records)
            EXPECT_EQ(r.size(), 4u);
        AppendProgressRecord(false, QDate(2002, 12, 24));
        const std::string after = Read(file);
        bool wellFormed = true;
        for (std::size_t at = 0; at + 4 <= after.size(); at += 4)
            wellFormed = wellFormed && IsValidProgressRecord(after.substr(at, 4));
        EXPECT_TRUE(wellFormed && after.size() % 4 == 0);
        bool sound = copies[i].size() % 4 == 0;
        for (std::size_t at = 0; sound && at < copies[i].size(); at += 4)
            sound = IsValidProgressRecord(copies[i].substr(at, 4));
        // The appended game is also the log's last one. A sound file gains its record; a damaged
        // one becomes the log's two records, which include it already.
        if (sound)
            EXPECT_EQ(after, copies[i] + Bytes({33, 45, 35, 62})) << "a sound file is appended to";
        else
            EXPECT_EQ(after, SessionRecords()) << "a damaged one is rebuilt from the log";
    }
    EXPECT_TRUE(ReadProgressRecords(Path("Stat_prg_Nobody.dat")).empty());
}

} // namespace
} // namespace kel
