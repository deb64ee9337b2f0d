#include "tools/kel_table/table_moves.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <unordered_set>

#include "core/card_positions.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/util1.h"
#include "rules/drop_card.h"
#include "rules/table_input.h"
#include "tools/kel_table/headless_table.h"

namespace kel::table {

namespace {

// What tells a chosen card: the selection line, the chosen card and the presses counted.
std::string Choice() {
    return PileLists.FoundationPiles[0] + "/" + std::to_string(MainGame.SelectedCard) + "/" +
           std::to_string(MainGame.ClickCount) + "/" + std::to_string(MainGame.DragCard);
}

// Every pile of the game by its script name, in snapshot order, with its line.
struct PileRef {
    std::string name;
    const std::string* line = nullptr;
    bool tableauOrReserve = false;
};

std::vector<PileRef> GamePiles() {
    std::vector<PileRef> piles;
    const std::vector<std::string> names =
        PileNames(RuleCount(RuleFoundationCount, FoundationLineCount),
                  RuleCount(RuleTableauCount, TableauLineCount),
                  RuleCount(RuleReserveCount, ReserveLineCount));
    // The stock-area piles the game lays out: the stock (when it has one), the waste,
    // the discard pile.
    const int area = RuleCount(RuleStockAreaCount, StockAreaLineCount);
    for (const std::string& name : names) {
        const std::string* line = PileLineByName(name);
        if (line == nullptr) continue;
        if (name == StockPileName && (area < 1 || Rule(RuleStockPileIndex) == 0)) continue;
        if (name == WastePileName && area < 2) continue;
        if (name == DiscardPileName && area < 3) continue;
        piles.push_back(
            {name, line, name.rfind(TableauPrefix, 0) == 0 || name.rfind(ReservePrefix, 0) == 0});
    }
    return piles;
}

// Whether card index of the pile shows, not squared under the next card of its pile: a
// card of a row, of a grid, of a pyramid row or of a fan can be pressed where it lies.
bool Shows(const std::string& pile, int index, int cards) {
    if (index == cards - 1) return true;
    const int pileIndex = HeadlessPileIndex(pile);
    const int above = cards - 1 - index;
    const int dx = std::abs(CardLeftInPile(pile, pileIndex, above - 1, false) -
                            CardLeftInPile(pile, pileIndex, above, false));
    const int dy = std::abs(CardTopInPile(pile, pileIndex, above - 1, false) -
                            CardTopInPile(pile, pileIndex, above, false));
    return dx > 2 * IrregularShiftMost || dy > 2 * IrregularShiftMost;
}

// The places a press may choose: every card that lies whole or on top, the top of
// every other pile, the stock.
std::vector<PressAction> Presses(const std::vector<PileRef>& piles) {
    std::vector<PressAction> presses;
    for (const PileRef& pile : piles) {
        const int n = PileCellCount(*pile.line);
        for (int i = 0; i < n; ++i) {
            if (PileCellCard(*pile.line, i) <= 0) continue;
            if (!pile.tableauOrReserve ? i != n - 1 : !Shows(pile.name, i, n)) continue;
            presses.push_back({PressAction::Kind::Click, pile.name, i, {}, -1});
        }
    }
    return presses;
}

// The card a press lands on; 0 for the stock or an empty place.
CardId PressedCard(const PressAction& p) {
    if (p.kind == PressAction::Kind::Stock) return 0;
    const std::string* line = PileLineByName(p.pile);
    if (line == nullptr) return 0;
    const int n = PileCellCount(*line);
    return PileCellCard(*line, p.index < 0 ? n - 1 : p.index);
}

// Lifts the cards a drag from p would carry and tells, for each pile, whether it may take
// them: a pile whose own rules refuse them is not worth a drag. Where cards are played
// into gaps or dropped beside a row, every pile may take them. Empty when nothing lifts.
// The table is left to be put back.
std::vector<bool> PilesTaking(const PressAction& p, const std::vector<PileRef>& piles) {
    int x = 0;
    int y = 0;
    PointOnCard(p.pile, p.index, x, y);
    TableMouseDown(MouseLeft, false, x, y);
    const CardId card = MainGame.DragCard;
    std::vector<bool> takes;
    if (card != 0) {
        const bool anyPile = PlayedIntoGaps() || CurrentSpecialGame().slotDrop;
        for (const PileRef& target : piles) {
            const bool ruled = target.name.rfind(FoundationPrefix, 0) == 0 ||
                               target.name.rfind(TableauPrefix, 0) == 0 ||
                               target.name.rfind(ReservePrefix, 0) == 0;
            takes.push_back(anyPile || !ruled ||
                            CanDropOnPile(card, PileAddress::FromName(target.name)));
        }
    }
    TableMouseUp(x, y);
    return takes;
}

} // namespace

std::string PressAction::Text() const {
    switch (kind) {
    case Kind::Stock:
        return "stock";
    case Kind::Click:
        return "click " + pile + " " + std::to_string(index);
    case Kind::RightClick:
        return "rclick " + pile + " " + std::to_string(index);
    case Kind::Drag:
        return "drag " + pile + " " + std::to_string(index) + " " + target +
               (place >= 0 ? " " + std::to_string(place) : std::string());
    }
    return {};
}

KeptTable KeptTable::Now() {
    // The catalogue (hundreds of lines) is the same before and after any move: it is set
    // aside while the game's state is copied, and the copy keeps none.
    LineList catalogue;
    catalogue.swap(MainGame.GameList);
    KeptTable k{PileLists,     MasterCardList,   MoveLog,   MainGame,
                StateFlagBank, StateCounterBank, CfgRecord, GameRules};
    MainGame.GameList.swap(catalogue);
    if (const GameEndRecorder* recorder = PlayerGameEnd()) {
        k.ended = recorder->ended;
        k.won = recorder->won;
    }
    for (std::size_t i = 0; i < UndoLists.size(); ++i)
        k.undoLines[i] = UndoLists[i].size();
    return k;
}

void KeptTable::Restore() const {
    PileLists = piles;
    MasterCardList = master;
    MoveLog = log;
    LineList catalogue;
    catalogue.swap(MainGame.GameList);
    MainGame = game;
    MainGame.GameList.swap(catalogue);
    StateFlagBank = flags;
    StateCounterBank = counters;
    CfgRecord = cfg;
    GameRules = rules;
    for (std::size_t i = 0; i < UndoLists.size(); ++i)
        if (UndoLists[i].size() > undoLines[i]) UndoLists[i].resize(undoLines[i]);
    RedoLists = UndoListSet{};
    if (GameEndRecorder* recorder = PlayerGameEnd()) {
        recorder->ended = ended;
        recorder->won = won;
    }
}

bool KeptTable::SameCards() const {
    return PileLists.TableauPiles == piles.TableauPiles &&
           PileLists.FoundationPiles == piles.FoundationPiles &&
           PileLists.StockAreaPiles == piles.StockAreaPiles &&
           PileLists.ReservePiles == piles.ReservePiles && MasterCardList == master &&
           MainGame.DealPass == game.DealPass && GameRules == rules;
}

// Carries out one action through the table input; false when it names no card. A drag
// whose press lifts nothing is released where it was pressed.
bool Carry(const PressAction& a) {
    if (a.kind == PressAction::Kind::Stock) {
        ClickAt(MouseLeft, MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0) + 1);
        return true;
    }
    const int n = HeadlessPileCards(a.pile);
    if (a.index >= n || (a.index < 0 && n == 0 && a.kind == PressAction::Kind::Drag)) return false;
    int x = 0;
    int y = 0;
    PointOnCard(a.pile, a.index, x, y);
    if (a.kind == PressAction::Kind::Click) {
        ClickAt(MouseLeft, x, y);
    } else if (a.kind == PressAction::Kind::RightClick) {
        ClickAt(MouseRight, x, y);
    } else {
        TableMouseDown(MouseLeft, false, x, y);
        if (MainGame.DragCard == 0) {
            TableMouseUp(x, y);
            return true;
        }
        const int m = HeadlessPileCards(a.target);
        const int above = a.place < 0 || a.place >= m ? 0 : m - 1 - a.place;
        const int toX =
            CardLeftInPile(a.target, HeadlessPileIndex(a.target), above, false) + GrabOffsetX;
        const int toY =
            CardTopInPile(a.target, HeadlessPileIndex(a.target), above, false) + GrabOffsetY;
        TableMouseMove(toX, toY);
        TableMouseUp(toX, toY);
    }
    return true;
}

// Whether a card dragged to target lands in line with a face-down card the player
// remembers as its twin (the same rank and suit): where a memory game wants it.
bool TableMoves::UnderTwin(CardId card, const std::string& target) const {
    if (card <= 0) return false;
    const int x = CardLeftInPile(target, HeadlessPileIndex(target), 0, false);
    for (int f = 0; f < RuleCount(RuleFoundationCount, FoundationLineCount); ++f) {
        const CardId top = PileTopCard(PileLists.FoundationPiles[static_cast<std::size_t>(f)]);
        if (top <= 0 || !IsCardFaceDown(top) || known_.count(top) == 0 || top == card) continue;
        if (CardRank(top) != CardRank(card) || CardSuit(top) != CardSuit(card)) continue;
        const std::string pile = PileName(FoundationPrefix, f + 1);
        if (CardLeftInPile(pile, f, 0, false) == x) return true;
    }
    return false;
}

void TableMoves::Learn(const View& v) {
    for (const int card : v.visible)
        known_.insert(card);
}

bool TableMoves::ShowsUnseen(const View& v) const {
    return std::any_of(v.visible.begin(), v.visible.end(),
                       [&](int card) { return known_.count(card) == 0; });
}

// Whether the press turns up a card the player has not seen yet.
bool TableMoves::PressShowsUnseen(const PressAction& p) const {
    const CardId card = PressedCard(p);
    return card > 0 && IsCardFaceDown(card) && known_.count(card) == 0;
}

// Keeps a try that changed the table (or, where it showed an unseen card, the cards
// chosen) as a candidate move.
void TableMoves::Consider(const KeptTable& kept, const View& before,
                          std::vector<PressAction> presses, bool showed, const PositionSet& met,
                          std::vector<Tried>& out, const std::string& choiceBefore) {
    // Most tries change nothing; the cards compared as they lie cost far less than the
    // table looked at.
    if (!showed && kept.SameCards()) return;
    View after = Look();
    if (after.text == before.text && (!showed || Choice() == choiceBefore)) return;
    const std::size_t key = Key(after);
    if (met.count(key) != 0 && !after.won && !showed) return;
    Tried t;
    t.presses = std::move(presses);
    t.key = key;
    t.blind = showed || ShowsUnseen(after);
    t.after = std::move(after);
    out.push_back(std::move(t));
}

// Presses that only choose cards go on to the next press, up to depth presses in all;
// only the runs of exactly depth presses are judged (the shorter ones were, in the
// pass before). A press that turns up an unseen card ends the run there: the player
// looks at the card before pressing on. True when some run of depth presses only
// chose cards, so that a deeper pass may find more.
bool TableMoves::TryRun(const View& before, std::vector<PressAction>& run,
                        const std::vector<PressAction>& places, std::size_t from, std::size_t depth,
                        const PositionSet& met, std::vector<Tried>& out) {
    const std::string choice = Choice();
    const KeptTable here = KeptTable::Now();
    bool deeper = false;
    for (std::size_t i = 0; i < places.size() && tries_ < PressTryBudget; ++i) {
        const PressAction& p = places[i];
        if (std::any_of(run.begin(), run.end(), [&](const PressAction& r) {
                return r.kind == p.kind && r.pile == p.pile && r.index == p.index;
            }))
            continue;
        // After the first press the later ones are tried in order only, except the
        // stock, which may come last.
        if (!run.empty() && i < from && p.kind != PressAction::Kind::Stock) continue;
        const bool shows = PressShowsUnseen(p);
        Carry(p);
        ++tries_;
        run.push_back(p);
        const bool last = run.size() == depth;
        if (!here.SameCards() && Look().text != before.text) {
            if (last) Consider(here, before, run, shows, met, out);
        } else if (Choice() != choice) {
            if (shows) {
                if (last) Consider(here, before, run, true, met, out, choice);
            } else if (last) {
                deeper = true;
            } else {
                deeper = TryRun(before, run, places, i + 1, depth, met, out) || deeper;
            }
        }
        run.pop_back();
        here.Restore();
    }
    return deeper;
}

std::vector<Tried> TableMoves::TryAll(const View& before, const PositionSet& met) {
    std::vector<Tried> out;
    const KeptTable kept = KeptTable::Now();
    const std::vector<PileRef> piles = GamePiles();
    std::vector<PressAction> places = Presses(piles);
    // The stock takes presses when the game has one, empty or not (an empty stock may
    // turn the waste over, gather the piles or redeal).
    const bool stock = RuleCount(RuleStockAreaCount, 3) > 0 && Rule(RuleStockPileIndex) != 0;
    if (stock) places.push_back({PressAction::Kind::Stock, {}, -1, {}, -1});
    // Presses and the runs of presses that choose cards.
    tries_ = 0;
    std::vector<PressAction> run;
    for (std::size_t depth = 1; depth <= PressRunMost && tries_ < PressTryBudget; ++depth)
        if (!TryRun(before, run, places, 0, depth, met, out)) break;
    // Right presses on the cards of the tableau.
    for (const PressAction& p : places) {
        if (p.kind != PressAction::Kind::Click || p.pile.rfind(TableauPrefix, 0) != 0) continue;
        PressAction r = p;
        r.kind = PressAction::Kind::RightClick;
        const bool shows = PressShowsUnseen(r);
        const std::string choice = Choice();
        Carry(r);
        Consider(kept, before, {r}, shows, met, out, choice);
        kept.Restore();
    }
    // Drags of every card that lifts to every pile, and into every gap of a row: the
    // top cards first, then the cards below them.
    tries_ = 0;
    std::vector<PressAction> sources;
    for (const bool tops : {true, false})
        for (const PressAction& p : places)
            if (p.kind == PressAction::Kind::Click &&
                (p.index == HeadlessPileCards(p.pile) - 1) == tops)
                sources.push_back(p);
    for (const PressAction& p : sources) {
        if (p.kind != PressAction::Kind::Click || tries_ >= PressTryBudget) continue;
        const std::vector<bool> takes = PilesTaking(p, piles);
        kept.Restore();
        if (takes.empty()) continue;
        for (std::size_t t = 0; t < piles.size(); ++t) {
            const PileRef& target = piles[t];
            if (target.name == p.pile || !takes[t]) continue;
            std::vector<int> placesOf{-1};
            const int n = PileCellCount(*target.line);
            for (int i = 0; i < n; ++i)
                if (PileCellCard(*target.line, i) <= 0) placesOf.push_back(i);
            const bool twin = UnderTwin(PressedCard(p), target.name);
            for (const int place : placesOf) {
                PressAction d{PressAction::Kind::Drag, p.pile, p.index, target.name, place};
                Carry(d);
                ++tries_;
                const std::size_t had = out.size();
                Consider(kept, before, {d}, false, met, out);
                if (out.size() > had) out.back().underTwin = twin;
                kept.Restore();
            }
        }
    }
    return out;
}

std::size_t TableMoves::Key(const View& v) const {
    return std::hash<std::string>{}(v.text + "/" + std::to_string(v.score) + "/" +
                                    std::to_string(known_.size()));
}

void TableMoves::Make(const std::vector<PressAction>& presses) {
    for (const PressAction& p : presses) {
        const CardId card = PressedCard(p);
        Carry(p);
        if (card > 0) known_.insert(card);
    }
}

} // namespace kel::table
