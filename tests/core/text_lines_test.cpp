// The one line reader of the program's text files: where lines end, what is dropped and
// what is kept, read from a file, from an open device or from bytes in memory, also where
// a line end falls on the edge of a read block.
#include "core/text_lines.h"
#include "tests/core/test_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace kel {
namespace {

// Each test gets a fresh temporary folder, which QTemporaryDir deletes with its contents when the
// fixture is destroyed, so the names given to Write need to be unique only within one test.
class TextLinesTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test writes to a folder that
    // was not created.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    std::string PathOf(const std::string& name) const {
        return folder.path().toStdString() + "/" + name;
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = PathOf(name);
        testing::WriteBytes(path, bytes);
        return path;
    }

    QTemporaryDir folder;
};

// The lines a device hands out through the reader, each copied at once.
LineList DeviceLines(const std::string& bytes) {
    QByteArray data(bytes.data(), qsizetype(bytes.size()));
    // QBuffer keeps a pointer to the array and makes no copy, so data has to be declared before
    // the buffer and outlive it.
    QBuffer buffer(&data);
    EXPECT_TRUE(buffer.open(QIODevice::ReadOnly));
    LineList lines;
    ForEachTextLine(buffer, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

// The input is a std::string and not a C string because one case holds a NUL byte, which would cut
// a C string short.
struct LineCase {
    const char* what;
    std::string bytes;
    LineList lines;
};

std::vector<LineCase> LineCases() {
    // Bytes such as 0x80 and 0xFF do not form valid UTF-8 here, so a reader that decoded the text
    // on the way would change them and fail the comparison.
    const std::string latin1 = "Caf\xE9 \xA9 \x80\xFF";
    return {
        {"empty file", "", {}},
        {"CR LF ends", "one\r\ntwo\r\n", {"one", "two"}},
        {"bare LF ends", "one\ntwo\n", {"one", "two"}},
        {"mixed ends", "one\r\ntwo\nthree\r\n", {"one", "two", "three"}},
        {"last line without its end", "one\r\ntwo", {"one", "two"}},
        {"a lone CR stays in its line", "a\rb\r\nc\rd", {"a\rb", "c\rd"}},
        {"only the CR before the LF goes", "x\r\r\n", {"x\r"}},
        {"a CR that ends the file is a cut CR LF", "one\r\ntwo\r", {"one", "two"}},
        {"blank lines are lines", "\r\n\r\nx\r\n\r\n", {"", "", "x", ""}},
        {"one line end alone", "\r\n", {""}},
        {"blanks kept", "  padded  \r\n", {"  padded  "}},
        {"Latin-1 bytes kept as they are", latin1 + "\r\n" + latin1, {latin1, latin1}},
        {"a NUL byte kept", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
    };
}

// Sends each case through four routes: bytes in memory, an open device, a file read into a list
// and a file handed out line by line. All are held to the same table, so the routes cannot drift
// apart.
TEST_F(TextLinesTest, EveryWayOfReadingSplitsTheSameLines) {
    int n = 0;
    for (const LineCase& c : LineCases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SplitTextLines(c.bytes), c.lines);
        EXPECT_EQ(DeviceLines(c.bytes), c.lines);
        const std::string path = Write("case" + std::to_string(n++) + ".dat", c.bytes);
        // The old entry shows that the read replaces the list's contents and does not append to
        // them.
        LineList lines{"stale"};
        ASSERT_TRUE(ReadTextFileLines(path, lines));
        EXPECT_EQ(lines, c.lines);
        LineList handed;
        ASSERT_TRUE(ForEachTextFileLine(path, [&](std::string_view l) { handed.emplace_back(l); }));
        EXPECT_EQ(handed, c.lines);
    }
}

TEST_F(TextLinesTest, AFileThatCannotBeOpenedHasNoLines) {
    // Two ways to fail: a name that does not exist, and a folder given where a file is expected.
    for (const std::string& path : {PathOf("missing.dat"), folder.path().toStdString()}) {
        SCOPED_TRACE(path);
        LineList lines{"stale"};
        EXPECT_FALSE(ReadTextFileLines(path, lines));
        // A failed read also empties the list, so a caller that ignores the result does not go on
        // with old lines.
        EXPECT_TRUE(lines.empty());
        int handed = 0;
        EXPECT_FALSE(ForEachTextFileLine(path, [&](std::string_view) { ++handed; }));
        EXPECT_EQ(handed, 0);
    }
}

TEST_F(TextLinesTest, AFolderNamedInLatin1IsFound) {
    // The byte is added as a separate character because in "\xE9es" the following e would be read
    // as another hex digit of the escape.
    const std::string name = std::string("Donn") + '\xE9' + "es";
    ASSERT_TRUE(QDir(folder.path()).mkdir(QString::fromLatin1(name.c_str())));
    const std::string path = PathOf(name + "/STAT_LOG.DAT");
    testing::WriteBytes(path, "first\r\nsecond\r\n");
    LineList lines;
    ASSERT_TRUE(ReadTextFileLines(path, lines));
    EXPECT_EQ(lines, (LineList{"first", "second"}));
}

// Texts whose line ends fall everywhere a read block may end.
std::vector<std::string> BlockEdgeTexts() {
    // The lengths run from 65534 to 65537. With 65535 characters before a CR LF, the CR is the
    // last byte of the first 65536 and the LF is the first byte after them.
    const std::size_t block = 64 * 1024;
    std::vector<std::string> texts;
    for (std::size_t before : {block - 2, block - 1, block, block + 1}) {
        for (const char* end : {"\r\n", "\n", "\r", "\r\r\n", "\n\r"}) {
            std::string text(before, 'x');
            text += end;
            // The long line of 3 * 65536 characters spans several blocks, so its pieces must be
            // joined without loss.
            text += "after\r\n" + std::string(3 * block, 'y') + "\r\n";
            texts.push_back(text);
            texts.push_back(std::string(before, 'z') + end); // the end closes the file
        }
    }
    return texts;
}

TEST_F(TextLinesTest, LinesEndAsInTheWholeTextWhereverTheBlocksEnd) {
    int n = 0;
    for (const std::string& text : BlockEdgeTexts()) {
        const std::string path = Write("edge" + std::to_string(n++) + ".dat", text);
        LineList lines;
        ASSERT_TRUE(ReadTextFileLines(path, lines));
        // The in-memory split is the yardstick, as it has no blocks to cross. The message uses n -
        // 1 because n was already raised for the file name.
        EXPECT_EQ(lines, SplitTextLines(text)) << "text " << n - 1 << " of " << text.size();
    }
}

TEST_F(TextLinesTest, TheReaderStartsWhereTheDeviceStandsAndMayStopEarly) {
    const std::string wide(70000, 'w'); // a line that needs a second block
    const std::string path = Write("log.dat", "skip me\r\n" + wide + "\r\nthird\r\nfourth");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Offset 4 is the blank in "skip me", so the first line handed out is " me" and the reader
    // must not go back to the start of the file.
    ASSERT_TRUE(file.seek(4)); // inside the first line: its rest comes first
    TextLineReader reader(file);
    std::string_view line;
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line, " me");
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line, wide);
    // Next also fills a std::string; at the end of the text it returns false and leaves that
    // string empty.
    std::string copy;
    ASSERT_TRUE(reader.Next(copy));
    EXPECT_EQ(copy, "third");
    ASSERT_TRUE(reader.Next(copy));
    EXPECT_EQ(copy, "fourth");
    EXPECT_FALSE(reader.Next(copy));
    EXPECT_TRUE(copy.empty());
    EXPECT_FALSE(reader.Next(line)) << "the end stays the end";
}

} // namespace
} // namespace kel
