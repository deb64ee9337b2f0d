#include "core/card_positions.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_jitter.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/special_codes.h"
#include "core/util1.h"

namespace kel {

namespace {

constexpr int MixedTableauKind = 11;
constexpr int ReservePickUpWithCards = -11;

enum class PileType { None, StockArea, Foundation, Tableau, Reserve };

// A pile's place (y scrolled), its layout kind and its line, found by name or index.
struct PilePlace {
    PileType type = PileType::None;
    int index = -1;
    int x = 0;
    int y = 0;
    int kind = 0;
    std::string_view line;
};

int TableauKind(int i) {
    const int kind = Rule(RuleTableauLayoutKind);
    return kind == MixedTableauKind ? TableauPileLayoutKind(i) : kind;
}

// Asked of every pile's layout kind at every step of the move road, so it compiles to plain
// comparisons.
template <int... Values> constexpr bool IsOneOf(int value) {
    return ((value == Values) || ...);
}

bool Inside(int left, int top, int right, int bottom, int x, int y) {
    return x >= left && x <= right && y >= top && y <= bottom;
}

// A pile's place from its parts, once its index is known to lie inside its lines.
PilePlace MakePlace(PileType type, int i, int x, int y, int kind, const LineList& list) {
    PilePlace p;
    p.type = type;
    p.index = i;
    p.x = x;
    p.y = y;
    p.kind = kind;
    p.line = LineAt(list, i);
    return p;
}

PilePlace TableauPlace(int i) {
    if (i < 0 || i >= TableauLineCount) return {};
    const auto at = static_cast<std::size_t>(i);
    return MakePlace(PileType::Tableau, i, TableauX[at], TableauY[at] - MainGame.ScrollOffset,
                     TableauKind(i), PileLists.TableauPiles);
}

PilePlace FoundationPlace(int i) {
    if (i < 0 || i >= FoundationLineCount) return {};
    return MakePlace(PileType::Foundation, i, MainGame.GetFoundationX(i),
                     MainGame.GetFoundationY(i), Rule(RuleFoundationLayoutKind),
                     PileLists.FoundationPiles);
}

PilePlace ReservePlace(int i) {
    if (i < 0 || i >= ReserveLineCount) return {};
    return MakePlace(PileType::Reserve, i, MainGame.GetReserveX(i), MainGame.GetReserveY(i),
                     Rule(RuleReserveLayoutKind), PileLists.ReservePiles);
}

// The stock-area places have no fan.
PilePlace StockAreaPlace(int i) {
    if (i < 0 || i >= StockAreaLineCount) return {};
    return MakePlace(PileType::StockArea, i, MainGame.GetStockPileX(i), MainGame.GetStockPileY(i),
                     0, PileLists.StockAreaPiles);
}

PilePlace PlaceByName(std::string_view name) {
    if (name == StockPileName) return StockAreaPlace(0);
    if (name == WastePileName) return StockAreaPlace(1);
    if (name == DiscardPileName) return StockAreaPlace(2);
    if (StartsWith(name, TableauPrefix))
        return TableauPlace(PileNumberFromName(name, TableauPrefix) - 1);
    if (StartsWith(name, FoundationPrefix))
        return FoundationPlace(PileNumberFromName(name, FoundationPrefix) - 1);
    if (StartsWith(name, ReservePrefix))
        return ReservePlace(PileNumberFromName(name, ReservePrefix) - 1);
    return {};
}

PilePlace PlaceOf(const PileAddress& pile) {
    switch (pile.kind) {
    case AddressKind::Stock:
        return StockAreaPlace(0);
    case AddressKind::Waste:
        return StockAreaPlace(1);
    case AddressKind::Discard:
        return StockAreaPlace(2);
    case AddressKind::Tableau:
        return TableauPlace(pile.index);
    case AddressKind::Foundation:
    case AddressKind::AutoplayFoundation:
        return FoundationPlace(pile.index);
    case AddressKind::Reserve:
        return ReservePlace(pile.index);
    default:
        return {};
    }
}

// The vertical step of a card for kinds 1, 3, 13 (by its face), 12 (an empty "000" place
// counting as face up) and 5 (the waste step); 0 for other kinds.
int VerticalStep(int kind, CardId card) {
    switch (kind) {
    case 1:
    case 3:
    case 13:
        return IsCardFaceDown(card) ? MainGame.FaceDownStepY : MainGame.FaceUpStepY;
    case 12:
        return card != 0 && IsCardFaceDown(card) ? MainGame.FaceDownStepY : MainGame.FaceUpStepY;
    case 5:
        return MainGame.WasteStepX;
    default:
        return 0;
    }
}

// The steps of the first cells cards of a line added up, each as VerticalStep gives it: the
// places of a pile are asked for at every step of a move's road, so the faces are counted
// rather than each step looked up.
int VerticalSteps(int kind, std::string_view line, int cells) {
    if (cells <= 0) return 0;
    switch (kind) {
    case 1:
    case 3:
    case 12:
    case 13: {
        // A cell past the line's end holds no card and counts as face down, as does a
        // cell that is no card; the cells are read straight from the text.
        const int whole = std::min(cells, PileCellCount(line));
        int down = cells - whole;
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        const char* cell = line.data();
        for (int j = 0; j < whole; ++j, cell += CellWidth) {
            const char a = cell[0];
            const char b = cell[1];
            const char c = cell[2];
            const CardId card = digit(a) && digit(b) && digit(c)
                                    ? (a - '0') * 100 + (b - '0') * 10 + (c - '0')
                                    : -1;
            if ((kind != 12 || card != 0) && IsCardFaceDown(card)) ++down;
        }
        return down * MainGame.FaceDownStepY + (cells - down) * MainGame.FaceUpStepY;
    }
    case 5:
        return cells * MainGame.WasteStepX;
    default:
        return 0;
    }
}

int FaceStepX(CardId card) {
    return IsCardFaceDown(card) ? MainGame.FaceDownStepX : MainGame.FaceUpStepX;
}

// The horizontal step of a card for the fans to the right.
int HorizontalStep(int kind, CardId card) {
    switch (kind) {
    case 2:
        return FaceStepX(card);
    case 4:
        return CardWidth + MainGame.RowCardGap;
    case 6:
        return MainGame.Kind6StepY;
    default:
        return 0;
    }
}

// The place the painter gives for a character position of a fanned row; the pile's own
// place when the painter gives none.
void FannedRowPlace(const PilePlace& p, int position, int& x, int& y, int& card) {
    x = p.x;
    y = p.y;
    card = 0;
    Painter().FannedRowCardAt(x, y, card, std::max(0, position), p.index);
}

// The character position (from 1) by which the row geometry names the place of a card
// with k cards above it (or, with nextSlot, the place k places back from the free one).
// Kind 8 names a card by the position after its entry; kind 9 names a place by its own
// position, so that the card itself is named and not the place after it.
int FannedRowPosition(int kind, int n, int k, bool nextSlot) {
    if (kind == 9) return 3 * (nextSlot ? n - k : n - 1 - k) + 1;
    return 3 * n - 3 * k;
}

bool IrregularPiles() {
    return GetCfgView(CfgIrregularPiles) != "N";
}

} // namespace

int TableauPileLayoutKind(int i) {
    if (Rule(RuleRowLayoutFlag) != 1) return -1;
    if (i >= 0 && i <= 6) return 2;
    if (i >= 7 && i <= 11) return 10;
    return -1;
}

int TableauScrolledY(int i) {
    return static_cast<std::int16_t>(TableauY[static_cast<std::size_t>(i)] - MainGame.ScrollOffset);
}

namespace {

int CardTopAt(const PilePlace& p, int k, bool nextSlot) {
    if (p.type == PileType::None) return 0;
    int y = p.y;
    if (p.type == PileType::StockArea) return y;
    const int n = PileCellCount(p.line);

    // Kind 7: the bottom card at the pile's place, every later card one step below it. The
    // card asked for is index n - k (free place) or n - 1 - k (a card), so the bottom card
    // of a taller pile stays at the pile's place as well.
    const int addressed = nextSlot ? n - k : n - 1 - k;
    if (p.kind == 7 && addressed >= 1) y += MainGame.FaceUpStepY;

    // A tableau of kind 5 is drawn and hit-tested with its small steps, so its places walk
    // them as well.
    const bool walks = (p.type == PileType::Tableau && IsOneOf<1, 5, 12, 13>(p.kind)) ||
                       (p.type == PileType::Foundation && p.kind == 1) ||
                       (p.type == PileType::Reserve && IsOneOf<1, 5, 13>(p.kind));
    if (walks) y += VerticalSteps(p.kind, p.line, n - k - (nextSlot ? 0 : 1));

    if (p.type == PileType::Tableau && IsOneOf<8, 9>(p.kind)) {
        int x = 0;
        int card = 0;
        FannedRowPlace(p, FannedRowPosition(p.kind, n, k, nextSlot), x, y, card);
    }

    // A first card that the pile's rank rule does not want is covered by the next one.
    if (p.type == PileType::Tableau && nextSlot && CurrentSpecialGame().coversUnwantedBase &&
        n == 1 && CardRank(PileCellCard(p.line, 0)) != Rule(RuleTableauEmptyRule + p.index))
        y = p.y;
    return y;
}

int CardLeftAt(const PilePlace& p, int pileIndex, int k, bool nextSlot) {
    if (p.type == PileType::None) return 0;
    int x = p.x;
    if (p.type == PileType::StockArea) return x;
    const int n = PileCellCount(p.line);
    const int cells = n - k - (nextSlot ? 0 : 1);

    const bool walksRight = (p.type == PileType::Tableau && IsOneOf<2, 4, 6>(p.kind)) ||
                            (p.type != PileType::Tableau && IsOneOf<2, 4>(p.kind));
    if (walksRight)
        for (int j = 0; j < cells; ++j)
            x += HorizontalStep(p.kind, PileCellCard(p.line, j));

    if (p.type == PileType::Tableau && p.kind == 10)
        for (int j = 0; j < cells; ++j)
            x -= FaceStepX(PileCellCard(p.line, j));

    if (p.type == PileType::Tableau && IsOneOf<8, 9>(p.kind)) {
        int y = 0;
        int card = 0;
        FannedRowPlace(p, FannedRowPosition(p.kind, n, k, nextSlot), x, y, card);
    }

    if (p.kind == 1 && p.type == PileType::Tableau && IrregularPiles()) {
        int r = k == 0 && !nextSlot ? PileCellCount(TableauPile(pileIndex)) - 1 : n - k;
        if (r > 12) r %= 12;
        int c = pileIndex;
        if (c > 6) c %= 6;
        if (r >= 0) x += PatternCell(c + 1, r);
    }
    return x;
}

int NextCardTopAt(const PilePlace& p) {
    if (p.type == PileType::None) return 0;
    int y = p.y;
    if (p.type != PileType::StockArea) {
        const int n = PileCellCount(p.line);
        if (p.kind == 7 && n > 1) y += MainGame.FaceUpStepY;
        if (IsOneOf<1, 5, 12, 13>(p.kind)) y += VerticalSteps(p.kind, p.line, n - 1);
    }
    return y + CardHeight;
}

} // namespace

int CardTopInPile(std::string_view pileName, int /*pileIndex*/, int k, bool nextSlot) {
    return CardTopAt(PlaceByName(pileName), k, nextSlot);
}
int CardTopInPile(const PileAddress& pile, int k, bool nextSlot) {
    return CardTopAt(PlaceOf(pile), k, nextSlot);
}
int CardLeftInPile(std::string_view pileName, int pileIndex, int k, bool nextSlot) {
    return CardLeftAt(PlaceByName(pileName), pileIndex, k, nextSlot);
}
int CardLeftInPile(const PileAddress& pile, int k, bool nextSlot) {
    return CardLeftAt(PlaceOf(pile), pile.index, k, nextSlot);
}
int PileNextCardTop(std::string_view pileName) {
    return NextCardTopAt(PlaceByName(pileName));
}
int PileNextCardTop(const PileAddress& pile) {
    return NextCardTopAt(PlaceOf(pile));
}

CardId PileCardAtPoint(std::string_view prefix, std::string_view pileLine, int i, int x, int y,
                       int& left, int& top, bool emptyToo) {
    top = 0;
    const int n = PileCellCount(pileLine);
    if (n == 0) return 0;
    PilePlace p;
    if (prefix == TableauPrefix)
        p = TableauPlace(i);
    else if (prefix == ReservePrefix)
        p = ReservePlace(i);
    if (p.type == PileType::None) return 0;
    const auto cardAt = [&](int j) { return std::max(0, PileCellCard(pileLine, j)); };

    if (IsOneOf<1, 3, 5, 7, 12, 13>(p.kind)) {
        int y0 = p.y;
        for (int j = 0; j < n; ++j) {
            int step = 0;
            if (j == n - 1)
                step = CardHeight - 1;
            else if (p.kind == 7)
                step = j == 0 ? MainGame.FaceUpStepY : 0;
            else
                step = VerticalStep(p.kind, PileCellCard(pileLine, j));
            if (y >= y0 && y <= y0 + step) {
                if (p.kind == 3) {
                    // A stack shows only its top card, wherever it is touched.
                    left = p.x;
                    top = p.y;
                    return cardAt(n - 1);
                }
                top = y0;
                left = CardLeftAt(p, i, n - 1 - j, false);
                return cardAt(j);
            }
            y0 += step;
        }
        return 0;
    }

    if (IsOneOf<8, 9>(p.kind)) {
        // Kind 9 names a card by its own position and includes the free place after the
        // last card; kind 8 names it by the position after it.
        const int first = p.kind == 9 ? 1 : 4;
        const int last = 3 * n + 1;
        for (int position = first; position <= last; position += 3) {
            int px = 0;
            int py = 0;
            int card = 0;
            FannedRowPlace(p, position, px, py, card);
            if ((card > 0 || emptyToo) && Inside(px, py, px + CardWidth, py + CardHeight, x, y)) {
                left = px;
                top = py;
                return std::max(0, card);
            }
        }
        return 0;
    }

    if (IsOneOf<2, 4, 6, 10>(p.kind)) {
        int x0 = p.x;
        for (int j = 0; j < n; ++j) {
            const CardId card = PileCellCard(pileLine, j);
            int step = 0;
            switch (p.kind) {
            case 4:
                step = CardWidth;
                break;
            case 2:
                step = FaceStepX(card);
                break;
            case 6:
                step = IsCardFaceDown(card) ? MainGame.Kind6StepX : MainGame.Kind6StepY;
                break;
            default: // 10: the fan grows to the left, so only the top card can be hit
                step = -FaceStepX(card);
                break;
            }
            if (j == n - 1 && p.kind != 4) step = CardWidth - 1;
            if (x >= x0 && x <= x0 + step) {
                left = x0;
                top = p.y;
                return cardAt(j);
            }
            x0 += step + (p.kind == 4 ? MainGame.RowCardGap : 0);
        }
    }
    return 0;
}

void TableHitTest(int x, int y, CardId& cardId, int& left, int& top, int& right, int& bottom,
                  bool emptyToo, PileAddress& pile) {
    pile = PileAddress{};
    cardId = 0;
    left = top = right = bottom = 0;
    const auto found = [&](const PileAddress& hit, CardId card, int l, int t, int r, int b) {
        pile = hit;
        cardId = card;
        left = l;
        top = t;
        right = r;
        bottom = b;
    };

    // The stock area first: where the waste overlaps a tableau pile, the waste is meant.
    static constexpr PileAddress stockArea[] = {PileAddress::Stock(), PileAddress::Waste(),
                                                PileAddress::Discard()};
    for (int s = 0; s < StockAreaLineCount; ++s) {
        const PilePlace p = StockAreaPlace(s);
        if (Inside(p.x, p.y, p.x + CardWidth, p.y + CardHeight, x, y)) {
            found(stockArea[s], PileTopCard(p.line), p.x, p.y, p.x + CardWidth, p.y + CardHeight);
            return;
        }
    }

    const int tableauCount = TableauPilesInPlay();
    // Examines one tableau pile whose rectangle holds the point; true when it names it.
    const auto examineTableau = [&](const PilePlace& p) {
        int l = p.x;
        int t = 0;
        const CardId card = PileCardAtPoint(TableauPrefix, p.line, p.index, x, y, l, t, emptyToo);
        if (emptyToo && card == 0) t = p.y;
        if (card == 0 && !emptyToo) return false;
        found(PileAddress::Tableau(p.index), card, l, t, l + CardWidth, t + CardHeight);
        return true;
    };

    // Each pile's rectangle is tested on the sides known from its place first: the far
    // side of a fan is found by walking its cards, so it is looked up only for the piles
    // that the point may lie on. The answers are those of the whole rectangle.
    if (Rule(RuleTableauLayoutKind) != 4) {
        for (int i = 0; i < tableauCount; ++i) {
            const PilePlace p = TableauPlace(i);
            bool contains = false;
            switch (p.kind) {
            case 1:
            case 3:
            case 5: // drawn with small steps down, as reserves of this kind are
            case 7:
            case 12:
            case 13:
                contains = x >= p.x && x <= p.x + CardWidth && y >= p.y && y <= NextCardTopAt(p);
                break;
            case 2:
            case 6:
                contains = x >= p.x && y >= p.y && y <= p.y + CardHeight &&
                           x <= CardLeftAt(p, i, 0, false) + CardWidth;
                break;
            case 10:
                contains = x <= p.x + CardWidth && y >= p.y && y <= p.y + CardHeight &&
                           x >= CardLeftAt(p, i, 0, false);
                break;
            case 8:
                contains = true;
                break;
            case 9:
                contains = x >= p.x && y >= p.y && y <= p.y + CardHeight &&
                           x <= Painter().FannedCardX(PileCellCount(p.line), i) + CardWidth;
                break;
            default:
                continue;
            }
            if (!contains) continue;
            // The first pile that holds the point ends the tableau search either way.
            if (examineTableau(p)) return;
            break;
        }
    } else {
        // Rows lie over one another: the later pile is on top.
        for (int i = tableauCount - 1; i >= 0; --i) {
            const PilePlace p = TableauPlace(i);
            if (x < p.x || y < p.y || y > p.y + CardHeight) continue;
            if (x > CardLeftAt(p, i, 0, false) + CardWidth) continue;
            if (examineTableau(p)) return;
        }
    }

    for (int i = 0; i < FoundationLineCount; ++i) {
        const PilePlace p = FoundationPlace(i);
        int l = 0;
        int t = 0;
        int r = 0;
        int b = 0;
        if (IsOneOf<1, 3, 7>(p.kind)) {
            // Only the top card of a foundation can be touched.
            l = p.x;
            r = p.x + CardWidth;
            if (x < l || x > r) continue;
            b = NextCardTopAt(p);
            t = b - CardHeight;
        } else if (IsOneOf<2, 6>(p.kind)) {
            t = p.y;
            b = t + CardHeight;
            if (y < t || y > b) continue;
            l = CardLeftAt(p, i, 0, false);
            r = l + CardWidth;
        } else {
            continue;
        }
        if (Inside(l, t, r, b, x, y)) {
            found(PileAddress::Foundation(i), PileTopCard(p.line), l, t, r, b);
            return;
        }
    }

    const int reserveCount = ReservePilesInPlay();
    for (int i = 0; i < reserveCount; ++i) {
        const PilePlace p = ReservePlace(i);
        int l = p.x;
        int t = p.y;
        int r = 0;
        int b = 0;
        if (IsOneOf<1, 3, 5, 13>(p.kind)) {
            r = p.x + CardWidth;
            if (x < l || x > r || y < t) continue;
            b = NextCardTopAt(p);
        } else if (p.kind == 2) {
            b = t + CardHeight;
            if (y < t || y > b) continue;
            l = CardLeftAt(p, i, 0, false);
            r = l + CardWidth;
        } else {
            continue;
        }
        if (!Inside(l, t, r, b, x, y)) continue;
        const PileAddress at = PileAddress::Reserve(i);
        int cl = p.x;
        int ct = 0;
        const CardId card = PileCardAtPoint(ReservePrefix, p.line, i, x, y, cl, ct, emptyToo);
        if (card != 0) {
            const int cb = Rule(RuleReservePickUp) == ReservePickUpWithCards ? ct + CardHeight : b;
            found(at, card, cl, ct, r, cb);
            return;
        }
        if (emptyToo) {
            found(at, 0, l, t, r, b);
            return;
        }
    }
    // On no pile: the rectangle stays all 0.
    left = top = right = bottom = 0;
}

void TableHitTest(int x, int y, CardId& cardId, int& left, int& top, int& right, int& bottom,
                  bool emptyToo, std::string& pileName) {
    PileAddress pile;
    TableHitTest(x, y, cardId, left, top, right, bottom, emptyToo, pile);
    pileName = pile.Name();
}

const RowCellPlace* FannedRowPlaces::Cell(int pile, int cell) const {
    if (pile < 0 || pile >= static_cast<int>(piles.size())) return nullptr;
    const std::vector<RowCellPlace>& cells = piles[static_cast<std::size_t>(pile)];
    if (cell < 0 || cell >= static_cast<int>(cells.size())) return nullptr;
    return &cells[static_cast<std::size_t>(cell)];
}

bool FannedRowPlaces::FindCard(int pile, CardId card, int& x, int& y) const {
    if (card <= 0 || pile < 0 || pile >= static_cast<int>(piles.size())) return false;
    const std::string_view line = LineAt(PileLists.TableauPiles, pile);
    const int cell = FindCardCell(line, card);
    const RowCellPlace* place = Cell(pile, cell);
    if (place == nullptr || !place->found) return false;
    x = place->foundX;
    y = place->foundY;
    return true;
}

FannedRowPlaces MeasureFannedRows() {
    FannedRowPlaces rows;
    const int kind = Rule(RuleTableauLayoutKind);
    if (kind != 8 && kind != 9 && !PlayedIntoGaps() && !CurrentSpecialGame().slotDrop) return rows;
    PainterService& painter = Painter();
    rows.piles.resize(TableauLineCount);
    for (int i = 0; i < TableauLineCount; ++i) {
        const std::string_view line = LineAt(PileLists.TableauPiles, i);
        std::vector<RowCellPlace>& cells = rows.piles[static_cast<std::size_t>(i)];
        cells.resize(static_cast<std::size_t>(PileCellCount(line)));
        for (int c = 0; c < PileCellCount(line); ++c) {
            RowCellPlace& place = cells[static_cast<std::size_t>(c)];
            painter.FannedRowCardAt(place.x, place.y, place.shown, 3 * c + 1, i);
            place.cellX = painter.FannedCardX(c, i);
            place.cellY = TableauY[static_cast<std::size_t>(i)] - MainGame.ScrollOffset;
            const CardId card = PileCellCard(line, c);
            if (card > 0)
                place.found = painter.FindCardInFannedRow(i, card, place.foundX, place.foundY);
        }
    }
    return rows;
}

bool FindCardPosition(CardId id, int& left, int& top, int& right, int& bottom) {
    left = top = right = bottom = 0;
    if (id <= 0) return false;
    const auto accept = [&](int l, int t, int r, int b) {
        left = l;
        top = t;
        right = r;
        bottom = b;
        return true;
    };
    // Asks the hit test at one point and accepts the pile when it finds the card there.
    const auto probe = [&](int px, int py) {
        CardId card = 0;
        int l = 0;
        int t = 0;
        int r = 0;
        int b = 0;
        std::string name;
        TableHitTest(px, py, card, l, t, r, b, false, name);
        return card == id && accept(l, t, r, b);
    };

    for (int s = 0; s < StockAreaLineCount; ++s) {
        const PilePlace p = StockAreaPlace(s);
        if (p.y > HiddenPileCoordinate && FindCardCell(p.line, id) >= 0)
            return accept(p.x, p.y, p.x + CardWidth, p.y + CardHeight);
    }

    // The pile that holds the card is found from the pile lines; the hit test is asked only
    // at that pile's probe point, which lies on its top card (on the card itself in a row of
    // kind 4): a card that no hit can reach there is not found.
    for (int i = 0; i < FoundationLineCount; ++i) {
        const PilePlace p = FoundationPlace(i);
        if (p.x <= HiddenPileCoordinate || FindCardCell(p.line, id) < 0) continue;
        if (PileTopCard(p.line) != id) return false;
        const std::string name = PileName(FoundationPrefix, i + 1);
        if (IsOneOf<1, 3, 12>(p.kind)) return probe(p.x + 1, PileNextCardTop(name) - 1);
        if (p.kind == 2) return probe(CardLeftInPile(name, i, 0, false) + 1, p.y + 1);
        return false;
    }

    const int tableauCount = TableauPilesInPlay();
    for (int i = 0; i < tableauCount; ++i) {
        if (TableauY[static_cast<std::size_t>(i)] < HiddenPileCoordinate + 1) continue;
        const PilePlace p = TableauPlace(i);
        const int cell = FindCardCell(p.line, id);
        if (cell < 0) continue;
        const std::string name = PileName(TableauPrefix, i + 1);
        if (p.kind == 8 || p.kind == 9) {
            int fx = 0;
            int fy = 0;
            if (Painter().FindCardInFannedRow(i, id, fx, fy))
                return accept(fx, fy, fx + CardWidth, fy + CardHeight);
            return false;
        }
        if (p.kind == 4) {
            const int above = PileCellCount(p.line) - 1 - cell;
            return probe(CardLeftInPile(name, i, above, false) + 1, p.y + 1);
        }
        if (PileTopCard(p.line) != id) return false;
        switch (p.kind) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 13:
            return probe(CardLeftInPile(name, i, 0, false) + 1, PileNextCardTop(name) - 1);
        case 2:
        case 6:
            return probe(CardLeftInPile(name, i, 0, false) + CardWidth - 1, p.y + 1);
        case 10:
            return probe(CardLeftInPile(name, i, 0, false) + 1, p.y + 1);
        default:
            return false;
        }
    }

    const int reserveCount = ReservePilesInPlay();
    for (int i = 0; i < reserveCount; ++i) {
        const PilePlace p = ReservePlace(i);
        if (p.x <= HiddenPileCoordinate || FindCardCell(p.line, id) < 0) continue;
        if (PileTopCard(p.line) != id) return false;
        const std::string name = PileName(ReservePrefix, i + 1);
        if (IsOneOf<1, 3, 5, 13>(p.kind)) return probe(p.x + 1, PileNextCardTop(name) - 1);
        if (p.kind == 2) return probe(CardLeftInPile(name, i, 0, false) + 1, p.y + 1);
        return false;
    }
    return false;
}

void InvalidateTable() {
    Shell().InvalidateTable();
}

void InvalidateTableRect(int left, int top, int right, int bottom) {
    Shell().InvalidateTableRect(left, top, right, bottom);
}

} // namespace kel
