// Cards in tests, written as a player reads them: "AH", "10C", "QS", "Joker". A test
// names a card by its name and never by its number; the numbers stay with core/cards.h.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/cards.h"

namespace kel {

enum CardSuitOrder : int { Hearts = 0, Diamonds = 1, Clubs = 2, Spades = 3 };

// The card of rank 1..13 and suit of deck 1..4, for the cards a test counts out in a loop.
constexpr CardId Card(int rank, int suit, int deck = 1) {
    return TwinOffset * (deck - 1) + 13 * suit + rank;
}

// The card named by its rank (A, 2..10, J, Q, K) and suit (H, D, C, S) in deck 1..4: "AH",
// "10C", "QS". "Joker" is the first joker, "Joker2".."Joker4" the others. Any other name
// throws, so a mistyped card fails its test instead of standing for some other card.
constexpr CardId Card(std::string_view name, int deck = 1) {
    const auto bad = [name]() -> CardId {
        throw std::invalid_argument("not a card name: \"" + std::string(name) + "\"");
    };
    if (deck < 1 || deck > 4) return bad();
    if (name.substr(0, 5) == "Joker") {
        if (deck != 1 || name.size() > 6) return bad();
        if (name.size() == 5) return FirstJokerId;
        const char which = name[5];
        return which >= '2' && which <= '4' ? FirstJokerId + (which - '1') : bad();
    }
    if (name.size() < 2 || name.size() > 3) return bad();
    const std::string_view rankText = name.substr(0, name.size() - 1);
    int rank = 0;
    if (rankText == "A")
        rank = 1;
    else if (rankText == "J")
        rank = 11;
    else if (rankText == "Q")
        rank = 12;
    else if (rankText == "K")
        rank = 13;
    else if (rankText == "10")
        rank = 10;
    else if (rankText.size() == 1 && rankText[0] >= '2' && rankText[0] <= '9')
        rank = rankText[0] - '0';
    else
        return bad();
    switch (name.back()) {
    case 'H':
        return Card(rank, Hearts, deck);
    case 'D':
        return Card(rank, Diamonds, deck);
    case 'C':
        return Card(rank, Clubs, deck);
    case 'S':
        return Card(rank, Spades, deck);
    default:
        return bad();
    }
}

// A pile's cell with its face flag, as the table's snapshots write it: "0011" is the Ace
// of Hearts face up, "0010" face down; card 0 gives the empty cell.
inline std::string Cell(CardId id, bool faceUp = true) {
    return CardCellText(id) + (faceUp ? "1" : "0");
}
inline std::string Cell(std::string_view name, bool faceUp = true) {
    return Cell(Card(name), faceUp);
}

// A pile's cells from the names of its cards, bottom first and blank-separated, as the
// table's snapshots write a pile: PileCells("9H [QS] KS/2 --") gives "0091 0510 1041 0000".
// "[QS]" is a card face down, "KS/2" the card of deck 2 (up to 4), "--" the empty cell.
// A bad name throws like Card, and so does a stray blank, so a typo never shifts a pile.
inline std::string PileCells(std::string_view names) {
    std::string text;
    const auto bad = [names]() {
        throw std::invalid_argument("not a pile of card names: \"" + std::string(names) + "\"");
    };
    while (!names.empty()) {
        const std::size_t end = names.find(' ');
        std::string_view name = names.substr(0, end);
        names = end == std::string_view::npos ? std::string_view() : names.substr(end + 1);
        if (name.empty() || (end != std::string_view::npos && names.empty())) bad();
        if (!text.empty()) text += ' ';
        if (name == "--") {
            text += Cell(0, false);
            continue;
        }
        bool faceUp = true;
        if (name.front() == '[') {
            if (name.size() < 3 || name.back() != ']') bad();
            name = name.substr(1, name.size() - 2);
            faceUp = false;
        }
        int deck = 1;
        if (const std::size_t slash = name.find('/'); slash != std::string_view::npos) {
            if (slash + 2 != name.size() || name[slash + 1] < '2' || name[slash + 1] > '4') bad();
            deck = name[slash + 1] - '0';
            name = name.substr(0, slash);
        }
        text += Cell(Card(name, deck), faceUp);
    }
    return text;
}

} // namespace kel
