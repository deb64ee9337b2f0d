#include "stats/series.h"

#include "core/catalogue_files.h"
#include "core/cfg_record.h"
#include "core/clock_service.h"
#include "core/data_folder.h"
#include "core/game_end.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/held_games.h"
#include "core/ini_engine.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/message_service.h"
#include "core/painter_service.h"
#include "core/random_service.h"
#include "core/record_service.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/wide_text.h"
#include "rules/game_flow.h"
#include "stats/held_games.h"
#include "stats/hi_scores.h"
#include "stats/stat_files.h"

#include <QString>

#include <algorithm>
#include <climits>
#include <set>

namespace kel {

namespace {

struct BuiltInSeries {
    const char* Name;
    const char* Games; // 3-digit game numbers in playing order
};

constexpr BuiltInSeries BuiltIns[BuiltInSeriesCount] = {
    {"Adding games", "159008005127"},        {"Memory games", "201204202195205"},
    {"World Tour", "148105210059113237"},    {"Napoleon's games", "240014103065"},
    {"Klondike variations", "000176206094"}, {"Freecell variations", "001028030"},
    {"Canfield variations", "011114032143"}, {"Ancient games", "177074062215239050"},
    {"For Children", "165207209085171"},
};

// The people of a new series table, there to be beaten ("* " marks them as nobody's).
constexpr const char* SeriesPlaceholderNames[HiScoreTableSize] = {
    "Viola", "Marco",  "Anna", "Pietro", "Lucia", "Enzo", "Sara", "Carlo",  "Gina", "Bruno",
    "Nora",  "Franco", "Ada",  "Luca",   "Elsa",  "Remo", "Ines", "Tullio", "Zoe",  "Aldo"};

constexpr const char* GamesSection = "[Games]";
constexpr const char* ScoresSection = "[Scores]";
constexpr const char* SeriesSection = "[Series]";
constexpr const char* NumberKey = "Number=";
constexpr const char* PlayerKey = "Player=";
constexpr const char* NumGamesKey = "NumGames=";
constexpr const char* PlayedKey = "Played=";
// A score line: "ppp=" then the fields, 1-based columns.
constexpr int ScoreTimeColumn = 5;
constexpr int ScoreResultColumn = 12;
constexpr int ScoreValueColumn = 20;
constexpr int ScoreMaxColumn = 28;
constexpr int FieldWidth = 6;
constexpr long long LargestField = 999999;

// The game-definition rows that give a game's maximum score.
constexpr int MaxScoreRow = RuleFullScore;
constexpr int CardCountRow = RuleCardCount;

SeriesViews silentViews;
SeriesViews* views = &silentViews;
// Whether "&Next game" is enabled: the engine asks it before opening the next game.
bool nextGameOn = false;
// The sum of the scores recorded so far in the series in progress.
long long seriesTotalScore = 0;
// Set while a series ends, so that a game the end finishes cannot start another one.
bool quitting = false;

// ---- small text helpers ----

// A whole number with blanks around it; false for anything else.
bool ParseNumber(const std::string& text, long long& value) {
    const std::string trimmed = TrimRightSpaces(TrimLeftSpaces(text));
    std::size_t at = 0;
    bool negative = false;
    if (!trimmed.empty() && (trimmed[0] == '-' || trimmed[0] == '+'))
        negative = trimmed[at++] == '-';
    if (at == trimmed.size() || trimmed.size() - at > 12) return false;
    if (!IsDigitsOnly(trimmed.substr(at))) return false;
    value = std::stoll(trimmed.substr(at));
    if (negative) value = -value;
    return true;
}

long long NumberOr(const std::string& text, long long fallback) {
    long long value = 0;
    return ParseNumber(text, value) ? value : fallback;
}

// The text at column (1-based) of a line, as far as the line reaches.
std::string ColumnText(const std::string& line, int column, int width) {
    if (line.size() < std::size_t(column)) return std::string();
    return line.substr(std::size_t(column - 1), std::size_t(width));
}

std::string Latin1Lower(const std::string& s) {
    const QByteArray bytes =
        QString::fromLatin1(s.data(), qsizetype(s.size())).toLower().toLatin1();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

std::string JoinLines(const LineList& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

bool IsPlayerSeriesId(long long id) {
    return id >= FirstPlayerSeriesId && id <= LastPlayerSeriesId;
}

bool IsSeriesId(long long id) {
    return (id >= 1 && id <= BuiltInSeriesCount) || IsPlayerSeriesId(id);
}

// Sets a damaged file aside (out of every name the program reads) and tells the player.
void SetDamagedFileAside(const std::string& path, const std::string& consequence) {
    const std::string aside = SetHeldGameAside(path);
    const std::string name = FromQtText(ToQtText(path).section(QLatin1Char('/'), -1));
    ShowInfo("The file \"" + name + "\" is damaged and cannot be read.\r" +
             (aside.empty() ? std::string("It was deleted. ")
                            : "It was renamed to \"" + name + SetAsideSuffix + "\". ") +
             consequence);
}

// ---- Series.dat ----

std::string SeriesFilePath() {
    return ResolveDataFile(SeriesFileName);
}

// Whether the lines are a Series.dat the program wrote: its header, then blocks of ten
// lines, each opened by a player's series id (unique) and the name, the third holding
// 4-digit game numbers, the others empty. Blank lines at the end are allowed.
bool IsSeriesFileSound(const LineList& lines) {
    if (lines.empty() || TrimRightSpaces(lines[0]) != SeriesFileHeader) return false;
    std::set<long long> ids;
    for (std::size_t at = 1; at < lines.size(); at += SeriesBlockLines) {
        if (TrimRightSpaces(lines[at]).empty()) {
            for (std::size_t rest = at; rest < lines.size(); ++rest)
                if (!TrimRightSpaces(lines[rest]).empty()) return false;
            return true;
        }
        const std::string head = lines[at].substr(0, 4);
        long long id = 0;
        if (head.size() < 4 || !IsDigitsOnly(head) || !ParseNumber(head, id)) return false;
        if (!IsPlayerSeriesId(id) || !ids.insert(id).second) return false;
        for (std::size_t line = 1; line < SeriesBlockLines && at + line < lines.size(); ++line) {
            const std::string text = TrimRightSpaces(lines[at + line]);
            if (line == 2) {
                if (!IsDigitsOnly(text) || text.size() % 4 != 0) return false;
            } else if (!text.empty()) {
                return false;
            }
        }
    }
    return true;
}

// The lines of Series.dat; empty when it is missing. A damaged file is reported and set
// aside, so the player's series start afresh and the old ones stay readable in it.
LineList ReadSeriesFile() {
    LineList lines;
    const std::string path = SeriesFilePath();
    if (!FileExists(path)) return lines;
    if (!ReadTextFileLines(path, lines)) {
        ShowInfo("Open error: " + path);
        return LineList();
    }
    if (IsSeriesFileSound(lines)) {
        // Blocks are found and appended by their place: blank lines after the last block
        // (a hand edit, an editor's extra line end) would shift a new block off the grid,
        // and a last block cut short would take the next one's first lines.
        while (lines.size() > 1 && TrimRightSpaces(lines.back()).empty())
            lines.pop_back();
        const std::size_t blocks = (lines.size() - 1 + SeriesBlockLines - 1) / SeriesBlockLines;
        lines.resize(1 + blocks * SeriesBlockLines);
        return lines;
    }
    SetDamagedFileAside(path, "The Series you made are no longer listed.");
    return LineList();
}

// The index of the first line of the series' block; -1 when there is none.
int FindSeriesBlock(const LineList& lines, int id) {
    const std::string key = IntToStrZero(id, 4);
    for (std::size_t at = 1; at < lines.size(); at += SeriesBlockLines)
        if (lines[at].compare(0, 4, key) == 0 && lines[at].size() >= 4) return int(at);
    return -1;
}

int LowestFreeId(const LineList& lines) {
    int id = FirstPlayerSeriesId;
    while (id <= LastPlayerSeriesId && FindSeriesBlock(lines, id) >= 0)
        ++id;
    return id;
}

// ---- Series_e01.dat ----

std::string ProgressPath() {
    return ResolveDataFile(SeriesInProgressFileName);
}

int FindLine(const LineList& lines, const std::string& prefix) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].compare(0, prefix.size(), prefix) == 0) return int(i);
    return -1;
}

// The value after "Key=" of the first line that starts with it; empty when none.
std::string KeyValue(const LineList& lines, const std::string& key) {
    const int at = FindLine(lines, key);
    return at < 0 ? std::string() : lines[std::size_t(at)].substr(key.size());
}

// The indices of a section's entries: the lines after its header up to the first empty
// line or the next header. hasHeader := whether the header is there.
std::vector<std::size_t> SectionEntries(const LineList& lines, const std::string& header,
                                        bool* hasHeader = nullptr) {
    std::vector<std::size_t> entries;
    const int at = FindLine(lines, header);
    if (hasHeader) *hasHeader = at >= 0;
    if (at < 0) return entries;
    for (std::size_t i = std::size_t(at) + 1; i < lines.size(); ++i) {
        const std::string text = TrimRightSpaces(lines[i]);
        if (text.empty() || text[0] == '[') break;
        entries.push_back(i);
    }
    return entries;
}

// Whether the file names a series, and its games.
bool IsProgressFileSound(const LineList& lines) {
    if (lines.empty() || TrimRightSpaces(lines[0]) != SeriesSection) return false;
    long long number = 0;
    if (!ParseNumber(KeyValue(lines, NumberKey), number) || !IsSeriesId(number)) return false;
    return !SectionEntries(lines, GamesSection).empty();
}

// The lines of Series_e01.dat; false when there is none. A damaged one is reported and
// set aside, and its series ends there (its hi-score entry cannot be made).
bool ReadProgress(LineList& lines) {
    lines.clear();
    const std::string path = ProgressPath();
    if (!FileExists(path)) return false;
    if (ReadTextFileLines(path, lines) && IsProgressFileSound(lines)) return true;
    lines.clear();
    SetDamagedFileAside(path, "The Series in progress has ended.");
    MainGame.SeriesNumber = 0;
    UpdateSeriesMenuItems(false);
    views->ShowSeriesWindow(false);
    return false;
}

bool WriteProgress(const LineList& lines) {
    return ReplaceFileAtomically(ProgressPath(), JoinLines(lines));
}

int PlayedValue(const LineList& lines) {
    return int(std::clamp<long long>(NumberOr(KeyValue(lines, PlayedKey), 0), 0, INT_MAX));
}

int NumGamesValue(const LineList& lines) {
    return int(std::clamp<long long>(NumberOr(KeyValue(lines, NumGamesKey), 0), 0, INT_MAX));
}

// The game number of a "[Games]" entry (columns 5-8); -1 when it is none.
int EntryGame(const std::string& entry) {
    long long number = -1;
    if (!ParseNumber(ColumnText(entry, 5, 4), number) || number < 0) return -1;
    return int(number);
}

// A score line counts as recorded when it holds more than its "ppp=".
bool IsRecorded(const std::string& line) {
    return TrimRightSpaces(line).size() >= 5;
}

long long CurrentScore() {
    return NumberOr(GetCfg(CfgScore), 0);
}

std::string CurrentPlayer() {
    return TrimRightSpaces(GetCfg(CfgPlayerName));
}

// The maximum score of a catalogue game: rule 52, or four times the card count when
// rule 52 is -1. False for a game the catalogue does not hold (custom games).
bool CatalogueMaxScore(int game, long long& maxScore) {
    if (game < 0 || MainGame.CatalogueIndexOfGame(game) < 0) return false;
    const std::vector<int> rows = ReadGameRuleRows(game, {MaxScoreRow, CardCountRow});
    if (rows.size() < 2) return false;
    maxScore = rows[0] == -1 ? 4LL * rows[1] : rows[0];
    return true;
}

// The text after "ppp=" of a recorded game.
std::string ResultText(int game, bool won, long long seconds) {
    const std::string scoreText = TrimRightSpaces(TrimLeftSpaces(GetCfg(CfgScore)));
    std::string text = IntToStrZero(std::clamp<long long>(seconds, 0, LargestField), FieldWidth) +
                       " " + (won ? "Won  " : "Lost ") +
                       PadRight(TrimRightSpaces(GetCfg(CfgScoringSystem)), 2).substr(0, 2) + " " +
                       PadRight(scoreText, FieldWidth).substr(0, FieldWidth) + " ";
    long long maxScore = 0;
    if (CatalogueMaxScore(game, maxScore)) text += CurrentScore() == maxScore ? " Y" : " N";
    return text;
}

void SetNextGame(bool on) {
    nextGameOn = on;
    views->SetNextGameEnabled(on);
}

std::string GameList(const std::vector<int>& games) {
    std::string list;
    for (int game : games)
        list += (list.empty() ? "" : ", ") + IntToStrZero(game, 3);
    return list;
}

} // namespace

// ---- the series and their games ----

void GetSeriesGames(int id, LineList& games) {
    games.clear();
    if (id >= 1 && id <= BuiltInSeriesCount) {
        const std::string list = BuiltIns[id - 1].Games;
        for (std::size_t at = 0; at + 3 <= list.size(); at += 3)
            games.push_back(list.substr(at, 3));
        return;
    }
    if (!IsPlayerSeriesId(id)) return;
    const LineList lines = ReadSeriesFile();
    const int block = FindSeriesBlock(lines, id);
    if (block < 0 || std::size_t(block) + 2 >= lines.size()) return;
    const std::string list = TrimRightSpaces(lines[std::size_t(block) + 2]);
    for (std::size_t at = 0; at + 4 <= list.size(); at += 4)
        games.push_back(list.substr(at, 4));
}

std::string GetSeriesName(int id) {
    if (id >= 1 && id <= BuiltInSeriesCount) return BuiltIns[id - 1].Name;
    if (!IsPlayerSeriesId(id)) return std::string();
    const LineList lines = ReadSeriesFile();
    const int block = FindSeriesBlock(lines, id);
    if (block < 0) return std::string();
    return TrimRightSpaces(ColumnText(lines[std::size_t(block)], 5, SeriesNameLength));
}

void ListSeries(LineList& ids, LineList& names) {
    ids.clear();
    names.clear();
    const LineList lines = ReadSeriesFile();
    struct Entry {
        std::string Key; // the padded name and the id, lower case
        std::string Id;
        std::string Name;
    };
    std::vector<Entry> entries;
    for (std::size_t at = 1; at < lines.size(); at += SeriesBlockLines) {
        if (lines[at].size() < 4) continue;
        const std::string name = ColumnText(lines[at], 5, SeriesNameLength);
        const std::string id = lines[at].substr(0, 4);
        entries.push_back(
            {Latin1Lower(PadRight(name, SeriesNameLength) + id), id, TrimRightSpaces(name)});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.Key < b.Key; });
    for (const Entry& entry : entries) {
        ids.push_back(entry.Id);
        names.push_back(entry.Name);
    }
}

int NextFreeSeriesId() {
    return LowestFreeId(ReadSeriesFile());
}

void DeleteSeries(int id) {
    if (!FileExists(SeriesFilePath())) return;
    LineList lines = ReadSeriesFile();
    const int block = FindSeriesBlock(lines, id);
    if (block < 0) return;
    const auto first = lines.begin() + block;
    lines.erase(first, first + std::min<std::ptrdiff_t>(SeriesBlockLines, lines.end() - first));
    ReplaceFileAtomically(SeriesFilePath(), JoinLines(lines));
}

int SaveSeries(int id, const std::string& name, const std::vector<int>& games) {
    LineList lines = ReadSeriesFile();
    if (lines.empty()) lines.push_back(SeriesFileHeader);
    int block = id >= 0 ? FindSeriesBlock(lines, id) : -1;
    if (block < 0) {
        id = LowestFreeId(lines);
        if (id > LastPlayerSeriesId) {
            ShowInfo("No more Series can be created: every Series number is in use.\r"
                     "Please delete a Series first.");
            return -1;
        }
        block = int(lines.size());
        lines.resize(lines.size() + SeriesBlockLines);
    }
    if (lines.size() < std::size_t(block) + SeriesBlockLines)
        lines.resize(std::size_t(block) + SeriesBlockLines);
    std::string list;
    for (int game : games)
        if (game >= 0) list += IntToStrZero(game, 4);
    lines[std::size_t(block)] =
        IntToStrZero(id, 4) + PadRight(name, SeriesNameLength).substr(0, SeriesNameLength);
    lines[std::size_t(block) + 1].clear();
    lines[std::size_t(block) + 2] = list;
    if (!ReplaceFileAtomically(SeriesFilePath(), JoinLines(lines))) return -1;
    return id;
}

std::vector<int> MissingSeriesGames(const LineList& games) {
    std::vector<int> missing;
    for (const std::string& text : games) {
        long long number = -1;
        if (!ParseNumber(text, number) || number < 0 || number > INT_MAX) {
            missing.push_back(-1);
            continue;
        }
        std::string name;
        MainGame.GameNameFromNumber(int(number), name);
        if (name.empty()) missing.push_back(int(number));
    }
    return missing;
}

std::string SeriesGameName(int number) {
    std::string name;
    if (number >= 0) MainGame.GameNameFromNumber(number, name);
    if (name.empty()) name = "Game " + IntToStrZero(number, 3) + " (not in this collection)";
    return name;
}

// ---- the series in progress ----

bool StartSeries(int id, bool random, int& first) {
    LineList games;
    GetSeriesGames(id, games);
    if (random) {
        LineList left = games;
        games.clear();
        while (!left.empty()) {
            const std::size_t pick =
                std::min(left.size() - 1, std::size_t(std::max(0, Random(int(left.size())))));
            games.push_back(left[pick]);
            left.erase(left.begin() + std::ptrdiff_t(pick));
        }
    }
    first = games.empty() ? -1 : int(NumberOr(games.front(), -1));

    LineList lines = {SeriesSection,
                      NumberKey + std::to_string(id),
                      PlayerKey + CurrentPlayer(),
                      NumGamesKey + IntToStrZero(static_cast<long long>(games.size()), 3),
                      std::string(PlayedKey) + "001",
                      "",
                      GamesSection};
    for (std::size_t i = 0; i < games.size(); ++i)
        lines.push_back(IntToStrZero(static_cast<long long>(i + 1), 3) + "=" + games[i]);
    lines.push_back("");
    lines.push_back(ScoresSection);
    for (std::size_t i = 0; i < games.size(); ++i)
        lines.push_back(IntToStrZero(static_cast<long long>(i + 1), 3) + "=");
    seriesTotalScore = 0;
    return WriteProgress(lines);
}

bool CheckSeriesPlayable(int id) {
    LineList games;
    GetSeriesGames(id, games);
    const std::string name = GetSeriesName(id);
    if (games.empty()) {
        ShowInfo("The Series \"" + name + "\" has no games.");
        return false;
    }
    const std::vector<int> missing = MissingSeriesGames(games);
    if (missing.empty()) return true;
    ShowInfo("The Series \"" + name + "\" cannot be played yet: " +
             (missing.size() == 1 ? "the game number " + GameList(missing) + " is"
                                  : "the game numbers " + GameList(missing) + " are") +
             " not in this collection.");
    return false;
}

bool PlaySeries(int id, bool random, const std::string& player) {
    if (!CheckSeriesPlayable(id) || !AskQuitGame()) return false;
    EndGame();

    MainGame.SeriesNumber = 1;
    int first = -1;
    std::string firstName;
    if (StartSeries(id, random, first)) MainGame.GameNameFromNumber(first, firstName);
    if (firstName.empty() || !OpenGameByNumber(first, firstName, player, false, StartWithNewDeal)) {
        // Nothing was opened: no series is left half started.
        DeleteFileQuiet(ProgressPath());
        MainGame.SeriesNumber = 0;
        return false;
    }
    views->ShowSeriesWindow(true);
    UpdateSeriesMenuItems(true);
    UpdateSeriesProgress();
    return true;
}

void RecordSeriesResult(int gameNumber, bool won, long long seconds) {
    LineList lines;
    if (!ReadProgress(lines)) return;
    const int played = PlayedValue(lines);
    const int playedLine = FindLine(lines, PlayedKey);
    if (playedLine >= 0) lines[std::size_t(playedLine)] = PlayedKey + IntToStrZero(played + 1, 3);
    MainGame.SeriesNumber = std::int16_t(std::min(played + 1, int(INT16_MAX)));

    const std::vector<std::size_t> scores = SectionEntries(lines, ScoresSection);
    if (played >= 1 && std::size_t(played) <= scores.size()) {
        std::string& line = lines[scores[std::size_t(played) - 1]];
        line = PadRight(line, 4).substr(0, 4) + ResultText(gameNumber, won, seconds);
        seriesTotalScore += CurrentScore();
    }
    WriteProgress(lines);
    // The total now holds the game's score: the window shows it once, also while the
    // player has not yet moved on.
    UpdateSeriesStatus();
}

void PlayNextSeriesGame(bool skip) {
    if (quitting) return;
    LineList lines;
    int next = -1;
    int position = 0;
    int count = 0;
    if (ReadProgress(lines) && nextGameOn) {
        position = PlayedValue(lines);
        if (skip && GetStateFlag(GameInProgress) != 0) ++position;
        count = NumGamesValue(lines);
        const std::vector<std::size_t> games = SectionEntries(lines, GamesSection);
        if (count >= position && position >= 1 && std::size_t(position) <= games.size())
            next = EntryGame(lines[games[std::size_t(position) - 1]]);
    }
    if (next < 0) {
        QuitSeries(false, true);
        return;
    }

    // The plain question, not the end-of-series one: the player already chose the next game.
    const std::int16_t series = MainGame.SeriesNumber;
    MainGame.SeriesNumber = 0;
    const bool quit = AskQuitGame();
    MainGame.SeriesNumber = series;
    if (!quit) return;
    // A won game has opened the next one already.
    if (EndGame()) return;

    UpdateSeriesProgress();
    std::string name;
    MainGame.GameNameFromNumber(next, name);
    if (name.empty()) {
        ShowInfo("The next game of this Series (number " + std::to_string(next) +
                 ") is not in this collection.");
        return;
    }
    OpenGameByNumber(next, name, CurrentPlayer(), false, StartWithNewDeal);
    // Opening a game switches the game commands on; a series keeps restarting off.
    SetRestartEnabled(false);
    UpdateSeriesStatus();
    if (count <= position) SetNextGame(false);
}

void QuitSeries(bool ask, bool openManager) {
    if (quitting) return;
    if (ask && !Messages().Confirm(QuitSeriesQuestion)) return;
    quitting = true;
    UpdateSeriesMenuItems(false);
    EndGame();

    LineList lines;
    if (ReadProgress(lines)) {
        const std::vector<std::size_t> scores = SectionEntries(lines, ScoresSection);
        const std::size_t count =
            std::min(scores.size(), std::size_t(std::max(0, NumGamesValue(lines))));
        long long total = 0;
        long long seconds = 0;
        bool allWon = count > 0;
        bool allMax = count > 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string& line = lines[scores[i]];
            if (!IsRecorded(line)) {
                allWon = allMax = false;
                continue;
            }
            long long value = 0;
            if (ParseNumber(ColumnText(line, ScoreValueColumn, FieldWidth), value)) total += value;
            if (ParseNumber(ColumnText(line, ScoreTimeColumn, FieldWidth), value)) seconds += value;
            if (ColumnText(line, ScoreResultColumn, 3) != "Won") allWon = false;
            if (ColumnText(line, ScoreMaxColumn, 1) != "Y") allMax = false;
        }
        const QDateTime now = Clock().Now();
        const int id = int(NumberOr(KeyValue(lines, NumberKey), -1));
        Records().EnterHiScore(false, id, CurrentPlayer(),
                               int(NumberOr(GetCfg(CfgScoringSystem), 0)), total, seconds,
                               now.date(), now.time(), allWon, allMax);
    }

    Painter().BlitBackground(PaintCanvas::Window);
    Painter().BlitBackground(PaintCanvas::BackBuffer);
    DeleteFileQuiet(ProgressPath());
    MainGame.SeriesNumber = 0;
    seriesTotalScore = 0;
    views->ShowSeriesWindow(false);
    Shell().UpdateAllWindows();
    quitting = false;
    if (openManager) views->OpenSeriesManager();
}

int GetSeriesInProgressNumber() {
    LineList lines;
    if (!ReadProgress(lines)) return -1;
    long long number = -1;
    if (!ParseNumber(KeyValue(lines, NumberKey), number) || number > INT_MAX) return -1;
    return int(number);
}

void UpdateSeriesProgress() {
    SeriesProgressTexts texts;
    LineList lines;
    if (!ReadProgress(lines)) {
        views->ShowSeriesProgress(texts);
        return;
    }
    texts.Caption =
        SeriesCaptionPrefix + GetSeriesName(int(NumberOr(KeyValue(lines, NumberKey), -1)));
    const int count = NumGamesValue(lines);
    const int played = PlayedValue(lines);
    texts.Count = std::to_string(played) + "/" + std::to_string(count) + "  ";
    SetNextGame(played < count);

    const std::vector<std::size_t> games = SectionEntries(lines, GamesSection);
    const auto nameAt = [&](int position) {
        if (position < 1 || std::size_t(position) > games.size()) return std::string();
        return SeriesGameName(EntryGame(lines[games[std::size_t(position) - 1]]));
    };
    texts.Previous = nameAt(played - 1);
    texts.Current = nameAt(played);
    texts.Next = nameAt(played + 1);

    long long total = 0;
    const std::vector<std::size_t> scores = SectionEntries(lines, ScoresSection);
    for (std::size_t i = 0; i < scores.size() && IsRecorded(lines[scores[i]]); ++i) {
        const std::string& line = lines[scores[i]];
        if (int(i) + 1 == played - 1) texts.PreviousResult = ColumnText(line, ScoreResultColumn, 4);
        long long value = 0;
        if (ParseNumber(ColumnText(line, ScoreValueColumn, FieldWidth), value)) total += value;
    }
    seriesTotalScore = total;
    views->ShowSeriesProgress(texts);
    UpdateSeriesStatus();
}

void UpdateSeriesStatus() {
    if (!views->SeriesWindowVisible()) return;
    // The running game's score counts until the game is recorded, then it is in the total.
    const long long running = GetStateFlag(GameInProgress) != 0 ? CurrentScore() : 0;
    views->ShowSeriesTotalScore(std::to_string(running + seriesTotalScore) + " ");
}

void UpdateSeriesMenuItems(bool inSeries) {
    views->SetSeriesCommandsEnabled(inSeries);
    SetNextGame(inSeries);
    SetRestartEnabled(!inSeries);
}

bool SeriesNextGameEnabled() {
    return nextGameOn;
}

void ResumeSeriesInProgress() {
    LineList lines;
    if (MainGame.SeriesNumber <= 0 || !ReadProgress(lines)) {
        MainGame.SeriesNumber = 0;
        return;
    }
    views->ShowSeriesWindow(true);
    UpdateSeriesMenuItems(true);
    UpdateSeriesProgress();
}

bool BuildDefaultSeriesHiScores(const std::string& first, LineList& table, int id) {
    if (!GameCountsForRecords() || !IsEmptyHiScore(first)) return false;
    std::string cleared;
    ReadIniValue(HiScoreFilePath(false), HiScoreClearSection, "N", HiScoreClearKey, cleared);
    if (cleared == "Y") return false;
    LineList games;
    GetSeriesGames(id, games);
    if (games.empty()) return false;

    const QDateTime now = Clock().Now();
    table.assign(HiScoreTableSize, std::string());
    int score = 52 * int(games.size());
    for (int i = 0; i < HiScoreTableSize; ++i) {
        if (i > 0) score -= i < 13 ? 20 : 5;
        score = std::max(score, 1);
        table[std::size_t(i)] =
            HiScoreValue(score, 5 * score, now.date(), now.time(),
                         std::string("* ") + SeriesPlaceholderNames[i], "000000000000000", true);
    }
    return true;
}

bool ReadSeriesSituation(SeriesSituation& situation) {
    situation = SeriesSituation();
    LineList lines;
    if (!ReadProgress(lines)) return false;
    situation.Name = GetSeriesName(int(NumberOr(KeyValue(lines, NumberKey), -1)));
    situation.Played = PlayedValue(lines);
    for (std::size_t entry : SectionEntries(lines, GamesSection))
        situation.Rows.push_back({SeriesGameName(EntryGame(lines[entry])), "", "", "", ""});
    const std::vector<std::size_t> scores = SectionEntries(lines, ScoresSection);
    for (std::size_t i = 0; i < scores.size() && IsRecorded(lines[scores[i]]); ++i) {
        if (i >= situation.Rows.size()) break;
        const std::string& line = lines[scores[i]];
        SeriesSituationRow& row = situation.Rows[i];
        long long value = 0;
        if (ParseNumber(ColumnText(line, ScoreValueColumn, FieldWidth), value)) {
            row.Score = std::to_string(value);
            situation.RecordedScore += value;
        }
        if (ParseNumber(ColumnText(line, ScoreTimeColumn, FieldWidth), value))
            row.Time = SecondsToHMS(value, 1);
        row.Result = ColumnText(line, ScoreResultColumn, 4);
        if (ColumnText(line, ScoreMaxColumn, 1) == "Y") row.Max = "Yes";
    }
    return true;
}

SeriesViews& SeriesWindows() {
    return *views;
}

void SetSeriesViews(SeriesViews* v) {
    views = v != nullptr ? v : &silentViews;
}

} // namespace kel
