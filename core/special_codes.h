// The special-game code of a game (rule parameter 54): one number chooses both the
// scoring scheme and any rule of its own that the game plays by. These are its values,
// each named after what it selects; every module that asks which special game is running
// reads the code through ScoringScheme() and compares it with these names.
#pragma once

#include "core/globals.h"

namespace kel {

// The code of the current game (rule parameter 54); 0 or less: no special game, the
// standard score.
inline int ScoringScheme() {
    return GameRules[54];
}

namespace special {
inline constexpr int HandRowSelection = 1;     // selection on the hand row
inline constexpr int NeighbourToDiscard = 2;   // tableau top to the discard, one rank apart
inline constexpr int PairsOf14 = 3;            // pairs adding up to 14 from the tableau tops
inline constexpr int PyramidPairsOf13 = 4;     // pairs of 13 from free pyramid cards
inline constexpr int SelectionToDiscard = 7;   // selected cards go to the selection piles
inline constexpr int GridNeighbourPairs = 8;   // equal ranks that are grid neighbours
inline constexpr int PokerSquare = 9;          // 5 x 5 grid scored as poker hands
inline constexpr int StepFoundations = 10;     // foundation i climbs by i
inline constexpr int DealRule11 = 11;          // a deal rule
inline constexpr int NeighbourAnyButton = 12;  // as 2, any button, king and ace neighbours
inline constexpr int SelectionClick14 = 14;    // a click rule on waste, foundation or hand
inline constexpr int NeighbourLeftButton = 15; // as 2, king and ace neighbours
inline constexpr int SelectionClick16 = 16;    // as 14, each with its own rule
inline constexpr int SelectionClick17 = 17;
inline constexpr int SelectionClick18 = 18;
inline constexpr int SlotDrop = 19;         // a drop on tableau line 1 fills a slot
inline constexpr int OwnPairing20 = 20;     // selection game with its own pairing
inline constexpr int OwnPairing21 = 21;     // as 20, with its own win
inline constexpr int OwnPairing22 = 22;     // as 21, with its own deal
inline constexpr int CountInTwenties = 23;  // moves counted in blocks of 20
inline constexpr int SelectionClick24 = 24; // selection click rule
inline constexpr int TurnByClick25 = 25;    // a click turns a face-down tableau card
inline constexpr int TurnByClick26 = 26;
inline constexpr int OneCardPerPile = 27;    // win: one card on every tableau pile
inline constexpr int CountingGame = 28;      // stock clicks raise the rank call
inline constexpr int FourOfARankOut = 29;    // four of a rank on a tableau top go out
inline constexpr int FetchPartner = 30;      // king or jack fetches its queen or ace
inline constexpr int AcesAlone = 31;         // win: one ace on every tableau pile
inline constexpr int SuitRowsFromTwo = 32;   // grid rows up in suit from the 2
inline constexpr int SequenceSelection = 33; // selection of sequences across the grid
inline constexpr int TargetScore34 = 34;     // won at the target score
inline constexpr int TargetScore35 = 35;
inline constexpr int MemoryAceToKing = 36;     // memory: cards turned up in rank order
inline constexpr int MemoryPairs = 37;         // memory: matching pairs removed
inline constexpr int MemoryForgetMeNot = 38;   // memory: twins placed from memory, timed
inline constexpr int MemoryConcentration = 39; // memory: concentration
inline constexpr int PilePerRank = 40;         // a pile per rank; the fourth king ends it
inline constexpr int EmptyFoundations = 41;    // empty foundations score
inline constexpr int RankCounting = 42;        // "Completed" captions over the piles
inline constexpr int NineDownRuns = 43;        // runs 9 down to the ace
inline constexpr int TopsTotal91 = 44;         // tableau tops adding up to 91
inline constexpr int FourPilesLeft = 45;       // win: four tableau piles left
inline constexpr int SuitRowsFromAce = 46;     // grid rows up in suit from the ace
inline constexpr int RowsOfSeven = 47;         // rows of seven close up after a removal
inline constexpr int SecondFoundation = 48;    // scored on the second foundation
inline constexpr int SwapOnOneCard49 = 49;     // a card on a one-card pile swaps with it
inline constexpr int StepFoundationPairs = 50; // foundations climb by their partner's rank
inline constexpr int FillBeforeDeal = 51;      // no stock deal while a space is empty
inline constexpr int EightOnReserve = 52;      // win: eight cells on reserve 1
inline constexpr int CoveredPickUp = 53;       // a pick-up rule for covered cards
inline constexpr int FixedBackPiles = 54;      // tableau piles 9 to 16 never picked up
inline constexpr int StockSpent = 55;          // win: the stock is empty
inline constexpr int PileNumbers56 = 56;       // pile numbers; the stock redeals the tableau
inline constexpr int GroupTotals = 57;         // tableau groups adding up to their targets
inline constexpr int FoundationTotal = 58;     // foundations adding up to the deal's digits
inline constexpr int PokerSquare59 = 59;       // poker square, second kind
inline constexpr int SecondRowFirst = 60;      // the stock works once row 2 is filled
inline constexpr int TimedGuessing = 61;       // timed guessing game
inline constexpr int NineEmptyPiles = 62;      // win: stock and piles 1 to 9 empty
inline constexpr int SwapOnOneCard63 = 63;     // as 49
inline constexpr int PointGroups = 64;         // groups valued 0 to 9 by their points
inline constexpr int SuitSelector = 65;        // suit selector; win: stock and waste empty
inline constexpr int OneTimeDraw = 66;         // the one-time Draw kept across a load
inline constexpr int PyramidCovering = 67;     // as 4, with covering-card pairs
inline constexpr int SuitOverlay = 68;         // suit overlay above the foundations
inline constexpr int FourOfAKind = 69;         // four of a kind discarded
inline constexpr int OwnClick70 = 70;          // selection game scored on the discard
inline constexpr int OwnClick71 = 71;          // selection game with the one-time Draw
inline constexpr int FivePerPile = 72;         // win: five cells on every tableau pile
inline constexpr int CourtRows = 73;           // king, queen, jack rows; ten per foundation
inline constexpr int ColumnsOf30 = 74;         // grid columns of four adding up to 30
inline constexpr int SelectionClick75 = 75;    // selection-game click rule
inline constexpr int Cribbage = 76;            // cribbage: hand, crib and starter
inline constexpr int CribbageSquare = 77;      // cribbage square
inline constexpr int TableauAndReserves = 78;  // win: tableau and reserves empty
inline constexpr int AlternateKingRuns = 79;   // king-down runs in alternate colours
} // namespace special

// The grid games played into gaps (Montana, Maze, the columns of 30): an empty cell of
// their rows is a place a card moves into, and shows the empty place's marker.
inline bool PlayedIntoGaps() {
    const int code = ScoringScheme();
    return code == special::SuitRowsFromTwo || code == special::SuitRowsFromAce ||
           code == special::ColumnsOf30;
}

} // namespace kel
