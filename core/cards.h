// Card numbers and the small pure functions every rule, move and painter uses to read
// a card: suit, rank, colour, its face in one deck, rank letters, and tests over pile
// text. Also the master card list (one 20-character line per card holding its face
// flag) and the fixed reordering of a card list used by one deal kind.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/util1.h"

#include <utility>

namespace kel {

// A card number: 52 x (deck - 1) + 13 x suit + rank for four decks (suit 0 hearts,
// 1 diamonds, 2 clubs, 3 spades; rank 1 ace .. 13 king), then the jokers 209..212.
// Written as three digits wherever cards are stored; 0 ("000") is an empty cell.
using CardId = int;

inline constexpr CardId MaxCardId = 212;
inline constexpr CardId FirstJokerId = 209;
inline constexpr CardId TwinOffset = 52; // the same card of the next deck

// Cell texts: three decimal digits per card.
inline constexpr std::size_t CellWidth = 3;
// The value of the three-digit cell starting at pos (0-based) of text; -1 when the cell
// runs past the end or holds anything but digits, so it never matches a card.
inline int CellValueAt(std::string_view text, std::size_t pos) {
    // Read on every look at a pile, so kept inline.
    if (pos > text.size() || text.size() - pos < CellWidth) return -1;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const char a = text[pos], b = text[pos + 1], c = text[pos + 2];
    if (!digit(a) || !digit(b) || !digit(c)) return -1;
    return (a - '0') * 100 + (b - '0') * 10 + (c - '0');
}
// Appends id as three digits ("000" for 0). Ids outside 0..999 have no cell form and
// append "000" rather than a cell of the wrong width.
void AppendCardCell(std::string& text, CardId id);
// The three-digit text of id ("000" for ids outside 0..999).
std::string CardCellText(CardId id);

// Folds the cards of decks 2..4 onto deck 1 (1..52); other ids are returned unchanged.
constexpr int FoldToFirstDeck(CardId id) {
    if (id >= 157 && id <= 208) return id - 156;
    if (id >= 105 && id <= 156) return id - 104;
    if (id >= 53 && id <= 104) return id - 52;
    return id;
}
constexpr bool IsDeckCard(CardId id) {
    return id >= 1 && id <= 208;
}
namespace detail {
// Every card's suit and rank, worked out once: they are asked many times over by every
// rule check.
struct CardFaces {
    std::array<std::int8_t, MaxCardId + 1> suit{};
    std::array<std::int8_t, MaxCardId + 1> rank{};
};
inline constexpr CardFaces Faces = [] {
    CardFaces f;
    for (CardId id = 1; id <= MaxCardId; ++id) {
        const auto at = static_cast<std::size_t>(id);
        if (id >= FirstJokerId) {
            f.suit[at] = -1;
            f.rank[at] = 100;
        } else {
            f.suit[at] = static_cast<std::int8_t>((FoldToFirstDeck(id) - 1) / 13);
            f.rank[at] = static_cast<std::int8_t>((FoldToFirstDeck(id) - 1) % 13 + 1);
        }
    }
    return f;
}();
} // namespace detail

// The suit (0..3; -1 for a joker or an id beyond every card; 0 for the empty cell and
// below) and the rank (1..13; 100 for a joker, -1 beyond every card, the id itself for
// the empty cell and below).
inline int CardSuit(CardId id) {
    if (id >= 0 && id <= MaxCardId) return detail::Faces.suit[static_cast<std::size_t>(id)];
    return id < 0 ? 0 : -1;
}
inline int CardRank(CardId id) {
    if (id >= 0 && id <= MaxCardId) return detail::Faces.rank[static_cast<std::size_t>(id)];
    return id < 0 ? id : -1;
}
inline bool IsRedCard(CardId id) {
    if (id <= 0) return true;
    return IsDeckCard(id) && FoldToFirstDeck(id) <= 26;
}
bool IsCourtCard(CardId id);
bool IsJoker(CardId id);
int DeckLocalCard(CardId id);
std::string RankLetter(int rank);
int PrevRankCircular(int rank);
int NextRankCircular(int rank);
bool AllRanksDistinct(std::string_view pileText);
bool PileContainsCard(std::string_view cardText, std::string_view pileText);

// A card rectangle in table pixels, bounds inclusive.
struct CardRect {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;
};
// a: the dragged card; b: the top card of a candidate pile.
bool RectsOverlap(const CardRect& a, const CardRect& b);
std::int64_t RectOverlapArea(const CardRect& a, const CardRect& b);

// Reorders a list of three-digit cards in place, the same way every time.
void CardListHelper(LineList& list);

// The master card list: line id - 1 describes card id; character 20 (index 19) is its
// face flag, "1" up, "0" down.
inline constexpr std::size_t MasterLineLength = 20;
inline constexpr std::size_t FaceFlagIndex = 19;
// The 20-character line of card id with the face flag "1".
std::string MasterCardLine(CardId id);

// The master card list as the program keeps it: the lines themselves, read like a list of
// lines, and beside them the face flag of every card, so that the face of a card, asked
// for at every step of every pile's walk, is one look rather than a walk into its line.
// Every change goes through this class, which keeps the two in step.
class MasterCardLines {
public:
    MasterCardLines() { Reindex(); }
    MasterCardLines(LineList lines) : lines_(std::move(lines)) { Reindex(); }
    MasterCardLines& operator=(const LineList& lines);
    MasterCardLines& operator=(LineList&& lines);
    operator const LineList&() const { return lines_; }
    const LineList& Lines() const { return lines_; }

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const std::string& operator[](std::size_t i) const { return lines_[i]; }
    const std::string& front() const { return lines_.front(); }
    const std::string& back() const { return lines_.back(); }
    LineList::const_iterator begin() const { return lines_.begin(); }
    LineList::const_iterator end() const { return lines_.end(); }
    void clear();

    // Replaces everything from the face flag's place of card id's line on with tail (a
    // short line keeps its text and gains tail); an id that names no line changes nothing.
    void SetTail(CardId id, std::string_view tail);
    // Writes the face flag of card id in place, where its line reaches that far.
    void SetFaceFlag(CardId id, char flag);

    // True when card id lies face down, or when id names no line (no card shows a face).
    bool FaceDown(CardId id) const {
        if (static_cast<unsigned>(id) <= static_cast<unsigned>(MaxCardId)) return down_[id];
        if (id <= 0 || static_cast<std::size_t>(id) > lines_.size()) return true;
        return LineFaceDown(id);
    }
    // The face flag character of every card by id: NoFaceFlag where the line is too short
    // to hold one or there is no line (index 0 stands for no card).
    static constexpr char NoFaceFlag = '\0';
    using FaceFlags = std::array<char, MaxCardId + 1>;
    const FaceFlags& Flags() const { return flags_; }

    friend bool operator==(const MasterCardLines& a, const MasterCardLines& b) {
        return a.lines_ == b.lines_;
    }
    friend bool operator==(const MasterCardLines& a, const LineList& b) { return a.lines_ == b; }

private:
    bool LineFaceDown(CardId id) const;
    void Reindex();
    void Reindex(CardId id);

    LineList lines_;
    FaceFlags flags_{};
    std::array<bool, MaxCardId + 1> down_{};
};
// The 212 lines in card order, every card face up.
LineList MakeMasterCardList();
// Makes MasterCardList that list again.
void BuildMasterCardList();

} // namespace kel
