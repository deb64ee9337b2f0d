#include "core/game_rules.h"

#include "core/catalogue_files.h"
#include "core/cfg_record.h"
#include "core/custom_games.h"
#include "core/data_folder.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/help_file.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/rule_codes.h"
#include "core/scramble.h"
#include "core/shell_service.h"
#include "core/util1.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace kel {

namespace {

using namespace gamesdat;

// The value of the game at catalogue column `column` on a [Sect2] line; false when
// the line does not reach that far or the field is not a number.
bool RuleValueAt(std::string_view line, int column, int& value) {
    if (column < 0) return false;
    const std::size_t start = RuleValueOffset(column);
    if (start + kValueWidth > line.size()) return false;
    const std::string field = ShiftScramble(std::string(line.substr(start, kValueWidth)));
    return ParseFieldInt(TrimRightSpaces(field), value);
}

// Parameter row's value from the section (row r on line r - 1); 0 when it has none.
int RowValue(const LineList& section, int row, int column) {
    if (row < 0) return NoRuleRow;
    if (row == 0 || static_cast<std::size_t>(row) > section.size()) return 0;
    int value = 0;
    if (!RuleValueAt(section[static_cast<std::size_t>(row - 1)], column, value)) return 0;
    return value;
}

// Passes through the stock as the player reads them: the redeals that follow the deal.
std::string RedealsText(int passes) {
    if (passes == -1) return "Unlimited";
    if (passes == 0) return "0";
    return std::to_string(passes - 1);
}

std::string NumberFieldText(const std::string& ruleLine, int col, int width, bool redeals) {
    int value = 0;
    if (!ParseFieldInt(Field(ruleLine, col, width), value)) return std::string();
    return redeals ? RedealsText(value) : std::to_string(value);
}

std::string CustomTableauSpacesText(const std::string& ruleLine) {
    const std::string code = Field(ruleLine, kRsEmptyTableauCol, kRsEmptyTableauWidth);
    if (code == "1") return "King only";
    if (code == "2") return "Any card";
    if (code == "3") return "None";
    return std::string();
}

std::string BaseTableauSpacesText(int rule) {
    if (rule == pile_start::King || rule == pile_start::RankBelowBase) return "King only";
    if (rule == pile_start::AnyCard) return "Any card";
    if (rule == pile_start::None) return "None";
    return std::string();
}

void RefuseGame(const std::string& text) {
    ShowInfo(text);
}

// A custom game that has no record, or a damaged one: what is wrong with it.
void RefuseCustomGame(int number) {
    const std::string fault = CustomGameFaultText(number);
    RefuseGame(!fault.empty() ? fault
                              : "Cannot find the customized game " + std::to_string(number) +
                                    " in " + kCustomGamesFileName + ".");
}

} // namespace

bool LoadStoredGameRules() {
    std::fill(GameRules.begin(), GameRules.begin() + 503, std::int16_t{0}); // 0..502
    return LoadGameRules();
}

bool LoadGameRules() {
    int number = CurrentGameNumber();
    if (number < 0) {
        RefuseGame("Cannot find game " + GetCfg(CfgGameNumber) + " in " + kGamesFileName + ".");
        return false;
    }
    const int gameNumber = number;
    std::string ruleLine;
    const bool custom = number >= kFirstCustomGameNumber;
    if (custom) {
        int baseGame = -1;
        if (!MainGame.FindCustomGame(number, baseGame, ruleLine)) {
            RefuseCustomGame(number);
            return false;
        }
        number = baseGame;
    }
    const int column = MainGame.CatalogueIndexOfGame(number);
    if (column < 0) {
        RefuseGame("Cannot find game " + std::to_string(number) + " in " + kGamesFileName + ".");
        return false;
    }
    // The matrix is read line by line, taking this game's column of each.
    std::array<std::int16_t, 504> rules = GameRules;
    bool bad = false;
    std::string badLine;
    const bool read = ForEachGamesFileSectionLine(kRuleMatrixSection, [&](std::string_view line) {
        if (bad || line.find_first_not_of(' ') == std::string_view::npos) return;
        int parameter = -1;
        int value = 0;
        if (!ParseFieldInt(line.substr(0, kParameterNumberWidth), parameter) || parameter < 0 ||
            parameter >= kRuleParameterCount || !RuleValueAt(line, column, value)) {
            bad = true;
            badLine = std::string(line.substr(0, kParameterNumberWidth));
            return;
        }
        rules[static_cast<std::size_t>(parameter)] = static_cast<std::int16_t>(value);
    });
    if (!read) {
        RefuseGame("Open error: " + GamesFilePath());
        return false;
    }
    if (bad) {
        RefuseGame("Error in file " + std::string(kGamesFileName) + ": rule line \"" + badLine +
                   "\" of game " + std::to_string(gameNumber) + ".");
        return false;
    }
    if (custom) ApplyCustomRuleString(ruleLine, rules);
    GameRules = rules;
    BackupPileRules(false);
    return true;
}

void BackupPileRules(bool restore) {
    const auto tableau = GameRules.begin() + RuleTableauEmptyRule;
    const auto foundation = GameRules.begin() + RuleFoundationBase;
    if (restore) {
        std::copy(TableauEmptyRuleBackup.begin(), TableauEmptyRuleBackup.end(), tableau);
        std::copy(FoundationBaseBackup.begin(), FoundationBaseBackup.end(), foundation);
    } else {
        std::copy(tableau, tableau + TableauEmptyRuleBackup.size(), TableauEmptyRuleBackup.begin());
        std::copy(foundation, foundation + FoundationBaseBackup.size(),
                  FoundationBaseBackup.begin());
    }
}

std::vector<int> ReadGameRuleRows(int gameNumber, const std::vector<int>& rows) {
    const int column = MainGame.CatalogueIndexOfGame(gameNumber);
    // Only the rows asked for are kept from the matrix (row r on line r - 1); a row the
    // matrix lacks reads 0, a negative one NoRuleRow.
    std::vector<int> values(rows.size(), 0);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] < 0) values[i] = NoRuleRow;
    int lineNumber = 0;
    ForEachGamesFileSectionLine(kRuleMatrixSection, [&](std::string_view line) {
        ++lineNumber;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i] != lineNumber) continue;
            int value = 0;
            values[i] = RuleValueAt(line, column, value) ? value : 0;
        }
    });
    return values;
}

void ListGameRulePairs(int rowA, int rowB, LineList& list) {
    list.clear();
    LineList section;
    ReadGamesFileSection(kRuleMatrixSection, section);
    // The line's index in GameList is the game's column of the matrix.
    for (std::size_t c = 0; c < MainGame.GameList.size(); ++c) {
        const int column = static_cast<int>(c);
        list.push_back(IntToStrZero(RowValue(section, rowA, column), 10) +
                       IntToStrZero(RowValue(section, rowB, column), 10));
    }
}

void ShowGameRules(std::int16_t gameNumber, const std::string& name) {
    int number = gameNumber;
    if (number == -1) {
        number = CurrentGameNumber();
        if (number < 0) return;
    }
    if (number < kFirstCustomGameNumber) {
        Shell().ShowHelpTopic(ResolveFileInFolder(ProgramFolderPath, HelpFileName), HelpWindowRules,
                              number + RulesHelpContextBase);
        return;
    }

    Shell().SetHourglassCursor(true);
    const GameRuleFlags flags = GetGameRuleFlags(number);
    int baseGame = -1;
    std::string ruleLine;
    if (!MainGame.FindCustomGame(number, baseGame, ruleLine)) {
        Shell().SetHourglassCursor(false);
        RefuseCustomGame(number);
        return;
    }
    const std::vector<int> base = ReadGameRuleRows(
        baseGame, {RuleCardsPerStockClick, RuleDealsAllowed, RuleTableauEmptyRule});

    CustomGameHelp help;
    const std::string shownName = TrimRightSpaces(name.empty() ? GetCfg(CfgGameName) : name);
    help.Caption = "Help [" + shownName + "]";
    help.GameName = shownName;
    MainGame.GameNameFromNumber(baseGame, help.BaseGameName);
    help.BaseGameNumber = baseGame;
    const CustomHelpRow notApplicable{"-", "-"};
    help.CardsDealt = flags.Stock ? CustomHelpRow{NumberFieldText(ruleLine, kRsCardsPerClickCol,
                                                                  kRsCardsPerClickWidth, false),
                                                  std::to_string(base[0])}
                                  : notApplicable;
    help.Redeals =
        flags.Redeal ? CustomHelpRow{NumberFieldText(ruleLine, kRsPassesCol, kRsPassesWidth, true),
                                     RedealsText(base[1])}
                     : notApplicable;
    help.TableauSpaces = flags.TableauSpaces ? CustomHelpRow{CustomTableauSpacesText(ruleLine),
                                                             BaseTableauSpacesText(base[2])}
                                             : notApplicable;
    Shell().SetHourglassCursor(false);
    Shell().ShowCustomGameHelp(help);
}

void EnableGameMenus(bool enabled) {
    Shell().EnableGameCommands(enabled, enabled && Rule(RuleTutorAllowed) == 1);
}

} // namespace kel
