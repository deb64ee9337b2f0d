// The numbers of the rule parameters in GameRules, named once for every module that
// reads them, and the one reader that keeps an out-of-range number from reading past
// the array. A per-pile range is named by its first entry: pile i (0-based) is at
// the name + i. The names follow data/games/parameters.txt, the catalogue's own table.
#pragma once

#include "core/globals.h"

#include <algorithm>
#include <cstddef>

namespace kel {

inline constexpr int RuleFoundationStartMode = 1;
inline constexpr int RuleSequenceRule = 2;
inline constexpr int RuleTableauLayoutKind = 3;
inline constexpr int RuleFoundationLayoutKind = 4;
inline constexpr int RuleReserveLayoutKind = 5;
inline constexpr int RuleRowLayoutFlag = 6;
inline constexpr int RuleStockFaceDown = 7;
inline constexpr int RuleWasteNotToFoundation = 8;
inline constexpr int RuleStockPileIndex = 10;
inline constexpr int RuleStockImageMode = 11;
inline constexpr int RuleExtraFoundationCard = 13;
inline constexpr int RuleSequenceMoveLimit = 14;
inline constexpr int RuleReservePickUp = 15; // negative codes: how a reserve card is lifted
inline constexpr int RuleDealsAllowed = 16;
inline constexpr int RuleRedealKind = 17;
inline constexpr int RuleWasteOnlyWhenEmpty = 18; // 1: the stock turns to the waste only when empty
inline constexpr int RuleFoundationPickUp = 19;   // 1: foundation cards may be picked up
inline constexpr int RuleAutoplayAllowed = 20;
inline constexpr int RuleAutoMoveFoundationMode = 22;
inline constexpr int RuleSnapshotOff = 23; // 1: no snapshot (bookmark) for the game
inline constexpr int RuleCardsPerStockClick = 24;
inline constexpr int RuleFillRuleCode = 25;
inline constexpr int RuleDealOrder = 26;
inline constexpr int RuleTableauGridRows = 27;
inline constexpr int RuleTableauGridCols = 28;
inline constexpr int RuleGridColumns = 30;
inline constexpr int RuleReorderFoundations = 32; // 1: a foundation is reordered after each card
inline constexpr int RuleKingsToPileBottom = 33;
inline constexpr int RuleFoundationMax = 34; // most cards a foundation takes
inline constexpr int RuleTableauMax = 35;    // most cards a tableau pile takes, -1 no limit
inline constexpr int RuleDealKind = 36;
inline constexpr int RuleStockMode = 37;
inline constexpr int RuleEveryClickAutomatic = 39;
inline constexpr int RuleTableSizeClass = 40;
inline constexpr int RuleSelectionTotal = 41;
inline constexpr int RuleFoundationOnlyMoves = 42;
inline constexpr int RuleFillTableausTrigger = 43;
inline constexpr int RuleAutoFaceUpMode = 44;
inline constexpr int RuleFannedRowMode = 45;
inline constexpr int RuleJokersInDeck = 46;
inline constexpr int RuleTutorAllowed = 47;
inline constexpr int RuleScoreBonusUnits = 48;
inline constexpr int RuleStrippedDeck = 49;
inline constexpr int RuleSuitImageVariant = 50;
inline constexpr int RuleFoundationSuitPattern = 51; // 1 four different suits, 2 colours alternate
inline constexpr int RuleFullScore = 52; // the full score of a game that names one (Clock), else -1
inline constexpr int RuleTargetScore = 53;
inline constexpr int RuleScoringScheme = 54;
inline constexpr int RuleFoundationBase = 55;       // [55 + i]
inline constexpr int RuleFoundationDirection = 71;  // [71 + i]
inline constexpr int RuleFoundationSuitRule = 87;   // [87 + i]
inline constexpr int RuleFoundationDealMoves = 103; // [103 + i]
// [119 + i]: the cards that complete foundation i for its highlight; -1 (or 0) the
// foundation's most, RuleFoundationMax.
inline constexpr int RuleFoundationCompleteCount = 119;
inline constexpr int RuleTableauEmptyRule = 135;    // [135 + i]
inline constexpr int RuleTableauDirection = 175;    // [175 + i]
inline constexpr int RuleTableauSuitRule = 215;     // [215 + i]
inline constexpr int RuleTableauWrapRule = 255;     // [255 + i]
inline constexpr int RuleTableauStockDeal = 295;    // [295 + i]: pile i's share of a stock click
inline constexpr int RuleReserveRule = 335;         // [335 + i]
inline constexpr int RuleReserveStockDeal = 347;    // [347 + i]: reserve i's share of a stock click
inline constexpr int RuleWasteLineCard = 359;
inline constexpr int RuleWasteAccepts = 360;      // drop-target search options
inline constexpr int RuleWasteNeverTarget = 361;  // drop-target search options
inline constexpr int RuleLayoutDescriptors = 362; // [362..372], one by one below
inline constexpr int RuleStockAreaLayoutCode = 362;
inline constexpr int RuleStockAreaLayoutDigit = 363;
inline constexpr int RuleFoundationLayoutCode = 364;
inline constexpr int RuleFoundationLayoutDigit = 365;
inline constexpr int RuleTableauLayoutCode = 366;
inline constexpr int RuleTableauLayoutDigit = 367;
inline constexpr int RuleTableauLayoutRows = 368;
inline constexpr int RuleReserveLayoutCode = 369;
inline constexpr int RuleReserveLayoutDigit = 370;
inline constexpr int RuleFifthLayoutCode = 371;
inline constexpr int RuleFifthLayoutDigit = 372;
inline constexpr int RuleStockAreaCount = 373;
inline constexpr int RuleFoundationCount = 374;
inline constexpr int RuleTableauCount = 375;
inline constexpr int RuleReserveCount = 376;
inline constexpr int RuleFifthGroupCount = 377;
inline constexpr int RuleCardCount = 378;
inline constexpr int RuleStockDealCount = 379;
inline constexpr int RuleWasteDealCount = 380;
inline constexpr int RuleJokerCount = 381;
inline constexpr int RuleTableauDealCountA = 382; // [382 + i]
inline constexpr int RuleTableauDealCountB = 422; // [422 + i]
inline constexpr int RuleWasteLineDealCount = 462;
inline constexpr int RuleReserveDealCount = 463;   // [463 + i]
inline constexpr int RuleReserveFaceUpCount = 475; // [475 + i]
// The suit rules that replace the foundations' and the tableau's own in the status bar's
// rule sentences, -1 for none.
inline constexpr int RuleFoundationSentenceSuitRule = 487;
inline constexpr int RuleTableauSentenceSuitRule = 488;

// The current game's parameter; a number outside the array reads 0, as a parameter
// the game does not set does.
inline int Rule(int index) {
    return index >= 0 && index < static_cast<int>(GameRules.size())
               ? GameRules[static_cast<std::size_t>(index)]
               : 0;
}

// A count among the parameters (piles of a kind), kept within 0..most so that a damaged
// definition never makes a search run past the lines it counts.
inline int RuleCount(int rule, int most) {
    return std::clamp(Rule(rule), 0, most);
}

} // namespace kel
