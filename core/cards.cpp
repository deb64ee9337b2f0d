#include "core/cards.h"

#include "core/globals.h"

namespace kel {

namespace {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

void AppendCardCell(std::string& text, CardId id) {
    if (id < 0 || id > 999) id = 0;
    const char cell[CellWidth] = {static_cast<char>('0' + id / 100),
                                  static_cast<char>('0' + id / 10 % 10),
                                  static_cast<char>('0' + id % 10)};
    text.append(cell, CellWidth);
}

std::string CardCellText(CardId id) {
    std::string text;
    AppendCardCell(text, id);
    return text;
}

bool IsCourtCard(CardId id) {
    return IsDeckCard(id) && CardRank(id) >= 11;
}

bool IsJoker(CardId id) {
    return id >= FirstJokerId && id <= MaxCardId;
}

int DeckLocalCard(CardId id) {
    if (id <= 0) return id - 1;
    if (id > 208) return 52;
    return FoldToFirstDeck(id) - 1;
}

std::string RankLetter(int rank) {
    switch (rank) {
    case 0:
        return {};
    case 1:
        return "A";
    case 11:
        return "J";
    case 12:
        return "Q";
    case 13:
        return "K";
    default:
        return std::to_string(rank);
    }
}

int PrevRankCircular(int rank) {
    return rank == 1 ? 13 : rank - 1;
}

int NextRankCircular(int rank) {
    return rank == 13 ? 1 : rank + 1;
}

bool AllRanksDistinct(std::string_view pileText) {
    unsigned seen = 0; // bit r set once rank r has occurred
    for (std::size_t pos = 0; pos + CellWidth <= pileText.size(); pos += CellWidth) {
        const int value = CellValueAt(pileText, pos);
        if (value <= 0) continue;
        const int rank = CardRank(value);
        if (rank < 1 || rank > 13) continue;
        const unsigned bit = 1u << rank;
        if (seen & bit) return false;
        seen |= bit;
    }
    return true;
}

bool PileContainsCard(std::string_view cardText, std::string_view pileText) {
    // The card text is a number of any width ("13", "013"); anything else names no card.
    if (cardText.empty() || cardText.size() > 9) return false;
    int card = 0;
    for (const char c : cardText) {
        if (!IsDigit(c)) return false;
        card = card * 10 + (c - '0');
    }
    for (std::size_t pos = 0; pos + CellWidth <= pileText.size(); pos += CellWidth)
        if (CellValueAt(pileText, pos) == card) return true;
    return false;
}

namespace {

constexpr bool Between(int v, int low, int high) {
    return v >= low && v <= high;
}

constexpr bool Inside(int x, int y, const CardRect& r) {
    return Between(x, r.left, r.right) && Between(y, r.top, r.bottom);
}

// Whether one of the sample heights A.top, A.top + 50, ... (up to A.bottom) lies within
// B's height: a tall dragged card may straddle a short target with no corner inside it.
bool SampledHeightHits(const CardRect& a, const CardRect& b) {
    for (int y = a.top; y <= a.bottom; y += 50)
        if (Between(y, b.top, b.bottom)) return true;
    return false;
}

bool HorizontalEdgeWithin(const CardRect& a, const CardRect& b) {
    return Between(a.left, b.left, b.right) || Between(a.right, b.left, b.right);
}

} // namespace

bool RectsOverlap(const CardRect& a, const CardRect& b) {
    if (Inside(a.left, a.top, b) || Inside(a.right, a.bottom, b) || Inside(a.right, a.top, b) ||
        Inside(a.left, a.bottom, b))
        return true;
    if (!HorizontalEdgeWithin(a, b)) return false;
    return SampledHeightHits(a, b);
}

std::int64_t RectOverlapArea(const CardRect& a, const CardRect& b) {
    const auto area = [](int w, int h) { return std::int64_t{w} * std::int64_t{h}; };
    if (Inside(a.left, a.top, b)) return area(b.right - a.left, b.bottom - a.top);
    if (Inside(a.right, a.bottom, b)) return area(a.right - b.left, a.bottom - b.top);
    if (Inside(a.right, a.top, b)) return area(a.right - b.left, b.bottom - a.top);
    if (Inside(a.left, a.bottom, b)) return area(b.right - a.left, a.bottom - b.top);
    if (!HorizontalEdgeWithin(a, b)) return 0;
    if (!SampledHeightHits(a, b)) return 0;
    const int h = a.bottom - a.top;
    if (Between(a.left, b.left, b.right)) return area(b.right - a.left, h);
    return area(a.right - b.left, h);
}

void CardListHelper(LineList& list) {
    const std::size_t n = list.size();
    if (n == 0) return;
    LineList remaining = std::move(list);
    LineList ordered;
    ordered.reserve(n);
    // A cell that is no card (or a negative rank) starts over at the first card instead
    // of indexing before the list.
    const auto rankOf = [](const std::string& cell) {
        const int r = CardRank(CellValueAt(cell, 0));
        return r < 0 ? 0 : r;
    };
    std::size_t index = static_cast<std::size_t>(rankOf(remaining[n / 2]));
    while (!remaining.empty()) {
        if (index > remaining.size() - 1) index = 0;
        ordered.push_back(std::move(remaining[index]));
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(index));
        if (!remaining.empty()) {
            index = static_cast<std::size_t>(rankOf(remaining.front()));
            index += remaining.size() % 2 == 0 ? 3 : 2;
        }
    }
    list = std::move(ordered);
}

std::string MasterCardLine(CardId id) {
    static constexpr const char* suitNames[4] = {"CUORI_", "QUADR_", "FIORI_", "PICCH_"};
    std::string line;
    line.reserve(MasterLineLength);
    char suitDigit = '4';
    if (IsDeckCard(id)) {
        const int folded = FoldToFirstDeck(id);
        const int suit = (folded - 1) / 13;
        const int rank = (folded - 1) % 13 + 1;
        line = suitNames[suit];
        if (rank == 1 || rank >= 11) {
            line += RankLetter(rank);
        } else {
            if (rank < 10) line += '0'; // "02".."10"
            line += std::to_string(rank);
        }
        suitDigit = static_cast<char>('1' + suit);
    } else {
        line = "JOKER";
    }
    line.resize(15, ' ');
    line += suitDigit;
    AppendCardCell(line, id);
    line += '1';
    return line;
}

LineList MakeMasterCardList() {
    LineList list;
    list.reserve(static_cast<std::size_t>(MaxCardId));
    for (CardId id = 1; id <= MaxCardId; ++id)
        list.push_back(MasterCardLine(id));
    return list;
}

void BuildMasterCardList() {
    MasterCardList = MakeMasterCardList();
}

} // namespace kel

namespace kel {

bool MasterCardLines::LineFaceDown(CardId id) const {
    const std::string& line = lines_[static_cast<std::size_t>(id - 1)];
    return line.size() > FaceFlagIndex && line[FaceFlagIndex] == '0';
}

void MasterCardLines::Reindex(CardId id) {
    const auto at = static_cast<std::size_t>(id);
    if (id <= 0 || at > lines_.size()) {
        flags_[at] = NoFaceFlag;
        down_[at] = true;
        return;
    }
    const std::string& line = lines_[at - 1];
    flags_[at] = line.size() > FaceFlagIndex ? line[FaceFlagIndex] : NoFaceFlag;
    down_[at] = flags_[at] == '0';
}

void MasterCardLines::Reindex() {
    for (CardId id = 0; id <= MaxCardId; ++id)
        Reindex(id);
}

MasterCardLines& MasterCardLines::operator=(const LineList& lines) {
    lines_ = lines;
    Reindex();
    return *this;
}

MasterCardLines& MasterCardLines::operator=(LineList&& lines) {
    lines_ = std::move(lines);
    Reindex();
    return *this;
}

void MasterCardLines::clear() {
    lines_.clear();
    Reindex();
}

void MasterCardLines::SetTail(CardId id, std::string_view tail) {
    if (id < 1 || static_cast<std::size_t>(id) > lines_.size()) return;
    std::string& line = lines_[static_cast<std::size_t>(id - 1)];
    if (line.size() > FaceFlagIndex) line.erase(FaceFlagIndex);
    line.append(tail);
    if (id <= MaxCardId) Reindex(id);
}

void MasterCardLines::SetFaceFlag(CardId id, char flag) {
    if (id < 1 || static_cast<std::size_t>(id) > lines_.size()) return;
    std::string& line = lines_[static_cast<std::size_t>(id - 1)];
    if (line.size() <= FaceFlagIndex) return;
    line[FaceFlagIndex] = flag;
    if (id <= MaxCardId) Reindex(id);
}

} // namespace kel
