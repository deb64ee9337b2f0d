// The layout previews made from the real catalogue: every game gets one that lies inside
// the picture, made of pieces the chooser has; the dealt cards, backs and markers of a
// game appear as pieces; and the kelp.dat the build wrote is the one these make.
#include "tools/previews/preview_placements.h"

#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/preview_file_format.h"
#include "core/random_service.h"
#include "core/rule_params.h"
#include "core/scramble.h"
#include "render/globals.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace kel {
namespace {

namespace pf = previewfile;

class PreviewPlacementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreGlobals();
        ResetRenderGlobals();
        ProgramFolderPath = KEL_PROGRAM_DIR "/";
        ASSERT_TRUE(MainGame.LoadGameList());
        SetRandomService(&randoms);
    }
    void TearDown() override {
        SetRandomService(nullptr);
        ResetCoreGlobals();
        ResetRenderGlobals();
    }

    std::vector<int> CatalogueNumbers() const {
        std::vector<int> numbers;
        for (const std::string& line : MainGame.GameList) {
            int number = -1;
            if (gamesdat::ParseFieldInt(
                    line.substr(gamesdat::kGameNumberCol - 1, gamesdat::kGameNumberWidth), number))
                numbers.push_back(number);
        }
        return numbers;
    }

    SeededRandomService randoms{1};
};

int Count(const std::vector<previews::Placement>& placements, int first, int last) {
    return static_cast<int>(
        std::count_if(placements.begin(), placements.end(), [&](const previews::Placement& p) {
            return p.Piece >= first && p.Piece <= last;
        }));
}

TEST_F(PreviewPlacementsTest, EveryCatalogueGameHasAPreviewInsideThePicture) {
    const std::vector<int> numbers = CatalogueNumbers();
    ASSERT_FALSE(numbers.empty());
    for (const int number : numbers) {
        const std::vector<previews::Placement> placements = previews::GamePlacements(number);
        // The rules of the game just laid out: the row games that deal their row from the
        // stock while they are played (Decade, Royal Marriage) start from a stock beside
        // an empty row or its one starting card; a game of one foundation over the stock
        // and the waste (Seesaw) shows those three; every other table shows more.
        int dealtToTableau = 0;
        for (int i = 0; i < RuleCount(RuleTableauCount, 40); ++i)
            dealtToTableau += GameRules[static_cast<std::size_t>(RuleTableauDealCountA + i)];
        std::size_t fewest = dealtToTableau <= 1 && GameRules[RuleTableauLayoutKind] == 8 ? 2u : 4u;
        if (GameRules[RuleTableauCount] == 0 && GameRules[RuleReserveCount] == 0 &&
            GameRules[RuleFoundationCount] == 1)
            fewest = 3u;
        EXPECT_GE(placements.size(), fewest) << "game " << number;
        for (const previews::Placement& p : placements) {
            EXPECT_GE(p.Piece, 1) << number;
            EXPECT_LE(p.Piece, pf::kPieceCount) << number;
            EXPECT_FALSE(p.Piece > 52 && pf::LibraryPieceName(p.Piece).empty()) << number;
            // The miniature card (25 x 32) lies whole on the 306 x 200 picture.
            EXPECT_GE(p.X + pf::kOriginX, 0) << number;
            EXPECT_GE(p.Y + pf::kOriginY, 0) << number;
            EXPECT_LE(p.X + pf::kOriginX + 25, pf::kPreviewWidth) << number;
            EXPECT_LE(p.Y + pf::kOriginY + 32, pf::kPreviewHeight) << number;
        }
    }
}

TEST_F(PreviewPlacementsTest, KlondikeShowsItsDealtTableau) {
    const std::vector<previews::Placement> placements = previews::GamePlacements(0);
    // 28 tableau cards: 21 face down, the seven top cards face up; the stock one deck deep
    // (24 cards); an empty waste and four empty foundations as markers.
    EXPECT_EQ(Count(placements, pf::kBackPiece, pf::kBackPiece), 21);
    EXPECT_EQ(Count(placements, 1, 52), 7);
    EXPECT_EQ(Count(placements, pf::kStockOneDeckPiece, pf::kStockOneDeckPiece), 1);
    EXPECT_EQ(Count(placements, pf::kFirstMarkerPiece, pf::kFirstMarkerPiece + 8), 5);
    // Seven columns side by side, left to right, each one card wider apart than a card.
    std::set<int> columns;
    for (const previews::Placement& p : placements)
        if (p.Piece == pf::kBackPiece || p.Piece <= 52) columns.insert(p.X);
    ASSERT_EQ(columns.size(), 7u);
    EXPECT_GE(*std::next(columns.begin()) - *columns.begin(), 25);
    // A column fans downwards in the order it is dealt: the face-up card lowest.
    std::map<int, int> lowestBack, faceUp;
    for (const previews::Placement& p : placements) {
        if (p.Piece == pf::kBackPiece) lowestBack[p.X] = std::max(lowestBack[p.X], p.Y);
        if (p.Piece <= 52) faceUp[p.X] = p.Y;
    }
    for (const auto& [x, y] : lowestBack)
        EXPECT_GT(faceUp[x], y) << "column at " << x;
}

TEST_F(PreviewPlacementsTest, FreeCellShowsEveryCardFaceUpAndItsEmptyCells) {
    const std::vector<previews::Placement> placements = previews::GamePlacements(1);
    EXPECT_EQ(Count(placements, 1, 52), 52);
    std::set<int> distinct;
    for (const previews::Placement& p : placements)
        if (p.Piece <= 52) distinct.insert(p.Piece);
    EXPECT_EQ(distinct.size(), 52u);
    EXPECT_EQ(Count(placements, pf::kBackPiece, pf::kBackPiece), 0);
    // Four free cells and four foundations, all empty.
    EXPECT_EQ(Count(placements, pf::kFirstMarkerPiece, pf::kFirstMarkerPiece + 8), 8);
}

TEST_F(PreviewPlacementsTest, TheBuiltFileHoldsTheseLinesScrambledOnePerGameNumber) {
    QFile file(QString::fromStdString(ProgramFolderPath + pf::kFileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    EXPECT_EQ(text, previews::PreviewFileText());
    // Lines end in CR LF; no scrambled byte is a line end of its own.
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    for (const std::string& line : lines)
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    const std::vector<int> numbers = CatalogueNumbers();
    ASSERT_EQ(static_cast<int>(lines.size()),
              *std::max_element(numbers.begin(), numbers.end()) + 1);
    for (const int number : numbers) {
        const std::string plain = SubKeyDecode(lines[static_cast<std::size_t>(number)], pf::kKey);
        EXPECT_EQ(plain.substr(0, 4),
                  std::string(4 - std::to_string(number).size(), '0') + std::to_string(number));
        EXPECT_EQ((plain.size() - 4) % 9, 0u) << number;
    }
}

} // namespace
} // namespace kel
