// The layout of the game-definition file GAMES.DAT and of the custom-games file
// GAM_CUST.DAT: section names, record shapes and column positions. The catalogue
// reader (core/main_game, core/game_rules) and the generator (tools/gamesdat) both
// build on these constants, so the two can never drift apart.
//
// Positions named ...Col are 1-based columns as a person counts them; the
// ...Offset helpers give the 0-based index into a std::string.
//
// GAMES.DAT, program folder, single-byte text, CR LF line ends:
//   [Sect1]  the catalogue: one line per game, the whole line passed through
//            ShiftScramble (see the catalogue columns below). Lookups by number
//            try the line whose index equals the number first, so write the
//            games in number order from 0 (gaps only cost a scan).
//   [Sect2]  the rule matrix: line r of the section (counted from 1) holds rule
//            parameter r. Columns 1-4 carry r in plain digits (not scrambled),
//            columns 5-16 are free (not read), then for every game in catalogue
//            order c = 0, 1, 2 ...: one separator (column 16 + 11c, not read) and
//            the game's value in the 10 characters at column 17 + 11c, a signed
//            decimal padded with blanks to 10 and then passed through ShiftScramble.
//            c counts only the catalogue lines that are loaded: a [Sect1] line with
//            "9" in column 8 is skipped by the reader and owns no rule column.
//            Write the value left-aligned (digits first, blanks after); the reader
//            also takes leading blanks.
//   [SectS], [SectO], [SectK]: one game number per line, scrambled, possibly
//            blank-padded ("Selected games", "Original games", "Games for Children").
// A section runs from the line after its header line up to the next line that
// begins with "[". The header lines themselves are plain. Because ShiftScramble
// turns a plain "+" into "[", no scrambled line may begin with "+"; and because it
// undoes itself only on the characters 32..127, every scrambled text (game names
// included) must stay within that range.
#pragma once

#include <cstddef>
#include <string_view>

namespace kel::gamesdat {

// ---- file names ----
inline constexpr char kGamesFileName[] = "GAMES.DAT";
inline constexpr char kCustomGamesFileName[] = "GAM_CUST.DAT";

// ---- section headers ----
inline constexpr char kCatalogueSection[] = "[Sect1]";
inline constexpr char kRuleMatrixSection[] = "[Sect2]";
inline constexpr char kSelectedGamesSection[] = "[SectS]";
inline constexpr char kOriginalGamesSection[] = "[SectO]";
inline constexpr char kChildrenGamesSection[] = "[SectK]";

// ---- game numbers ----
// Built-in games lie below this number; custom games run from it up to 9999.
inline constexpr int kFirstCustomGameNumber = 8000;
inline constexpr int kLastCustomGameNumber = 9999;
// The family code every custom game reports.
inline constexpr int kCustomGameFamilyCode = 800;

// ---- catalogue line ([Sect1], after ShiftScramble) ----
inline constexpr int kFamilyCodeCol = 1; // right-aligned number
inline constexpr int kFamilyCodeWidth = 3;
inline constexpr int kGameNumberCol = 5; // 3 digits, zero-padded
inline constexpr int kGameNumberWidth = 3;
inline constexpr int kSkipFlagCol = 8; // kSkipFlag here: the line is not loaded
inline constexpr char kSkipFlag = '9';
inline constexpr int kWideScreenCol = 9; // kFlagOn: needs a screen wider than 640
inline constexpr int kNewGameCol = 10;   // kFlagOn: member of the "New games" group
inline constexpr char kFlagOn = '1';
inline constexpr int kGameNameCol = 11; // padded with blanks to the full width
inline constexpr int kGameNameWidth = 50;
inline constexpr int kCatalogueLineWidth = kGameNameCol - 1 + kGameNameWidth; // 60

// ---- rule matrix line ([Sect2]) ----
inline constexpr int kRuleParameterCount = 504;  // GameRules holds parameters 0..503
inline constexpr int kRuleMatrixLineCount = 502; // the file carries parameters 1..502
inline constexpr int kParameterNumberCol = 1;    // plain digits, zero-padded ("0001")
inline constexpr int kParameterNumberWidth = 4;
inline constexpr int kFirstValueCol = 17; // value of catalogue column 0
inline constexpr int kValueStride = 11;   // one separator + one value
inline constexpr int kValueWidth = 10;

// 1-based column of the value of the game at catalogue index c.
constexpr int RuleValueCol(int catalogueIndex) {
    return kFirstValueCol + kValueStride * catalogueIndex;
}
// 0-based offset of that value in the line's std::string.
constexpr std::size_t RuleValueOffset(int catalogueIndex) {
    return static_cast<std::size_t>(RuleValueCol(catalogueIndex) - 1);
}
// 1-based column of the separator before that value.
constexpr int RuleSeparatorCol(int catalogueIndex) {
    return RuleValueCol(catalogueIndex) - 1;
}

// Rating lines of [Sect2] read by the game chooser (values as the chooser maps them).
inline constexpr int kGameTimeLine = 497;        // 0 long, 1 medium, 2 quick
inline constexpr int kDifficultyLine = 498;      // 0 easy, 1 medium, 2 hard
inline constexpr int kSkillLine = 499;           // 0 difficult .. 4 chance only
inline constexpr int kChanceOfWinningLine = 500; // 0 very high .. 4 very low
inline constexpr int kGamesWonLine = 501;        // count of won games behind the chance
inline constexpr int kGamesPlayedLine = 502;     // count of games behind the chance
// Parameters 490..496: the rules wizard's per-game switches for its seven fields.
inline constexpr int kFirstWizardSwitchLine = 490;
inline constexpr int kLastWizardSwitchLine = 496;

// ---- GAM_CUST.DAT (data folder) ----
inline constexpr char kCustomGamesVersionTag[] = "[R-0301]"; // line 0
inline constexpr int kCustomRecordFirstLine = 1;             // record k starts at line 1 + 30k
inline constexpr int kCustomRecordLines = 30;                // record lines 2..29 are not read
// Record line 0:
inline constexpr int kCustomNumberCol = 1; // 4 digits, 8000..9999
inline constexpr int kCustomNumberWidth = 4;
inline constexpr int kCustomNameCol = 5; // padded with blanks to 50
inline constexpr int kCustomNameWidth = 50;
inline constexpr int kCustomBaseGameCol = 55; // 4 digits
inline constexpr int kCustomBaseGameWidth = 4;
// Record line 1: the custom rule string, 17 characters.
inline constexpr int kRuleStringLength = 17;
inline constexpr int kRsCardsPerClickCol = 1; // 3: [24]
inline constexpr int kRsCardsPerClickWidth = 3;
inline constexpr int kRsPassesCol = 4; // 3: [16], -1 unlimited
inline constexpr int kRsPassesWidth = 3;
inline constexpr int kRsEmptyTableauCol = 7; // 1: "1" King only, "2" any card, "3" none
inline constexpr int kRsEmptyTableauWidth = 1;
inline constexpr int kRsTableauDirectionCol = 8; // 2: wizard's 0 up, 1 down
inline constexpr int kRsTableauDirectionWidth = 2;
inline constexpr int kRsTableauSuitCol =
    10; // 3: wizard's 1 alternate, 3 same colour, 4 not same suit
inline constexpr int kRsTableauSuitWidth = 3;
inline constexpr int kRsFoundationDirectionCol = 13; // 2: as the tableau direction
inline constexpr int kRsFoundationDirectionWidth = 2;
inline constexpr int kRsFoundationSuitCol = 15; // 3: as the tableau suit rule
inline constexpr int kRsFoundationSuitWidth = 3;

// ---- numbers in fields ----
// The integer of a field as both sides read it: leading and trailing blanks are
// ignored, then an optional sign and at least one decimal digit must make up the
// rest. False (value untouched) for anything else, or beyond -32768..32767, the
// range of a rule parameter.
inline bool ParseFieldInt(std::string_view text, int& value) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    bool negative = false;
    if (first < last && (text[first] == '-' || text[first] == '+')) {
        negative = text[first] == '-';
        ++first;
    }
    if (first == last) return false;
    long magnitude = 0;
    for (std::size_t i = first; i < last; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > 32768) return false;
    }
    const long result = negative ? -magnitude : magnitude;
    if (result > 32767) return false;
    value = static_cast<int>(result);
    return true;
}

} // namespace kel::gamesdat
