// The catalogue readers split a file into lines as the file is read, block by block: every
// kind of line end, also where one falls on the edge of a block, and the sections of
// GAMES.DAT taken as GetSectionLines takes them from the whole list of lines.
#include "core/catalogue_files.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/util1.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel {
namespace {

// The lines as one pass over the whole text splits them: CR, LF or CR LF end a line; a last
// line without its end counts, a final line end adds no empty line.
LineList SplitWhole(const std::string& text) {
    LineList lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line.push_back(c);
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

class CatalogueFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        savedProgramFolder = ProgramFolderPath;
        ProgramFolderPath = folder.path().toStdString() + "/";
    }
    void TearDown() override { ProgramFolderPath = savedProgramFolder; }

    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = ProgramFolderPath + name;
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }

    QTemporaryDir folder;
    std::string savedProgramFolder;
};

// Texts whose line ends fall everywhere a block of 64 KB may end.
std::vector<std::string> Texts() {
    const std::size_t block = 64 * 1024;
    std::vector<std::string> texts = {
        "",
        "one line without its end",
        "a\r\nb\rc\nd\r\n",
        "\n\n\r\r\n\r\nlast",
        "ends on a lone CR\r",
    };
    for (std::size_t before : {block - 2, block - 1, block, block + 1}) {
        for (const char* end : {"\r\n", "\r", "\n", "\r\r", "\n\r"}) {
            std::string text(before, 'x');
            text += end;
            text += "after\r\n" + std::string(3 * block, 'y') + "\r\n";
            texts.push_back(text);
        }
    }
    return texts;
}

TEST_F(CatalogueFilesTest, LinesEndAsInTheWholeTextWhereverTheBlocksEnd) {
    int n = 0;
    for (const std::string& text : Texts()) {
        const std::string path = Write("lines" + std::to_string(n++) + ".txt", text);
        LineList lines{"stale"};
        ASSERT_TRUE(ReadTextFileLines(path, lines));
        EXPECT_EQ(lines, SplitWhole(text)) << "text " << n - 1 << " of " << text.size() << " bytes";
    }
    LineList lines{"stale"};
    EXPECT_FALSE(ReadTextFileLines(ProgramFolderPath + "missing.txt", lines));
    EXPECT_TRUE(lines.empty());
}

TEST_F(CatalogueFilesTest, ASectionIsTakenAsFromTheWholeListOfLines) {
    const std::string wide(70000, 'w'); // a line across a block edge
    const std::string text = "[Sect1]\r\nfirst\r\n\r\n[Sect2]\r\n" + wide + "\r\n  2 row\r\n" +
                             "[Sect1x]\r\nthe header begins the line\r\n[SectS]\r\ns\r\n" +
                             "[Sect2]\r\nrepeated\r\n[Sect1]\nagain";
    Write(gamesdat::kGamesFileName, text);
    const LineList all = SplitWhole(text);
    for (const char* header : {"[Sect1]", "[Sect2]", "[SectS]", "[SectO]", "[Sect"}) {
        LineList expected;
        GetSectionLines(expected, all, header);
        LineList lines{"stale"};
        ASSERT_TRUE(ReadGamesFileSection(header, lines)) << header;
        EXPECT_EQ(lines, expected) << header;
        LineList handed;
        ASSERT_TRUE(ForEachGamesFileSectionLine(
            header, [&](std::string_view line) { handed.emplace_back(line); }));
        EXPECT_EQ(handed, expected) << header;
    }
    QFile::remove(QString::fromStdString(ProgramFolderPath + gamesdat::kGamesFileName));
    LineList lines{"stale"};
    EXPECT_FALSE(ReadGamesFileSection("[Sect1]", lines));
    EXPECT_TRUE(lines.empty());
}

} // namespace
} // namespace kel
