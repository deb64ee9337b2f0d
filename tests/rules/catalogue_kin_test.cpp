// What tells a classic game from its nearest kin in the catalogue, written from the
// published descriptions its record names: the shape of its deal, one move its rules
// allow and one they refuse, played through the table input on crafted positions. The
// kin is dealt and played the same way, and must differ from the game in at least one
// of the three, so that a record that drifts into its kin's rules is caught. One row per
// game; the table grows as more classics are checked against their sources.
#include "tests/rules/click_solver.h"
#include "tests/rules/play_support.h"
#include "tests/support/pristine_state.h"

#include "core/cards.h"
#include "core/rule_params.h"
#include "rules/game_flow.h"

namespace kel::testing {
namespace {

constexpr int Hearts = 0;
constexpr int Diamonds = 1;
constexpr int Clubs = 2;
constexpr int Spades = 3;
// The first joker, written as rank 1 of this "suit" (its id is 13 x 16 + 1).
constexpr int JokerSuit = 16;

// A rank from 100 up counts from the rank of the first foundation's card in the deal
// (100 that rank, 99 the one below it), for games whose foundations start on a dealt
// card.
constexpr int Base = 100;

struct Shape {
    std::vector<int> tableau; // cards on each tableau pile
    std::vector<int> faceUp;  // of them face up
    int stock = 0;
    std::vector<int> reserves;
    int foundationCards = 0; // cards the deal puts on the foundations
    bool operator==(const Shape&) const = default;
};

struct Placed {
    const char* pile;
    std::vector<std::pair<int, int>> cards; // (rank, suit) from the bottom up
};

struct Move {
    std::vector<Placed> position; // on an otherwise empty table
    const char* command;          // a table-driver command ("drag Fila02 0 Fila01", ...)
    const char* target;           // the pile that takes the card when the move is made
};

struct KinCase {
    const char* name;
    int game;
    int kin;
    Shape shape;
    Move accepted;
    Move refused;
};

std::vector<int> Repeat(int count, int value) {
    return std::vector<int>(static_cast<std::size_t>(count), value);
}

std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Sea Haven Towers' table for a run move: every pile but the last holds a card and
// three of the four free cells are taken, so one cell and one pile are empty.
std::vector<Placed> SeaHavenTable(std::vector<Placed> piles) {
    static const char* const kFilled[] = {"Fila03", "Fila04", "Fila05", "Fila06",
                                          "Fila07", "Fila08", "Fila09"};
    int rank = 2;
    for (const char* pile : kFilled)
        piles.push_back({pile, {{rank++, Clubs}}});
    piles.push_back({"Appogg01", {{2, Diamonds}}});
    piles.push_back({"Appogg02", {{3, Diamonds}}});
    piles.push_back({"Appogg03", {{4, Diamonds}}});
    return piles;
}

const KinCase kCases[] = {
    // Saratoga is Klondike dealt wholly face up; only a King fills a space.
    {"Saratoga",
     105,
     0,
     {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}, 24, {}, 0},
     {{{"Fila02", {{13, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Agnes Bernauer, as this catalogue has it, lets any card fill a space, where Jane
    // takes only the rank below the base; nothing is built on a card of the base rank.
    {"AgnesBernauer",
     39,
     40,
     {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}, 16, Repeat(7, 1), 1},
     {{{"Fila02", {{Base + 4, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{Base, Hearts}}}, {"Fila02", {{Base - 1, Spades}}}},
      "drag Fila02 0 Fila01",
      "Fila01"}},
    // Shamrocks: fans of three built up or down regardless of suit, never above three.
    {"Shamrocks",
     138,
     137,
     {Concat(Repeat(17, 3), {1}), Concat(Repeat(17, 3), {1}), 0, {}, 0},
     {{{"Fila01", {{4, Clubs}, {7, Spades}}}, {"Fila02", {{8, Hearts}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{4, Clubs}, {9, Diamonds}, {7, Spades}}}, {"Fila02", {{6, Hearts}}}},
      "drag Fila02 0 Fila01",
      "Fila01"}},
    // Grandfather's Clock builds its piles down regardless of suit from King to Ace,
    // through the rank of the first foundation's card (a 9).
    {"GrandfathersClock",
     213,
     304,
     {Repeat(8, 5), Repeat(8, 5), 0, {}, 12},
     {{{"Fila01", {{9, Hearts}}}, {"Fila02", {{8, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{1, Hearts}}}, {"Fila02", {{13, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Golf plays a card one rank above or below the discard pile's, a Queen on a King
    // but nothing round the corner.
    {"Golf",
     501,
     503,
     {Repeat(7, 5), Repeat(7, 5), 16, {}, 0},
     {{{"Mazzo_Waste", {{13, Spades}}}, {"Fila01", {{5, Clubs}, {12, Hearts}}}},
      "click Fila01 1",
      "Mazzo_Waste"},
     {{{"Mazzo_Waste", {{13, Spades}}}, {"Fila01", {{5, Clubs}, {1, Hearts}}}},
      "click Fila01 1",
      "Mazzo_Waste"}},
    // Putt Putt is Golf whose ranks turn the corner: an Ace goes on a King.
    {"PuttPutt",
     503,
     501,
     {Repeat(7, 5), Repeat(7, 5), 16, {}, 0},
     {{{"Mazzo_Waste", {{13, Spades}}}, {"Fila01", {{5, Clubs}, {1, Hearts}}}},
      "click Fila01 1",
      "Mazzo_Waste"},
     {{{"Mazzo_Waste", {{13, Spades}}}, {"Fila01", {{5, Clubs}, {3, Hearts}}}},
      "click Fila01 1",
      "Mazzo_Waste"}},
    // Black Hole: seventeen fans of three round the Ace of Spades, which takes a card a
    // rank above or below, turning the corner.
    {"BlackHole",
     502,
     503,
     {Repeat(17, 3), Repeat(17, 3), 0, {}, 0},
     {{{"Mazzo_Waste", {{1, Spades}}}, {"Fila01", {{5, Clubs}, {13, Hearts}}}},
      "click Fila01 1",
      "Mazzo_Waste"},
     {{{"Mazzo_Waste", {{1, Spades}}}, {"Fila01", {{5, Clubs}, {3, Hearts}}}},
      "click Fila01 1",
      "Mazzo_Waste"}},
    // Three Deck Spider: twelve piles, six of six and six of five, built down regardless
    // of suit.
    {"ThreeDeckSpider",
     554,
     2,
     {Concat(Repeat(6, 6), Repeat(6, 5)), Repeat(12, 1), 90, {}, 0},
     {{{"Fila01", {{6, Spades}}}, {"Fila02", {{5, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{5, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Eagle Wing: wings built down in suit, never above three cards.
    {"EagleWing",
     130,
     11,
     {Repeat(8, 1), Repeat(8, 1), 30, {13}, 1},
     {{{"Fila01", {{9, Hearts}, {8, Hearts}}}, {"Fila02", {{7, Hearts}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{10, Spades}, {9, Spades}, {8, Spades}}}, {"Fila02", {{7, Spades}}}},
      "drag Fila02 0 Fila01",
      "Fila01"}},
    // Games 20 to 117, checked against their published descriptions.
    // Kingsley: Klondike built the other way round; an Ace, not a King, fills a space.
    {"Kingsley",
     27,
     0,
     {{1, 2, 3, 4, 5, 6, 7}, Repeat(7, 1), 24, {}, 0},
     {{{"Fila02", {{1, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila02", {{13, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Chinaman builds down in any suit but the card's own, so a red card may go on a red.
    {"Chinaman",
     29,
     0,
     {{1, 2, 3, 4, 5, 6, 7}, Repeat(7, 1), 24, {}, 0},
     {{{"Fila01", {{7, Diamonds}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Hearts}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Blind Alleys: the Aces out, six piles of three with the top card up; any card
    // fills a space.
    {"BlindAlleys",
     33,
     35,
     {Repeat(6, 3), Repeat(6, 1), 30, {}, 4},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Diamonds}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Pas Seul: six single cards face up and a stock of 46.
    {"PasSeul",
     34,
     33,
     {Repeat(6, 1), Repeat(6, 1), 46, {}, 0},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Diamonds}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Lanes: the Aces out, six piles of three face up; one card moves at a time.
    {"Lanes",
     36,
     33,
     {Repeat(6, 3), Repeat(6, 3), 30, {}, 4},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{8, Clubs}}}, {"Fila02", {{7, Hearts}, {6, Spades}}}},
      "drag Fila02 0 Fila01",
      "Fila01"}},
    // Athena: seven piles of four, dealt face down and face up in turn; Kings fill spaces.
    {"Athena",
     43,
     0,
     {Repeat(7, 4), Repeat(7, 2), 24, {}, 0},
     {{{"Fila02", {{13, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila02", {{12, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Aunt Mary: six piles of six, one more card face down in each pile to the right.
    {"AuntMary",
     44,
     0,
     {Repeat(6, 6), {6, 5, 4, 3, 2, 1}, 16, {}, 0},
     {{{"Fila02", {{13, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila02", {{12, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Canister builds down regardless of suit and moves runs as a unit.
    {"Canister",
     53,
     54,
     {Concat(Repeat(4, 7), Repeat(4, 6)), Concat(Repeat(4, 7), Repeat(4, 6)), 0, {}, 0},
     {{{"Fila01", {{7, Hearts}}}, {"Fila02", {{6, Hearts}, {5, Diamonds}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{8, Spades}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // American Canister builds down in alternating colours.
    {"AmericanCanister",
     54,
     53,
     {Concat(Repeat(4, 7), Repeat(4, 6)), Concat(Repeat(4, 7), Repeat(4, 6)), 0, {}, 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}, {5, Clubs}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{7, Hearts}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // British Canister moves one card at a time, and only a King fills a space.
    {"BritishCanister",
     55,
     54,
     {Concat(Repeat(4, 7), Repeat(4, 6)), Concat(Repeat(4, 7), Repeat(4, 6)), 0, {}, 0},
     {{{"Fila02", {{13, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila02", {{12, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Stronghold: Streets and Alleys with a free cell, which holds one card.
    {"Stronghold",
     61,
     63,
     {Concat(Repeat(4, 7), Repeat(4, 6)), Concat(Repeat(4, 7), Repeat(4, 6)), 0, {0}, 0},
     {{{"Fila02", {{12, Spades}}}}, "drag Fila02 0 Appogg01", "Appogg01"},
     {{{"Appogg01", {{3, Clubs}}}, {"Fila02", {{12, Spades}}}},
      "drag Fila02 0 Appogg01",
      "Appogg01"}},
    // Siegecraft: Beleaguered Castle with a free cell.
    {"Siegecraft",
     63,
     61,
     {Repeat(8, 6), Repeat(8, 6), 0, {0}, 4},
     {{{"Fila02", {{12, Spades}}}}, "drag Fila02 0 Appogg01", "Appogg01"},
     {{{"Appogg01", {{3, Clubs}}}, {"Fila02", {{12, Spades}}}},
      "drag Fila02 0 Appogg01",
      "Appogg01"}},
    // Penelope's Web: Streets and Alleys where only a King fills a space.
    {"PenelopesWeb",
     64,
     10,
     {Concat(Repeat(4, 7), Repeat(4, 6)), Concat(Repeat(4, 7), Repeat(4, 6)), 0, {}, 0},
     {{{"Fila02", {{13, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila02", {{12, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Maria: nine piles of four, built down in alternating colours.
    {"Maria",
     83,
     3,
     {Repeat(9, 4), Repeat(9, 4), 68, {}, 0},
     {{{"Fila01", {{7, Hearts}}}, {"Fila02", {{6, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Hearts}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Josephine: Forty Thieves whose runs in suit move as a unit.
    {"Josephine",
     89,
     3,
     {Repeat(10, 4), Repeat(10, 4), 64, {}, 0},
     {{{"Fila01", {{8, Hearts}}}, {"Fila02", {{7, Hearts}, {6, Hearts}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{7, Hearts}}}, {"Fila02", {{6, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Streets: Forty Thieves built in alternating colours, one card at a time.
    {"Streets",
     90,
     3,
     {Repeat(10, 4), Repeat(10, 4), 64, {}, 0},
     {{{"Fila01", {{7, Hearts}}}, {"Fila02", {{6, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{8, Clubs}}}, {"Fila02", {{7, Hearts}, {6, Spades}}}},
      "drag Fila02 0 Fila01",
      "Fila01"}},
    // Forty and Eight: eight piles of five, built down in suit.
    {"FortyAndEight",
     92,
     3,
     {Repeat(8, 5), Repeat(8, 5), 64, {}, 0},
     {{{"Fila01", {{7, Hearts}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Hearts}}}, {"Fila02", {{6, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Red and Black: the eight Aces out, one card on each of eight piles; runs in
    // alternating colours move as a unit, and the foundations go up in alternating
    // colours.
    {"RedAndBlack",
     99,
     100,
     {Repeat(8, 1), Repeat(8, 1), 88, {}, 8},
     {{{"Fila01", {{7, Diamonds}}}, {"Fila02", {{6, Spades}, {5, Hearts}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila02", {{2, Hearts}}}}, "drag Fila02 0 Dest01", "Dest01"}},
    // Zebra: dealt as Red and Black, but one card moves at a time.
    {"Zebra",
     100,
     99,
     {Repeat(8, 1), Repeat(8, 1), 88, {}, 8},
     {{{"Fila02", {{2, Clubs}}}}, "drag Fila02 0 Dest01", "Dest01"},
     {{{"Fila01", {{7, Diamonds}}}, {"Fila02", {{6, Spades}, {5, Hearts}}}},
      "drag Fila02 0 Fila01",
      "Fila01"}},
    // Good Measure: two Aces out, ten piles of five; a space is never filled.
    {"GoodMeasure",
     117,
     6,
     {Repeat(10, 5), Repeat(10, 5), 0, {}, 2},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila02", {{12, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Games 120 to 272 of the catalogue, as far as they have been checked.
    // Forecell: the last four cards dealt to the cells, and only a King fills a space.
    {"Forecell",
     120,
     1,
     {Repeat(8, 6), Repeat(8, 6), 0, Repeat(4, 1), 0},
     {{{"Fila02", {{13, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Bath: ten piles of 1 to 8, 8 and 8 cards and two empty cells; only a King fills a
    // space.
    {"Bath",
     121,
     1,
     {{1, 2, 3, 4, 5, 6, 7, 8, 8, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 8, 8}, 0, {0, 0}, 0},
     {{{"Fila02", {{13, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Relaxed FreeCell moves a run of any length with every cell and pile taken, where
    // FreeCell then moves one card.
    {"RelaxedFreeCell",
     122,
     1,
     {Concat(Repeat(4, 7), Repeat(4, 6)), Concat(Repeat(4, 7), Repeat(4, 6)), 0, Repeat(4, 0), 0},
     {{{"Fila01", {{9, Spades}}},
       {"Fila02", {{8, Hearts}, {7, Clubs}, {6, Diamonds}}},
       {"Fila03", {{13, Hearts}}},
       {"Fila04", {{13, Clubs}}},
       {"Fila05", {{13, Diamonds}}},
       {"Fila06", {{12, Spades}}},
       {"Fila07", {{12, Hearts}}},
       {"Fila08", {{12, Clubs}}},
       {"Appogg01", {{2, Hearts}}},
       {"Appogg02", {{2, Clubs}}},
       {"Appogg03", {{2, Diamonds}}},
       {"Appogg04", {{2, Spades}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{9, Hearts}}}, {"Fila02", {{8, Diamonds}, {7, Clubs}}}},
      "drag Fila02 0 Fila01",
      "Fila01"}},
    // Repair: FreeCell with two decks, ten piles of ten and the last four cards in the
    // cells.
    {"Repair",
     123,
     122,
     {Repeat(10, 10), Repeat(10, 10), 0, Repeat(4, 1), 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}, {5, Clubs}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Seven by Four: seven piles and four cells, where Seven by Five has five cells.
    {"SevenByFour",
     124,
     155,
     {Concat(Repeat(3, 8), Repeat(4, 7)), Concat(Repeat(3, 8), Repeat(4, 7)), 0, Repeat(4, 0), 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    {"SevenByFive",
     155,
     124,
     {Concat(Repeat(3, 8), Repeat(4, 7)), Concat(Repeat(3, 8), Repeat(4, 7)), 0, Repeat(5, 0), 0},
     {{{"Fila02", {{4, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Relaxed Sea Haven Towers moves a run in suit of any length with every cell and
    // pile taken; only a King fills a space.
    {"RelaxedSeaHavenTowers",
     125,
     13,
     {Repeat(10, 5), Repeat(10, 5), 0, {0, 1, 1, 0}, 0},
     {{{"Fila01", {{9, Spades}}},
       {"Fila02", {{8, Spades}, {7, Spades}, {6, Spades}}},
       {"Fila03", {{13, Hearts}}},
       {"Fila04", {{13, Clubs}}},
       {"Fila05", {{13, Diamonds}}},
       {"Fila06", {{12, Hearts}}},
       {"Fila07", {{12, Clubs}}},
       {"Fila08", {{12, Diamonds}}},
       {"Fila09", {{11, Hearts}}},
       {"Fila10", {{11, Clubs}}},
       {"Appogg01", {{2, Hearts}}},
       {"Appogg02", {{2, Clubs}}},
       {"Appogg03", {{2, Diamonds}}},
       {"Appogg04", {{2, Spades}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila02", {{12, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Acme: the Aces start the foundations, and the piles are built down in suit where
    // Canfield's alternate in colour.
    {"Acme",
     129,
     11,
     {Repeat(4, 1), Repeat(4, 1), 31, {13}, 4},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Minerva: piles of four dealt down and up in turn, a reserve of eleven, and only a
    // King in a space.
    {"Minerva",
     131,
     269,
     {Repeat(7, 4), Repeat(7, 2), 13, {11}, 0},
     {{{"Fila02", {{13, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Moosehide: Yukon built down in any suit but the card's own.
    {"Moosehide",
     133,
     4,
     {{1, 6, 7, 8, 9, 10, 11}, {1, 5, 5, 5, 5, 5, 5}, 0, {}, 0},
     {{{"Fila01", {{7, Diamonds}}}, {"Fila02", {{6, Hearts}, {2, Hearts}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Raw Prawn: Australian Patience with any card in a space.
    {"RawPrawn",
     135,
     134,
     {Repeat(7, 4), Repeat(7, 4), 24, {}, 0},
     {{{"Fila02", {{12, Hearts}, {3, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Following: the piles are built down with the suits in the order hearts, clubs,
    // diamonds, spades.
    {"Following",
     136,
     3,
     {Repeat(6, 1), Repeat(6, 1), 46, {}, 0},
     {{{"Fila01", {{5, Hearts}}}, {"Fila02", {{4, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{5, Hearts}}}, {"Fila02", {{4, Diamonds}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Scotch Patience: Fan's deal, the fans built down regardless of suit and a space
    // never filled.
    {"ScotchPatience",
     140,
     216,
     {Concat(Repeat(17, 3), {1}), Concat(Repeat(17, 3), {1}), 0, {}, 0},
     {{{"Fila01", {{7, Hearts}}}, {"Fila02", {{6, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila02", {{13, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Box Fan: sixteen fans of three with the Aces out, built down in alternate colours.
    {"BoxFan",
     141,
     216,
     {Repeat(16, 3), Repeat(16, 3), 0, {}, 4},
     {{{"Fila01", {{7, Hearts}}}, {"Fila02", {{6, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila02", {{12, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Free Fan: Fan with two free cells.
    {"FreeFan",
     144,
     216,
     {Concat(Repeat(17, 3), {1}), Concat(Repeat(17, 3), {1}), 0, {0, 0}, 0},
     {{{"Fila01", {{7, Hearts}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Hearts}}}, {"Fila02", {{6, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Yukon Cells: Yukon with two free cells.
    {"YukonCells",
     157,
     4,
     {{1, 6, 7, 8, 9, 10, 11}, {1, 5, 5, 5, 5, 5, 5}, 0, {0, 0}, 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}, {2, Clubs}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Falling Star: eleven stars in the terrace and eight piles, where Blondes and
    // Brunettes has ten and nine.
    {"FallingStar",
     227,
     226,
     {Repeat(8, 1), Repeat(8, 1), 84, {11}, 1},
     {{{"Fila01", {{Base + 3, Spades}}}, {"Fila02", {{Base + 2, Hearts}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{Base + 3, Spades}}}, {"Fila02", {{Base + 2, Clubs}}}},
      "drag Fila02 0 Fila01",
      "Fila01"}},
    // Stonewall: Flower Garden's beds dealt down and up in turn, built down in
    // alternate colours.
    {"Stonewall",
     232,
     230,
     {Concat(Repeat(6, 6), Repeat(16, 1)), Concat(Repeat(6, 3), Repeat(16, 1)), 0, {}, 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Trillium: thirteen piles dealt down and up in turn, built down in alternate
    // colours, whole runs taken off; any card fills a space, where Lily takes a King.
    {"Trillium",
     162,
     163,
     {Repeat(13, 4), Repeat(13, 2), 52, {}, 0},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    {"Lily",
     163,
     162,
     {Repeat(13, 4), Repeat(13, 2), 52, {}, 0},
     {{{"Fila02", {{13, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Wildflower: Flower Garden whose runs of one suit move together.
    {"Wildflower",
     231,
     230,
     {Concat(Repeat(6, 6), Repeat(16, 1)), Concat(Repeat(6, 6), Repeat(16, 1)), 0, {}, 0},
     {{{"Fila01", {{7, Hearts}}}, {"Fila02", {{6, Spades}, {5, Spades}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{7, Hearts}}}, {"Fila02", {{6, Spades}, {5, Hearts}}}},
      "drag Fila02 0 Fila01",
      "Fila01"}},
    // Queen Victoria: King Albert whose runs move together.
    {"QueenVictoria",
     233,
     49,
     {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, Repeat(7, 1), 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}, {5, Clubs}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Royal Family: the Kings out as foundations, the piles built up or down in
    // alternate colours; Indefatigable builds them up or down in suit.
    {"RoyalFamily",
     242,
     243,
     {Repeat(12, 4), Repeat(12, 4), 0, {}, 4},
     {{{"Fila01", {{5, Spades}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{5, Spades}}}, {"Fila02", {{6, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    {"Indefatigable",
     243,
     242,
     {Repeat(12, 4), Repeat(12, 4), 0, {}, 4},
     {{{"Fila01", {{5, Spades}}}, {"Fila02", {{6, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{5, Spades}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Deep: two decks on eight piles of thirteen and eight free cells.
    {"Deep",
     248,
     123,
     {Repeat(8, 13), Repeat(8, 13), 0, Repeat(8, 0), 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}, {5, Clubs}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Footling: one foundation that takes the four Aces in any order before any Two.
    {"Footling",
     249,
     1,
     {Concat(Repeat(4, 7), Repeat(4, 6)), Concat(Repeat(4, 7), Repeat(4, 6)), 0, Repeat(4, 0), 0},
     {{{"Dest01", {{1, Spades}}}, {"Fila01", {{1, Hearts}}}}, "drag Fila01 0 Dest01", "Dest01"},
     {{{"Dest01", {{1, Spades}}}, {"Fila01", {{2, Spades}}}}, "drag Fila01 0 Dest01", "Dest01"}},
    // Milligan Cell: Gypsy with four free cells and only a King in a space.
    {"MilliganCell",
     250,
     7,
     {Repeat(8, 3), Repeat(8, 1), 80, Repeat(4, 0), 0},
     {{{"Fila02", {{13, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Pantagruel: Double Klondike with any card in a space.
    {"Pantagruel",
     254,
     24,
     {{1, 2, 3, 4, 5, 6, 7, 8, 9}, Repeat(9, 1), 59, {}, 0},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Scorpion Tail: Scorpion built down in alternate colours.
    {"ScorpionTail",
     258,
     72,
     {Repeat(7, 7), Concat(Repeat(4, 4), Repeat(3, 7)), 3, {}, 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}, {2, Hearts}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Scorpion Head: Scorpion with four free cells.
    {"ScorpionHead",
     259,
     72,
     {Repeat(7, 7), Concat(Repeat(4, 4), Repeat(3, 7)), 3, Repeat(4, 0), 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Spades}, {2, Hearts}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Roslin: Yukon building both ways.
    {"Roslin",
     262,
     4,
     {{1, 6, 7, 8, 9, 10, 11}, {1, 5, 5, 5, 5, 5, 5}, 0, {}, 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{8, Hearts}, {2, Clubs}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{8, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Double Scorpion: ten piles of ten, four cards face down in each of the first five,
    // built down in suit with any face-up card moving with the cards on it.
    {"DoubleScorpion",
     260,
     72,
     {Repeat(10, 10), Concat(Repeat(5, 6), Repeat(5, 10)), 4, {}, 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Spades}, {2, Hearts}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Ten Across: ten piles of five, face down from one end to the middle and back, the
    // last two cards in the cells; only a King fills a space.
    {"TenAcross",
     264,
     72,
     {Repeat(10, 5), {5, 4, 3, 2, 1, 1, 2, 3, 4, 5}, 0, {1, 1}, 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Spades}, {2, Hearts}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Munger: Minerva with a reserve of seven.
    {"Munger",
     268,
     131,
     {Repeat(7, 4), Repeat(7, 2), 17, {7}, 0},
     {{{"Fila02", {{13, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Mystique: Minerva with a reserve of nine and any card in a space.
    {"Mystique",
     269,
     131,
     {Repeat(7, 4), Repeat(7, 2), 15, {9}, 0},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Lightweight moves any run built down regardless of suit; Castle Mount only runs
    // of one suit.
    {"Lightweight",
     271,
     272,
     {Repeat(12, 8), Repeat(12, 8), 0, {}, 8},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}, {5, Clubs}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    {"CastleMount",
     272,
     271,
     {Repeat(12, 12), Repeat(12, 12), 0, {}, 12},
     {{{"Fila01", {{7, Hearts}}}, {"Fila02", {{6, Spades}, {5, Spades}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}, {5, Clubs}}}},
      "drag Fila02 0 Fila01",
      "Fila01"}},

    // Classic games 273 to 556 and the records checked with them.
    // Interchange: only a King, or a run headed by one, fills a space.
    {"Interchange",
     139,
     81,
     {Repeat(7, 7), Repeat(7, 4), 55, {}, 0},
     {{{"Fila02", {{13, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Congress: a space takes the waste's card, never one from another pile.
    {"Congress",
     212,
     281,
     {Repeat(8, 1), Repeat(8, 1), 96, {}, 0},
     {{{"Mazzo_Vis", {{5, Clubs}}}}, "drag Mazzo_Vis 0 Fila01", "Fila01"},
     {{{"Fila02", {{5, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Sea Haven Towers: with one free cell and one empty pile, a run of two moves onto a
    // card but a run of three does not.
    {"SeaHavenTowers",
     13,
     125,
     {Repeat(10, 5), Repeat(10, 5), 0, {0, 1, 1, 0}, 0},
     {SeaHavenTable(
          {{"Fila01", {{9, Spades}}}, {"Fila02", {{4, Hearts}, {8, Spades}, {7, Spades}}}}),
      "drag Fila02 1 Fila01", "Fila01"},
     {SeaHavenTable({{"Fila01", {{10, Spades}}},
                     {"Fila02", {{4, Hearts}, {9, Spades}, {8, Spades}, {7, Spades}}}}),
      "drag Fila02 1 Fila01", "Fila01"}},
    // Lady Betty: the waste piles take the waste's card, never one from each other.
    {"LadyBetty",
     275,
     19,
     {Repeat(6, 0), Repeat(6, 0), 52, {}, 0},
     {{{"Mazzo_Vis", {{5, Clubs}}}}, "drag Mazzo_Vis 0 Fila01", "Fila01"},
     {{{"Fila01", {{9, Hearts}}}, {"Fila02", {{5, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Lucky Piles: thirteen fans of four, built up or down in suit.
    {"LuckyPiles",
     277,
     138,
     {Repeat(13, 4), Repeat(13, 4), 0, {}, 0},
     {{{"Fila01", {{7, Hearts}}}, {"Fila02", {{8, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Hearts}}}, {"Fila02", {{8, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Bear River: fans built up or down in suit, a King and an Ace next to each other.
    {"BearRiver",
     278,
     138,
     {Concat(Repeat(15, 3), Repeat(3, 2)), Concat(Repeat(15, 3), Repeat(3, 2)), 0, {}, 1},
     {{{"Fila01", {{1, Hearts}}}, {"Fila02", {{13, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Napoleon's Shoulder: a space takes only the card the stock turned, never one from
    // another pile.
    {"NapoleonsShoulder",
     408,
     3,
     {Repeat(12, 4), Repeat(12, 4), 56, {0}, 0},
     {{{"Appogg01", {{5, Clubs}}}}, "drag Appogg01 0 Fila01", "Fila01"},
     {{{"Fila02", {{5, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Carlton: eight piles of one to eight cards, the top card of each face up, built down
    // in alternate colours.
    {"Carlton",
     556,
     0,
     {{1, 2, 3, 4, 5, 6, 7, 8}, Repeat(8, 1), 68, {}, 0},
     {{{"Fila01", {{6, Spades}}}, {"Fila02", {{5, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{6, Spades}}}, {"Fila02", {{5, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Seven Devils: a devil plays only to a foundation, never onto the tableau.
    {"SevenDevils",
     282,
     0,
     {{1, 2, 3, 4, 5, 6, 7}, Repeat(7, 1), 69, Repeat(7, 1), 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Appogg01", {{6, Hearts}}}},
      "drag Appogg01 0 Fila01",
      "Fila01"}},
    // Block srcA: classics from Kingsley to Lily, each row written from the published
    // descriptions its record names.
    // Steps: two decks dealt like Klondike; any card fills a space.
    {"Steps",
     41,
     24,
     {{1, 2, 3, 4, 5, 6, 7}, Repeat(7, 1), 76, {}, 0},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{6, Spades}}}, {"Fila02", {{5, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Boost: Klondike on four piles.
    {"Boost",
     45,
     0,
     {{1, 2, 3, 4}, Repeat(4, 1), 42, {}, 0},
     {{{"Fila02", {{13, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Inquisitor: ten piles of one to ten cards face up, runs in suit move whole.
    {"Inquisitor",
     48,
     3,
     {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 49, {}, 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Spades}, {5, Spades}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{6, Spades}}}, {"Fila02", {{5, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Scorpion II: three cards face down in the first three piles; a face-up card moves
    // with all the cards on it onto the next rank of its suit.
    {"ScorpionII",
     73,
     72,
     {Repeat(7, 7), {4, 4, 4, 7, 7, 7, 7}, 3, {}, 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Spades}, {2, Hearts}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Tarantula: a run moves whole when its cards are of one colour, whatever the suits.
    {"Tarantula",
     79,
     2,
     {Concat(Repeat(4, 6), Repeat(6, 5)), Repeat(10, 1), 50, {}, 0},
     {{{"Fila01", {{7, Clubs}}}, {"Fila02", {{6, Hearts}, {5, Diamonds}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{7, Clubs}}}, {"Fila02", {{6, Hearts}, {5, Spades}}}},
      "drag Fila02 0 Fila01",
      "Fila01"}},
    // Spidike: all dealt face up, only a King fills a space.
    {"Spidike",
     80,
     69,
     {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}, 24, {}, 0},
     {{{"Fila02", {{13, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Limited: Forty Thieves with twelve piles of three.
    {"Limited",
     82,
     3,
     {Repeat(12, 3), Repeat(12, 3), 68, {}, 0},
     {{{"Fila01", {{6, Spades}}}, {"Fila02", {{5, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{6, Spades}}}, {"Fila02", {{5, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Corona: Limited whose spaces the waste and stock fill.
    {"Corona",
     91,
     3,
     {Repeat(12, 3), Repeat(12, 3), 68, {}, 0},
     {{{"Fila01", {{6, Spades}}}, {"Fila02", {{5, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{6, Spades}}}, {"Fila02", {{5, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Famous Fifty: Forty Thieves with five cards to a pile.
    {"FamousFifty",
     93,
     3,
     {Repeat(10, 5), Repeat(10, 5), 54, {}, 0},
     {{{"Fila01", {{6, Spades}}}, {"Fila02", {{5, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{6, Spades}}}, {"Fila02", {{5, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Phantom Blockade: thirteen piles of three, runs in suit move whole.
    {"PhantomBlockade",
     98,
     97,
     {Repeat(13, 3), Repeat(13, 3), 65, {}, 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Spades}, {5, Spades}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{6, Spades}}}, {"Fila02", {{5, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Little Napoleon: built down regardless of suit, but only runs in suit move whole.
    {"LittleNapoleon",
     103,
     3,
     {Repeat(8, 4), Repeat(8, 1), 72, {}, 0},
     {{{"Fila01", {{6, Spades}}}, {"Fila02", {{5, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Clubs}}}, {"Fila02", {{6, Hearts}, {5, Spades}}}},
      "drag Fila02 0 Fila01",
      "Fila01"}},
    // Waning Moon: Forty Thieves with thirteen piles.
    {"WaningMoon",
     104,
     3,
     {Repeat(13, 4), Repeat(13, 4), 52, {}, 0},
     {{{"Fila01", {{6, Spades}}}, {"Fila02", {{5, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{6, Spades}}}, {"Fila02", {{5, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Squadron: Forty Thieves with a card dealt to each of three free cells.
    {"Squadron",
     108,
     3,
     {Repeat(10, 4), Repeat(10, 4), 61, {1, 1, 1}, 0},
     {{{"Fila01", {{6, Spades}}}, {"Fila02", {{5, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{6, Spades}}}, {"Fila02", {{5, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Big Forty: one deck on ten piles of four, runs in suit move whole.
    {"BigForty",
     109,
     3,
     {Repeat(10, 4), Repeat(10, 4), 12, {}, 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Spades}, {5, Spades}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{6, Spades}}}, {"Fila02", {{5, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Ali Baba: Big Forty with the Aces put out first.
    {"AliBaba",
     110,
     109,
     {Repeat(10, 4), Repeat(10, 4), 8, {}, 4},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Spades}, {5, Spades}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{6, Spades}}}, {"Fila02", {{5, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Cassim: Ali Baba on seven piles.
    {"Cassim",
     111,
     110,
     {Repeat(7, 4), Repeat(7, 4), 20, {}, 4},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Spades}, {5, Spades}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{6, Spades}}}, {"Fila02", {{5, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Canberra: built down in suit, a face-up card moving with all the cards on it.
    {"Canberra",
     113,
     4,
     {Repeat(7, 4), Repeat(7, 4), 24, {}, 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Spades}, {2, Hearts}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Classic games 237 to 410 that name their sources, and Tower of Hanoy's kin.
    // Tower of Hanoy: three piles of three; any lower card goes on any higher one.
    {"TowerOfHanoy",
     237,
     0,
     {Repeat(3, 3), Repeat(3, 3), 0, {}, 0},
     {{{"Fila01", {{9, Spades}}}, {"Fila02", {{3, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{3, Spades}}}, {"Fila02", {{9, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Whitehorse: seven single cards face up; runs in alternating colours move as a unit.
    {"Whitehorse",
     252,
     0,
     {Repeat(7, 1), Repeat(7, 1), 45, {}, 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}, {5, Clubs}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Big Spider: thirteen piles of six from three decks; only a run of one suit moves.
    {"BigSpider",
     256,
     2,
     {Repeat(13, 6), Repeat(13, 1), 78, {}, 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}, {5, Clubs}}}},
      "drag Fila02 0 Fila01",
      "Fila01"}},
    // Spider Web: one deck face up on seven piles, with a free cell.
    {"SpiderWeb",
     257,
     2,
     {{4, 4, 4, 3, 3, 3, 3}, {4, 4, 4, 3, 3, 3, 3}, 28, {0}, 0},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Appogg01", "Appogg01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}, {5, Clubs}}}},
      "drag Fila02 0 Fila01",
      "Fila01"}},
    // Hawaiian: any face-up card moves with the cards on it, in sequence or not.
    {"Hawaiian",
     263,
     4,
     {Repeat(10, 5), Repeat(10, 5), 0, {54}, 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}, {2, Clubs}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Corner Suite: the piles start empty and take only the waste's card.
    {"CornerSuite",
     265,
     276,
     {Repeat(9, 0), Repeat(9, 0), 52, {}, 0},
     {{{"Mazzo_Vis", {{5, Clubs}}}}, "drag Mazzo_Vis 0 Fila01", "Fila01"},
     {{{"Fila02", {{5, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Double Golf: Golf with nine piles of seven from two decks.
    {"DoubleGolf",
     267,
     501,
     {Repeat(9, 7), Repeat(9, 7), 40, {}, 0},
     {{{"Mazzo_Waste", {{13, Spades}}}, {"Fila01", {{5, Clubs}, {12, Hearts}}}},
      "click Fila01 1",
      "Mazzo_Waste"},
     {{{"Mazzo_Waste", {{13, Spades}}}, {"Fila01", {{5, Clubs}, {1, Hearts}}}},
      "click Fila01 1",
      "Mazzo_Waste"}},
    // Fastness: Streets and Alleys with two free cells.
    {"Fastness",
     273,
     10,
     {Concat(Repeat(4, 7), Repeat(4, 6)), Concat(Repeat(4, 7), Repeat(4, 6)), 0, {0, 0}, 0},
     {{{"Fila02", {{12, Spades}}}}, "drag Fila02 0 Appogg01", "Appogg01"},
     {{{"Appogg01", {{3, Clubs}}}, {"Fila02", {{12, Spades}}}},
      "drag Fila02 0 Appogg01",
      "Appogg01"}},
    // Assembly: four single cards; a space takes only the waste's card.
    {"Assembly",
     276,
     265,
     {Repeat(4, 1), Repeat(4, 1), 48, {}, 0},
     {{{"Mazzo_Vis", {{5, Clubs}}}}, "drag Mazzo_Vis 0 Fila01", "Fila01"},
     {{{"Fila02", {{5, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Mumbai: Indian with three decks, built down in any suit but the card's own.
    {"Mumbai",
     279,
     87,
     {Repeat(13, 3), Repeat(13, 2), 117, {}, 0},
     {{{"Fila01", {{7, Diamonds}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Hearts}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Big Courtyard: Courtyard with three decks, built down in suit.
    {"BigCourtyard",
     280,
     107,
     {Repeat(12, 1), Repeat(12, 1), 144, {}, 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Spades}, {5, Spades}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Q.C.: six piles of four built down in suit.
    {"QC",
     284,
     3,
     {Repeat(6, 4), Repeat(6, 4), 80, {}, 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Cone: seven piles of one to four and back; runs in alternating colours move.
    {"Cone",
     286,
     0,
     {{1, 2, 3, 4, 3, 2, 1}, {1, 2, 3, 4, 3, 2, 1}, 88, {0, 0, 0, 0}, 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}, {5, Clubs}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Marie Rose: Josephine with three decks and twelve piles of five.
    {"MarieRose",
     287,
     89,
     {Repeat(12, 5), Repeat(12, 5), 96, {}, 0},
     {{{"Fila01", {{8, Hearts}}}, {"Fila02", {{7, Hearts}, {6, Hearts}}}},
      "drag Fila02 0 Fila01",
      "Fila01"},
     {{{"Fila01", {{7, Hearts}}}, {"Fila02", {{6, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Open Spider: Spider dealt face up; only a run of one suit moves as a unit.
    {"OpenSpider",
     401,
     2,
     {Concat(Repeat(4, 6), Repeat(6, 5)), Concat(Repeat(4, 6), Repeat(6, 5)), 50, {}, 0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}, {5, Clubs}}}},
      "drag Fila02 0 Fila01",
      "Fila01"}},
    // The Harp: Klondike with two decks and nine piles; only a King fills a space.
    {"Harp",
     404,
     0,
     {{1, 2, 3, 4, 5, 6, 7, 8, 9}, Repeat(9, 1), 59, {}, 0},
     {{{"Fila02", {{13, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Legion: eight piles of 1, 3, 5, 7, 7, 5, 3 and 1, face up and face down in turn.
    {"Legion",
     409,
     0,
     {{1, 3, 5, 7, 7, 5, 3, 1}, {1, 2, 3, 4, 4, 3, 2, 1}, 20, {}, 0},
     {{{"Fila02", {{13, Spades}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila02", {{12, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Big FreeCell: all 104 cards on ten piles, eight free cells.
    {"BigFreeCell",
     410,
     247,
     {Concat(Repeat(4, 11), Repeat(6, 10)), Concat(Repeat(4, 11), Repeat(6, 10)), 0, Repeat(8, 0),
      0},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Hearts}}}}, "drag Fila02 0 Fila01", "Fila01"},
     {{{"Fila01", {{7, Spades}}}, {"Fila02", {{6, Clubs}}}}, "drag Fila02 0 Fila01", "Fila01"}},
    // Lady of the Manor: packets of one rank round four piles of twelve; the foundations
    // go up regardless of suit.
    {"LadyOfTheManor",
     414,
     0,
     {{3, 2, 5, 3, 5, 5, 2, 6, 5, 4, 4, 4},
      {3, 2, 5, 3, 5, 5, 2, 6, 5, 4, 4, 4},
      0,
      Repeat(4, 12),
      8},
     {{{"Fila02", {{2, Clubs}}}}, "drag Fila02 0 Dest01", "Dest01"},
     {{{"Fila02", {{3, Clubs}}}}, "drag Fila02 0 Dest01", "Dest01"}},
    // A second sample of the classics, checked again against their descriptions.
    // Cribbage Patience: six cards in the hand, two face down in the crib; a card of the
    // hand is laid away to an empty place of the crib, and a place takes only one card.
    {"CribbagePatience",
     62,
     551,
     {{1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0}, {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0}, 44, {}, 0},
     {{{"Fila05", {{5, Hearts}}}}, "drag Fila05 0 Fila03", "Fila03"},
     {{{"Fila03", {{9, Clubs}}}, {"Fila05", {{5, Hearts}}}}, "drag Fila05 0 Fila03", "Fila03"}},
    // Games played with jokers: Joker Klondike, Joker FreeCell.
    // Joker Klondike: Klondike with a joker; the joker stands in for the next card of a
    // started foundation, and a foundation not yet started does not take it.
    {"JokerKlondike",
     320,
     0,
     {{1, 2, 3, 4, 5, 6, 7}, Repeat(7, 1), 25, {}, 0},
     {{{"Dest01", {{1, Hearts}, {1, JokerSuit}}}, {"Fila01", {{3, Hearts}}}},
      "drag Fila01 0 Dest01",
      "Dest01"},
     {{{"Fila01", {{1, JokerSuit}}}}, "drag Fila01 0 Dest01", "Dest01"}},
    // Joker FreeCell: FreeCell with a joker, which may start an empty foundation too; a
    // foundation still takes only the next card of its suit.
    {"JokerFreeCell",
     321,
     1,
     {Concat(Repeat(5, 7), Repeat(3, 6)), Concat(Repeat(5, 7), Repeat(3, 6)), 0, Repeat(4, 0), 0},
     {{{"Fila01", {{1, JokerSuit}}}}, "drag Fila01 0 Dest01", "Dest01"},
     {{{"Dest01", {{1, Hearts}}}, {"Fila01", {{3, Hearts}}}}, "drag Fila01 0 Dest01", "Dest01"}},
    // The classics of the deals and stocks: Strategy.
    // Strategy: eight waste piles fed from the waste; their cards go up in suit, but only
    // once the stock and the waste are out, where Sir Tommy's go up at any time.
    {"Strategy",
     390,
     19,
     {Repeat(8, 0), Repeat(8, 0), 52, {}, 0},
     {{{"Dest01", {{1, Hearts}}}, {"Fila01", {{2, Hearts}}}}, "drag Fila01 0 Dest01", "Dest01"},
     {{{"Mazzo", {{9, Spades}}}, {"Dest01", {{1, Hearts}}}, {"Fila01", {{2, Hearts}}}},
      "drag Fila01 0 Dest01",
      "Dest01"}},
};

class CatalogueKin : public PlayTest, public ::testing::WithParamInterface<KinCase> {
protected:
    void TearDown() override {
        RemoveGameFlowHooks();
        PlayTest::TearDown();
    }

    // The deal's shape, and the rank of the first foundation's card.
    static Shape DealtShape(int& baseRank) {
        Shape shape;
        for (int i = 0; i < GameRules[RuleTableauCount]; ++i) {
            const std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(i)];
            int up = 0;
            for (int c = 0; c < PileCellCount(line); ++c)
                if (PileCellCard(line, c) > 0 && !IsCardFaceDown(PileCellCard(line, c))) ++up;
            shape.tableau.push_back(PileCellCount(line));
            shape.faceUp.push_back(up);
        }
        shape.stock = PileCellCount(PileLists.StockAreaPiles[0]);
        for (int r = 0; r < GameRules[RuleReserveCount]; ++r)
            shape.reserves.push_back(
                PileCellCount(PileLists.ReservePiles[static_cast<std::size_t>(r)]));
        for (int f = 0; f < GameRules[RuleFoundationCount]; ++f)
            shape.foundationCards +=
                PileCellCount(PileLists.FoundationPiles[static_cast<std::size_t>(f)]);
        const CardId first = PileCellCard(PileLists.FoundationPiles[0], 0);
        baseRank = first > 0 ? CardRank(first) : 0;
        return shape;
    }

    // Plays the move on its position and tells whether the target took the card.
    static bool Taken(int game, const Move& move) {
        Start(game);
        int baseRank = 0;
        DealtShape(baseRank);
        const CardId firstFoundationCard = PileCellCard(PileLists.FoundationPiles[0], 0);
        InstallGameFlowHooks();
        ClearTable();
        DragHeight = CardHeight;
        // The first foundation keeps its card, so that the deal's base rank stands.
        if (firstFoundationCard > 0) SetPile("Dest01", IntToStrZero(firstFoundationCard, 3) + "1");
        for (const Placed& placed : move.position) {
            std::string cells;
            for (const auto& [rank, suit] : placed.cards) {
                const int r =
                    rank > 13 && baseRank > 0 ? (rank - Base + baseRank + 25) % 13 + 1 : rank;
                cells += IntToStrZero(13 * suit + r, 3) + "1";
            }
            SetPile(placed.pile, cells);
        }
        const int before = table::HeadlessPileCards(move.target);
        EXPECT_TRUE(PlayClickCommand(move.command)) << move.command;
        const bool taken = table::HeadlessPileCards(move.target) > before;
        RemoveGameFlowHooks();
        return taken;
    }
};

TEST_P(CatalogueKin, TheGameDealsAndPlaysAsItsSourcesSayAndDiffersFromItsKin) {
    const KinCase& c = GetParam();
    Start(c.game);
    int baseRank = 0;
    EXPECT_EQ(DealtShape(baseRank), c.shape) << "the deal of game " << c.game;
    EXPECT_TRUE(Taken(c.game, c.accepted)) << c.accepted.command;
    EXPECT_FALSE(Taken(c.game, c.refused)) << c.refused.command;

    Start(c.kin);
    const bool shapeDiffers = !(DealtShape(baseRank) == c.shape);
    const bool acceptedDiffers = !Taken(c.kin, c.accepted);
    const bool refusedDiffers = Taken(c.kin, c.refused);
    EXPECT_TRUE(shapeDiffers || acceptedDiffers || refusedDiffers)
        << "game " << c.kin << " deals and plays as game " << c.game;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueKin, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kel::testing
