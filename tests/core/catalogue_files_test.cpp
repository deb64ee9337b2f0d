// The sections of GAMES.DAT, read line by line as the file is read, taken as
// GetSectionLines takes them from the whole list of lines.
#include "core/catalogue_files.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/text_lines.h"
#include "core/util1.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel {
namespace {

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

TEST_F(CatalogueFilesTest, ASectionIsTakenAsFromTheWholeListOfLines) {
    const std::string wide(70000, 'w'); // a line across a block edge
    const std::string text = "[Sect1]\r\nfirst\r\n\r\n[Sect2]\r\n" + wide + "\r\n  2 row\r\n" +
                             "[Sect1x]\r\nthe header begins the line\r\n[SectS]\r\ns\r\n" +
                             "[Sect2]\r\nrepeated\r\n[Sect1]\nagain";
    Write(gamesdat::kGamesFileName, text);
    const LineList all = SplitTextLines(text);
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
