#include "core/saved_games.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/cards.h"
#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/deal_number.h"
#include "core/file_writes.h"
#include "core/game_clock.h"
#include "core/game_rules.h"
#include "core/games_dat_format.h"
#include "core/held_games.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/pile_lists.h"
#include "core/preferences.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/snapshot.h"
#include "core/special_codes.h"
#include "core/string_table.h"
#include "core/text_lines.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "core/wide_text.h"

namespace kel {

namespace {
constexpr int FoundationBaseCount = 16;
constexpr int PositionLineCount = SnapshotLineCount;
constexpr int EmptyLinesAfterHeader = 10;
constexpr int PileLineCounts[4] = {3, 16, 40, 12};
constexpr const char* UndoMarkers[5] = {UndoStockMarker, UndoFoundationsMarker, UndoPilesMarker,
                                        UndoReservesMarker, UndoLogMarker};
constexpr int LogSection = 4;
constexpr const char* BookmarkPrefix = "~so";
// The first version whose history is made of steps of the current shape; an older file
// whose regrouped history still does not make whole steps keeps its position only.
constexpr const char* WholeStepsVersion = "0303";

// One row of the format history: files below the version get these upgrades.
struct FormatRow {
    const char* below;
    bool appendBases;
    std::vector<int> insertAt;
    int list;  // the undo list regrouped (1 foundations, 2 tableau, 3 reserves)
    int count; // empty lines inserted ...
    int every; // ... after every that many lines
    int list2 = -1;
    int count2 = 0;
    int every2 = 0;
};

const std::vector<FormatRow>& FormatHistory() {
    static const std::vector<FormatRow> rows = {
        {"0301", true, {23, 24, 25, 26, 47, 48, 49, 50, 51}, 1, 4, 8, 2, 5, 20},
        {"0303", false, {52, 53}, 2, 2, 26},
        {"0520", false, {67, 67}, 3, 2, 8},
        {"0530", false, std::vector<int>(12, 59), 2, 12, 28},
        {"0920", false, {81, 82}, 3, 2, 10},
    };
    return rows;
}

// The paths of saved games are the system's: any character (wide_text.h).
std::string PathFromQt(const QString& s) {
    return FromQtText(s);
}

QString PathToQt(const std::string& s) {
    return ToQtText(s);
}

// A number field: blanks around it allowed, a minus sign in front; nothing else.
std::optional<long long> NumberOf(const std::string& text) {
    const std::string t = TrimRightSpaces(TrimLeftSpaces(text));
    if (t.empty()) return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (error != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return value;
}

std::optional<std::int16_t> SmallNumberOf(const std::string& text) {
    const auto value = NumberOf(text);
    if (!value || *value < std::numeric_limits<std::int16_t>::min() ||
        *value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

int CfgNumber(CfgField field) {
    return static_cast<int>(NumberOf(GetCfg(field)).value_or(0));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A snapshot line: whole 4-character cells, each a card id of 0 to 212 and a face flag.
bool IsSnapshotLine(const std::string& line) {
    if (line.size() % SnapshotCellWidth != 0) return false;
    for (std::size_t pos = 0; pos < line.size(); pos += SnapshotCellWidth) {
        if (!IsDigit(line[pos]) || !IsDigit(line[pos + 1]) || !IsDigit(line[pos + 2])) return false;
        const int id = (line[pos] - '0') * 100 + (line[pos + 1] - '0') * 10 + (line[pos + 2] - '0');
        if (id > MaxCardId) return false;
        if (line[pos + 3] != '0' && line[pos + 3] != '1') return false;
    }
    return true;
}

// The move log's undo side: entries of whole three-digit codes, each closed by ",".
bool IsMoveLog(const std::string& log) {
    if (log.empty()) return true;
    if (log.back() != ',') return false;
    std::size_t entry = 0;
    for (char c : log) {
        if (c == ',') {
            if (entry % 3 != 0) return false;
            entry = 0;
        } else if (IsDigit(c)) {
            ++entry;
        } else {
            return false;
        }
    }
    return true;
}

bool IsMarker(const std::string& line, const char* marker) {
    return line.compare(0, std::char_traits<char>::length(marker), marker) == 0;
}

int MarkerOf(const std::string& line) {
    for (int i = 0; i < 5; ++i)
        if (IsMarker(line, UndoMarkers[i])) return i;
    return -1;
}

void InsertEmptyLineAt(LineList& lines, int index) {
    const auto at = std::min(static_cast<std::size_t>(index), lines.size());
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::string());
}

void Regroup(LineList& list, int count, int every) {
    LineList out;
    out.reserve(list.size() + list.size() / static_cast<std::size_t>(every) * count);
    int run = 0;
    for (const std::string& line : list) {
        out.push_back(line);
        if (++run == every) {
            out.insert(out.end(), static_cast<std::size_t>(count), std::string());
            run = 0;
        }
    }
    list = std::move(out);
}

// The number of whole steps the history holds; -1 when its lists do not hold the same
// number of whole steps.
int WholeSteps(const UndoListSet& undo) {
    int steps = -1;
    for (int i = 0; i < 4; ++i) {
        const auto size = static_cast<int>(undo[static_cast<std::size_t>(i)].size());
        if (size % PileLineCounts[i] != 0) return -1;
        const int n = size / PileLineCounts[i];
        if (steps >= 0 && n != steps) return -1;
        steps = n;
    }
    return steps;
}

// The cards a table of the game may hold, as the deal number lays its deck out: the deck
// sorted (empty when the game's parameters give none, a custom game without its record,
// say), and what the special games add to or take from the plain count.
struct GameDeck {
    std::vector<int> cards;
    // The deal sets part of the deck aside (the kinds that keep one card of each rank, the
    // twins of the memory games, sixteen or ten cards for the addition games, a deck
    // without its Aces): a card of the deck may be missing from the table.
    bool partSetAside = false;
    // The second deck's twins of the first deck's cards, which the timed memory game lays
    // out during play.
    bool twinsLaidOut = false;
    // Lines that record cards lying on other piles: the cards chosen so far (the first
    // foundation line) and the run of the memory game in rank order (the first reserve).
    bool selectionLine = false;
    bool runLine = false;
};

GameDeck DeckOfGame(int gameNumber, const std::string& dealNumber) {
    GameDeck result;
    int game = gameNumber;
    if (game >= gamesdat::kFirstCustomGameNumber) {
        int baseGame = -1;
        std::string ruleLine;
        if (!MainGame.FindCustomGame(game, baseGame, ruleLine) || baseGame < 0) return result;
        game = baseGame;
    }
    const std::vector<int> rows =
        ReadGameRuleRows(game, {RuleCardCount, RuleJokersInDeck, RuleJokerCount, RuleStrippedDeck,
                                RuleDealKind, RuleScoringScheme, RuleSelectionTotal});
    DeckParams params;
    params.CardCount = rows[0];
    params.JokersInDeck = rows[1] == 1;
    params.JokerCount = rows[2];
    params.StrippedDeck = rows[3];
    if (params.CardCount <= 0 || params.CardCount > MaxCardId) return result;
    DeckList deck;
    CardOrderForDeal(deck, dealNumber, params);
    deck.erase(std::remove(deck.begin(), deck.end(), 0), deck.end());
    // Deal kind 16 takes the Queens and Kings out before the deal: they never reach the
    // table.
    if (rows[4] == 16)
        std::erase_if(deck, [](int c) { return c > 0 && c <= 208 && CardRank(c) >= 12; });
    std::sort(deck.begin(), deck.end());
    result.cards = deck;
    const int kind = rows[4];
    const int code = rows[5];
    result.partSetAside = kind == 9 || kind == 11 || kind == 12 || kind == 14 || kind == 18 ||
                          kind == 19 || kind == 22;
    const SpecialGame& special = SpecialGameOf(code);
    result.twinsLaidOut = special.twinsByTime;
    result.selectionLine = rows[6] != 0 || special.sumSelection;
    result.runLine = special.memoryRunLine;
    return result;
}

// Why the lines of one table (the position or a step of the history, 71 lines in the
// order of a step) cannot be a table of the game: every card of its deck lies on it
// exactly once and no other card, and no pile has more places than a row of the deck's
// cards with an empty cell between each two of them (the row games' line). Empty when they
// can.
std::string TableProblem(const std::vector<const std::string*>& table, const GameDeck& game) {
    const std::vector<int>& deck = game.cards;
    std::vector<int> expected(MaxCardId + 1, 0);
    for (int card : deck)
        ++expected[static_cast<std::size_t>(card)];
    if (game.twinsLaidOut)
        for (int card : deck)
            if (card + 52 <= MaxCardId && card <= 52)
                ++expected[static_cast<std::size_t>(card + 52)];
    const std::size_t selectionLine = static_cast<std::size_t>(PileLineCounts[0]);
    const std::size_t runLine =
        static_cast<std::size_t>(PileLineCounts[0] + PileLineCounts[1] + PileLineCounts[2]);
    std::vector<int> found(MaxCardId + 1, 0);
    for (std::size_t l = 0; l < table.size(); ++l) {
        const std::string* line = table[l];
        const std::size_t cells = line->size() / SnapshotCellWidth;
        if (cells > 2 * deck.size()) return "A pile holds more cards than the game's deck.";
        if ((game.selectionLine && l == selectionLine) || (game.runLine && l == runLine)) continue;
        for (std::size_t c = 0; c < cells; ++c) {
            const int id = CellValueAt(*line, c * SnapshotCellWidth);
            if (id > 0 && id <= MaxCardId) ++found[static_cast<std::size_t>(id)];
        }
    }
    for (int id = 1; id <= MaxCardId; ++id) {
        const auto i = static_cast<std::size_t>(id);
        if (found[i] > 0 && expected[i] == 0)
            return "Card " + CardCellText(id) + " is not a card of this game.";
        if (found[i] > expected[i])
            return "Card " + CardCellText(id) + " is on the table more than once.";
    }
    if (game.partSetAside || game.twinsLaidOut) return std::string();
    for (int id = 1; id <= MaxCardId; ++id)
        if (found[static_cast<std::size_t>(id)] < expected[static_cast<std::size_t>(id)])
            return "Card " + CardCellText(id) + " is missing from the table.";
    return std::string();
}

// The first table of the history that is not a table of the game, as a reason; empty
// when every step is one. The history is made of whole steps.
std::string HistoryProblem(const UndoListSet& undo, const GameDeck& deck) {
    const std::size_t steps = undo[0].size() / static_cast<std::size_t>(PileLineCounts[0]);
    for (std::size_t s = 0; s < steps; ++s) {
        std::vector<const std::string*> table;
        for (int l = 0; l < 4; ++l) {
            const auto count = static_cast<std::size_t>(PileLineCounts[l]);
            for (std::size_t line = s * count; line < (s + 1) * count; ++line)
                table.push_back(&undo[static_cast<std::size_t>(l)][line]);
        }
        const std::string problem = TableProblem(table, deck);
        if (!problem.empty())
            return "Step " + std::to_string(s + 1) + " of the undo history: " + problem;
    }
    return std::string();
}

std::string CurrentHeader() {
    std::string header = SavedGameTag;
    header += IntToStrZero(CfgNumber(CfgGameNumber), 4);
    header += PadRight(GetCfg(CfgBackgroundPicture), 30);
    header += IntToStrZero(NumberOf(GetCfg(CfgBackgroundColor)).value_or(0), 15);
    header += PadRight(GetCfg(CfgStandardBackground), 4);
    header += PadRight(GetCfg(CfgCardSize), 1);
    header += PadRight(GetCfg(CfgCardSet), 9);
    header += IntToStrZero(CfgNumber(CfgDeck), 4);
    header += IntToStrZero(ElapsedSeconds(), 6);
    const auto code = NumberOf(GetCfg(CfgScoringSystem));
    header += code ? IntToStrZero(*code, 2) : PadRight(GetCfg(CfgScoringSystem), 2);
    header += IntToStrZero(CfgNumber(CfgScore), 6);
    header += IntToStrZero(MainGame.DealPass, 6);
    header += IntToStrZero(MainGame.SpecialState1, 4);
    header += IntToStrZero(MainGame.SpecialState2, 4);
    // The misses of the Memory games count against the score; kept after the fields of
    // the format so that a reloaded game scores as it did.
    header += IntToStrZero(MainGame.TurnDownCount, 6);
    return header;
}

std::string CurrentSecondLine() {
    std::string line = PadRight(GetCfg(CfgPlayerName), 50);
    line += PadRight(GetCfg(CfgDealNumber), 15);
    line += ' ';
    for (int i = 0; i < FoundationBaseCount; ++i)
        line += IntToStrZero(Rule(RuleFoundationBase + i), 2);
    return line;
}

// Writes the file through the safe writer, so that a failed write leaves any old file.
bool WriteLines(const std::string& path, const LineList& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return ReplaceFileContent(path, bytes) == FileWriteFault::None;
}

bool SaveToChosenFileName() {
    ShellService& shell = Shell();
    const std::string folder =
        ReadPreference(prefsection::Preference, pref::DirSave, PersonalFolder());
    const std::string title = LanguageText(SaveGameTitleText);
    if (TrimRightSpaces(shell.SaveDialogFileName()).empty())
        shell.SetSaveDialogFileName(TrimRightSpaces(GetCfg(CfgGameName)) + SavedGameExtension);
    std::string path;
    for (;;) {
        path = shell.AskSaveFileName(title, shell.SaveDialogFileName(), folder);
        shell.UpdateAllWindows();
        if (path.empty()) return false;
        shell.SetSaveDialogFileName(path);
        if (!FileExists(path)) break;
        const auto answer = shell.AskYesNoCancel(path + "\r" + LanguageText(FileExistsReplaceText));
        if (answer == ShellService::YesNoCancel::Yes) break;
        if (answer == ShellService::YesNoCancel::Cancel) return false;
    }
    if (!WriteSavedGameFile(path)) return false;
    WritePreference(prefsection::Preference, pref::DirSave,
                    WithTrailingSeparator(PathFromQt(QFileInfo(PathToQt(path)).absolutePath())));
    return true;
}

bool SaveBookmarkFile() {
    std::string name;
    if (!CreateTempFileName(std::string(), BookmarkPrefix, name)) {
        ShowInfo(SaveErrorText + std::string(BookmarkPrefix));
        return false;
    }
    // The name must fit its settings field whole, or the bookmark could not be found.
    if (static_cast<int>(name.size()) > CfgBookmarkPath.Len || !WriteSavedGameFile(name)) {
        DeleteFileQuiet(name);
        return false;
    }
    // One bookmark at a time: the file of the one it replaces is of no further use.
    const std::string previous = TrimRightSpaces(GetCfg(CfgBookmarkPath));
    if (!previous.empty() && previous != name) DeleteFileQuiet(previous);
    SetCfg(CfgBookmarkPath, name);
    Shell().SetGoToBookmarkEnabled(true);
    return true;
}

bool SaveHeldGameFile() {
    std::string name;
    if (!NextHeldGameFile(name)) return false;
    if (WriteSavedGameFile(name)) return true;
    DeleteFileQuiet(name); // an empty held file must not stay behind
    return false;
}
} // namespace

void WriteUndoSections(LineList& list) {
    list.clear();
    for (int i = 0; i < 4; ++i) {
        list.emplace_back(UndoMarkers[i]);
        const LineList& lines = UndoLists[static_cast<std::size_t>(i)];
        list.insert(list.end(), lines.begin(), lines.end());
    }
    list.emplace_back(UndoLogMarker);
    std::string log;
    MoveLogGet(UndoSide, log);
    list.push_back(log);
}

LineList SavedGameLines() {
    LineList lines;
    lines.push_back(CurrentHeader());
    lines.push_back(CurrentSecondLine());
    lines.insert(lines.end(), EmptyLinesAfterHeader, std::string());
    LineList position;
    SnapshotPiles(position);
    lines.insert(lines.end(), position.begin(), position.end());
    LineList undo;
    WriteUndoSections(undo);
    lines.insert(lines.end(), undo.begin(), undo.end());
    return lines;
}

bool WriteSavedGameFile(const std::string& path) {
    if (WriteLines(path, SavedGameLines())) return true;
    ShowInfo(SaveErrorText + path);
    return false;
}

bool SaveGame(int mode) {
    switch (mode) {
    case SaveToChosenFile:
        return SaveToChosenFileName();
    case SaveBookmark:
        return SaveBookmarkFile();
    case SaveHeldGame:
        return SaveHeldGameFile();
    default:
        return false;
    }
}

void UpgradeSavedGameLines(LineList& lines, const std::string& version) {
    for (const FormatRow& row : FormatHistory()) {
        if (!(version < row.below)) continue;
        if (row.appendBases && lines.size() > 1) lines[1] += "00000000";
        for (int index : row.insertAt)
            InsertEmptyLineAt(lines, index);
    }
}

void RegroupUndoHistory(UndoListSet& undo, const std::string& version) {
    for (const FormatRow& row : FormatHistory()) {
        if (!(version < row.below)) continue;
        Regroup(undo[static_cast<std::size_t>(row.list)], row.count, row.every);
        if (row.list2 >= 0)
            Regroup(undo[static_cast<std::size_t>(row.list2)], row.count2, row.every2);
    }
}

std::string BadSavedGameMessage(const std::string& path, const std::string& error) {
    return BadSavedGameText + path + "\r" + error;
}

bool ReadSavedGameFile(const std::string& path, SavedGameFile& file, std::string& error) {
    file = SavedGameFile{};
    LineList lines;
    if (!FileExists(path) || !ReadTextFileLines(path, lines)) {
        error = FileNotFoundText + path;
        return false;
    }
    if (lines.empty() || lines[0].empty()) {
        error = "The file is empty.";
        return false;
    }
    const std::string& header = lines[0];
    if (header.size() < 12 || header.compare(0, 3, "[S-") != 0 || header[7] != ']' ||
        !IsDigitsOnly(header.substr(3, 4)) || !IsDigitsOnly(header.substr(8, 4))) {
        error = "The file is not a saved game.";
        return false;
    }
    file.Version = header.substr(3, 4);
    if (file.Version > SavedGameVersion) {
        error = "The file was saved by a newer version of the program.";
        return false;
    }
    file.GameNumber = std::stoi(header.substr(8, 4));
    std::string name;
    MainGame.GameNameFromNumber(file.GameNumber, name);
    if (name.empty()) {
        error = "The game " + std::to_string(file.GameNumber) + " does not exist.";
        return false;
    }

    UpgradeSavedGameLines(lines, file.Version);
    const std::string& top = lines[0];
    const auto lastPositionLine =
        static_cast<std::size_t>(SavedPositionFirstLine + PositionLineCount - 1);
    if (lines.size() <= lastPositionLine) {
        error = "The file is too short.";
        return false;
    }

    file.ElapsedSeconds = std::max(0LL, NumberOf(Field(top, 76, 6)).value_or(0));
    const std::string code = Field(top, 82, 2);
    if (code.size() == 2 && IsDigitsOnly(code)) file.ScoringCode = code;
    file.Score = NumberOf(Field(top, 84, 6)).value_or(0);
    file.DealPass = SmallNumberOf(Field(top, 90, 6)).value_or(1);
    const auto state1 = SmallNumberOf(Field(top, 96, 4));
    const auto state2 = SmallNumberOf(Field(top, 100, 4));
    if (state1 && state2) {
        file.SpecialState1 = *state1;
        file.SpecialState2 = *state2;
    }
    file.TurnDownCount = std::max<std::int16_t>(0, SmallNumberOf(Field(top, 104, 6)).value_or(0));

    const std::string& second = lines[1];
    file.Player = TrimRightSpaces(Field(second, 1, 30));
    file.DealNumber = TrimRightSpaces(Field(second, 51, 13));
    if (file.DealNumber.empty() || !IsDigitsOnly(file.DealNumber)) {
        error = "The deal number is damaged.";
        return false;
    }
    for (int i = 0; i < FoundationBaseCount; ++i) {
        const auto value = NumberOf(Field(second, 67 + 2 * i, 2));
        if (value && Field(second, 67 + 2 * i, 2).size() == 2)
            file.FoundationBases[static_cast<std::size_t>(i)] = static_cast<int>(*value);
    }

    for (std::size_t i = SavedPositionFirstLine; i <= lastPositionLine; ++i) {
        if (MarkerOf(lines[i]) >= 0) {
            error = "The file is too short.";
            return false;
        }
        if (!IsSnapshotLine(lines[i])) {
            error = "Line " + std::to_string(i + 1) + " does not hold cards.";
            return false;
        }
        file.Position.push_back(lines[i]);
    }

    int section = -1;
    bool seen[5] = {false, false, false, false, false};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int marker = MarkerOf(lines[i]);
        if (marker >= 0) {
            section = marker;
            seen[marker] = true;
            continue;
        }
        if (section < 0) continue;
        if (section == LogSection) {
            file.MoveLog = lines[i];
            continue;
        }
        if (!IsSnapshotLine(lines[i])) {
            error = "Line " + std::to_string(i + 1) + " does not hold cards.";
            return false;
        }
        file.Undo[static_cast<std::size_t>(section)].push_back(lines[i]);
    }
    // A file of the current format always ends with all five sections: one without them
    // was cut short.
    if (file.Version == SavedGameVersion &&
        !std::all_of(std::begin(seen), std::end(seen), [](bool s) { return s; })) {
        error = "The file is too short.";
        return false;
    }
    if (!IsMoveLog(file.MoveLog)) {
        error = "The move history is damaged.";
        return false;
    }

    RegroupUndoHistory(file.Undo, file.Version);
    if (WholeSteps(file.Undo) < 0) {
        if (file.Version < WholeStepsVersion) {
            // The regroupings of the oldest versions do not make whole steps of every
            // history: the position is kept without its history.
            file.Undo = UndoListSet{};
            file.MoveLog.clear();
        } else {
            error = "The undo history is incomplete.";
            return false;
        }
    }

    // A table that is not the game's (cards twice, missing or from another game's deck)
    // would be played as if it were, and undo would bring such a table back.
    const GameDeck deck = DeckOfGame(file.GameNumber, file.DealNumber);
    if (deck.cards.empty()) {
        error = "The cards of the game " + std::to_string(file.GameNumber) + " cannot be read.";
        return false;
    }
    std::vector<const std::string*> position;
    for (const std::string& line : file.Position)
        position.push_back(&line);
    error = TableProblem(position, deck);
    if (error.empty()) error = HistoryProblem(file.Undo, deck);
    return error.empty();
}

void ApplySavedPosition(const SavedGameFile& file) {
    if (MasterCardList.size() != static_cast<std::size_t>(MaxCardId)) BuildMasterCardList();
    LineList* lists[4] = {&PileLists.StockAreaPiles, &PileLists.FoundationPiles,
                          &PileLists.TableauPiles, &PileLists.ReservePiles};
    std::size_t index = 0;
    for (int l = 0; l < 4; ++l) {
        lists[l]->assign(static_cast<std::size_t>(PileLineCounts[l]), std::string());
        for (int line = 0; line < PileLineCounts[l] && index < file.Position.size();
             ++line, ++index)
            RestorePileLine(*lists[l], line, file.Position[index]);
    }
    UndoLists = file.Undo;
    MoveLogClear(UndoSide);
    MoveLogSet(UndoSide, file.MoveLog);
}

void ApplySavedFoundationBases(const SavedGameFile& file) {
    for (int i = 0; i < FoundationBaseCount; ++i)
        if (const auto& base = file.FoundationBases[static_cast<std::size_t>(i)]; base)
            GameRules[static_cast<std::size_t>(RuleFoundationBase + i)] =
                static_cast<std::int16_t>(*base);
}

} // namespace kel
