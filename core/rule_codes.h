// The value codes of the rule parameters, each list named once: the build rules of the
// piles, what an empty pile takes, the foundation starters, the deal, redeal and fill
// kinds, the stock modes, the run rules and the generic layout codes. Each list is one
// X-macro, X(Name, value, meaning), from which come the constants the engine's switches
// use (build_rule::AlternateColours) and the name table through which a game record
// writes a value by name (TableauSuitRule = 7*AlternateColours). Values a list does not
// name stay valid numbers; parameters.txt says which list a parameter's values take.
#pragma once

#include <span>

namespace kel {

// ---- Build rules: the rule code of a foundation, tableau pile or reserve ----
// (FoundationSuitRule, TableauSuitRule). A code without a name is decided by the
// standard rule with no suit condition.
#define KEL_CODES_BuildRule(X)                                                                     \
    X(InSuit, 0, "one rank in the pile's direction, same suit")                                    \
    X(SameColour, 1, "one rank in the pile's direction, same colour")                              \
    X(AnySuit, 2, "one rank in the pile's direction, any suit")                                    \
    X(AlternateColours, 3, "one rank in the pile's direction, alternate colours")                  \
    X(TakesNothing, 4, "no card is ever placed")                                                   \
    X(FollowLeftFoundation, 5,                                                                     \
      "the suit of the pile's first card, ranks already on the "                                   \
      "foundation to the left; empty: the base rank")                                              \
    X(OnlyOntoEmpty, 6, "nothing on a card; an empty pile by its empty rule")                      \
    X(EmptyOnceStockOut, 7,                                                                        \
      "only onto an empty pile, once the stock is out (dealing: any "                              \
      "suit)")                                                                                     \
    X(AnySuitToo, 8, "as AnySuit")                                                                 \
    X(QueenOnly, 10, "a foundation that takes one Queen")                                          \
    X(InSuitQueenApart, 11, "in suit; a Queen never on a King or a Jack")                          \
    X(TakesAnything, 12, "any card")                                                               \
    X(UpByTwo, 14, "two ranks up, any suit, round the corner")                                     \
    X(UpByThree, 15, "three ranks up, any suit, round the corner")                                 \
    X(UpByFour, 16, "four ranks up, any suit, round the corner")                                   \
    X(NotFromTableau, 17, "any card not from the tableau")                                         \
    X(TableauCardsOntoEmpty, 18, "a tableau card only onto an empty pile; others anywhere")        \
    X(NotFromTableauOrReserve, 19, "any card from neither the tableau nor a reserve")              \
    X(UpRoundAndRound, 20,                                                                         \
      "up in any suit, an Ace on a King, as many times round as the "                              \
      "deck allows")                                                                               \
    X(DifferentSuit, 21, "one rank in the pile's direction, any suit but the top card's")          \
    X(AfterHigherOfSuit, 22,                                                                       \
      "no Ace; a card whose suit shows a higher card (or an Ace) on "                              \
      "top of a tableau pile")                                                                     \
    X(InSuitUpOnceWasteEmpty, 23,                                                                  \
      "in suit up, only onto a card, only while the waste is "                                     \
      "empty")                                                                                     \
    X(InSuitKingQueenApart, 24, "in suit; no Queen on a King, no King on a Queen")                 \
    X(InSuitByTwo, 25, "in suit, two ranks in the pile's direction")                               \
    X(UpOrDownToThree, 26,                                                                         \
      "up or down, any suit, onto a pile of at most two cards; empty: "                            \
      "by the empty rule (King, any or none)")                                                     \
    X(AlternateColoursNotFromFoundationOrReserve, 27,                                              \
      "alternate colours, no card from a "                                                         \
      "foundation or a reserve")                                                                   \
    X(UpOrDownAnySuit, 28, "up or down, any suit, no wrap; empty: any card")                       \
    X(InSuitUpThenDown, 29, "in suit up to the King, then down again from a second King")          \
    X(InSuitKeepsDirection, 30,                                                                    \
      "in suit up or down; the pile keeps the direction of its two "                               \
      "top cards")                                                                                 \
    X(InSuitDownNotOnAce, 31, "in suit down, nothing on an Ace")                                   \
    X(InSuitUpNotOnKing, 32, "in suit up, nothing on a King")                                      \
    X(NotFromTableauUpToTwo, 33,                                                                   \
      "a card not from the tableau, onto a pile of at most one "                                   \
      "card")                                                                                      \
    X(DownAnySuitOneByOne, 34, "down in any suit, no wrap; runs only onto an empty pile")          \
    X(UpOrDownAnySuitWrapping, 35, "up or down in any suit, King and Ace neighbours")              \
    X(DownAfterLeftFoundation, 36,                                                                 \
      "down in any suit from the base, started after the "                                         \
      "foundation to the left")                                                                    \
    X(DoublingRanks, 37, "each rank doubled (1 2 4 8 3 6 ...), Kings last")                        \
    X(KingRowWithWaste, 38, "a row headed by Kings, filled from the waste in turn")                \
    X(UpAceToJack, 39, "an Ace, then up in any suit to the Jack")                                  \
    X(RankCalled, 40, "the rank called by the count")                                              \
    X(InSuitUpByTwoDistinctSuits, 41,                                                              \
      "in suit two up from the base, the suits of a group "                                        \
      "of four all different")                                                                     \
    X(InSuitUpKingLast, 42, "in suit up; the King only after the King six foundations on")         \
    X(InSuitUpByTwoNoWrap, 43, "in suit two up, no wrap")                                          \
    X(UpAceToQueen, 44, "an Ace, then up in any suit to the Queen")                                \
    X(KingRowDownWithWaste, 45,                                                                    \
      "a row headed by Kings building down, filled from the waste "                                \
      "in turn")                                                                                   \
    X(UpToJack, 46, "up in any suit from the base to the Jack")                                    \
    X(DownNoQueen, 47, "down in any suit from the base, no Queen")                                 \
    X(QueenRowWithWaste, 48, "a row headed by Queens, filled from the waste in turn")              \
    X(UpToJackOverPile, 49, "as UpToJack, started only over a tableau pile with cards")            \
    X(DownNoQueenOverPile, 50, "as DownNoQueen, started only over a tableau pile with cards")      \
    X(UpToJackSuitOfPile, 51, "as UpToJackOverPile, started in the suit of that pile")             \
    X(DownNoQueenSuitOfPile, 52, "as DownNoQueenOverPile, started in the suit of that pile")       \
    X(UpAfterFirstFoundation, 53,                                                                  \
      "up in any suit; the others once the first foundation is "                                   \
      "full")                                                                                      \
    X(DownEmptyFromStock, 54, "down in any suit; an empty pile only from the stock or waste")      \
    X(SameColourUpWasteFirst, 55,                                                                  \
      "same colour up; the waste's one card first, none while it "                                 \
      "holds more")                                                                                \
    X(SameRankFromRight, 56, "the same rank, from this pile or one to its right")                  \
    X(UpOrDownOnceStockOut, 57,                                                                    \
      "up or down in any suit, King and Ace neighbours, once the "                                 \
      "stock is out")                                                                              \
    X(InSuitColourPairs, 58, "in suit; Aces and Kings started by colour pairs")                    \
    X(InSuitSidesOnFirstPass, 63,                                                                  \
      "in suit; on the first pass each side to its own "                                           \
      "foundations")                                                                               \
    X(InSuitColourPairsToo, 64, "as InSuitColourPairs")                                            \
    X(UpOrDownInSuit, 60, "up or down in suit, no wrap; empty: any card")                          \
    X(InSuitByTwoTurning, 61, "in suit two ranks on, turning the corner once full")                \
    X(FetchedPartner, 62, "a Jack or King whose Ace or Queen lies free, then down in suit")        \
    X(SlotFromOutside, 67, "an empty slot, a card not from the tableau")                           \
    X(UpOrDownWrapping, 68,                                                                        \
      "up or down in any suit, King and Ace neighbours, even when "                                \
      "empty")                                                                                     \
    X(EmptyOnly, 69, "any card, only onto an empty pile")                                          \
    X(EmptyFromGridNeighbour, 70, "an empty pile, from a pile next to it in the grid")             \
    X(EmptyByJump, 71, "an empty pile, by jumping over a pile")                                    \
    X(JokerFoundation, 72, "in suit up with jokers standing in, started by the base")              \
    X(PileRank, 73, "pile i takes only the cards of rank i + 1")                                   \
    X(JokerFoundationJokerStarts, 75, "as JokerFoundation, a joker may start it")                  \
    X(AnyLowerRank, 76, "any lower rank, any suit; empty: any card")                               \
    X(FourOfEachRank, 77, "four Aces, four Twos ... in turn, any suit")                            \
    X(InSuitUpAnyAceOnKing, 78, "an Ace, in suit up; any Ace on a King")                           \
    X(UpThirteenthFromReserve, 79,                                                                 \
      "up in any suit; the thirteenth card from its reserve "                                      \
      "only")                                                                                      \
    X(InSuitUpOrDownNotFromTableau, 80,                                                            \
      "in suit up or down, wrapping, no card from the "                                            \
      "tableau")                                                                                   \
    X(InSuitUpOrDownNotFromTableauOrReserve, 81,                                                   \
      "in suit up or down, wrapping, from "                                                        \
      "neither the tableau nor a reserve")                                                         \
    X(InSuitAfterStockDistinctSuits, 82,                                                           \
      "in suit once stock and waste are out, the suits "                                           \
      "of a group of four all different")                                                          \
    X(DownClosedAtPileRank, 83,                                                                    \
      "down in any suit; a foundation closes at the rank of its "                                  \
      "number")                                                                                    \
    X(UpSuitCycle, 86, "up, the suits in turn hearts, clubs, diamonds, spades")                    \
    X(DownSuitCycle, 87, "down, the suits in turn hearts, clubs, diamonds, spades")                \
    X(UpByCommonStep, 91,                                                                          \
      "all foundations up by one common step, set by the first two "                               \
      "cards")                                                                                     \
    X(AceOnly, 92, "an Ace only")                                                                  \
    X(InSuitUpByThreeFromPileRank, 93, "in suit three up from the pile's own rank")                \
    X(AlternateColoursDownByDeck, 94,                                                              \
      "alternate colours down through the decks; reserve "                                         \
      "cards in order")                                                                            \
    X(InSuitUpByDeck, 95, "in suit up through the decks; reserve cards in order")                  \
    X(InSuitDistinctSuits, 96, "in suit, the suits of a group of four all different")              \
    X(UpByPartnerBase, 97, "up by the base of the partner foundation")                             \
    X(InSuitUpSevenOnAce, 98, "in suit up, a Seven on an Ace (no Twos to Sixes)")                  \
    X(InSuitUpFromRows, 99, "in suit up from the first row, while the row game allows")            \
    X(AlternateColoursDownRowByRow, 100, "alternate colours down, each row from the next")         \
    X(InSuitRowHalves, 101, "in suit up or down at the open end of a half row")                    \
    X(InSuitFoundationsDirection, 102, "in suit in the direction the foundations show")            \
    X(InSuitUpEndsAtPileRank, 104, "in suit up, closed at the rank of its number")                 \
    X(InSuitDownNeverEmpty, 105, "in suit down, never onto an empty pile")                         \
    X(InSuitUpByTwoFromBase, 106, "in suit two up from the base, no wrap")                         \
    X(InSuitUpOrDownOnceStockOut, 108, "in suit up or down, wrapping, once the stock is out")      \
    X(InSuitUpOpenColumns, 109, "in suit up; a card leaves a column only when it is open")         \
    X(StrippedFromOwnPile, 110,                                                                    \
      "Ace, Seven, then up in suit, from the pile of its own "                                     \
      "number")                                                                                    \
    X(InSuitDistinctSuitsNotFromSecondRow, 111,                                                    \
      "in suit in the pile's direction, distinct "                                                 \
      "suits, not from the second row")                                                            \
    X(InSuitUpOrDownFirstRow, 112, "in suit up or down, the first eight piles only")               \
    X(GridNeighbour, 113, "a grid cell next to the last one filled")                               \
    X(InSuitUpSourcesInTurn, 114, "in suit up, from the rows in turn as they empty")               \
    X(CellsAndAlternateDown, 115,                                                                  \
      "cells filled from the back rows; alternate colours down "                                   \
      "there")                                                                                     \
    X(GridCellsAdjacent, 116, "up or down, wrapping, from a neighbouring grid cell")               \
    X(UpFromUncoveredPile, 117, "up in any suit, from a pile no other pile covers")                \
    X(UpAfterFullLeftFoundation, 118,                                                              \
      "up in any suit from the base, once the foundation to "                                      \
      "the left is full")                                                                          \
    X(KingOfPartnerSuit, 120, "the King of the suit of the foundation eight before")               \
    X(InSuitDownFromJack, 121, "a Jack, then in suit down")                                        \
    X(FollowLeftFoundationNoBase, 122,                                                             \
      "as FollowLeftFoundation, started by colour instead "                                        \
      "of a base")                                                                                 \
    X(BaseRankAlternateColours, 123, "cards of the base rank only, colours alternating")           \
    X(NineFoundationsMiddleBase, 124,                                                              \
      "the middle foundation takes the base rank, the others "                                     \
      "build in suit")                                                                             \
    X(InSuitToThirteen, 125, "in suit, at most thirteen cards")                                    \
    X(SameRank, 126, "the same rank, any suit; empty: any card")                                   \
    X(InSuitUpDistinctSuitsTwice, 127, "an Ace of a new suit, in suit up through two decks")       \
    X(MiddlePairFoundations, 128, "eight foundations, the middle pair Ace up and Jack down")       \
    X(InSuitUpOrDownNeverEmptyOnceStockOut, 129,                                                   \
      "in suit up or down, wrapping, never onto "                                                  \
      "an empty pile, once the stock is out")                                                      \
    X(CellsAndInSuitUpOrDown, 130, "four single cells; the other piles in suit up or down")        \
    X(InSuitDistinctSuitsCovered, 131,                                                             \
      "in suit, distinct suits, from piles no other pile "                                         \
      "covers")                                                                                    \
    X(UpAfterFullLeftFoundationFromAce, 132,                                                       \
      "an Ace once the foundation to the left is full, "                                           \
      "then up in any suit")                                                                       \
    X(DownByTwoWrapping, 133, "two down in any suit, round the corner; empty: any card")           \
    X(FirstDownOthersUp, 134, "the first pile down, the others up; empty: the waste card")         \
    X(AceUpKingsDown, 135,                                                                         \
      "the first foundation in suit up from the Ace, the others down "                             \
      "from Kings of other suits")                                                                 \
    X(AlternateColoursSpacesEarned, 136,                                                           \
      "alternate colours; later spaces open as "                                                   \
      "foundations fill")                                                                          \
    X(UpOrDownToFiveNotFromTableau, 137,                                                           \
      "up or down in any suit, at most five cards, none "                                          \
      "from the tableau")                                                                          \
    X(InSuitUpThenDownGroups, 138, "in suit up to the King then down, from open groups")           \
    X(InSuitPileDirectionGroups, 139,                                                              \
      "in suit in the direction of the pile's first two "                                          \
      "cards, from open groups")                                                                   \
    X(UpAceToTenAlternatingAces, 140, "Aces of alternating colours, in suit up to the Ten")        \
    X(KingsToFourthPile, 141,                                                                      \
      "no tableau card; Kings only on the fourth pile, no Kings on "                               \
      "the others")                                                                                \
    X(InSuitUpFromOwnPile, 142, "an Ace, then in suit up, from the pile of the same number")       \
    X(InSuitDownReservesInTurn, 143,                                                               \
      "in suit down; the first two reserves once the third is "                                    \
      "empty")                                                                                     \
    X(InSuitUpReservesInTurn, 144, "in suit up; the first two reserves once the third is empty")   \
    X(AceOnlyToo, 147, "as AceOnly")                                                               \
    X(TwosDistinctSuits, 148, "a Two of a suit not yet started")                                   \
    X(AlternateColoursToggledDirection, 149,                                                       \
      "alternate colours in the direction its toggle "                                             \
      "shows")                                                                                     \
    X(InSuitDownPyramidRows, 150, "in suit down among rows that cover each other")                 \
    X(InSuitUpUncovered, 151, "an Ace, then in suit up, from uncovered piles")                     \
    X(AcesAndKingsAnywhere, 152,                                                                   \
      "an Ace or a King of the right colour on any foundation, no suit twice; "                    \
      "then in suit the way its first card goes; the lower row only to its own "                   \
      "column while the stock lasts")

// ---- Reserve rules (ReserveRule): what a reserve takes ----
#define KEL_CODES_ReserveRule(X)                                                                   \
    X(Cell, 0, "one card at a time, when empty")                                                   \
    X(TakesNothing, 4, "no card")                                                                  \
    X(KingsWhileFirstShort, 8, "a King while the first reserve holds fewer than three")            \
    X(CourtCardCell, 9, "one Jack, Queen or King, when empty")                                     \
    X(TakesAnything, 12, "any card")                                                               \
    X(AnyWhileFirstShort, 13, "one card while the first reserve holds fewer than five")            \
    X(InSuitUpOrDownNotFromTableauOrReserve, 81,                                                   \
      "in suit up or down, from neither the "                                                      \
      "tableau nor a reserve")                                                                     \
    X(FromWaste, 85, "the waste card")                                                             \
    X(JackCell, 88, "a Jack, when empty")                                                          \
    X(QueenCell, 89, "a Queen, when empty")                                                        \
    X(KingCell, 90, "a King, when empty")                                                          \
    X(FreeInRowsCell, 103, "a card free in its row, when empty")                                   \
    X(AceThenAlternateColours, 107, "an Ace, then alternate colours")                              \
    X(QueenOfFoundationSuit, 119, "the Queen of the suit of its foundation, when empty")           \
    X(InSuitUp, 145, "in suit up; empty: any card")                                                \
    X(AceMarkedCell, 147, "one card when empty, marked for an Ace")                                \
    X(TwoMarkedCell, 148, "one card when empty, marked for a Two")                                 \
    X(WaivingCell, 149, "one card when empty, once the stock is out")                              \
    X(WasteCardOnce, 146, "the waste card once, when the stock is out")

// ---- What an empty pile takes, and a foundation's base (TableauEmptyRule,
// FoundationBase): a rank, any card, none, or a start rule ----
#define KEL_CODES_PileStart(X)                                                                     \
    X(AnyCard, -1, "any card")                                                                     \
    X(None, 0, "no card")                                                                          \
    X(Ace, 1, "an Ace")                                                                            \
    X(Two, 2, "a Two")                                                                             \
    X(Three, 3, "a Three")                                                                         \
    X(Four, 4, "a Four")                                                                           \
    X(Five, 5, "a Five")                                                                           \
    X(Six, 6, "a Six")                                                                             \
    X(Seven, 7, "a Seven")                                                                         \
    X(Eight, 8, "an Eight")                                                                        \
    X(Nine, 9, "a Nine")                                                                           \
    X(Ten, 10, "a Ten")                                                                            \
    X(Jack, 11, "a Jack")                                                                          \
    X(Queen, 12, "a Queen")                                                                        \
    X(King, 13, "a King")                                                                          \
    X(AceHalfEachColour, 81, "an Ace, each colour on at most half of these foundations")           \
    X(RunsBySuitRule, 82,                                                                          \
      "none; takes completed runs, of one suit or alternating colours as "                         \
      "the tableau builds")                                                                        \
    X(RunsInSuit, 83, "none; takes completed runs King to Ace of one suit")                        \
    X(KingEachSuitOnce, 84, "a King, each suit once, half of each colour")                         \
    X(AceEachSuitOnce, 85, "an Ace, each suit once, half of each colour")                          \
    X(SingleCard, 86, "any card moved alone")                                                      \
    X(FromStockOrWaste, 87, "a card from the stock or the waste")                                  \
    X(NotFromTableau, 88, "any card not from the tableau")                                         \
    X(TwoEachSuitOnce, 90, "a Two, each suit once, half of each colour")                           \
    X(RankBelowBase, 91, "the rank below the first foundation's base (King below an Ace)")         \
    X(StartedRank, 92, "the rank the started foundations begin with; any card before")             \
    X(StartedRankReserveFirst, 93, "as StartedRank; the first one from a reserve")                 \
    X(RunsAceToKing, 95, "none; takes completed runs Ace to King of one suit")                     \
    X(ReservesThenWaste, 96,                                                                       \
      "no tableau card; a reserve card while any is left, then the "                               \
      "waste card")                                                                                \
    X(RunsInSuitOpenCycle, 97,                                                                     \
      "none; takes completed runs of one suit, the tableau's cycle "                               \
      "not closed at the Ace")                                                                     \
    X(RunsSameColour, 98, "none; takes completed runs of one colour")                              \
    X(RunsAnySuit, 99, "none; takes any thirteen neighbouring ranks")

// ---- Building direction (FoundationDirection, TableauDirection) ----
#define KEL_CODES_Direction(X)                                                                     \
    X(Down, 0, "one rank lower")                                                                   \
    X(Up, 1, "one rank higher")                                                                    \
    X(UpOrDown, 2, "either")

// ---- Wrap rule of a tableau pile (TableauWrapRule) ----
#define KEL_CODES_WrapRule(X)                                                                      \
    X(StopAtBase, 0, "the rank cycle stops at the foundations' base")                              \
    X(WrapAround, 1, "building runs on past the base")                                             \
    X(NoWrap, 2, "no King-Ace step at all")

// ---- Foundation starters of the deal (FoundationDealMoves); 100 and above name a card
// by its id + 100 ----
#define KEL_CODES_FoundationStarter(X)                                                             \
    X(None, 0, "no starter")                                                                       \
    X(OwnAce, 1, "the Ace of the foundation's own suit")                                           \
    X(OwnTwo, 2, "the Two of the foundation's own suit")                                           \
    X(OwnKing, 13, "the King of the foundation's own suit")                                        \
    X(DeckTop, 20, "the first card of the deck")                                                   \
    X(NewSuit, 21, "the first card of a suit no earlier foundation started")                       \
    X(NewRank, 22, "the first card, not a King, of a rank no earlier foundation started")          \
    X(FirstAce, 51, "the first Ace of the deck")                                                   \
    X(FirstTwo, 52, "the first Two of the deck")                                                   \
    X(FirstThree, 53, "the first Three of the deck")                                               \
    X(FirstFour, 54, "the first Four of the deck")                                                 \
    X(FirstFive, 55, "the first Five of the deck")                                                 \
    X(FirstSix, 56, "the first Six of the deck")                                                   \
    X(FirstSeven, 57, "the first Seven of the deck")                                               \
    X(FirstEight, 58, "the first Eight of the deck")                                               \
    X(FirstNine, 59, "the first Nine of the deck")                                                 \
    X(FirstTen, 60, "the first Ten of the deck")                                                   \
    X(FirstJack, 61, "the first Jack of the deck")                                                 \
    X(FirstQueen, 62, "the first Queen of the deck")                                               \
    X(FirstKing, 63, "the first King of the deck")                                                 \
    X(DeckTopNextSuits, 91, "the deck's first card, a suit further on per foundation")             \
    X(FirstFoundationBase, 92, "none; the base of the first foundation")                           \
    X(AcesPlayedFromTableau, 93, "the Aces, then the tableau played to the foundations")           \
    X(AcesPlayedPileByPile, 94, "the Aces, then each pile played to its own foundations")          \
    X(KingsAndAcesByGroup, 95, "Kings and Aces, then each pile played to its group")               \
    X(AcesFromTableauRefilled, 96, "the tableau's Aces played, their places refilled")             \
    X(TwosToNines, 97, "a Two to a Nine on the first eight foundations")                           \
    X(AcesFromReservesRefilled, 98, "the reserves' Aces played, their places refilled")

// ---- How the foundations start after the deal (FoundationStartMode) ----
#define KEL_CODES_FoundationStartMode(X)                                                           \
    X(None, 0, "nothing")                                                                          \
    X(FirstCardSetsBase, 1, "one card to the first foundation; its rank is every base")            \
    X(CardEachFirstBase, 2, "one card to each foundation; the first one's rank is every base")     \
    X(BasesAboveReserves, 3, "each base one above its reserve's first card")                       \
    X(FirstCardBaseAndNext, 4, "one card; its rank and the next as the bases")                     \
    X(AllOfFirstRank, 5, "one card, and every card of its rank to the next foundations")           \
    X(BasesStepDown, 6, "one card; the bases step down from its rank")                             \
    X(FirstCardToItsRank, 7, "one card to the foundation of its rank; its suit is kept")           \
    X(BasesAroundMiddle, 8, "one card to the middle foundation; bases one above and below")        \
    X(BeakSetsBases, 9,                                                                            \
      "the first pile's bottom card's rank is every base; the other cards of "                     \
      "that rank start the foundations")

// ---- Deal kinds (DealKind): the deck before the deal and the table after it ----
#define KEL_CODES_DealKind(X)                                                                      \
    X(Standard, 0, "the counts of the record, nothing more")                                       \
    X(KingsOffPileBottoms, 1, "Kings at the bottom of a pile go to the stock")                     \
    X(RestUnderKings, 2, "the rest of the deck in piles headed by Kings")                          \
    X(NoRankTwiceInPile, 3, "the tableau redealt so that no pile holds a rank twice")              \
    X(RestUnderQueens, 4, "the rest of the deck in piles headed by Queens")                        \
    X(RestByRankFromTwo, 5, "the rest of the deck to the pile of its rank, from the Twos")         \
    X(RestByRank, 6, "the rest of the deck to the pile of its rank")                               \
    X(BottomCardsToFoundations, 7, "each pile's bottom card tried on its foundation")              \
    X(AcesLeaveGaps, 8, "the Aces taken out, leaving gaps")                                        \
    X(OneSuitOnePileEmpty, 9, "one card per pile in suit order; one pile emptied")                 \
    X(RandomPileEmpty, 10, "one pile but the last emptied at random")                              \
    X(OneOfEachRank, 11, "one card of each rank up to the pile count")                             \
    X(TwoDeckSelection, 12, "a fixed choice of cards from two decks")                              \
    X(DeckStartsFoundations, 13, "the foundations take the first cards of the deck")               \
    X(AceToNineOfOneSuit, 14, "Ace to Nine of one suit")                                           \
    X(KingsLeaveGapsNineCells, 15, "the Kings taken out, leaving gaps; nine cells a pile")         \
    X(NoQueensOrKings, 16, "the Queens and Kings taken out")                                       \
    X(CountingDeal, 17, "the rest of the deck dealt by counting")                                  \
    X(SixteenNumberCards, 18, "sixteen number cards and their four sums")                          \
    X(DigitsOfDealNumber, 19, "ten cards after the digits of the deal number")                     \
    X(KingsToFoundations, 20, "the Kings of the first four piles to the foundations")              \
    X(CourtFoundationsAcesOut, 21,                                                                 \
      "Aces, Jacks, Queens and Kings on the foundations, gaps "                                    \
      "for the Aces")                                                                              \
    X(AcesOutTwelveAndGap, 22, "no Aces; four piles of twelve with a gap")

// ---- Redeal kinds (RedealKind) ----
#define KEL_CODES_RedealKind(X)                                                                    \
    X(None, 0, "no redeal")                                                                        \
    X(ShuffleToDealCount, 1, "tableau gathered, mixed, each pile filled to its dealt count")       \
    X(ShuffleInTurn, 2, "tableau gathered, mixed, dealt one card per pile in turn")                \
    X(ShuffleInTurnToo, 3, "as ShuffleInTurn")                                                     \
    X(ToStock, 4, "tableau gathered onto the stock, nothing dealt")                                \
    X(ToStockToo, 5, "as ToStock")                                                                 \
    X(ShuffleWithWasteAcesOut, 6, "tableau and waste mixed, Aces to the foundations")              \
    X(RotatePiles, 7, "each pile's cards rotated")                                                 \
    X(RowsAfterRuns, 8, "each row refilled after its leading run and a gap")                       \
    X(BottomCardsMixed, 9, "the piles' bottom cards mixed and dealt back")                         \
    X(TableauAndReservesToStock, 10, "tableau and reserves mixed into the stock")                  \
    X(SweepsToStock, 11, "tableau gathered in sweeps onto the stock")                              \
    X(SweepsDealtBack, 12, "tableau gathered in sweeps and dealt back")                            \
    X(OnePile, 13, "one pile redealt")                                                             \
    X(ByHeightToStock, 14, "tableau gathered by height onto the stock")                            \
    X(ByCounting, 15, "tableau and first reserve dealt by counting")                               \
    X(StockFromTable, 16, "tableau and waste rebuilt into the stock for a new deal")               \
    X(ShuffleInTurnThird, 17, "as ShuffleInTurn")                                                  \
    X(ReservesToStock, 18, "the reserves gathered onto the stock")                                 \
    X(ShiftTopCards, 19, "the top cards shifted on")                                               \
    X(DrawToReserves, 20, "cards drawn to the reserves")

// ---- Fill rules (FillRuleCode): what refills an empty tableau pile ----
#define KEL_CODES_FillRule(X)                                                                      \
    X(None, 0, "nothing")                                                                          \
    X(FromFirstReserve, 1, "the first reserve's top card")                                         \
    X(WasteElseStockPastBlock, 2, "waste, else stock, the piles after the block")                  \
    X(StockElseWaste, 3, "stock, else waste")                                                      \
    X(WasteElseStockUntilBuilt, 4,                                                                 \
      "as WasteElseStockPastBlock until a card is built on the "                                   \
      "tableau")                                                                                   \
    X(ThreeFromWaste, 5, "up to three waste cards")                                                \
    X(WasteToCorners, 6, "the waste card, on the corner piles of the rows of seven")               \
    X(StockFromEleventh, 7, "the stock card, the piles from the eleventh on")                      \
    X(WasteElseStockWithReserves, 8, "as WasteElseStockPastBlock, reserves too")                   \
    X(FourFromStock, 9, "up to four stock cards")                                                  \
    X(WasteElseStockReservesEmpty, 10,                                                             \
      "as WasteElseStockPastBlock, while the reserves are "                                        \
      "empty")                                                                                     \
    X(WasteElseStockLastEight, 11, "waste, else stock, piles 25 to 32")                            \
    X(FourFromWasteElseStock, 12, "four cards, each from the waste, else the stock")               \
    X(ReservesFromStock, 13, "the empty reserves from the stock")                                  \
    X(FromMiddleRow, 14, "the outer rows from the middle row")                                     \
    X(OverRecordedCards, 15,                                                                       \
      "the stock card over each card recorded on the first "                                       \
      "foundation")                                                                                \
    X(GapsFromStock, 16, "the stock card into each gap")                                           \
    X(AllButOneFromStock, 17, "the stock card, every empty pile but one")                          \
    X(FourThreeFaceDown, 18, "four cards, the first three face down")                              \
    X(WasteElseStockPiles15To26, 19, "waste, else stock, piles 15 to 26")                          \
    X(WasteElseStockPiles17To25, 20, "waste, else stock, piles 17 to 25")                          \
    X(WasteElseStockUnderOpenFoundation, 21,                                                       \
      "waste, else stock, piles whose foundation is "                                              \
      "not full")

// ---- Stock modes (StockMode): moves held back while stock and waste hold cards ----
#define KEL_CODES_StockMode(X)                                                                     \
    X(Free, 0, "no restriction")                                                                   \
    X(TableauToFoundationsAfterStock, 1,                                                           \
      "tableau cards reach the foundations once stock and "                                        \
      "waste are out")                                                                             \
    X(WasteInRotation, 2, "the waste card first, to the piles in rotation")                        \
    X(WasteAfterFullestPile, 3, "the waste card first, to the pile after the fullest")

// ---- Sequence rules (SequenceRule): which runs count as ordered ----
#define KEL_CODES_SequenceRule(X)                                                                  \
    X(AnyRun, 0, "every run")                                                                      \
    X(PileRule, 1, "each card on the one below by the pile's own build rule")                      \
    X(RunInSuit, 10, "one suit")                                                                   \
    X(RunSameColour, 11, "one colour")                                                             \
    X(AnyRunDrawGame, 12, "every run (the game with the one-time Draw)")

// ---- Run limits (SequenceMoveLimit): 0 and up a number of cards, or one of these ----
#define KEL_CODES_RunLimit(X)                                                                      \
    X(AnyLength, -1, "any run")                                                                    \
    X(FreeCells, -5, "as many as the empty cells and piles allow")                                 \
    X(FreeCellsStrict, -6, "as FreeCells, an empty pile counting once")                            \
    X(KingRuns, -12, "one card, or a run headed by a King")                                        \
    X(WholePile, -13, "one card, or the whole pile")                                               \
    X(FreeInRows, -15, "a card free in its row")                                                   \
    X(PileEnds, -16, "a card at either end of its pile")                                           \
    X(OneTimeDraw, -17, "one card; the one-time Draw in the last pass")                            \
    X(UncoveredPile, -18, "a card whose pile no row covers")                                       \
    X(AnyLengthToo, -19, "as AnyLength")

// ---- The rules wizard's switches (WizardSwitches) ----
#define KEL_CODES_WizardSwitch(X)                                                                  \
    X(Never, 0, "the option is never offered")                                                     \
    X(Always, 1, "the option is always offered")                                                   \
    X(ByTest, 2, "the wizard decides from the game's rules")

// ---- Generic layout codes, per pile group (the ...LayoutCode parameters). The tableau
// codes 51 to 215 are whole-table layouts of their own, not named here ----
#define KEL_CODES_TableauLayout(X)                                                                 \
    X(None, 0, "not placed")                                                                       \
    X(CentredRow, 1, "one centred row")                                                            \
    X(RowFromStart, 2, "one row from a start x")                                                   \
    X(RowBesideStock, 3, "a row leaving room for the stock at its left")                           \
    X(Rows, 10, "rows, TableauLayoutRows of them")                                                 \
    X(RowBesideStockAndWaste, 11, "a row leaving room for stock and waste at its left")            \
    X(RowBesideStockToo, 12, "as RowBesideStock")                                                  \
    X(NarrowRow, 13, "one row from the left with narrow gaps")                                     \
    X(CentredRowNarrowed, 14, "one centred row, narrowed to fit")                                  \
    X(CentredRowToo, 15, "as CentredRowNarrowed")                                                  \
    X(CentredRows, 18, "rows in the vertically centred rows")                                      \
    X(UnderFoundations, 20, "a row centred under the foundations")                                 \
    X(RowBesideStockAndWasteTight, 21, "as RowBesideStockAndWaste with the narrowest gaps")

#define KEL_CODES_StockAreaLayout(X)                                                               \
    X(None, 0, "not placed")                                                                       \
    X(LeftOfFirstPile, 3, "left of the first tableau pile, the waste below")                       \
    X(AboveFirstPiles, 4, "above the first tableau piles")                                         \
    X(RowFromLeft, 5, "a row from the left")                                                       \
    X(LeftOfTableau, 11, "stock and waste left of the tableau")                                    \
    X(AtLeftEdge, 13, "at the left edge")                                                          \
    X(LeftOfFirstPileOne, 16, "the one pile left of the first tableau pile")                       \
    X(FurtherLeftOfFirstPileOne, 19, "as LeftOfFirstPileOne, further left")                        \
    X(LeftOfTableauTight, 21, "stock and waste close left of the tableau")                         \
    X(AboveFirstPileSpread, 23, "stock over the first pile, waste beside it")

#define KEL_CODES_FoundationLayout(X)                                                              \
    X(None, 0, "not placed")                                                                       \
    X(SpreadOverWidth, 1, "spread over the whole width")                                           \
    X(Centred, 2, "centred")                                                                       \
    X(AboveLastPiles, 7, "above the last tableau piles")                                           \
    X(AtRightEdge, 8, "ending at the right edge")                                                  \
    X(EndingAboveLastPile, 9, "ending above the last tableau pile")                                \
    X(AboveLastPilesNarrow, 13, "as AboveLastPiles; on a small screen close together")             \
    X(InStockRow, 17, "in the stock's row, right of the stock area")                               \
    X(AboveFirstPiles, 22, "above the first tableau piles")

#define KEL_CODES_ReserveLayout(X)                                                                 \
    X(None, 0, "not placed")                                                                       \
    X(AboveFirstPiles, 4, "above the first tableau piles")                                         \
    X(RowFromLeft, 5, "a row from the left")                                                       \
    X(FromFirstPile, 6, "a row from the first tableau pile")                                       \
    X(AboveLastPiles, 7, "above the last tableau piles")                                           \
    X(InWasteColumn, 11, "in the waste's column")                                                  \
    X(LeftOfTableau, 12, "left of the tableau")                                                    \
    X(InStockColumn, 23, "in the stock's column")

#define KEL_CODES_FifthLayout(X)                                                                   \
    X(None, 0, "not placed")                                                                       \
    X(OverSecondPile, 6, "over the second tableau pile")                                           \
    X(OverLastPile, 7, "over the last tableau pile")                                               \
    X(BelowStock, 16, "below the stock")

// ---- Special-game codes (RuleScoringScheme) ----
// One number chooses both the scoring scheme and any rule of its own that the game plays
// by. The constants are special::Cribbage and so on (core/special_codes.h, beside the
// table of what each code does). Codes 5, 6 and 13 and the codes above the last one
// select nothing special and have no name.
#define KEL_CODES_SpecialGameCode(X)                                                               \
    X(HandRowSelection, 1, "selection on the hand row")                                            \
    X(NeighbourToDiscard, 2, "tableau top to the discard, one rank apart")                         \
    X(PairsOf14, 3, "pairs adding up to 14 from the tableau tops")                                 \
    X(PyramidPairsOf13, 4, "pairs of 13 from free pyramid cards")                                  \
    X(SelectionToDiscard, 7, "selected cards go to the selection piles")                           \
    X(GridNeighbourPairs, 8, "equal ranks that are grid neighbours")                               \
    X(PokerSquare, 9, "5 x 5 grid scored as poker hands")                                          \
    X(StepFoundations, 10, "foundation i climbs by i")                                             \
    X(ReserveAcesUp, 11, "the reserve's aces start the foundations")                               \
    X(NeighbourAnyButton, 12, "as 2, any button, king and ace neighbours")                         \
    X(EqualTopPairs, 14, "equal pairs from the tableau tops and waste")                            \
    X(NeighbourLeftButton, 15, "as 2, king and ace neighbours")                                    \
    X(EqualTopPairsTurning, 16, "as 14; the stock turns one card at a time")                       \
    X(ElevensOrCourts, 17, "pairs of eleven, or jack, queen and king")                             \
    X(Eighteens, 18, "a lone ace, or a court and three pips of 18")                                \
    X(SlotDrop, 19, "a drop on tableau line 1 fills a slot")                                       \
    X(DecadeTotals, 20, "a run of the row adding up to 10, 20 or 30")                              \
    X(BetweenMatches, 21, "the cards between two matching cards go")                               \
    X(RoyalMarriage, 22, "as 21, queen first and king last")                                       \
    X(CountInTwenties, 23, "moves counted in blocks of 20")                                        \
    X(NinesOrTenToKing, 24, "pairs of nine, or ten, jack, queen and king")                         \
    X(EqualPairsTurnUp, 25, "equal pairs; a click turns a tableau card")                           \
    X(ElevensTurnUp, 26, "as 17; a click turns a tableau card")                                    \
    X(OneCardPerPile, 27, "win: one card on every tableau pile")                                   \
    X(CountingGame, 28, "stock clicks raise the rank call")                                        \
    X(FourOfARankOut, 29, "four of a rank on a tableau top go out")                                \
    X(FetchPartner, 30, "king or jack fetches its queen or ace")                                   \
    X(AcesAlone, 31, "win: one ace on every tableau pile")                                         \
    X(SuitRowsFromTwo, 32, "grid rows up in suit from the 2")                                      \
    X(SequenceSelection, 33, "selection of sequences across the grid")                             \
    X(PilesInCardOrder, 34, "won at the target: pile i starts with card i")                        \
    X(TensPerDiscard, 35, "won at the target: ten per discarded card")                             \
    X(MemoryAceToKing, 36, "memory: cards turned up in rank order")                                \
    X(MemoryPairs, 37, "memory: matching pairs removed")                                           \
    X(MemoryForgetMeNot, 38, "memory: twins placed from memory, timed")                            \
    X(MemoryConcentration, 39, "memory: concentration")                                            \
    X(PilePerRank, 40, "a pile per rank; the fourth king ends it")                                 \
    X(EmptyFoundations, 41, "empty foundations score")                                             \
    X(RankCounting, 42, "\"Completed\" captions over the piles")                                   \
    X(NineDownRuns, 43, "runs 9 down to the ace")                                                  \
    X(TopsTotal91, 44, "tableau tops adding up to 91")                                             \
    X(FourPilesLeft, 45, "win: four tableau piles left")                                           \
    X(SuitRowsFromAce, 46, "grid rows up in suit from the ace")                                    \
    X(RowsOfSeven, 47, "rows of seven close up after a removal")                                   \
    X(SecondFoundation, 48, "scored on the second foundation")                                     \
    X(SwapsToBaseFilledFirst, 49, "as 63; no deal while a row pile is empty")                      \
    X(StepFoundationPairs, 50, "foundations climb by their partner's rank")                        \
    X(FillBeforeDeal, 51, "no stock deal while a space is empty")                                  \
    X(EightOnReserve, 52, "win: eight cells on reserve 1")                                         \
    X(CoveredPickUp, 53, "a pick-up rule for covered cards")                                       \
    X(FixedBackPiles, 54, "tableau piles 9 to 16 never picked up")                                 \
    X(StockSpent, 55, "win: the stock is empty")                                                   \
    X(ClockPiles, 56, "numbered piles; the stock redeals the tableau")                             \
    X(GroupTotals, 57, "tableau groups adding up to their targets")                                \
    X(FoundationTotal, 58, "foundations adding up to the deal's digits")                           \
    X(PokerSquarePiquet, 59, "poker square, second kind")                                          \
    X(SecondRowFirst, 60, "the stock works once row 2 is filled")                                  \
    X(TimedGuessing, 61, "timed guessing game")                                                    \
    X(NineEmptyPiles, 62, "win: stock and piles 1 to 9 empty")                                     \
    X(SwapsToBase, 63, "a card on a pile whose only card is no base swaps with it")                \
    X(PointGroups, 64, "groups valued 0 to 9 by their points")                                     \
    X(SuitSelector, 65, "suit selector; win: stock and waste empty")                               \
    X(OneTimeDraw, 66, "the one-time Draw kept across a load")                                     \
    X(PyramidCovering, 67, "as 4, with covering-card pairs")                                       \
    X(SuitOverlay, 68, "suit overlay above the foundations")                                       \
    X(FourOfAKind, 69, "four of a kind discarded")                                                 \
    X(OneBetweenMatches, 70, "one card between two matching cards goes")                           \
    X(FourteensInLine, 71, "pairs of 14 in a grid line; one exchange")                             \
    X(FivePerPile, 72, "win: five cells on every tableau pile")                                    \
    X(CourtRows, 73, "king, queen, jack rows; ten per foundation")                                 \
    X(ColumnsOf30, 74, "grid columns of four adding up to 30")                                     \
    X(ThirteensInCross, 75, "pairs of 13 in a line of the cross, or a king")                       \
    X(Cribbage, 76, "cribbage: hand, crib and starter")                                            \
    X(CribbageSquare, 77, "cribbage square")                                                       \
    X(TableauAndReserves, 78, "win: tableau and reserves empty")                                   \
    X(AlternateKingRuns, 79, "king-down runs in alternate colours")

// The constants of every list, in a namespace named after it.
#define KEL_CODE_CONSTANT(name, value, meaning) inline constexpr int name = value;
namespace build_rule {
KEL_CODES_BuildRule(KEL_CODE_CONSTANT)
}
namespace reserve_rule {
KEL_CODES_ReserveRule(KEL_CODE_CONSTANT)
}
namespace pile_start {
KEL_CODES_PileStart(KEL_CODE_CONSTANT)
}
namespace build_direction {
KEL_CODES_Direction(KEL_CODE_CONSTANT)
}
namespace wrap_rule {
KEL_CODES_WrapRule(KEL_CODE_CONSTANT)
}
namespace foundation_starter {
KEL_CODES_FoundationStarter(KEL_CODE_CONSTANT)
}
namespace foundation_start_mode {
KEL_CODES_FoundationStartMode(KEL_CODE_CONSTANT)
}
namespace deal_kind {
KEL_CODES_DealKind(KEL_CODE_CONSTANT)
}
namespace redeal_kind {
KEL_CODES_RedealKind(KEL_CODE_CONSTANT)
}
namespace fill_rule {
KEL_CODES_FillRule(KEL_CODE_CONSTANT)
}
namespace stock_mode {
KEL_CODES_StockMode(KEL_CODE_CONSTANT)
}
namespace sequence_rule {
KEL_CODES_SequenceRule(KEL_CODE_CONSTANT)
}
namespace run_limit {
KEL_CODES_RunLimit(KEL_CODE_CONSTANT)
}
namespace wizard_switch {
KEL_CODES_WizardSwitch(KEL_CODE_CONSTANT)
}
namespace tableau_layout {
KEL_CODES_TableauLayout(KEL_CODE_CONSTANT)
}
namespace stock_area_layout {
KEL_CODES_StockAreaLayout(KEL_CODE_CONSTANT)
}
namespace foundation_layout {
KEL_CODES_FoundationLayout(KEL_CODE_CONSTANT)
}
namespace reserve_layout {
KEL_CODES_ReserveLayout(KEL_CODE_CONSTANT)
}
namespace fifth_layout {
KEL_CODES_FifthLayout(KEL_CODE_CONSTANT)
}
#undef KEL_CODE_CONSTANT

// One named value of a list.
struct CodeName {
    int value;
    const char* name;
    const char* meaning;
};

// A list by the name parameters.txt gives it ("BuildRule").
struct CodeList {
    const char* name;
    std::span<const CodeName> codes;
};

#define KEL_CODE_ENTRY(name, value, meaning) CodeName{value, #name, meaning},
namespace code_names {
inline constexpr CodeName BuildRule[] = {KEL_CODES_BuildRule(KEL_CODE_ENTRY)};
inline constexpr CodeName ReserveRule[] = {KEL_CODES_ReserveRule(KEL_CODE_ENTRY)};
inline constexpr CodeName PileStart[] = {KEL_CODES_PileStart(KEL_CODE_ENTRY)};
inline constexpr CodeName Direction[] = {KEL_CODES_Direction(KEL_CODE_ENTRY)};
inline constexpr CodeName WrapRule[] = {KEL_CODES_WrapRule(KEL_CODE_ENTRY)};
inline constexpr CodeName FoundationStarter[] = {KEL_CODES_FoundationStarter(KEL_CODE_ENTRY)};
inline constexpr CodeName FoundationStartMode[] = {KEL_CODES_FoundationStartMode(KEL_CODE_ENTRY)};
inline constexpr CodeName DealKind[] = {KEL_CODES_DealKind(KEL_CODE_ENTRY)};
inline constexpr CodeName RedealKind[] = {KEL_CODES_RedealKind(KEL_CODE_ENTRY)};
inline constexpr CodeName FillRule[] = {KEL_CODES_FillRule(KEL_CODE_ENTRY)};
inline constexpr CodeName StockMode[] = {KEL_CODES_StockMode(KEL_CODE_ENTRY)};
inline constexpr CodeName SequenceRule[] = {KEL_CODES_SequenceRule(KEL_CODE_ENTRY)};
inline constexpr CodeName RunLimit[] = {KEL_CODES_RunLimit(KEL_CODE_ENTRY)};
inline constexpr CodeName WizardSwitch[] = {KEL_CODES_WizardSwitch(KEL_CODE_ENTRY)};
inline constexpr CodeName TableauLayout[] = {KEL_CODES_TableauLayout(KEL_CODE_ENTRY)};
inline constexpr CodeName StockAreaLayout[] = {KEL_CODES_StockAreaLayout(KEL_CODE_ENTRY)};
inline constexpr CodeName FoundationLayout[] = {KEL_CODES_FoundationLayout(KEL_CODE_ENTRY)};
inline constexpr CodeName ReserveLayout[] = {KEL_CODES_ReserveLayout(KEL_CODE_ENTRY)};
inline constexpr CodeName FifthLayout[] = {KEL_CODES_FifthLayout(KEL_CODE_ENTRY)};
inline constexpr CodeName SpecialGameCode[] = {KEL_CODES_SpecialGameCode(KEL_CODE_ENTRY)};
} // namespace code_names
#undef KEL_CODE_ENTRY

inline constexpr CodeList kCodeLists[] = {
    {"BuildRule", code_names::BuildRule},
    {"ReserveRule", code_names::ReserveRule},
    {"PileStart", code_names::PileStart},
    {"Direction", code_names::Direction},
    {"WrapRule", code_names::WrapRule},
    {"FoundationStarter", code_names::FoundationStarter},
    {"FoundationStartMode", code_names::FoundationStartMode},
    {"DealKind", code_names::DealKind},
    {"RedealKind", code_names::RedealKind},
    {"FillRule", code_names::FillRule},
    {"StockMode", code_names::StockMode},
    {"SequenceRule", code_names::SequenceRule},
    {"RunLimit", code_names::RunLimit},
    {"WizardSwitch", code_names::WizardSwitch},
    {"TableauLayout", code_names::TableauLayout},
    {"StockAreaLayout", code_names::StockAreaLayout},
    {"FoundationLayout", code_names::FoundationLayout},
    {"ReserveLayout", code_names::ReserveLayout},
    {"FifthLayout", code_names::FifthLayout},
    {"SpecialGameCode", code_names::SpecialGameCode},
};

} // namespace kel
