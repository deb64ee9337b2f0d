#include "tools/kel_table/table_player.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/card_positions.h"
#include "core/cfg_record.h"
#include "core/clock_service.h"
#include "core/game_end.h"
#include "core/globals.h"
#include "core/kept_position.h"
#include "core/main_game.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/record_service.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "core/snapshot.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/util1.h"
#include "core/wait_service.h"
#include "core/win_detection.h"
#include "rules/build_rules.h"
#include "rules/drop_card.h"
#include "rules/table_input.h"
#include "rules/timed_games.h"
#include "tools/kel_table/demo_command.h"
#include "tools/kel_table/headless_table.h"
#include "tools/kel_table/play_command.h"
#include "tools/kel_table/table_commands.h"

namespace kel::table {

namespace {

// Every reading of this clock moves it on further than any pause lasts.
constexpr std::uint32_t InstantTickStep = 100000;

// The snapshot lines: the stock-area piles, the foundations, the tableau, the reserves.
constexpr int FirstFoundationLine = 3;
constexpr int FirstTableauLine = FirstFoundationLine + FoundationLineCount;
constexpr int FirstReserveLine = FirstTableauLine + TableauLineCount;

GameEndRecorder* activeRecorder = nullptr;
FakeClockService* activeClock = nullptr;
// The player waits this long when no move is left: the games on the clock take their
// timed step.
constexpr int WaitSeconds = 11;

// Read character by character: a look asks it of every cell, and a compare of three
// characters through the library's memcmp cost more than the rest of the cell's count.
bool EmptyCell(std::string_view cell) {
    return cell.size() >= 3 && cell[0] == '0' && cell[1] == '0' && cell[2] == '0';
}

// Whether the reserves in play are cells that all take the same single cards, none of
// them with a place of its own in the rules.
bool CellsAlike() {
    const int count = RuleCount(RuleReserveCount, ReserveLineCount);
    if (count < 2) return false;
    const int rule = Rule(RuleReserveRule);
    for (int i = 1; i < count; ++i)
        if (Rule(RuleReserveRule + i) != rule) return false;
    switch (rule) {
    case reserve_rule::Cell:
    case reserve_rule::CourtCardCell:
    case reserve_rule::JackCell:
    case reserve_rule::QueenCell:
    case reserve_rule::KingCell:
    case reserve_rule::WaivingCell:
        return true;
    default:
        return false;
    }
}

// The tableau's piles in groups alike wherever they lie: the piles of a group are built
// and filled by the same rules, every pile is pressed alike, the table is laid out where
// no pile reaches over another, and there is no stock to deal to the piles or gather them
// in their order, in a game with no code of its own or one that reads the piles as a set.
// Then which pile of a group holds a run makes no difference to the play from there on.
// Puts in group, per pile, the first pile of its group, -1 for a pile like no other;
// false where no two piles are alike.
bool TableauPilesAlike(std::vector<int>& group) {
    group.clear();
    const int count = RuleCount(RuleTableauCount, TableauLineCount);
    if (count < 2 || (ScoringScheme() > 0 && !CurrentSpecialGame().pilesAsSet) ||
        Rule(RuleStockAreaCount) != 0 || Rule(RuleTableauGridRows) != 0 ||
        Rule(RuleFannedRowMode) != 0 || Rule(RuleRowLayoutFlag) != 0 ||
        Rule(RuleSelectionTotal) != 0 || Rule(RuleEveryClickAutomatic) != 0)
        return false;
    for (int i = 0; i < count; ++i)
        if (TableauPressKind(MouseLeft, i) != TableauPress::Plain ||
            TableauPressKind(MouseRight, i) != TableauPress::Plain)
            return false;
    const auto sameRules = [](int a, int b) {
        for (const int rule :
             {RuleTableauEmptyRule, RuleTableauDirection, RuleTableauSuitRule, RuleTableauWrapRule})
            if (Rule(rule + a) != Rule(rule + b)) return false;
        return true;
    };
    group.assign(static_cast<std::size_t>(count), -1);
    bool paired = false;
    for (int i = 1; i < count; ++i)
        for (int f = 0; f < i; ++f) {
            // Only the first pile of a group, or a pile alone so far, is compared.
            const int first = group[static_cast<std::size_t>(f)];
            if ((first >= 0 && first != f) || !sameRules(f, i)) continue;
            group[static_cast<std::size_t>(f)] = f;
            group[static_cast<std::size_t>(i)] = f;
            paired = true;
            break;
        }
    if (!paired) group.clear();
    return paired;
}

int FaceIndex(CardId card);

// Whether tableau pile pile's build rules let card lie on onto, as the player's own move
// would ask the engine.
bool PileRulesTake(int pile, CardId onto, CardId card) {
    const int emptyRule = Rule(RuleTableauEmptyRule + pile);
    const int base = Rule(RuleFoundationBase);
    const int direction = Rule(RuleTableauDirection + pile);
    const int code = Rule(RuleTableauSuitRule + pile);
    const int wrap = Rule(RuleTableauWrapRule + pile);
    const auto ask = [&] {
        return CanPlaceCard(onto, card, emptyRule, base, direction, code, false, wrap > 0, pile,
                            false);
    };
    // Where the engine's answer reads the two faces and the pile's rules alone, each pair
    // of faces is asked once under the same rules and its answer kept: a look asks it of
    // every card lying on another and of every pair of top cards.
    const int ontoFace = FaceIndex(onto);
    const int cardFace = FaceIndex(card);
    if (!TableauPlacementByFace(code) || onto == card || ontoFace < 0 || cardFace < 0)
        return ask();
    struct FaceAnswers {
        std::array<int, 5> rules{};
        std::array<std::int8_t, 52 * 52> answers{};
    };
    static std::vector<FaceAnswers> kept;
    // The answers each pile was last given: a look asks pile after pile, and where every
    // pile has rules of its own (a start of its own each), looking the rules up in the whole
    // list at every ask would cost more than the answer saves.
    static std::array<std::size_t, TableauLineCount> lastKept{};
    const std::array<int, 5> rules{emptyRule, base, direction, code, wrap};
    // Compared value by value: the array's own compare goes through the library's memcmp,
    // which cost more than the rest of the ask.
    const auto sameRules = [&rules](const FaceAnswers& a) {
        for (std::size_t r = 0; r < rules.size(); ++r)
            if (a.rules[r] != rules[r]) return false;
        return true;
    };
    std::size_t& last = lastKept[static_cast<std::size_t>(pile)];
    if (last >= kept.size() || !sameRules(kept[last])) {
        last = static_cast<std::size_t>(std::find_if(kept.begin(), kept.end(), sameRules) -
                                        kept.begin());
        if (last == kept.size()) {
            FaceAnswers fresh;
            fresh.rules = rules;
            fresh.answers.fill(-1);
            kept.push_back(fresh);
        }
    }
    std::int8_t& answer = kept[last].answers[static_cast<std::size_t>(ontoFace * 52 + cardFace)];
    if (answer < 0) answer = ask() ? 1 : 0;
    return answer != 0;
}

// Whether the foundations are alike wherever they lie: every one started and built by the
// same rules, none of them reading another's place (suits that alternate along the row, a
// start that follows another foundation, foundations reordered), in a game with no code of
// its own. Then which foundation holds a suit's cards makes no difference to the play.
bool FoundationsAlike() {
    const int count = RuleCount(RuleFoundationCount, FoundationLineCount);
    if (count < 2 || ScoringScheme() > 0 || Rule(RuleFoundationSuitPattern) != 0 ||
        Rule(RuleFoundationStartMode) != 0 || Rule(RuleReorderFoundations) != 0)
        return false;
    for (const int rule : {RuleFoundationBase, RuleFoundationDirection, RuleFoundationSuitRule})
        for (int i = 1; i < count; ++i)
            if (Rule(rule + i) != Rule(rule)) return false;
    return true;
}

// Whether an empty tableau pile takes no card at all, so that emptying it gains the player
// nothing: asked of the engine's build test for every face, where it answers by the face
// alone (the answers kept by the pile's rules). A pile whose test reads more than the face
// counts as one that may take a card.
bool EmptyPileTakesNoCard(int pile) {
    const int emptyRule = Rule(RuleTableauEmptyRule + pile);
    const int code = Rule(RuleTableauSuitRule + pile);
    if (!FoundationPlacementByFace(-1, code, emptyRule)) return false;
    const int base = Rule(RuleFoundationBase);
    static std::map<std::tuple<int, int, int>, bool> kept;
    const auto key = std::make_tuple(emptyRule, code, base);
    if (const auto found = kept.find(key); found != kept.end()) return found->second;
    bool none = true;
    for (CardId card = 1; card <= 52 && none; ++card)
        none = !CanPlaceCard(0, card, emptyRule, base, Rule(RuleTableauDirection + pile), code,
                             false, Rule(RuleTableauWrapRule + pile) > 0, pile, false);
    kept.emplace(key, none);
    return none;
}

// The order in which the foundations would take the cards from here on, as far as it is
// one order: from each foundation's top card (or from each card an empty one would take),
// the one face that the engine's build test lets on next, then the one after it, until no
// face or more than one fits. Each face maps to the orders it lies on and its place there.
// Only where the test answers by the faces alone and no foundation reads another's suit.
struct FoundationOrders {
    struct Place {
        int order = 0;
        int at = 0;
    };
    std::array<std::vector<Place>, 52> places;
    int orders = 0;
};

int FaceIndex(CardId card) {
    const int suit = CardSuit(card);
    const int rank = CardRank(card);
    return suit >= 0 && suit < 4 && rank >= 1 && rank <= 13 ? suit * 13 + rank - 1 : -1;
}

// The orders that start at a foundation topped by top (-1 empty) under its rules, each
// as the faces in turn; kept per top face and rules, since a search asks them at every look.
const std::vector<std::vector<int>>& OrdersFrom(CardId top, int pile) {
    const int base = Rule(RuleFoundationBase + pile);
    const int direction = Rule(RuleFoundationDirection + pile);
    const int code = Rule(RuleFoundationSuitRule + pile);
    static std::map<std::tuple<int, int, int, int>, std::vector<std::vector<int>>> kept;
    const int topFace = top > 0 ? FaceIndex(top) : -1;
    const auto key = std::make_tuple(topFace, base, direction, code);
    if (const auto found = kept.find(key); found != kept.end()) return found->second;
    // The faces a foundation topped by card (the first deck's card of its face) takes.
    const auto next = [&](CardId card) {
        std::vector<int> faces;
        for (CardId c = 1; c <= 52; ++c)
            if (c != card &&
                CanPlaceCard(card, c, base, base, direction, code, true, true, pile, true))
                faces.push_back(c - 1);
        return faces;
    };
    std::vector<std::vector<int>> orders;
    const std::vector<int> first = next(top > 0 ? topFace + 1 : -1);
    for (const int start : first) {
        std::vector<int> order{start};
        for (std::vector<int> step = next(start + 1); step.size() == 1 && order.size() < 52;
             step = next(step.front() + 1)) {
            if (std::find(order.begin(), order.end(), step.front()) != order.end()) break;
            order.push_back(step.front());
        }
        orders.push_back(std::move(order));
    }
    return kept.emplace(key, std::move(orders)).first->second;
}

// The foundations' orders for the table as it lies; none where a foundation's answer reads
// more than the faces.
const FoundationOrders& CurrentFoundationOrders() {
    static FoundationOrders orders;
    for (auto& p : orders.places)
        p.clear();
    orders.orders = 0;
    if (Rule(RuleFoundationSuitPattern) != 0) return orders;
    const int count = RuleCount(RuleFoundationCount, FoundationLineCount);
    for (int f = 0; f < count; ++f) {
        const std::string& line = PileLists.FoundationPiles[static_cast<std::size_t>(f)];
        const CardId top = PileCellCount(line) > 0 ? PileTopCard(line) : -1;
        if (!FoundationPlacementByFace(top, Rule(RuleFoundationSuitRule + f),
                                       Rule(RuleFoundationBase + f)))
            continue;
        for (const std::vector<int>& order : OrdersFrom(top, f)) {
            for (std::size_t at = 0; at < order.size(); ++at)
                orders.places[static_cast<std::size_t>(order[at])].push_back(
                    {orders.orders, static_cast<int>(at)});
            ++orders.orders;
        }
    }
    return orders;
}

// The card a press on card index of the pile lands on (-1: the top card); 0 for an empty
// place.
CardId CardAt(const PileAddress& pile, int index) {
    const std::string& line = PileLine(pile);
    const int n = PileCellCount(line);
    const int at = index < 0 ? n - 1 : index;
    return at < 0 || at >= n ? 0 : PileCellCard(line, at);
}

} // namespace

namespace {

// The snapshot of the piles a look reads, kept from look to look: a search looks at
// every position it tries, and its lines would otherwise be allocated each time.
LineList& LookLines() {
    static LineList lines;
    return lines;
}

// What tells the table's position apart: every pile with its face flags (cells alike
// by what they hold, not where they lie), then the stock pass; with the score and
// whether the game is won or over. Reads the piles from LookLines().
void LookText(View& v) {
    const LineList& lines = LookLines();
    // A game without foundations keeps the cards chosen so far in the first foundation
    // line: choosing is no move.
    const bool choiceLine = RuleCount(RuleFoundationCount, FoundationLineCount) == 0;
    const int reserveEnd = FirstReserveLine + RuleCount(RuleReserveCount, ReserveLineCount);
    const bool cellsAlike = CellsAlike();
    const bool foundationsAlike = !choiceLine && FoundationsAlike();
    const int foundationEnd =
        FirstFoundationLine + RuleCount(RuleFoundationCount, FoundationLineCount);
    // Kept from look to look: a search looks at thousands of tables.
    static std::vector<int> tableauGroups;
    TableauPilesAlike(tableauGroups);
    const int tableauEnd = FirstTableauLine + static_cast<int>(tableauGroups.size());
    // Lines alike: each with its group (the foundations -1, a group of tableau piles its
    // first pile), where it lies in the text, and the line that takes its place.
    struct AlikeLine {
        int group = 0;
        std::size_t at = 0;
        const std::string* line = nullptr;
        const std::string* into = nullptr;
    };
    static std::vector<AlikeLine> alike;
    alike.clear();
    std::vector<const std::string*> cellLines;
    // Lines alike are put in the order of what they hold.
    const auto byContent = [](const std::string* a, const std::string* b) { return *a < *b; };
    v.text.reserve(1024);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const int at = static_cast<int>(l);
        if (choiceLine && at == FirstFoundationLine) continue;
        if (foundationsAlike && at >= FirstFoundationLine && at < foundationEnd)
            alike.push_back({-1, v.text.size(), &lines[l], nullptr});
        if (at >= FirstTableauLine && at < tableauEnd)
            if (const int g = tableauGroups[static_cast<std::size_t>(at - FirstTableauLine)];
                g >= 0)
                alike.push_back({g, v.text.size(), &lines[l], nullptr});
        if (cellsAlike && at >= FirstReserveLine && at < reserveEnd) {
            cellLines.push_back(&lines[l]);
        } else {
            v.text += lines[l];
            v.text += '|';
        }
    }
    // Cells alike are told apart by what they hold, not by where they lie: a card moved
    // from one to another leaves the table as it was.
    std::sort(cellLines.begin(), cellLines.end(), byContent);
    for (const std::string* line : cellLines) {
        v.text += *line;
        v.text += '|';
    }
    v.text += std::to_string(MainGame.DealPass);
    if (!alike.empty()) {
        // The text itself stays exact: it tells whether a move changed the table at all.
        // Each group's places take its lines in the order of what they hold.
        static std::vector<std::size_t> places;
        static std::vector<const std::string*> held;
        for (std::size_t i = 0; i < alike.size(); ++i) {
            if (alike[i].into != nullptr) continue;
            places.clear();
            held.clear();
            for (std::size_t j = i; j < alike.size(); ++j)
                if (alike[j].group == alike[i].group) {
                    places.push_back(j);
                    held.push_back(alike[j].line);
                }
            std::sort(held.begin(), held.end(), byContent);
            for (std::size_t k = 0; k < places.size(); ++k)
                alike[places[k]].into = held[k];
        }
        // The last place first, so that the places before it stay where they are.
        std::string shape = v.text;
        for (auto a = alike.rbegin(); a != alike.rend(); ++a)
            shape.replace(a->at, a->line->size(), *a->into);
        v.alikeShape = std::hash<std::string>{}(shape) | 1U;
    }
    const std::string score = TrimLeftSpaces(TrimRightSpaces(GetCfg(CfgScore)));
    v.score = score.empty() ? 0 : std::atoll(score.c_str());
    // A game that has ended counts as the program recorded it: a target score decides a
    // game whose table the win test calls won (a full grid scoring too little is lost).
    v.won = activeRecorder != nullptr && activeRecorder->ended ? activeRecorder->won : IsGameWon();
    v.over = GetStateFlag(GameInProgress) == 0;
}

} // namespace

View LookPosition() {
    SnapshotPiles(LookLines());
    View v;
    LookText(v);
    return v;
}

View Look(bool countBuilt) {
    View v = LookPosition();
    CountLook(v, countBuilt);
    return v;
}

void CountLook(View& v, bool countBuilt) {
    // A look only reads the table, and its questions of the rules look up many cards'
    // piles.
    const CardPileIndex pileIndex;
    const LineList& lines = LookLines();
    const bool choiceLine = RuleCount(RuleFoundationCount, FoundationLineCount) == 0;
    const int tableauEnd = FirstTableauLine + RuleCount(RuleTableauCount, TableauLineCount);
    const int reserveEnd = FirstReserveLine + RuleCount(RuleReserveCount, ReserveLineCount);
    // The fewest cards lying on a card that a foundation would take now, per foundation;
    // -1 where it would take none.
    const int foundations = RuleCount(RuleFoundationCount, FoundationLineCount);
    std::array<int, FoundationLineCount> nextDepth;
    nextDepth.fill(-1);
    const int dragHeight = DragHeight;
    DragHeight = CardHeight;
    // The face-up cards a foundation could take from the piles in play, with how many
    // cards lie above each.
    struct Reachable {
        int above = 0;
        CardId card = 0;
    };
    // Kept from look to look, as the lines are.
    static std::vector<Reachable> reachable;
    static std::vector<Reachable> byAbove;
    static std::vector<int> aboveStarts;
    reachable.clear();
    v.visible.reserve(static_cast<std::size_t>(MaxCardId));
    const FoundationOrders* orders = countBuilt ? &CurrentFoundationOrders() : nullptr;
    const int passes = Rule(RuleDealsAllowed);
    const bool singlePass = passes != -1 && passes <= 1;
    // The face-up top card of each tableau pile that has one, with its pile.
    static std::vector<std::pair<int, CardId>> tops;
    tops.clear();
    // Per order, the lowest place on it of the cards met so far in the pile.
    static std::vector<int> lowest;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::string& line = lines[l];
        const int at = static_cast<int>(l);
        if (choiceLine && at == FirstFoundationLine) continue;
        const int cells = static_cast<int>(line.size()) / SnapshotCellWidth;
        const bool ordersCount =
            orders != nullptr && orders->orders > 0 && at >= FirstTableauLine && at < tableauEnd;
        if (ordersCount) lowest.assign(static_cast<std::size_t>(orders->orders), 52);
        const bool spread = at >= FirstTableauLine;
        const bool live = l < 2 || spread;
        const bool played = at < tableauEnd || (at >= FirstReserveLine && at < reserveEnd);
        bool empty = true;
        CardId below = 0; // the face-up card the next one lies on
        const bool tableau = countBuilt && at >= FirstTableauLine && at < tableauEnd;
        const int pileIndex = at - FirstTableauLine;
        int runStart = 0; // where the top run built on each other begins
        int wasteCards = 0;
        for (int c = 0; c < cells; ++c) {
            const std::string_view cell = std::string_view(line).substr(
                static_cast<std::size_t>(c * SnapshotCellWidth), SnapshotCellWidth);
            if (EmptyCell(cell)) continue;
            empty = false;
            if (l == 1) ++wasteCards;
            const bool up = cell[3] == '1';
            const CardId card = (cell[0] - '0') * 100 + (cell[1] - '0') * 10 + (cell[2] - '0');
            if (live) ++v.inPlay;
            if (live && up) ++v.faceUp;
            if (spread && !up) ++v.faceDown;
            if (spread && up && below > 0 && std::abs(CardRank(card) - CardRank(below)) == 1) {
                ++v.ordered;
                if (CardSuit(card) == CardSuit(below)) ++v.suited;
            }
            if (ordersCount) {
                // A card the foundations take after one beneath it must leave the pile
                // first: on every order it lies on, for where two decks give two
                // foundations a suit, one of them may take it while the other waits.
                const int face = FaceIndex(card);
                if (face >= 0) {
                    const auto& places = orders->places[static_cast<std::size_t>(face)];
                    bool blocks = !places.empty();
                    for (const FoundationOrders::Place& p : places) {
                        int& low = lowest[static_cast<std::size_t>(p.order)];
                        blocks = blocks && low < p.at;
                        low = std::min(low, p.at);
                    }
                    if (blocks) ++v.blocking;
                }
            }
            if (tableau) {
                if (up && below > 0 && PileRulesTake(pileIndex, below, card))
                    ++v.built;
                else
                    runStart = c;
            }
            below = up ? card : 0;
            if (up && played && spread)
                reachable.push_back({cells - 1 - c, card});
            // A squared pile shows its top card only; the tableau and the reserves show
            // every face-up card.
            if (up && (spread || c == cells - 1)) v.visible.push_back(card);
        }
        // Where the stock is never turned again, a card under the waste's top comes out
        // only after every card above it: as good as buried. Where a pass is left it comes
        // round again.
        if (l == 1 && !empty && singlePass) v.wasteBuried = wasteCards - 1;
        if (spread && played && empty &&
            !(at >= FirstTableauLine && at < tableauEnd &&
              EmptyPileTakesNoCard(at - FirstTableauLine)))
            ++v.emptyPiles;
        if (tableau && !empty) v.loose += runStart;
        if (tableau && below > 0) tops.emplace_back(pileIndex, below);
    }
    // A top card that some other pile's top card takes can move: where few can, the
    // piles are near a dead end.
    for (const auto& [from, card] : tops)
        for (const auto& [to, onto] : tops)
            if (to != from && PileRulesTake(to, onto, card)) {
                ++v.movable;
                break;
            }
    // Each foundation takes the fewest cards lying above the first card it would take,
    // the cards asked in the order of how many lie above them: the foundation's ask stops
    // at its first fit, and asking is the dearest part of a look.
    // (Ordered by place on the table among equals, counted into place: a count of cards
    // is small, and a look sorts them every time.)
    int mostAbove = 0;
    for (const Reachable& r : reachable)
        mostAbove = std::max(mostAbove, r.above);
    aboveStarts.assign(static_cast<std::size_t>(mostAbove) + 2, 0);
    for (const Reachable& r : reachable)
        ++aboveStarts[static_cast<std::size_t>(r.above) + 1];
    for (std::size_t a = 1; a < aboveStarts.size(); ++a)
        aboveStarts[a] += aboveStarts[a - 1];
    byAbove.resize(reachable.size());
    for (const Reachable& r : reachable)
        byAbove[static_cast<std::size_t>(aboveStarts[static_cast<std::size_t>(r.above)]++)] = r;
    // A foundation whose kept answers refuse every face in reach is not asked card by card.
    // (A joker has no face: where one is in reach, every foundation is asked.)
    std::uint64_t reachFaces = 0;
    bool everyFace = true;
    for (const Reachable& r : reachable) {
        const int face = FaceIndex(r.card);
        if (face < 0)
            everyFace = false;
        else
            reachFaces |= std::uint64_t{1} << face;
    }
    if (!reachable.empty())
        for (int f = 0; f < foundations; ++f) {
            const FoundationAsk ask(PileLists.FoundationPiles, f);
            if (everyFace && ask.RefusesAllKnown(reachFaces)) continue;
            for (const Reachable& r : byAbove)
                if (ask.Allows(r.card)) {
                    nextDepth[static_cast<std::size_t>(f)] = r.above;
                    break;
                }
        }
    DragHeight = dragHeight;
    for (const int depth : nextDepth)
        v.buried += std::max(depth, 0);
}

bool TakesOutSafely(const Move& move) {
    if (move.kind != MoveKind::Run || !move.to.IsFoundation()) return false;
    // A game with code of its own may read more than the faces, and where piles are
    // filled by a rule or the foundations reordered, a card taken out may change more
    // than where it lies.
    if (ScoringScheme() > 0 || Rule(RuleFoundationSuitPattern) != 0 ||
        Rule(RuleFillRuleCode) != 0 || Rule(RuleFillTableausTrigger) != 0 ||
        Rule(RuleReorderFoundations) != 0)
        return false;
    const std::string& from = PileLine(move.from);
    if (move.index != PileCellCount(from) - 1) return false;
    const CardId card = move.card;
    const int face = FaceIndex(card);
    // An empty foundation may set where all of them start, and a joker stands for a card
    // it may stand for elsewhere: those are choices to weigh.
    const int pile = move.to.index;
    const std::string& to = FoundationPile(pile);
    if (face < 0 || PileCellCount(to) == 0) return false;
    const CardId top = PileTopCard(to);
    if (FaceIndex(top) < 0 || !FoundationPlacementByFace(top, Rule(RuleFoundationSuitRule + pile),
                                                         Rule(RuleFoundationBase + pile)))
        return false;
    // The foundation takes this face and no other next, so no card waits for its place.
    const std::vector<std::vector<int>>& orders = OrdersFrom(top, pile);
    if (orders.size() != 1 || orders.front().empty() || orders.front().front() != face)
        return false;
    // Nor may another foundation take it: which of them it goes to would be a choice.
    // Where the foundations start by a rule of their own (from the first card played, or
    // from one another), every one must be started: a card may be a base.
    const int foundations = RuleCount(RuleFoundationCount, FoundationLineCount);
    const bool startRule = Rule(RuleFoundationStartMode) != 0;
    for (int f = 0; f < foundations; ++f) {
        if (f == pile) continue;
        const std::string& line = PileLists.FoundationPiles[static_cast<std::size_t>(f)];
        if (startRule && PileCellCount(line) == 0) return false;
        const CardId fTop = PileCellCount(line) > 0 ? PileTopCard(line) : -1;
        if (!FoundationPlacementByFace(fTop, Rule(RuleFoundationSuitRule + f),
                                       Rule(RuleFoundationBase + f)))
            return false;
        for (const std::vector<int>& order : OrdersFrom(fTop, f))
            if (!order.empty() && order.front() == face) return false;
    }
    // The card its foundation takes after it may as well go there as onto it.
    const std::vector<std::vector<int>>& after = OrdersFrom(card, pile);
    const int next = after.size() == 1 && !after.front().empty() ? after.front().front() : -1;
    std::vector<CardId> others;
    const auto gather = [&](const std::string& line) {
        for (int c = 0; c < PileCellCount(line); ++c) {
            const CardId other = PileCellCard(line, c);
            if (other > 0 && other != card) others.push_back(other);
        }
    };
    // The third line of the stock area holds cards out of play.
    gather(PileLists.StockAreaPiles[0]);
    gather(PileLists.StockAreaPiles[1]);
    for (const LineList* list : {&PileLists.TableauPiles, &PileLists.ReservePiles})
        for (const std::string& line : *list)
            gather(line);
    int nextCopies = 0;
    for (const CardId other : others) {
        // With its twin in play, which of the two goes is a choice.
        if (FaceIndex(other) == face) return false;
        if (FaceIndex(other) == next) ++nextCopies;
    }
    const int piles = RuleCount(RuleTableauCount, TableauLineCount);
    for (const CardId other : others) {
        // With two of that card in play, the other may need this one to lie on.
        if (FaceIndex(other) == next && nextCopies == 1) continue;
        for (int i = 0; i < piles; ++i)
            if (PileRulesTake(i, card, other)) return false;
    }
    return true;
}

bool IsStockMove(const Move& move) {
    const auto stockArea = [](const PileAddress& pile) {
        return pile.kind == AddressKind::Stock || pile.kind == AddressKind::Waste;
    };
    switch (move.kind) {
    case MoveKind::Stock:
    case MoveKind::Redeal:
        return true;
    case MoveKind::Presses:
        return std::any_of(move.presses.begin(), move.presses.end(),
                           [&](const CardSpot& spot) { return stockArea(spot.pile); });
    default:
        return stockArea(move.from);
    }
}

// The cards the move's presses land on (the stock's own click lands on none).
std::vector<int> PlayerMoves::PressedCards(const Move& move) const {
    std::vector<int> cards;
    switch (move.kind) {
    case MoveKind::Stock:
    case MoveKind::Redeal:
        break;
    case MoveKind::Presses:
        for (const CardSpot& spot : move.presses)
            if (!(spot.pile == PileAddress::Stock() && spot.index < 0))
                cards.push_back(CardAt(spot.pile, spot.index));
        break;
    default:
        cards.push_back(CardAt(move.from, move.index));
        break;
    }
    std::erase_if(cards, [](int card) { return card <= 0; });
    return cards;
}

// Whether a press of the move turns up a card the player has not seen yet. A drag lifts
// a card that shows already.
bool PlayerMoves::PressesUnseen(const Move& move) const {
    if (move.kind == MoveKind::Run) return false;
    const std::vector<int> cards = PressedCards(move);
    return std::any_of(cards.begin(), cards.end(), [this](int card) {
        return IsCardFaceDown(card) && known_.count(card) == 0;
    });
}

// Whether a card dragged to target lands in line with a face-down card the player
// remembers as its twin (the same rank and suit): where a memory game wants it.
bool PlayerMoves::UnderTwin(CardId card, const PileAddress& target) const {
    if (card <= 0) return false;
    const int x = CardLeftInPile(target, 0, false);
    for (int f = 0; f < RuleCount(RuleFoundationCount, FoundationLineCount); ++f) {
        const CardId top = PileTopCard(PileLists.FoundationPiles[static_cast<std::size_t>(f)]);
        if (top <= 0 || !IsCardFaceDown(top) || known_.count(top) == 0 || top == card) continue;
        if (CardRank(top) != CardRank(card) || CardSuit(top) != CardSuit(card)) continue;
        if (CardLeftInPile(PileAddress::Foundation(f), 0, false) == x) return true;
    }
    return false;
}

void PlayerMoves::Learn(const View& v) {
    for (const int card : v.visible)
        known_.insert(card);
}

bool PlayerMoves::ShowsUnseen(const View& v) const {
    return std::any_of(v.visible.begin(), v.visible.end(),
                       [&](int card) { return known_.count(card) == 0; });
}

bool PlayerMoves::UnseenFaceDown() const {
    for (const LineList* list : {&PileLists.StockAreaPiles, &PileLists.FoundationPiles,
                                 &PileLists.TableauPiles, &PileLists.ReservePiles})
        for (const std::string& line : *list)
            for (int c = 0; c < PileCellCount(line); ++c) {
                const CardId card = PileCellCard(line, c);
                if (card > 0 && IsCardFaceDown(card) && known_.count(card) == 0) return true;
            }
    return false;
}

bool PlayerMoves::SeenAll() const {
    // The piles in play, as the player's view counts them: the stock and the waste, the
    // tableau and the reserves.
    const auto seen = [this](const LineList& piles, std::size_t count) {
        for (std::size_t p = 0; p < std::min(count, piles.size()); ++p)
            for (int c = 0; c < PileCellCount(piles[p]); ++c) {
                const CardId card = PileCellCard(piles[p], c);
                if (card > 0 && known_.count(card) == 0) return false;
            }
        return true;
    };
    return seen(PileLists.StockAreaPiles, 2) &&
           seen(PileLists.TableauPiles, PileLists.TableauPiles.size()) &&
           seen(PileLists.ReservePiles, PileLists.ReservePiles.size());
}

std::vector<Candidate> PlayerMoves::Find(const View& before, const PositionSet& met,
                                         bool* passedMet) {
    std::vector<Candidate> out;
    // Each move is looked at where the query leaves it, in the position it leads to: a
    // move applied once more to look at it would cost the search as much again.
    struct Tried {
        bool moved = false;
        bool ends = false;
        View after;
    };
    std::vector<Tried> tried;
    // A move that leaves the table as it stood, or leads to a position met before, is
    // passed over below unless it shows a card the player has not seen; with no such card
    // on the table, or for a drag (which shows none), the position's text decides, and the
    // rest of the look is spared.
    const bool mayShow = UnseenFaceDown();
    std::vector<Move> legal = LegalMoves(
        [this, &tried, &before, &met, mayShow](const Move& move, const MoveResult& result) {
            Tried t;
            t.moved = result.moved;
            t.ends = result.ended || result.won;
            if (t.moved && !t.ends) {
                t.after = LookPosition();
                const bool passed =
                    t.after.text == before.text || (met.count(Key(t.after)) != 0 && !t.after.won);
                if (!passed || (mayShow && move.kind != MoveKind::Run))
                    CountLook(t.after, countBuilt_);
            }
            tried.push_back(std::move(t));
        },
        MoveDetail::Outcome);
    if (legal.empty() || tried.size() != legal.size()) return out;
    // The query tries its moves with the game's end held; a move after which the game was
    // to end, won or lost, is made once more and ends it as the table input would, so
    // that the program records what it is worth (a target score may make a full table
    // lost). Such moves are few: the last of a deal.
    if (std::any_of(tried.begin(), tried.end(), [](const Tried& t) { return t.ends; })) {
        const KeptPosition kept = KeptPosition::Keep();
        const bool ended = activeRecorder != nullptr && activeRecorder->ended;
        const bool endedWon = activeRecorder != nullptr && activeRecorder->won;
        for (std::size_t i = 0; i < legal.size(); ++i) {
            if (!tried[i].ends) continue;
            const MoveResult result = ApplyMove(legal[i]);
            if (result.ended || result.won) EndGame();
            tried[i].after = Look(countBuilt_);
            kept.PutBack();
            if (activeRecorder != nullptr) {
                activeRecorder->ended = ended;
                activeRecorder->won = endedWon;
            }
        }
    }
    // The order a player's hand goes over the table: the presses first (the stock's
    // click last of them), then the right presses, then the drags, the top cards before
    // the runs below them; the query's own order within each. The choices between equals
    // are drawn in this order.
    const auto rank = [](const Move& m) {
        switch (m.kind) {
        case MoveKind::TurnUp:
        case MoveKind::Presses:
            return 0;
        case MoveKind::Stock:
        case MoveKind::Redeal:
            return 1;
        case MoveKind::RightPress:
            return 2;
        case MoveKind::Run:
            return m.index == PileCellCount(PileLine(m.from)) - 1 ? 3 : 4;
        }
        return 5;
    };
    std::vector<std::size_t> order(legal.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return rank(legal[a]) < rank(legal[b]); });
    for (const std::size_t i : order) {
        const Move& move = legal[i];
        View& after = tried[i].after;
        const bool showed = PressesUnseen(move);
        // A move the player cannot tell from standing still (a card moved between cells
        // alike) is no move to it; a press that showed a card is, whatever it left.
        if (!tried[i].moved || (after.text == before.text && !showed)) continue;
        const std::size_t key = Key(after);
        if (met.count(key) != 0 && !after.won && !showed) {
            if (passedMet != nullptr) *passedMet = true;
            continue;
        }
        Candidate t;
        t.move = move;
        t.key = key;
        t.blind = showed || ShowsUnseen(after);
        t.underTwin = move.kind == MoveKind::Run && UnderTwin(move.card, move.to);
        t.after = std::move(after);
        out.push_back(std::move(t));
    }
    return out;
}

std::size_t PlayerMoves::Key(const View& v) const {
    // The text hashed as it stands and the two numbers mixed in: every position a search
    // tries is keyed, and a joined copy of its text would cost more than the hash.
    std::size_t key = v.alikeShape != 0 ? v.alikeShape : std::hash<std::string_view>{}(v.text);
    for (const std::uint64_t n :
         {static_cast<std::uint64_t>(v.score), static_cast<std::uint64_t>(known_.size())}) {
        std::uint64_t x = n + 0x9E3779B97F4A7C15ULL + (key << 6) + (key >> 2);
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
        key ^= static_cast<std::size_t>(x ^ (x >> 31));
    }
    return key;
}

void PlayerMoves::Make(const Move& move) {
    const std::vector<int> pressed = PressedCards(move);
    // Made for good, the move is carried out as its script lines say, through the table
    // input with the program's own services: the query applies a move with the game's end
    // held and tells only a win, while a move may also end the game lost (a wrong guess
    // with the stock out, the last hand of a cribbage game), and the game must end then
    // as it does for a player at the table.
    const std::string text = move.Text();
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string complaint;
        CarryScriptLine(text.substr(at, end - at), complaint);
        at = end + 1;
    }
    known_.insert(pressed.begin(), pressed.end());
}

bool PlayerMoves::Wait(const View& now) {
    if (activeClock == nullptr || waited_) return false;
    waited_ = true;
    activeClock->Advance(WaitSeconds);
    RunTimedSpecialSteps();
    return LookPosition().text != now.text;
}

TablePlayer::TablePlayer(unsigned long long seed, std::ostream* trace)
    : trace_(trace), random_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}

std::size_t TablePlayer::Draw(std::size_t n) {
    random_ = random_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::size_t>((random_ >> 33) % n);
}

PlayerDealResult TablePlayer::Play() {
    PlayerDealResult result;
    View now = Look();
    moves_.Learn(now);
    seen_.insert(moves_.Key(now));
    while (true) {
        if (now.won) {
            result.won = true;
            result.why = "won";
            break;
        }
        if (now.over) {
            result.why = "ended";
            break;
        }
        if (result.moves >= PlayerMoveLimit) {
            result.why = "limit";
            break;
        }
        const std::vector<Candidate> line = NextMoves(now);
        if (line.empty()) {
            if (moves_.Wait(now)) {
                ++result.moves;
                if (trace_ != nullptr) *trace_ << "  " << result.moves << " [wait]\n";
                now = Look();
                moves_.Learn(now);
                seen_.insert(moves_.Key(now));
                continue;
            }
            // With no move left the player leaves the game, and the program ends it as
            // it ends any game left: where a target score decides, a game whose table
            // reached it is won. (A move after which the program ends the game itself is
            // tried with the game's end held, so the end comes here.)
            EndGame();
            now = Look();
            result.won = now.won;
            result.why = now.won ? "won" : "no-move";
            break;
        }
        for (std::size_t m = 0; m < line.size() && result.moves < PlayerMoveLimit; ++m) {
            moves_.Make(line[m].move);
            ++result.moves;
            if (trace_ != nullptr) {
                // One bracket per press, as the table driver's script writes them.
                *trace_ << "  " << result.moves;
                std::string text = line[m].move.Text();
                for (std::size_t at = 0; at <= text.size();) {
                    const std::size_t end = std::min(text.find('\n', at), text.size());
                    *trace_ << " [" << text.substr(at, end - at) << "]";
                    at = end + 1;
                }
                *trace_ << "\n";
            }
            now = Look();
            moves_.Learn(now);
            const std::size_t key = moves_.Key(now);
            seen_.insert(key);
            if (now.won || now.over || key != line[m].key) break;
        }
    }
    return result;
}

GameEndRecorder* PlayerGameEnd() {
    return activeRecorder;
}

struct PlayerTable::Services {
    HeadlessPainter painter;
    FakeWaitService waits{0, InstantTickStep};
    GameEndRecorder recorder;
    // Kept in UTC: a local time asks the system for its time zone at every reading, and
    // the table input reads the clock at every press.
    FakeClockService clock{QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC)};
};

PlayerTable::PlayerTable(PlayFunction play)
    : services_(std::make_unique<Services>()), play_(std::move(play)) {
    SetPainterService(&services_->painter);
    SetWaitService(&services_->waits);
    SetRecordService(&services_->recorder);
    SetClockService(&services_->clock);
    activeRecorder = &services_->recorder;
    activeClock = &services_->clock;
}

PlayerTable::~PlayerTable() {
    activeRecorder = nullptr;
    activeClock = nullptr;
    SetClockService(nullptr);
    SetRecordService(nullptr);
    SetWaitService(nullptr);
    SetPainterService(nullptr);
}

bool PlayerTable::Play(int game, const std::string& deal, std::ostream* trace,
                       PlayerDealResult& result) {
    if (!SetUpHeadlessGame(game, deal)) return false;
    services_->recorder.ended = false;
    services_->recorder.won = false;
    if (trace != nullptr) *trace << deal << "\n";
    result = play_(std::stoull(deal), trace);
    return true;
}

int RunPlayerCommand(const std::vector<std::string>& args, const char* command,
                     const PlayerTable::PlayFunction& play, std::ostream& out, std::ostream& err) {
    std::vector<std::string> deals;
    bool trace = false;
    int number = -1;
    if (const int code = ReadDealArguments(args, command, deals, trace, number, err);
        code != kExitDone)
        return code;
    PlayerTable table(play);
    int won = 0;
    for (const std::string& deal : deals) {
        PlayerDealResult r;
        if (!table.Play(number, deal, trace ? &out : nullptr, r)) {
            err << "kel-table: the rules of game " << number << " cannot be loaded\n";
            return kExitRefused;
        }
        won += r.won ? 1 : 0;
        out << deal << " won " << (r.won ? "Y" : "N") << " moves " << r.moves << " stop " << r.why
            << "\n";
    }
    out << "total deals " << deals.size() << " won " << won << "\n";
    return kExitDone;
}

} // namespace kel::table
