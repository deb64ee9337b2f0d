// Test support: a fast search for a winning line of a game on the engine's own table.
// Legal moves come straight from the drop rules (CanDropOnPile, the run tests) and are made
// with the move executor followed by the tableau fill, as a release on the table makes
// them; a move is taken back with the game's own undo. Positions are told apart by a hash
// of the pile lines and the face flags, and the line found is written as table-driver
// commands ("drag FROM INDEX TO", "stock") for the won-games fixtures. Built for Canfield,
// whose lines the search through the table input finds too slowly; it plays any game
// whose moves are drags of single cards and tableau runs and clicks on the stock.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/card_positions.h"
#include "core/cards.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/undo_redo.h"
#include "core/win_detection.h"
#include "rules/drop_card.h"
#include "rules/move_card.h"
#include "rules/sequence_moves.h"
#include "rules/stock_click.h"
#include "rules/tableau_fill.h"

namespace kel::testing {

class EngineWinSearch {
public:
    // Positions the search may visit per call of Solve; the line may be at most MaxDepth
    // moves long.
    long long NodeBudget = 200000;
    int MaxDepth = 400;
    long long Nodes = 0;
    // The winning line as table-driver commands, once Solve returned true.
    std::vector<std::string> Line;

    // Searches from the table as it stands; true with the line in Line. The table is left
    // as it was found.
    bool Solve() {
        Nodes = 0;
        Line.clear();
        seen.clear();
        seen.insert(PositionHash());
        return Search(0);
    }

    // The hash of the position: every pile line and the face flag of every card in it.
    static std::uint64_t PositionHash() {
        std::uint64_t h = 1469598103934665603ULL;
        const auto mix = [&h](std::uint64_t v) {
            h ^= v;
            h *= 1099511628211ULL;
        };
        const auto line = [&](const std::string& text) {
            const int n = PileCellCount(text);
            for (int i = 0; i < n; ++i) {
                const CardId card = PileCellCard(text, i);
                mix(static_cast<std::uint64_t>(card) * 2 + (card > 0 && IsCardFaceDown(card)));
            }
            mix(0xffff);
        };
        for (const std::string& text : PileLists.StockAreaPiles)
            line(text);
        for (const std::string& text : PileLists.FoundationPiles)
            line(text);
        for (const std::string& text : PileLists.TableauPiles)
            line(text);
        for (const std::string& text : PileLists.ReservePiles)
            line(text);
        return h;
    }

private:
    struct Move {
        bool stock = false;
        CardId card = 0;
        std::string from;
        int index = 0; // the card's 0-based cell in from
        std::string to;
        int dragHeight = 0;
    };

    static const std::string& LineOf(const std::string& pile) { return *PileLineByName(pile); }

    // A free single card: the top of a pile, face up.
    static CardId FreeTop(const std::string& pile) {
        const std::string& line = LineOf(pile);
        const CardId card = PileTopCard(line);
        return card > 0 && !IsCardFaceDown(card) ? card : 0;
    }

    // Offers card (or the run it heads, dragHeight tall) to pile.
    static bool Accepts(CardId card, int dragHeight, const std::string& pile) {
        DragHeight = dragHeight;
        const bool ok = CanDropOnPile(card, PileAddress::FromName(pile));
        DragHeight = CardHeight;
        return ok;
    }

    static Move Drag(CardId card, const std::string& from, int index, const std::string& to,
                     int dragHeight) {
        return Move{false, card, from, index, to, dragHeight};
    }

    std::vector<Move> Moves() const {
        const int foundations = RuleCount(RuleFoundationCount, FoundationLineCount);
        const int tableaus = RuleCount(RuleTableauCount, TableauLineCount);
        const int reserves = RuleCount(RuleReserveCount, ReserveLineCount);
        std::vector<std::string> tableau;
        std::vector<std::string> reserve;
        for (int i = 1; i <= tableaus; ++i)
            tableau.push_back(PileName(TableauPrefix, i));
        for (int i = 1; i <= reserves; ++i)
            reserve.push_back(PileName(ReservePrefix, i));
        const std::string waste(WastePileName);
        const int h = CardHeight;
        std::vector<Move> moves;

        // To the foundations: one foundation stands for every one that takes the card.
        std::vector<std::string> singles(reserve);
        singles.push_back(waste);
        singles.insert(singles.end(), tableau.begin(), tableau.end());
        for (const std::string& from : singles) {
            const CardId card = FreeTop(from);
            if (card == 0) continue;
            for (int f = 1; f <= foundations; ++f) {
                const std::string to = PileName(FoundationPrefix, f);
                if (Accepts(card, h, to)) {
                    moves.push_back(Drag(card, from, PileCellCount(LineOf(from)) - 1, to, h));
                    break;
                }
            }
        }
        // From the reserves, then the waste, to the tableau; one empty pile stands for all.
        std::vector<std::string> givers(reserve);
        givers.push_back(waste);
        for (const std::string& from : givers) {
            const CardId card = FreeTop(from);
            if (card == 0) continue;
            bool emptyTried = false;
            for (const std::string& to : tableau) {
                const bool empty = LineOf(to).empty();
                if (empty && emptyTried) continue;
                if (!Accepts(card, h, to)) continue;
                emptyTried |= empty;
                moves.push_back(Drag(card, from, PileCellCount(LineOf(from)) - 1, to, h));
            }
        }
        // Tableau runs, the whole pile first.
        for (std::size_t p = 0; p < tableau.size(); ++p) {
            const std::string& from = tableau[p];
            const std::string& line = LineOf(from);
            const int n = PileCellCount(line);
            for (int index = 0; index < n; ++index) {
                const CardId card = PileCellCard(line, index);
                if (card <= 0 || IsCardFaceDown(card)) continue;
                if (!IsOrderedSequence(card, static_cast<int>(p))) continue;
                const int dragHeight =
                    PileNextCardTop(from) -
                    CardTopInPile(from, static_cast<int>(p), n - 1 - index, false);
                bool emptyTried = false;
                for (const std::string& to : tableau) {
                    if (to == from) continue;
                    const bool empty = LineOf(to).empty();
                    // A whole pile moved to an empty one changes nothing that matters.
                    if (empty && (emptyTried || index == 0)) continue;
                    if (!CanMoveSequence(card, empty) || !Accepts(card, dragHeight, to)) continue;
                    emptyTried |= empty;
                    moves.push_back(Drag(card, from, index, to, dragHeight));
                }
            }
        }
        // Tableau tops into the reserves that take cards.
        for (const std::string& from : tableau) {
            const CardId card = FreeTop(from);
            if (card == 0) continue;
            for (const std::string& to : reserve)
                if (Accepts(card, h, to)) {
                    moves.push_back(Drag(card, from, PileCellCount(LineOf(from)) - 1, to, h));
                    break;
                }
        }
        if (!PileLists.StockAreaPiles[0].empty() || !PileLists.StockAreaPiles[1].empty()) {
            Move stock;
            stock.stock = true;
            moves.push_back(stock);
        }
        return moves;
    }

    // Makes the move as a release on the table does: the executor, then the fill.
    static bool Play(const Move& move) {
        const int steps = static_cast<int>(UndoLists[0].size());
        if (move.stock) {
            StockClick(MoveMode::Make);
        } else {
            DragHeight = move.dragHeight;
            MainGame.DragCard = static_cast<std::int16_t>(move.card);
            MoveCard(move.card, PileAddress::FromName(move.to));
            DragHeight = CardHeight;
            MainGame.DragCard = 0;
        }
        AutoFillEmptyTableaus(MoveMode::Make);
        return static_cast<int>(UndoLists[0].size()) != steps;
    }

    static std::string Command(const Move& move) {
        if (move.stock) return "stock";
        return "drag " + move.from + " " + std::to_string(move.index) + " " + move.to;
    }

    bool Search(int depth) {
        if (IsGameWon()) return true;
        if (++Nodes > NodeBudget || depth >= MaxDepth) return false;
        for (const Move& move : Moves()) {
            if (!Play(move)) continue;
            const bool fresh = seen.insert(PositionHash()).second;
            if (fresh) {
                Line.push_back(Command(move));
                const bool won = Search(depth + 1);
                if (won) {
                    UndoRedo(UndoSide);
                    return true;
                }
                Line.pop_back();
            }
            UndoRedo(UndoSide);
            if (Nodes > NodeBudget) return false;
        }
        return false;
    }

    std::unordered_set<std::uint64_t> seen;
};

} // namespace kel::testing
