#include "tools/previews/preview_placements.h"

#include "core/card_positions.h"
#include "core/cards.h"
#include "core/game_rules.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/preview_file_format.h"
#include "core/rule_params.h"
#include "core/scramble.h"
#include "core/util1.h"
#include "render/layout_engine.h"
#include "render/pile_markers.h"
#include "tools/kel_table/headless_table.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kel::previews {

namespace pf = previewfile;

namespace {

// The miniature card and where its corner may lie on the preview: a few pixels of room
// on the left and at the top for the deep pieces, the whole card inside the picture.
constexpr int kPieceWidth = 25;
constexpr int kPieceHeight = 32;
constexpr int kMargin = 4;
constexpr int kAreaWidth = pf::kPreviewWidth - 2 * pf::kOriginX;   // 300
constexpr int kAreaHeight = pf::kPreviewHeight - pf::kOriginY - 2; // 190
constexpr int kMaxLeft = kAreaWidth - kPieceWidth;
constexpr int kMaxTop = kAreaHeight - kPieceHeight;

// A piece at a card place of the reference table; depth pieces reach up and left of the
// place by shift preview pixels.
struct Mark {
    int Piece = 0;
    int X = 0;
    int Y = 0;
    int Shift = 0;
};

bool Shown(int x, int y) {
    return x > HiddenPileCoordinate && y > HiddenPileCoordinate;
}

int CardPiece(CardId id) {
    if (IsCardFaceDown(id)) return pf::kBackPiece;
    if (id >= FirstJokerId) return pf::kJokerPiece;
    return pf::kFirstCardPiece + (id - 1) % 52;
}

// The miniature marker that stands for a marker of the table; 0 for none.
int MarkerPiece(const std::string& marker) {
    static const std::map<std::string, std::string> codes = {
        {"stockup", "005"},      {"stockdown", "005"},     {"*021", "005"},
        {"stockstop", "008"},    {"stockvisible", "002"},  {"foundation", "004"},
        {"foundationa", "010"},  {"foundation13", "011"},  {"foundation11", "009"},
        {"foundation12", "009"}, {"*jqk", "009"},          {"emptypositionjqk", "009"},
        {"position", "001"},     {"emptyposition", "001"}, {"firsttableauall", "007"},
    };
    std::string name = marker;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string code;
    if (const auto it = codes.find(name); it != codes.end())
        code = it->second;
    else if (name.rfind("foundation", 0) == 0)
        code = "004"; // a foundation built from some other rank
    for (int k = 0; k < 9; ++k)
        if (code == pf::kMarkerCodes[k]) return pf::kFirstMarkerPiece + k;
    return 0;
}

void AddMarker(int markerKind, int pileIndex, int x, int y, std::vector<Mark>& marks) {
    if (const int piece = MarkerPiece(EmptyPileMarkerName(markerKind, pileIndex)))
        marks.push_back({piece, x, y, 0});
}

// Every card of a pile where the table paints it, bottom first.
void AddPileCards(std::string_view prefix, int index, const std::string& line,
                  std::vector<Mark>& marks) {
    const std::string name = PileName(prefix, index + 1);
    const int n = PileCellCount(line);
    for (int k = 0; k < n; ++k) {
        const CardId id = PileCellCard(line, k);
        if (id < 1) continue;
        marks.push_back({CardPiece(id), CardLeftInPile(name, index, n - k, true),
                         CardTopInPile(name, index, n - k, true), 0});
    }
}

// A face-up stack: a deep piece under its top card.
void AddFaceUpStack(CardId top, int cards, int x, int y, std::vector<Mark>& marks) {
    if (cards >= 2) {
        const int depth = std::min(cards - 1, 3);
        const int piece = depth == 1   ? pf::kPileDepth1Piece
                          : depth == 2 ? pf::kPileDepth2Piece
                                       : pf::kPileDepth3Piece;
        marks.push_back({piece, x, y, depth});
    }
    marks.push_back({CardPiece(top), x, y, 0});
}

void AddStockArea(std::vector<Mark>& marks) {
    static const int markers[] = {MarkerKindStock, MarkerKindWaste, MarkerKindDiscard};
    for (int j = 0; j < StockAreaLineCount; ++j) {
        const int x = MainGame.GetStockPileX(j);
        const int y = MainGame.GetStockPileY(j);
        if (!Shown(x, y)) continue;
        const std::string& line = StockAreaPile(j);
        const int cards = PileCellCount(line);
        if (cards == 0) {
            AddMarker(markers[j], -1, x, y, marks);
        } else if (Rule(RuleStockFaceDown + j) != 0) {
            if (cards >= 2)
                marks.push_back(cards > 52 ? Mark{pf::kStockTwoDecksPiece, x, y, 4}
                                           : Mark{pf::kStockOneDeckPiece, x, y, 2});
            else
                marks.push_back({pf::kBackPiece, x, y, 0});
        } else {
            AddFaceUpStack(PileTopCard(line), cards, x, y, marks);
        }
    }
}

void AddFoundations(std::vector<Mark>& marks) {
    for (int i = 0; i < FoundationLineCount; ++i) {
        const int x = MainGame.GetFoundationX(i);
        const int y = MainGame.GetFoundationY(i);
        if (!Shown(x, y)) continue;
        const std::string& line = FoundationPile(i);
        const int n = PileCellCount(line);
        if (n == 0) {
            AddMarker(MarkerKindFoundation, i, x, y, marks);
            continue;
        }
        const std::string name = PileName(FoundationPrefix, i + 1);
        const int bottomX = CardLeftInPile(name, i, n, true);
        const int bottomY = CardTopInPile(name, i, n, true);
        const int topX = CardLeftInPile(name, i, 1, true);
        const int topY = CardTopInPile(name, i, 1, true);
        if (bottomX == topX && bottomY == topY)
            AddFaceUpStack(PileTopCard(line), n, topX, topY, marks);
        else
            AddPileCards(FoundationPrefix, i, line, marks);
    }
}

void AddReserves(std::vector<Mark>& marks) {
    for (int i = 0; i < ReserveLineCount; ++i) {
        const int x = MainGame.GetReserveX(i);
        const int y = MainGame.GetReserveY(i);
        if (!Shown(x, y)) continue;
        const std::string& line = ReservePile(i);
        if (PileCellCount(line) == 0)
            AddMarker(MarkerKindReserve, i, x, y, marks);
        else
            AddPileCards(ReservePrefix, i, line, marks);
    }
}

void AddTableaus(std::vector<Mark>& marks) {
    const int tableaus = TableauPilesInPlay();
    for (int i = 0; i < tableaus; ++i) {
        const std::string name = PileName(TableauPrefix, i + 1);
        const int x = CardLeftInPile(name, i, 0, false);
        const int y = CardTopInPile(name, i, 0, false);
        if (!Shown(x, y)) continue;
        const std::string& line = TableauPile(i);
        if (PileCellCount(line) == 0)
            AddMarker(MarkerKindTableau, i, x, y, marks);
        else
            AddPileCards(TableauPrefix, i, line, marks);
    }
}

// A scale from reference pixels to preview pixels: the miniature card's own ratio, or
// less when the table would not fit.
double Scale(int span, int room, double natural) {
    if (span <= 0) return natural;
    return std::min(natural, static_cast<double>(room) / span);
}

std::string Digits(int value, int width) {
    return IntToStrZero(std::clamp(value, 0, 999), width);
}

} // namespace

std::vector<Placement> GamePlacements(int gameNumber) {
    table::HeadlessPainter painter;
    SetPainterService(&painter);
    const bool dealt = table::SetUpHeadlessGame(gameNumber, kReferenceDeal);
    std::vector<Mark> marks;
    if (dealt) {
        // The order the table is painted in: stock area and foundations, reserves,
        // tableau piles; a later piece covers an earlier one.
        AddStockArea(marks);
        AddFoundations(marks);
        AddReserves(marks);
        AddTableaus(marks);
    }
    SetPainterService(nullptr);
    if (marks.empty()) return {};

    int minX = marks.front().X, maxX = minX, minY = marks.front().Y, maxY = minY;
    for (const Mark& m : marks) {
        minX = std::min(minX, m.X);
        maxX = std::max(maxX, m.X);
        minY = std::min(minY, m.Y);
        maxY = std::max(maxY, m.Y);
    }
    const double sx =
        Scale(maxX - minX, kMaxLeft - kMargin, double(kPieceWidth) / double(CardWidth));
    const double sy =
        Scale(maxY - minY, kMaxTop - kMargin, double(kPieceHeight) / double(CardHeight));
    const int width = static_cast<int>(std::lround((maxX - minX) * sx)) + kPieceWidth;
    const int left = kMargin + std::max(0, (kMaxLeft - kMargin + kPieceWidth - width) / 2);

    std::vector<Placement> placements;
    placements.reserve(marks.size());
    for (const Mark& m : marks)
        placements.push_back(
            {m.Piece, left + static_cast<int>(std::lround((m.X - minX) * sx)) - m.Shift,
             kMargin + static_cast<int>(std::lround((m.Y - minY) * sy)) - m.Shift});
    // A card-sized piece hides every earlier card-sized piece at its very place.
    std::vector<Placement> kept;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        const bool cardSized = p.Piece < pf::kPileDepth1Piece;
        const bool covered =
            cardSized && std::any_of(placements.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                     placements.end(), [&](const Placement& later) {
                                         return later.Piece < pf::kPileDepth1Piece &&
                                                later.X == p.X && later.Y == p.Y;
                                     });
        if (!covered) kept.push_back(p);
    }
    return kept;
}

std::string PlainPreviewLine(int gameNumber, const std::vector<Placement>& placements) {
    std::string line = IntToStrZero(gameNumber, 4);
    for (const Placement& p : placements)
        line += Digits(p.Piece, 3) + Digits(p.X, 3) + Digits(p.Y, 3);
    return line;
}

std::string PreviewFileText() {
    std::map<int, std::string> lines;
    int last = -1;
    for (const std::string& entry : MainGame.GameList) {
        int number = -1;
        if (entry.size() < gamesdat::kGameNumberCol - 1 + gamesdat::kGameNumberWidth ||
            !gamesdat::ParseFieldInt(std::string_view(entry).substr(gamesdat::kGameNumberCol - 1,
                                                                    gamesdat::kGameNumberWidth),
                                     number) ||
            number < 0 || number >= gamesdat::kFirstCustomGameNumber)
            continue;
        lines[number] = PlainPreviewLine(number, GamePlacements(number));
        last = std::max(last, number);
    }
    std::string text;
    for (int n = 0; n <= last; ++n) {
        const auto it = lines.find(n);
        if (it != lines.end()) text += AddKeyEncode(it->second, pf::kKey);
        text += "\r\n";
    }
    return text;
}

} // namespace kel::previews
