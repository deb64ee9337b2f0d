#include "tools/kel_table/play_command.h"

#include <algorithm>
#include <sstream>

#include "core/card_positions.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/snapshot.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/win_detection.h"
#include "rules/table_input.h"
#include "tools/kel_table/headless_table.h"
#include "tools/kel_table/table_commands.h"
#include "tools/kel_table/table_moves.h"

namespace kel::table {

namespace {

std::vector<std::string> GamePileNames() {
    return PileNames(RuleCount(RuleFoundationCount, FoundationLineCount),
                     RuleCount(RuleTableauCount, TableauLineCount),
                     RuleCount(RuleReserveCount, ReserveLineCount));
}

// Everything a command may change, to tell whether it changed anything: every pile line
// with its face flags (the cards chosen so far too, which the snapshot leaves out), the
// score, the undo and redo steps and the counters the table does not show.
std::string StateText() {
    std::string text;
    for (const LineList* list : {&PileLists.StockAreaPiles, &PileLists.FoundationPiles,
                                 &PileLists.TableauPiles, &PileLists.ReservePiles})
        for (const std::string& line : *list)
            text += SnapshotLine(line) + "\n";
    text += GetCfg(CfgScore) + "\n";
    for (const LineList& list : UndoLists)
        text += std::to_string(list.size()) + " ";
    for (const LineList& list : RedoLists)
        text += std::to_string(list.size()) + " ";
    text += MoveLog[0] + "|" + MoveLog[1] + "\n";
    text += std::to_string(MainGame.DealPass) + " " + std::to_string(MainGame.TurnDownCount) + " " +
            std::to_string(MainGame.SpecialState1) + " " +
            std::to_string(GetStateCounter(RankCallCounter)) + "\n";
    return text;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

bool ParseIndex(const std::string& text, int& value) {
    if (text.empty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return c >= '0' && c <= '9'; }))
        return false;
    value = std::stoi(text);
    return true;
}

// The pile of this game a script names ("Fila1", "Fila01", "Mazzo" ...), in the form the
// table uses ("Fila01"); empty when the game has no such pile.
std::string GamePile(const std::string& name) {
    for (std::string_view fixed : {StockPileName, WastePileName, DiscardPileName})
        if (name == fixed) return name;
    const std::vector<std::string> piles = GamePileNames();
    for (std::string_view prefix : {FoundationPrefix, TableauPrefix, ReservePrefix}) {
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        int number = 0;
        const std::string digits = name.substr(prefix.size());
        if (digits.size() > 2 || !ParseIndex(digits, number)) return {};
        const std::string pile = PileName(prefix, number);
        return std::find(piles.begin(), piles.end(), pile) != piles.end() ? pile : std::string();
    }
    return {};
}

struct Command {
    std::string verb;
    std::string pile;
    int index = -1;
    std::string target;
    int place = -1; // a place of the target pile, for the rows with gaps
};

// Reads one script line; false with a complaint when it is not a command.
bool ParseCommand(const std::vector<std::string>& w, Command& c, std::string& complaint) {
    c = Command{};
    c.verb = w[0];
    const auto pileAt = [&](std::size_t i, std::string& into) {
        into = GamePile(w[i]);
        if (into.empty()) complaint = "no pile '" + w[i] + "' in this game";
        return !into.empty();
    };
    if (c.verb == "drag") {
        if (w.size() != 4 && w.size() != 5)
            return complaint = "drag takes FROM INDEX TO [PLACE]", false;
        if (!pileAt(1, c.pile) || !pileAt(3, c.target)) return false;
        if (!ParseIndex(w[2], c.index))
            return complaint = "'" + w[2] + "' is not a card index", false;
        if (w.size() == 5 && !ParseIndex(w[4], c.place))
            return complaint = "'" + w[4] + "' is not a place index", false;
        return true;
    }
    if (c.verb == "click" || c.verb == "dblclick" || c.verb == "rclick") {
        if (w.size() < 2 || w.size() > 3) return complaint = c.verb + " takes PILE [INDEX]", false;
        if (!pileAt(1, c.pile)) return false;
        if (w.size() == 3 && !ParseIndex(w[2], c.index))
            return complaint = "'" + w[2] + "' is not a card index", false;
        return true;
    }
    if (c.verb == "key") {
        if (w.size() != 2 || w[1] != "SPACE") return complaint = "key takes SPACE", false;
        return true;
    }
    if (c.verb == "stock" || c.verb == "undo" || c.verb == "redo") {
        if (w.size() != 1) return complaint = c.verb + " takes nothing", false;
        return true;
    }
    complaint = "unknown command '" + c.verb + "'";
    return false;
}

// Carries out one command through the table input; false when an index names no card.
bool Carry(const Command& c) {
    if (c.index >= 0 && c.index >= HeadlessPileCards(c.pile)) return false;
    int x = 0;
    int y = 0;
    if (!c.pile.empty()) PointOnCard(c.pile, c.index, x, y);
    if (c.verb == "drag") {
        DragCardTo(c.pile, c.index, c.target, 0, 0, c.place);
    } else if (c.verb == "click") {
        ClickAt(MouseLeft, x, y);
    } else if (c.verb == "rclick") {
        ClickAt(MouseRight, x, y);
    } else if (c.verb == "dblclick") {
        // The second press of a double click arrives after the double click itself.
        ClickAt(MouseLeft, x, y);
        TableDoubleClick(true, true);
        ClickAt(MouseLeft, x, y);
    } else if (c.verb == "stock") {
        ClickAt(MouseLeft, MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0) + 1);
    } else if (c.verb == "key") {
        SpaceKeyStockClick();
    } else if (c.verb == "undo") {
        UndoRedo(UndoSide);
    } else if (c.verb == "redo") {
        UndoRedo(RedoSide);
    }
    return true;
}

} // namespace

bool CarryScriptLine(const std::string& line, std::string& complaint) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return complaint = "no command", false;
    Command command;
    if (!ParseCommand(words, command, complaint)) return false;
    if (!Carry(command)) return complaint = "no such card", false;
    return true;
}

void PrintPiles(std::ostream& out) {
    const auto print = [&out](const std::string& label, const std::string& line) {
        out << label;
        const std::string cells = SnapshotLine(line);
        for (std::size_t i = 0; i + SnapshotCellWidth <= cells.size(); i += SnapshotCellWidth)
            out << ' ' << cells.substr(i, SnapshotCellWidth);
        out << "\n";
    };
    // The games played by choosing cards keep the cards chosen so far on the first
    // foundation line: a record of cards that lie on their piles, printed as such.
    const bool choosing = SelectionLineStoredEmpty() || CurrentSpecialGame().sumSelection;
    const std::string choice = PileName(FoundationPrefix, 1);
    for (const std::string& name : GamePileNames()) {
        const std::string* line = PileLineByName(name);
        print(choosing && name == choice ? "chosen" : name,
              line != nullptr ? *line : std::string());
    }
    // The lines beyond the game's foundations that hold cards: the cards a game takes out
    // of play where the table does not show them (the row games' covered cards), and the
    // cards chosen where the game lays out no foundation.
    const int shown = RuleCount(RuleFoundationCount, FoundationLineCount);
    for (int f = shown; f < FoundationLineCount; ++f) {
        const std::string& line = PileLists.FoundationPiles[static_cast<std::size_t>(f)];
        if (PileCellCount(line) == 0) continue;
        print(choosing && f == 0 ? "chosen" : PileName(FoundationPrefix, f + 1), line);
    }
}

namespace {
// The end the game of the script recorded, while a script plays.
const GameEndRecorder* scriptEnd = nullptr;
} // namespace

void PrintTable(std::ostream& out) {
    PrintPiles(out);
    const std::string score = TrimLeftSpaces(TrimRightSpaces(GetCfg(CfgScore)));
    // A game that has ended is won or lost as the program recorded it: a target score
    // decides a game whose table the win test calls won (a full grid scoring too little).
    const bool won = scriptEnd != nullptr && scriptEnd->ended ? scriptEnd->won : IsGameWon();
    out << "score " << (score.empty() ? "0" : score) << "\n";
    out << "won " << (won ? "Y" : "N") << "\n";
    out << "deal-pass " << MainGame.DealPass << "\n";
}

int RunPlay(const std::vector<std::string>& args, std::istream& script, std::ostream& out,
            std::ostream& err) {
    const bool trace = args.size() == 3 && args[2] == "--trace";
    if (args.size() != 2 && !trace) {
        err << "kel-table: play takes a game, a deal number and optionally --trace\n"
            << UsageText();
        return kExitUsage;
    }
    int number = -1;
    std::string deal;
    if (const int code = PrepareGame(args[0], args[1], number, deal, err); code != kExitDone)
        return code;
    HeadlessPainter painter;
    SetPainterService(&painter);
    GameEndRecorder recorder;
    SetRecordService(&recorder);
    scriptEnd = &recorder;
    struct Restore {
        ~Restore() {
            scriptEnd = nullptr;
            SetRecordService(nullptr);
            SetPainterService(nullptr);
        }
    } restore;
    if (!SetUpHeadlessGame(number, deal)) {
        err << "kel-table: the rules of game " << number << " cannot be loaded\n";
        return kExitRefused;
    }
    // A double click does what it does in the program with the default preferences.
    SetCfg(CfgDoubleClickToFoundations, "Y");
    SetCfg(CfgDoubleClickToTableaus, "N");

    std::string line;
    for (int lineNumber = 1; std::getline(script, line); ++lineNumber) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        Command command;
        std::string complaint;
        if (!ParseCommand(words, command, complaint)) {
            err << "kel-table: line " << lineNumber << ": " << complaint << ": " << line << "\n";
            return kExitUsage;
        }
        if (trace) out << "> " << line << "\n";
        const std::string before = StateText();
        const bool carried = Carry(command);
        if (!carried || StateText() == before) out << "refused: " << line << "\n";
        if (trace) PrintTable(out);
    }
    if (!trace) PrintTable(out);
    return kExitDone;
}

} // namespace kel::table
