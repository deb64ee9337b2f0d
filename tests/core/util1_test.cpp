#include "core/globals.h"
#include "core/util1.h"
#include "core/wait_service.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace kel {
namespace {

class Util1Test : public ::testing::Test {
protected:
    void SetUp() override { ResetCoreGlobals(); }
    void TearDown() override { ResetCoreGlobals(); }
};

// ---- Text ----

TEST_F(Util1Test, RepeatCharAndSpaces) {
    EXPECT_EQ(RepeatChar('x', 3), "xxx");
    EXPECT_EQ(RepeatChar('x', 0), "");
    EXPECT_EQ(RepeatChar('x', -2), "");
    EXPECT_EQ(Spaces(2), "  ");
}

TEST_F(Util1Test, PadRight) {
    struct Case {
        std::string s;
        int n;
        std::string expected;
    };
    const Case cases[] = {
        {"abc", 5, "abc  "}, {"abcdef", 4, "abcd"}, {"abc", 3, "abc"},
        {"", 2, "  "},       {"abc", 0, ""},        {"abc", -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PadRight(c.s, c.n), c.expected) << c.s << " to " << c.n;
}

TEST_F(Util1Test, RightStr) {
    struct Case {
        std::string s;
        int n;
        std::string expected;
    };
    const Case cases[] = {
        {"12345", 0, ""}, {"12", 5, "12"}, {"12345", 2, "45"}, {"12345", 5, "12345"}, {"", 3, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RightStr(c.s, c.n), c.expected) << c.s << " last " << c.n;
}

TEST_F(Util1Test, OverwriteAt) {
    struct Case {
        std::string s;
        int pos, len;
        std::string value, expected;
    };
    const Case cases[] = {
        {"abcdefgh", 3, 2, "XY", "abXYefgh"},
        {"abcdefgh", 1, 3, "Z", "Zdefgh"},      // the value need not match the length
        {"abcdefgh", 7, 5, "XY", "abcdefXY"},   // replaced part runs past the end
        {"abc", 6, 2, "XY", "abcXY"},           // short text: the value follows it directly
        {"abcdefgh", 3, 0, "XY", "abXYcdefgh"}, // nothing replaced: an insertion
        {"", 1, 4, "0001", "0001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OverwriteAt(c.s, c.pos, c.len, c.value), c.expected) << c.s << " @" << c.pos;
}

TEST_F(Util1Test, TrimmingRemovesBlanksOnly) {
    EXPECT_EQ(TrimRightSpaces("    "), "");
    EXPECT_EQ(TrimRightSpaces("ab  "), "ab");
    EXPECT_EQ(TrimRightSpaces("ab\t"), "ab\t");
    EXPECT_EQ(TrimRightSpaces(" ab"), " ab");
    EXPECT_EQ(TrimLeftSpaces("  ab "), "ab ");
    EXPECT_EQ(TrimLeftSpaces("\tab"), "\tab");
    EXPECT_EQ(TrimLeftSpaces("   "), "");
}

TEST_F(Util1Test, DigitAndZeroTests) {
    EXPECT_TRUE(IsDigitsOnly(""));
    EXPECT_TRUE(IsDigitsOnly("0123456789"));
    EXPECT_FALSE(IsDigitsOnly("12 "));
    EXPECT_FALSE(IsDigitsOnly("-1"));
    EXPECT_TRUE(IsAllZeros(""));
    EXPECT_TRUE(IsAllZeros("000"));
    EXPECT_FALSE(IsAllZeros("010"));
    EXPECT_FALSE(IsAllZeros("00 "));
}

TEST_F(Util1Test, IsValidFileNameRefusesTheNineCharacters) {
    for (char c : std::string("\\/:*?\"<>|"))
        EXPECT_FALSE(IsValidFileName(std::string("Player") + c + "1")) << c;
    EXPECT_TRUE(IsValidFileName("Player 1"));
    EXPECT_TRUE(IsValidFileName("Jos\xe9"));
    EXPECT_TRUE(IsValidFileName(""));
}

TEST_F(Util1Test, IndexOfTrimmed) {
    const LineList lines = {"[Sect1]  ", "abc", "Abc ", "abc  "};
    EXPECT_EQ(IndexOfTrimmed(lines, "[Sect1]"), 0);
    EXPECT_EQ(IndexOfTrimmed(lines, "abc   "), 1);
    EXPECT_EQ(IndexOfTrimmed(lines, "Abc"), 2);
    EXPECT_EQ(IndexOfTrimmed(lines, " abc"), -1); // leading blanks count
    EXPECT_EQ(IndexOfTrimmed(lines, "xyz"), -1);
    EXPECT_EQ(IndexOfTrimmed({}, "abc"), -1);
}

TEST_F(Util1Test, GetSectionLines) {
    const LineList source = {
        "; head", "[Sect1]", "a1", "a2", "", "[Sect2]", "b1", "[Sect1]", "a3", "[SectS]",
    };
    struct Case {
        std::string header;
        LineList expected;
    };
    const Case cases[] = {
        {"[Sect1]", {"a1", "a2", "", "a3"}}, // a header occurring twice gives both sections
        {"[Sect2]", {"b1"}},
        {"[SectS]", {}},                         // last line of the source
        {"[SectK]", {}},                         // absent
        {"[sect2]", {}},                         // case-sensitive
        {"[Sect", {"a1", "a2", "", "b1", "a3"}}, // compared over the header's length
    };
    for (const Case& c : cases) {
        LineList destination = {"stale"};
        GetSectionLines(destination, source, c.header);
        EXPECT_EQ(destination, c.expected) << c.header;
    }
}

// ---- Numbers and time ----

TEST_F(Util1Test, IntToStrZero) {
    struct Case {
        long long value;
        int width;
        std::string expected;
    };
    const Case cases[] = {
        {0, 4, "0000"},
        {-1, 4, "-001"},
        {10000, 4, "****"},
        {7, 3, "007"},
        {-5, 4, "-005"},
        {1234, 3, "***"},
        {9999, 4, "9999"},
        {-999, 4, "-999"},
        {-1000, 4, "****"},
        {11, 3, "011"},
        {42, 1, "*"},
        {5, 1, "5"},
        {1234567890123LL, 13, "1234567890123"},
        {std::numeric_limits<long long>::min(), 4, "****"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntToStrZero(c.value, c.width), c.expected) << c.value << " in " << c.width;
}

TEST_F(Util1Test, FloatToStrZero) {
    struct Case {
        int width, decimals;
        double value;
        std::string expected;
    };
    const Case cases[] = {
        {6, 2, 3.14159, "003.14"}, {6, 1, -1.5, "-001.5"}, {3, 0, 7.0, "007"},
        {4, 2, 12.5, "****"},      {5, 2, 1e300, "*****"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStrZero(c.width, c.decimals, c.value), c.expected) << c.value;
}

TEST_F(Util1Test, FloatToStrZeroUsesTheDecimalSeparator) {
    EXPECT_EQ(DecimalSeparator(), '.');
    SetLocaleSeparators(',', ':');
    EXPECT_EQ(FloatToStrZero(5, 1, 2.5), "002,5");
}

TEST_F(Util1Test, SecondsToHMS) {
    struct Case {
        long long seconds;
        int hourWidth;
        std::string expected;
    };
    const Case cases[] = {
        {3725, 1, "1:02:05"},    {0, 2, "00:00:00"},      {59, 2, "00:00:59"},
        {360000, 2, "99:99:99"}, {359999, 2, "99:59:59"}, {36000, 1, "*:00:00"},
        {36065, 1, "*:01:05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SecondsToHMS(c.seconds, c.hourWidth), c.expected) << c.seconds;
}

TEST_F(Util1Test, SecondsToHMSUsesTheTimeSeparator) {
    EXPECT_EQ(TimeSeparator(), ':');
    SetLocaleSeparators('.', '.');
    EXPECT_EQ(SecondsToHMS(3725, 1), "1.02.05");
    EXPECT_EQ(SecondsToHMS(360000, 2), "99.99.99");
}

TEST_F(Util1Test, IMaxIMin) {
    EXPECT_EQ(IMax(3, -4), 3);
    EXPECT_EQ(IMin(3, -4), -4);
    EXPECT_EQ(IMax(2, 2), 2);
}

// ---- Waits ----

class Util1WaitTest : public Util1Test {
protected:
    void TearDown() override {
        SetWaitService(nullptr);
        Util1Test::TearDown();
    }
};

TEST_F(Util1WaitTest, WaitsLastAtLeastTheTimeAskedEvenAcrossAWrap) {
    const std::uint32_t starts[] = {0u, 1000u, 0xFFFFFFF0u, 0xFFFFFFFFu};
    for (std::uint32_t start : starts) {
        FakeWaitService fake(start, 7);
        SetWaitService(&fake);
        BusyWait(100);
        const std::uint32_t elapsed = fake.Now - start;
        EXPECT_GE(elapsed, 100u) << start;
        EXPECT_LT(elapsed, 100u + 3 * 7u) << start;
        EXPECT_EQ(fake.MessageRounds, 0) << "BusyWait handles no messages";

        FakeWaitService fake2(start, 7);
        SetWaitService(&fake2);
        DelayProcessMessages(100);
        EXPECT_GE(fake2.Now - start, 100u) << start;
        EXPECT_LT(fake2.Now - start, 100u + 3 * 7u) << start;
        EXPECT_EQ(fake2.MessageRounds, fake2.TickReads - 1) << "once before each reading";
    }
}

// Every wait sleeps: a pause reads the clock a few times, not once per turn of a loop,
// and a pause that lets messages in handles what waits and then sleeps until the next
// message or the end of the pause.
TEST_F(Util1WaitTest, WaitsSleepInsteadOfSpinning) {
    FakeWaitService fake(0xFFFFFF00u, 1);
    SetWaitService(&fake);
    BusyWait(800);
    EXPECT_EQ(fake.Sleeps, 1);
    EXPECT_EQ(fake.SleptMs, 800);
    EXPECT_LE(fake.TickReads, 2);
    EXPECT_EQ(fake.MessageRounds, 0);
    EXPECT_EQ(fake.MessageWaits, 0) << "a wait without messages handles none";

    FakeWaitService fake2(0xFFFFFF00u, 1);
    SetWaitService(&fake2);
    DelayProcessMessages(800);
    EXPECT_EQ(fake2.MessageRounds, 2) << "the waiting messages, then those of the sleep";
    EXPECT_EQ(fake2.MessageWaits, 1);
    EXPECT_EQ(fake2.MessageWaitMs, 799) << "the rest of the pause after the first reading";
    EXPECT_EQ(fake2.Sleeps, 0);
}

// A sleep that ends early (a signal, a coarse clock) is followed by another for the rest.
TEST_F(Util1WaitTest, AShortSleepIsContinued) {
    class ShortSleeps final : public WaitService {
    public:
        std::uint32_t TickCount() override { return now; }
        void Sleep(int ms) override {
            sleeps.push_back(ms);
            now += static_cast<std::uint32_t>(ms / 2 + 1);
        }
        void ProcessMessages() override {}
        std::uint32_t now = 0;
        std::vector<int> sleeps;
    } waits;
    SetWaitService(&waits);
    BusyWait(10);
    EXPECT_EQ(waits.sleeps, (std::vector<int>{10, 4, 1}));
    EXPECT_EQ(waits.now, 10u);
}

TEST_F(Util1WaitTest, ZeroMillisecondsReturnAtOnce) {
    FakeWaitService fake(0xFFFFFFFEu, 1);
    SetWaitService(&fake);
    BusyWait(0);
    Delay(0);
    EXPECT_EQ(fake.Sleeps, 0);
    EXPECT_LE(fake.TickReads, 2);
    DelayProcessMessages(0);
    EXPECT_EQ(fake.MessageRounds, 1);
    fake.MessageRounds = 0;
    DelayProcessMessages(-5);
    EXPECT_EQ(fake.MessageRounds, 1);
}

TEST_F(Util1WaitTest, DelaySleepsWithoutPolling) {
    FakeWaitService fake(0xFFFFFFF0u, 1);
    SetWaitService(&fake);
    Delay(25);
    EXPECT_EQ(fake.Sleeps, 1);
    EXPECT_EQ(fake.SleptMs, 25);
    EXPECT_EQ(fake.MessageRounds, 0);
}

// A pause in an animation shows the frame drawn before it (once, without handling any
// other message); a wait of nothing shows nothing.
TEST_F(Util1WaitTest, WaitsShowWhatWasPaintedBeforeThem) {
    FakeWaitService fake;
    SetWaitService(&fake);
    Delay(25);
    EXPECT_EQ(fake.PaintShows, 1);
    BusyWait(10);
    EXPECT_EQ(fake.PaintShows, 2);
    Delay(0);
    BusyWait(0);
    EXPECT_EQ(fake.PaintShows, 2);
    // Each show is told how long its pause lasts (a short one may wait for the next).
    EXPECT_EQ(fake.PaintShowPauseMs, 35);
    EXPECT_EQ(fake.MessageRounds, 0);
}

// ---- Files, folders and system ----

TEST_F(Util1Test, TempFileNameIsNewAndBeginsWithThePrefix) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    std::string first, second;
    ASSERT_TRUE(CreateTempFileName(folder, "rpl", first));
    ASSERT_TRUE(CreateTempFileName(folder + "/", "~so", second));
    EXPECT_NE(first, second);
    EXPECT_TRUE(FileExists(first));
    EXPECT_TRUE(FileExists(second));
    EXPECT_EQ(FileSizeOf(first), 0);
    EXPECT_EQ(QFileInfo(QString::fromStdString(first)).fileName().left(3), "rpl");
    EXPECT_EQ(QFileInfo(QString::fromStdString(second)).fileName().left(3), "~so");
    EXPECT_EQ(QFileInfo(QString::fromStdString(first)).absolutePath(), dir.path());

    std::string none = "unchanged";
    EXPECT_FALSE(CreateTempFileName(folder + "/missing", "rpl", none));
}

TEST_F(Util1Test, FileRoutines) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    const std::string file = folder + "/data.txt";
    {
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("12345\r\n");
    }
    EXPECT_EQ(FileSizeOf(file), 7);
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(folder));
    EXPECT_TRUE(DirExists(folder));
    EXPECT_FALSE(DirExists(file));
    EXPECT_FALSE(DirExists(folder + "/nowhere"));
    EXPECT_FALSE(DirExists(""));

    EXPECT_TRUE(DeleteFileQuiet(file));
    EXPECT_FALSE(FileExists(file));
    EXPECT_TRUE(DeleteFileQuiet(file)); // a failure is ignored

    try {
        FileSizeOf(file);
        FAIL() << "no error for a missing file";
    } catch (const FileOpenError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + file);
        EXPECT_EQ(e.FileName(), file);
    }
}

TEST_F(Util1Test, SystemQueriesAnswerAsAModernSystem) {
    EXPECT_TRUE(IsWinXPOrLater());
    EXPECT_FALSE(IsWin95());
    EXPECT_EQ(GetWindowsDir(), "");
}

TEST_F(Util1Test, ColorCount) {
    EXPECT_EQ(ColorCount(32, 1), 999999999);
    EXPECT_EQ(ColorCount(24, 1), 16777216);
    EXPECT_EQ(ColorCount(8, 1), 256);
    EXPECT_EQ(ColorCount(4, 2), 256);
    EXPECT_EQ(ColorCount(1, 1), 2);
    QImage image(4, 4, QImage::Format_RGB32);
    EXPECT_EQ(ColorCount(image), 999999999);
}

int beepCount = 0;
int lastBeepType = -1;
void RecordBeep(int soundType) {
    ++beepCount;
    lastBeepType = soundType;
}

TEST_F(Util1Test, BeepGoesToTheInstalledHandler) {
    Beep(); // silent without a handler
    SetBeepHandler(&RecordBeep);
    beepCount = 0;
    Beep();
    EXPECT_EQ(beepCount, 1);
    EXPECT_EQ(lastBeepType, 0);
    SetBeepHandler(nullptr);
    Beep();
    EXPECT_EQ(beepCount, 1);
}

// ---- Gradients ----

TEST_F(Util1Test, VerticalGradientRunsFromTheBottomUp) {
    QImage image(10, 512, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QColor endColor(255, 0, 0), startColor(0, 0, 255);
    GradientFillVertical(image, QRect(0, 0, 10, 512), endColor, startColor);
    EXPECT_EQ(QColor(image.pixel(5, 511)), startColor);          // band 0 at the bottom edge
    EXPECT_EQ(QColor(image.pixel(5, 0)), QColor(254, 0, 1));     // band 255 at the top edge
    EXPECT_EQ(QColor(image.pixel(5, 255)), QColor(127, 0, 128)); // band 128
    // Every row is painted: no white gap anywhere.
    for (int y = 0; y < 512; ++y)
        ASSERT_NE(QColor(image.pixel(0, y)), QColor(Qt::white)) << y;
}

TEST_F(Util1Test, HorizontalGradientRunsFromTheRight) {
    QImage image(300, 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    GradientFillHorizontal(image, QRect(0, 0, 300, 3), QColor(200, 100, 0), QColor(0, 0, 0));
    EXPECT_EQ(QColor(image.pixel(299, 1)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(image.pixel(0, 1)), QColor(199, 99, 0));
    for (int x = 0; x < 300; ++x)
        ASSERT_NE(QColor(image.pixel(x, 2)), QColor(Qt::white)) << x;
}

TEST_F(Util1Test, GradientStaysInsideItsRectangle) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    GradientFillVertical(image, QRect(5, 5, 10, 10), QColor(0, 0, 0), QColor(0, 0, 0));
    EXPECT_EQ(QColor(image.pixel(4, 10)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(15, 10)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(10, 4)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(10, 15)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(5, 5)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(image.pixel(14, 14)), QColor(0, 0, 0));
}

} // namespace
} // namespace kel
