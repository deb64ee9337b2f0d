// The chooser's layout preview: the placements read from a plain kelp.dat line (bad ones
// passed over), the 99 pieces cut and loaded from the real library, a preview drawn from
// a small kelp.dat where line n belongs to game n and (0, 0) lands at (3, 8), the plain
// green of a 256-colour display, and a missing file that only leaves the background.
#include "shell/layout_preview.h"

#include "core/globals.h"
#include "core/preview_file_format.h"
#include "core/resource_library.h"
#include "core/scramble.h"
#include "render/card_images.h"
#include "startup_support.h"

#include <QFile>

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace kel {
namespace {

namespace pf = previewfile;

TEST(PreviewLineTest, PlacementsAreNineDigitsEachAndBadOnesArePassedOver) {
    struct Case {
        const char* Line;
        std::vector<std::array<int, 3>> Want;
    };
    const Case cases[] = {
        {"", {}},
        {"0007", {}},
        {"0007001002003", {{1, 2, 3}}},
        {"0007001002003099275160", {{1, 2, 3}, {99, 275, 160}}},
        // Piece 0 and 100 name no piece; letters and a cut-off tail are no placement.
        {"0007000001001100001001054010020", {{54, 10, 20}}},
        {"0007054x10020054010020", {{54, 10, 20}}},
        {"000705401002005401", {{54, 10, 20}}},
    };
    for (const Case& c : cases) {
        const std::vector<PreviewPlacement> got = ParsePreviewLine(c.Line);
        ASSERT_EQ(got.size(), c.Want.size()) << c.Line;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].Piece, c.Want[i][0]) << c.Line;
            EXPECT_EQ(got[i].X, c.Want[i][1]) << c.Line;
            EXPECT_EQ(got[i].Y, c.Want[i][2]) << c.Line;
        }
    }
}

class LayoutPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestApplication();
        ResetCoreGlobals();
        folders.LinkProgramFile("KEL.RGF");
        ProgramFolderPath = folders.ProgramPath("");
        library = LoadResourceLibrary(folders.ProgramPath("KEL.RGF"));
        ASSERT_FALSE(library.IsNull());
        SetResourceLibrary(library);
        preview.emplace();
        preview->BuildPreviewPieces();
        background = QImage(pf::kPreviewWidth, pf::kPreviewHeight, QImage::Format_RGB32);
        background.fill(QColor(10, 20, 30));
    }
    void TearDown() override {
        SetResourceLibrary(ResourceHandle());
        ResetCoreGlobals();
    }

    // kelp.dat of the test's program folder, each plain line scrambled.
    void WritePreviewFile(const std::vector<std::string>& plainLines) {
        std::string text;
        for (const std::string& line : plainLines)
            text += AddKeyEncode(line, pf::kKey) + "\r\n";
        QFile file(QString::fromStdString(folders.ProgramPath(pf::kFileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }

    QColor At(const QPixmap& picture, int x, int y) { return picture.toImage().pixelColor(x, y); }

    testing::StartupFolders folders;
    ResourceHandle library;
    std::optional<LayoutPreview> preview; // made once the application exists
    QImage background;
};

TEST_F(LayoutPreviewTest, EveryPieceComesFromTheLibraryTheCardsCutFromTheirStrips) {
    for (int piece = 1; piece <= pf::kPieceCount; ++piece)
        EXPECT_FALSE(preview->Piece(piece).isNull()) << "piece " << piece;
    for (int piece = 1; piece <= 54; ++piece)
        EXPECT_EQ(preview->Piece(piece).size(), QSize(25, 32)) << "piece " << piece;
    EXPECT_TRUE(preview->Piece(0).isNull());
    EXPECT_TRUE(preview->Piece(100).isNull());
    // Hearts first, then diamonds: the ace of hearts and the ace of diamonds differ, the
    // king of hearts is the strip's last cell.
    EXPECT_NE(preview->Piece(1).toImage(), preview->Piece(14).toImage());
    QImage strip;
    ASSERT_TRUE(LoadResBitmap(strip, "CL003H"));
    // The king's cell, magenta see-through.
    const QImage king = preview->Piece(13).toImage();
    const QImage cell = strip.copy(50, 64, 25, 32);
    int seeThrough = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 25; ++x) {
            if (cell.pixelColor(x, y) == QColor(255, 0, 255)) {
                EXPECT_EQ(king.pixelColor(x, y).alpha(), 0);
                ++seeThrough;
            } else {
                EXPECT_EQ(king.pixelColor(x, y).rgb(), cell.pixelColor(x, y).rgb());
            }
        }
    EXPECT_GT(seeThrough, 0) << "the rounded corners";
}

TEST_F(LayoutPreviewTest, APreviewMakesOnlyItsOwnPiecesEachAsTheWholeSetHasIt) {
    // The ace of clubs (its suit comes whole), piece 60 twice and piece 54.
    WritePreviewFile({"0000027000000060030000060060000054090000"});
    LayoutPreview fresh;
    const QPixmap lazy = fresh.DrawGamePreview(0, background, false);
    for (int piece = 1; piece <= pf::kPieceCount; ++piece) {
        const bool used = (piece >= 27 && piece <= 39) || piece == 54 || piece == 60;
        EXPECT_EQ(fresh.PieceMade(piece), used) << "piece " << piece;
    }
    EXPECT_EQ(lazy.toImage(), preview->DrawGamePreview(0, background, false).toImage());
    for (int piece = 1; piece <= pf::kPieceCount; ++piece)
        EXPECT_EQ(fresh.Piece(piece).toImage(), preview->Piece(piece).toImage()) << piece;
    // Built whole again, every piece is made anew.
    fresh.BuildPreviewPieces();
    EXPECT_TRUE(fresh.PieceMade(1) && fresh.PieceMade(99));
    EXPECT_FALSE(fresh.PieceMade(0) || fresh.PieceMade(100));
}

TEST_F(LayoutPreviewTest, LineNOfTheFileIsGameNAndPlacementZeroLandsAtThreeEight) {
    WritePreviewFile({"0000054000000", "0001", "0002054100050"});
    const QPixmap game0 = preview->DrawGamePreview(0, background, false);
    ASSERT_EQ(game0.size(), QSize(pf::kPreviewWidth, pf::kPreviewHeight));
    // The back covers (3, 8) to (27, 39); outside it the background shows.
    EXPECT_NE(At(game0, 15, 24), QColor(10, 20, 30));
    EXPECT_EQ(At(game0, 2, 24), QColor(10, 20, 30));
    EXPECT_EQ(At(game0, 15, 7), QColor(10, 20, 30));
    EXPECT_EQ(At(game0, 120, 70), QColor(10, 20, 30));
    const QPixmap game2 = preview->DrawGamePreview(2, background, false);
    EXPECT_NE(At(game2, 115, 70), QColor(10, 20, 30));
    EXPECT_EQ(At(game2, 15, 24), QColor(10, 20, 30));
    // A line of four characters, and a number beyond the last line, draw no layout.
    for (const int number : {1, 3}) {
        const QImage drawn = preview->DrawGamePreview(number, background, false).toImage();
        EXPECT_EQ(drawn.convertToFormat(QImage::Format_RGB32), background) << number;
    }
}

TEST_F(LayoutPreviewTest, AFewColoursGivePlainGreenAndAMissingFileOnlyTheBackground) {
    const QPixmap plain = preview->DrawGamePreview(0, background, true);
    EXPECT_EQ(At(plain, 200, 150), QColor(0, 128, 0));
    // No kelp.dat: no message, no pieces.
    const QImage drawn = preview->DrawGamePreview(0, background, false).toImage();
    EXPECT_EQ(drawn.convertToFormat(QImage::Format_RGB32), background);
}

} // namespace
} // namespace kel
