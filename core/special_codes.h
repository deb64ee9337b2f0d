// The special-game code of a game (RuleScoringScheme): one number chooses both the
// scoring scheme and any rule of its own that the game plays by. These are its values,
// each named after what it selects (the names of their list in core/rule_codes.h, which
// the game records write too), and the one table of what each code does: its win
// rule, its score, its clicks, its stock, its overlay. Every module that asks which special
// game is running asks one of the traits below; none reads the code itself.
#pragma once

#include <cstdint>

#include "core/globals.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"

namespace kel {

namespace special {
#define KEL_SPECIAL_CONSTANT(name, value, meaning) inline constexpr int name = value;
KEL_CODES_SpecialGameCode(KEL_SPECIAL_CONSTANT)
#undef KEL_SPECIAL_CONSTANT
    inline constexpr int Highest = 79;
} // namespace special

// When the game is won.
enum class WinRule : std::uint8_t {
    Plain,               // stock, waste, tableau and reserves empty
    EveryPileHoldsACard, // every tableau pile holds a card
    FewLeftInRow,        // the stock spent and at most four cards left in the row
    OneCardPerPile,      // one card on every tableau pile, stock and waste spent
    AcesAlone,           // the stock spent and a lone ace on every tableau pile
    SuitRowsFromTwo,     // every row built up in suit from the 2
    TargetScore,         // the score reaches the game's target
    EmptyFoundations,    // every foundation but the first empty
    NineDownRun,         // a pile holds 9 down to the ace
    TopsTotal91,         // the tableau tops add up to 91
    FourPilesLeft,       // four tableau piles left
    SuitRunTarget,       // the suit runs reach the game's target
    OneCardInRow,        // the stock spent and one card left in the row
    FourOnFirst24,       // four cards on each of the first 24 piles
    EightOnReserve,      // all spent but eight cards on the first reserve
    StockSpent,          // the stock spent
    GroupTotals,         // the tableau groups add up to their targets
    FoundationTotal,     // the foundations add up to the deal's digits
    NineEmptyPiles,      // the stock and piles 1 to 9 empty
    ThreeEmptyPiles,     // the stock and piles 1 to 3 empty
    StockAndWasteSpent,  // the stock and the waste empty
    FivePerPile,         // five cards on every tableau pile
    CourtRows,           // king, queen, jack on every pile; ten on every foundation
    ColumnsOf30,         // every column adds up to 30
    AlternateKingRuns,   // king-down runs in alternate colours
};

// How the score is counted.
enum class ScoreKind : std::uint8_t {
    Standard,
    PokerHands, // the grid's poker hands (shown by the poker panel)
    SuitRowsFromTwo,
    PileOrder,      // ten per pile starting with its own card
    TensPerDiscard, // ten per card on the discard
    MemoryPairs,
    MemoryConcentration,
    MemoryAceToKing,
    MemoryForgetMeNot,
    PilePerRank,
    EmptyFoundations,
    RankCounting,
    NineDownRuns,
    TopsTotal91,
    SuitRun,
    RowsOfSeven,
    SecondFoundation, // five per card on the second foundation
    Discard,          // five per card on the discard
    FirstTwentyFour,  // five per card on the first 24 piles
    TableauCards,     // five per card on the tableau
    GroupTotals,
    FoundationTotal,
    ReservesAndFoundations,
    PointGroups,
    TableauAndFoundations,
    CourtRows,
    ColumnsOf30,
    Cribbage,       // the hands shown so far
    CribbageSquare, // scored by its own panel
    AlternateKingRuns,
};

// What the game draws over the table.
enum class SpecialOverlay : std::uint8_t {
    None,
    PokerPanel,
    FoundationSteps,  // the next rank each foundation wants
    StockCount,       // the moves counted in the block
    PileNumbersChain, // pile numbers, then the chain from pile 12
    Completed,        // "Completed" captions
    PileNumbers,
    RowSums,
    TargetSum,
    PartialScore, // the points of the first three piles
    SuitSelector,
    SuitOverlay,
    CribbageCaptions,
    BuildDirection,
};

// What follows a card's landing on a tableau pile.
enum class TableauLanding : std::uint8_t {
    None,
    CheckTwins,       // the twins laid out are checked
    RedrawChain,      // the chain of turned piles is drawn again
    CompletedOverlay, // the "Completed" captions, the score and the win test
    Rescore,          // the score and the win test
    FourOfAKindOut,   // four of a kind go out, then the win test
    WinTest,          // the win test
    SwapWithBase,     // a pile's only card that is no base swaps with the card landed on it
};

// How the foundations climb.
enum class FoundationSteps : std::uint8_t {
    None,
    ByIndex,   // foundation i climbs by i
    ByPartner, // the second half climbs by its partner's rank
};

// A press on a tableau card in a game that takes such presses itself.
enum class TableauClick : std::uint8_t {
    None,
    ToDiscard,          // left: the card goes to the discard
    ToDiscardAnyButton, // any button: the card goes to the discard
    TopForSum,          // left: a pile top is selected for the sum
    UncoveredForSum,    // left: an uncovered pyramid card is selected for the sum
    ForSequence,        // any button: the card is selected for the sequence
    GapAutoAction,      // right: the grid's own move
    MemoryInOrder,      // memory: cards turned up in rank order
    MemoryTurn,         // memory: a card turned up
    PickUpTop,          // a face-up pile top is lifted
    FixedBackPiles,     // piles 9 to 16 stay where they lie
    CoveredPickUp,      // a covered card is lifted once its neighbours are gone
};

// Which card an empty grid cell takes.
enum class GapRule : std::uint8_t {
    None,           // not a grid played into gaps
    SuitRowFromTwo, // the next card of its row's suit, from the 2
    Ring,           // the next card round the ring of its row
    Any,            // any card
};

// How the cards of a selection game pair up.
enum class SelectionRule : std::uint8_t {
    Total,                  // the ranks reach the selection total (rule 41)
    RankSetsOrTotals,       // four courts of a rank, pips of 15, or a pair of 10
    PairToTotal,            // a pair reaching the selection total
    GridNeighbourPairs,     // two equal ranks that are grid neighbours
    EqualPair,              // two equal ranks
    ElevensOrCourts,        // pips of eleven in pairs, or jack, queen and king
    ElevensOrCourtsTurnUp,  // as ElevensOrCourts, at most three cards
    Eighteens,              // a lone ace, or a court and three pips of 18
    DecadeTotals,           // a run of the row adding up to 10, 20 or 30
    BetweenMatches,         // cards between two matching cards of the row
    BetweenMatchesMarriage, // as BetweenMatches; the queen and king never chosen
    SevensInRow,            // a run of the row adding up to a multiple of seven
    NinesOrTenToKing,       // pips of nine in pairs, or ten, jack, queen and king
    PipsMatchCourt,         // pips adding up to the court card's rank
    SuitPairInLine,         // two of a suit in one grid line
    RowsOfSevenPair,        // two equal ranks two apart in a row of seven
    SecondFoundationPair,   // a pair the second foundation takes
    SameSuit,               // any cards of one suit
    ExchangeTwo,            // two bottom cards change places
    OneBetweenMatches,      // one card between two matching cards of the row
    FourteensInLine,        // two cards of 14 in one grid line
    ThirteensInCross,       // two cards of 13 in one line of the cross, or a king
};

// Where a selection game's selecting press may be.
enum class SelectionPiles : std::uint8_t {
    Any,
    Tableau,
    TableauOrFoundation,
    TableauTopOrWaste, // elsewhere the press turns a stock card while the waste is empty
};

// What a press on the stock area does in a selection game.
enum class SelectionStockPress : std::uint8_t {
    None,                 // nothing
    CloseUpAndRefill,     // the gaps close up and fill from the stock
    TurnWhenWasteEmpty,   // the stock turns a card while the waste is empty
    AddTableaus,          // the stock deals a card to every pile
    ClearAndAddTableaus,  // as AddTableaus, after the selection is let go; the stock only
    Redeal,               // the stock redeals
    FillGapsFromLastPile, // once the stock is spent, the last pile fills the gaps
};

// What a click on the stock does instead of the plain deal.
enum class StockClickRule : std::uint8_t {
    Plain,
    WaitForRowPiles, // no deal while a pile but the last is empty
    WaitForSpaces,   // no deal while a tableau space is empty
    RedealTableau,   // the stock redeals the tableau
    SelectStockTop,  // the stock's top joins the selection
    OneTimeRedeal,   // once spent, the stock redeals once
    CribbageLayAway, // the lay-away prompt
};

// How the selected cards are shown.
enum class SelectionMark : std::uint8_t {
    None,     // by the plain move machinery
    Inverted, // inverted in place
    Marked,   // marked afresh
};

// The stock's empty-pile marker.
enum class StockMarkerKind : std::uint8_t {
    Plain,
    Special,                 // the game's own marker
    SpecialUntilOneTimeUsed, // the own marker until the one-time action is used
};

// One special game's traits.
struct SpecialGame {
    int code = 0;
    WinRule win = WinRule::Plain;
    ScoreKind score = ScoreKind::Standard;
    SpecialOverlay overlay = SpecialOverlay::None;
    FoundationSteps steps = FoundationSteps::None;
    TableauClick tableauClick = TableauClick::None;
    GapRule gaps = GapRule::None;
    TableauLanding tableauLanding = TableauLanding::None;
    StockClickRule stockClick = StockClickRule::Plain;
    StockMarkerKind stockMarker = StockMarkerKind::Plain;
    SelectionMark selectionMark = SelectionMark::None;
    // Selection games.
    SelectionRule selection = SelectionRule::Total;
    SelectionPiles selectionPiles = SelectionPiles::Any;
    SelectionStockPress selectionStockPress = SelectionStockPress::None;
    bool selectsAnywhere = false;   // every press, on any pile, is a selection press
    bool turnsCardsByClick = false; // a click turns a face-down tableau top up
    int pairSum = 0;                // pairs chosen for this sum (0: none)
    bool pyramidPairs = false;      // pairs of free pyramid cards
    bool coveringPairs = false;     // a covering card may pair with the card it covers
    bool sumSelection = false;      // cards are selected for a sum or a sequence
    // The discard games.
    bool playsToDiscard = false;         // a tableau top goes to the discard by a click
    bool discardAroundTheCorner = false; // king and ace are neighbours on the discard
    bool discardByRank = false;          // one rank apart, whatever the build rule says
    bool discardEddySound = false;       // the discard sounds "Eddy"
    bool discardEndsOnStockWin = false;  // a won stock click ends the game
    bool discardPileClick = false;       // a click on the discard is the game's
    // Presses.
    bool ownsRightPress = false;  // a right press is the game's, not the auto move
    bool guessesRanks = false;    // the guessing game
    bool noTurnUpByPress = false; // a plain press never turns a face-down top
    // Dealing and moving.
    bool reserveAcesUp = false;            // the reserve's aces go up at the deal
    bool marriageDeal = false;             // queen first on the row, king under the stock
    bool slotDrop = false;                 // a drop on line 1 pairs with the row
    bool countsMoves = false;              // moves counted in blocks of 20
    bool raisesRankCall = false;           // every stock click raises the rank call
    bool buildsOnFaceDown = false;         // tableau piles take cards on face-down tops
    bool chainsAfterDeal = false;          // a dealt card on its own rank's pile starts the chain
    bool fourOfARankOut = false;           // four of a rank on the tops go out
    bool fetchesPartner = false;           // a king or jack up fetches its queen or ace
    bool coversUnwantedBase = false;       // a first card the pile does not want is covered
    bool secondRowFirst = false;           // the stock works once row 2 is filled
    bool closesGapsAfterRefill = false;    // the tableau gaps close after the refill
    bool refillsAfterPair = true;          // the stock refills after a pair goes
    bool discardsPointGroups = false;      // the first three piles go as groups
    bool autoFillsAfterDiscard = false;    // the empty piles fill after a discard
    bool removesUnrowedCards = false;      // selected cards not on the row leave the game
    bool matchesTwins = false;             // a pair must be twins
    bool memory = false;                   // a memory game
    bool memoryRunLine = false;            // the memory game keeps its run line
    bool twinsByTime = false;              // the twins are laid out after a time
    bool oneTimeAction = false;            // one action allowed once in a game
    bool startCounters = false;            // the state counters start at their start value
    bool testsWinAtStart = false;          // the deal itself may be won
    bool testsWinAfterMove = false;        // every move tests for the win
    bool testsWinAfterReserveMove = false; // every move to a reserve tests for the win
    bool dealsFromLeft = false;            // the deal comes in from the left
    bool rescoresAfterPaint = false;       // the score is counted after every painting
    bool numbersReserveAsPile = false;     // the reserve is numbered as the next pile
    // The game's own win and score read the tableau piles as a set, never one by its
    // place: which pile holds a run makes no difference to them.
    bool pilesAsSet = false;
};

// The code of the current game (RuleScoringScheme); 0 or less: no special game, the
// standard score. The modules ask its traits below, not the number.
inline int ScoringScheme() {
    return Rule(RuleScoringScheme);
}

// The traits of a code; codes with none of their own have the plain traits.
const SpecialGame& SpecialGameOf(int code);
// The traits of the current game.
const SpecialGame& CurrentSpecialGame();

// ---- the traits the modules ask ----

// The grid games played into gaps (Montana, Maze, the columns of 30): an empty cell of
// their rows is a place a card moves into, and shows the empty place's marker.
inline bool PlayedIntoGaps() {
    return CurrentSpecialGame().gaps != GapRule::None;
}
// A right press on a card moves it into the gap it fits.
inline bool GapFilledByRightPress() {
    const GapRule gaps = CurrentSpecialGame().gaps;
    return gaps == GapRule::SuitRowFromTwo || gaps == GapRule::Ring;
}
// The grids whose empty pyramid cells stay in their rows.
inline bool PairsFromPyramid() {
    return CurrentSpecialGame().pyramidPairs;
}
inline bool PairsWithCoveringCard() {
    return CurrentSpecialGame().coveringPairs;
}
inline bool ScoresPokerHands() {
    return CurrentSpecialGame().score == ScoreKind::PokerHands;
}
inline bool PlaysCribbage() {
    return CurrentSpecialGame().score == ScoreKind::Cribbage;
}
inline bool ScoresCribbageSquare() {
    return CurrentSpecialGame().score == ScoreKind::CribbageSquare;
}
// The games that keep a score of their own: no move adds points.
inline bool AddsNoMovePoints() {
    const ScoreKind kind = CurrentSpecialGame().score;
    return kind == ScoreKind::PokerHands || kind == ScoreKind::Cribbage ||
           kind == ScoreKind::CribbageSquare;
}
inline bool PlaysToDiscard() {
    return CurrentSpecialGame().playsToDiscard;
}
inline bool CountsMoves() {
    return CurrentSpecialGame().countsMoves;
}
inline bool GuessesRanks() {
    return CurrentSpecialGame().guessesRanks;
}
inline bool TurnsCardsByClick() {
    return CurrentSpecialGame().turnsCardsByClick;
}
inline bool FetchesPartner() {
    return CurrentSpecialGame().fetchesPartner;
}
inline bool FourOfARankGoOut() {
    return CurrentSpecialGame().fourOfARankOut;
}
inline bool HasSuitOverlay() {
    return CurrentSpecialGame().overlay == SpecialOverlay::SuitOverlay;
}
inline bool HasOneTimeAction() {
    return CurrentSpecialGame().oneTimeAction;
}
inline bool SelectsBetweenMatches() {
    const SelectionRule rule = CurrentSpecialGame().selection;
    return rule == SelectionRule::BetweenMatches || rule == SelectionRule::BetweenMatchesMarriage ||
           rule == SelectionRule::OneBetweenMatches;
}
// A press on the tableau that the game takes itself (left and right: the buttons).
bool TableauPressIsTheGames(bool left, bool right);
// A press on the waste that the game takes itself.
inline bool WastePressIsTheGames() {
    return PairsFromPyramid() || GuessesRanks();
}
// A left press anywhere on the table is a selection press.
inline bool LeftPressSelectsAnywhere() {
    return CurrentSpecialGame().selectionStockPress != SelectionStockPress::None;
}
// Pairs are chosen for a sum.
inline bool PairsForSum() {
    return CurrentSpecialGame().pairSum != 0;
}

} // namespace kel
