// The shared parameter numbers agree with the catalogue tool's table of names, and the
// reader keeps out-of-range numbers inside GameRules.
#include "core/rule_params.h"

#include "core/games_dat_format.h"
#include "core/globals.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace kel {
namespace {

const std::string kParameterTable =
    std::string(KEL_TEST_SOURCE_DIR) + "/../../data/games/parameters.txt";

// Name -> first parameter number of every named line of the table.
std::map<std::string, int> ReadNamedParameters() {
    std::map<std::string, int> named;
    std::ifstream in(kParameterTable, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string numbers;
        std::string name;
        if (!(fields >> numbers >> name) || name == "-") continue;
        named[name] = std::stoi(numbers.substr(0, numbers.find('-')));
    }
    return named;
}

TEST(RuleParamsTest, SharedNumbersMatchTheCatalogueTable) {
    const std::map<std::string, int> shared = {
        {"FoundationStartMode", RuleFoundationStartMode},
        {"SequenceRule", RuleSequenceRule},
        {"TableauLayoutKind", RuleTableauLayoutKind},
        {"FoundationLayoutKind", RuleFoundationLayoutKind},
        {"ReserveLayoutKind", RuleReserveLayoutKind},
        {"RowLayoutFlag", RuleRowLayoutFlag},
        {"StockFaceDown", RuleStockFaceDown},
        {"WasteNotToFoundation", RuleWasteNotToFoundation},
        {"StockPileIndex", RuleStockPileIndex},
        {"StockImageMode", RuleStockImageMode},
        {"ExtraFoundationCard", RuleExtraFoundationCard},
        {"SequenceMoveLimit", RuleSequenceMoveLimit},
        {"ReservePickUp", RuleReservePickUp},
        {"DealsAllowed", RuleDealsAllowed},
        {"RedealKind", RuleRedealKind},
        {"WasteOnlyWhenEmpty", RuleWasteOnlyWhenEmpty},
        {"FoundationPickUp", RuleFoundationPickUp},
        {"AutoplayAllowed", RuleAutoplayAllowed},
        {"AutoMoveFoundationMode", RuleAutoMoveFoundationMode},
        {"SnapshotOff", RuleSnapshotOff},
        {"CardsPerStockClick", RuleCardsPerStockClick},
        {"FillRuleCode", RuleFillRuleCode},
        {"DealOrder", RuleDealOrder},
        {"TableauGridRows", RuleTableauGridRows},
        {"TableauGridCols", RuleTableauGridCols},
        {"GridColumns", RuleGridColumns},
        {"ReorderFoundations", RuleReorderFoundations},
        {"KingsToPileBottom", RuleKingsToPileBottom},
        {"FoundationMax", RuleFoundationMax},
        {"TableauMax", RuleTableauMax},
        {"DealKind", RuleDealKind},
        {"StockMode", RuleStockMode},
        {"EveryClickAutomatic", RuleEveryClickAutomatic},
        {"TableSizeClass", RuleTableSizeClass},
        {"SelectionTotal", RuleSelectionTotal},
        {"FoundationOnlyMoves", RuleFoundationOnlyMoves},
        {"FillTableausTrigger", RuleFillTableausTrigger},
        {"AutoFaceUpMode", RuleAutoFaceUpMode},
        {"FannedRowMode", RuleFannedRowMode},
        {"JokersInDeck", RuleJokersInDeck},
        {"TutorAllowed", RuleTutorAllowed},
        {"ScoreBonusUnits", RuleScoreBonusUnits},
        {"StrippedDeck", RuleStrippedDeck},
        {"SuitImageVariant", RuleSuitImageVariant},
        {"FoundationSuitPattern", RuleFoundationSuitPattern},
        {"FullScore", RuleFullScore},
        {"TargetScore", RuleTargetScore},
        {"ScoringScheme", RuleScoringScheme},
        {"FoundationBase", RuleFoundationBase},
        {"FoundationDirection", RuleFoundationDirection},
        {"FoundationSuitRule", RuleFoundationSuitRule},
        {"FoundationDealMoves", RuleFoundationDealMoves},
        {"TableauEmptyRule", RuleTableauEmptyRule},
        {"TableauDirection", RuleTableauDirection},
        {"TableauSuitRule", RuleTableauSuitRule},
        {"TableauWrapRule", RuleTableauWrapRule},
        {"TableauStockDeal", RuleTableauStockDeal},
        {"ReserveRule", RuleReserveRule},
        {"ReserveStockDeal", RuleReserveStockDeal},
        {"WasteLineCard", RuleWasteLineCard},
        {"WasteAccepts", RuleWasteAccepts},
        {"WasteNeverTarget", RuleWasteNeverTarget},
        {"StockAreaLayoutCode", RuleStockAreaLayoutCode},
        {"StockAreaLayoutDigit", RuleStockAreaLayoutDigit},
        {"FoundationLayoutCode", RuleFoundationLayoutCode},
        {"FoundationLayoutDigit", RuleFoundationLayoutDigit},
        {"TableauLayoutCode", RuleTableauLayoutCode},
        {"TableauLayoutDigit", RuleTableauLayoutDigit},
        {"TableauLayoutRows", RuleTableauLayoutRows},
        {"ReserveLayoutCode", RuleReserveLayoutCode},
        {"ReserveLayoutDigit", RuleReserveLayoutDigit},
        {"FifthLayoutCode", RuleFifthLayoutCode},
        {"FifthLayoutDigit", RuleFifthLayoutDigit},
        {"StockAreaCount", RuleStockAreaCount},
        {"FoundationCount", RuleFoundationCount},
        {"TableauCount", RuleTableauCount},
        {"ReserveCount", RuleReserveCount},
        {"FifthGroupCount", RuleFifthGroupCount},
        {"CardCount", RuleCardCount},
        {"StockDealCount", RuleStockDealCount},
        {"WasteDealCount", RuleWasteDealCount},
        {"JokerCount", RuleJokerCount},
        {"TableauDealCountA", RuleTableauDealCountA},
        {"TableauDealCountB", RuleTableauDealCountB},
        {"WasteLineDealCount", RuleWasteLineDealCount},
        {"ReserveDealCount", RuleReserveDealCount},
        {"ReserveFaceUpCount", RuleReserveFaceUpCount},
        {"FoundationSentenceSuitRule", RuleFoundationSentenceSuitRule},
        {"TableauSentenceSuitRule", RuleTableauSentenceSuitRule},
        {"WizardSwitches", gamesdat::kFirstWizardSwitchLine},
        {"GameTime", gamesdat::kGameTimeLine},
        {"Difficulty", gamesdat::kDifficultyLine},
        {"Skill", gamesdat::kSkillLine},
        {"ChanceOfWinning", gamesdat::kChanceOfWinningLine},
        {"GamesWon", gamesdat::kGamesWonLine},
        {"GamesPlayed", gamesdat::kGamesPlayedLine},
    };
    EXPECT_EQ(ReadNamedParameters(), shared);
}

TEST(RuleParamsTest, ReaderGivesZeroOutsideTheArray) {
    // The array's own ends: the slot below the first parameter and the last slot.
    const int first = RuleFoundationStartMode - 1;
    const int last = static_cast<int>(GameRules.size()) - 1;
    GameRules.fill(0);
    GameRules.front() = 7;
    GameRules[RuleTableauCount] = 10;
    GameRules.back() = -3;
    EXPECT_EQ(Rule(first), 7);
    EXPECT_EQ(Rule(RuleTableauCount), 10);
    EXPECT_EQ(Rule(last), -3);
    EXPECT_EQ(Rule(first - 1), 0);
    EXPECT_EQ(Rule(last + 1), 0);
    GameRules.fill(0);
}

} // namespace
} // namespace kel
