// A small table for the move executor's tests: the globals reset to a laid-out game of
// seven tableau piles, four foundations and two reserves, piles written as card lists with
// their face flags, a shell that records the card counter, and a clock that never waits.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/cards.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/wait_service.h"
#include "rules/move_card.h"
#include "tests/core/card_piles.h"

namespace kel::testing {

// The card counter and the autoplay command as the executor sees them.
class RecordingShell : public ShellService {
public:
    bool CardCounterVisible() override { return counterVisible; }
    void UpdateCardCounter(int card, int pileKind, int flag, int mode) override {
        counter.push_back({card, pileKind, flag, mode});
    }
    void CardCounterMarkCard(int pileKind) override { marked.push_back(pileKind); }
    bool AutoPlayCommandOn() override { return autoplayOn; }

    bool counterVisible = false;
    bool autoplayOn = false;
    std::vector<std::array<int, 4>> counter;
    std::vector<int> marked;
};

inline std::string Cells(const Cards& cards) {
    std::string line;
    for (const int c : cards)
        line += IntToStrZero(c < 0 ? -c : c, 3);
    return line;
}

// Every pile line with the face flag of each card: what undo must give back exactly.
inline std::string TableWithFaces() {
    std::string text;
    const auto add = [&text](const LineList& list) {
        for (const std::string& line : list) {
            for (std::size_t i = 0; i + 3 <= line.size(); i += 3) {
                const std::string cell = line.substr(i, 3);
                text += cell;
                const int id = std::stoi(cell);
                text += id > 0 ? (IsCardFaceDown(id) ? "d" : "u") : "-";
            }
            text += '|';
        }
    };
    add(PileLists.StockAreaPiles);
    add(PileLists.FoundationPiles);
    add(PileLists.TableauPiles);
    add(PileLists.ReservePiles);
    return text;
}

inline int UndoStepCount() {
    return static_cast<int>(UndoLists[0].size()) / 3;
}

inline int RedoStepCount() {
    return static_cast<int>(RedoLists[0].size()) / 3;
}

class MoveTableTest : public ::testing::Test, public TablePiles {
protected:
    void SetUp() override {
        ResetCoreGlobals();
        SetWaitService(&waits);
        SetShellService(&shell);
        GameRules[RuleFoundationCount] = 4;
        GameRules[RuleTableauCount] = 7;
        GameRules[RuleReserveCount] = 2;
        CardWidth = 71;
        CardHeight = 96;
        DragHeight = CardHeight;
        MainGame.FaceUpStepY = 20;
        MainGame.FaceDownStepY = 5;
        for (int i = 0; i < 7; ++i) {
            TableauX[i] = static_cast<std::int16_t>(10 + 80 * i);
            TableauY[i] = 150;
        }
        for (int i = 0; i < 4; ++i) {
            MainGame.SetFoundationX(i, 250 + 80 * i);
            MainGame.SetFoundationY(i, 10);
        }
        for (int i = 0; i < 2; ++i) {
            MainGame.SetReserveX(i, 600);
            MainGame.SetReserveY(i, 150 + 110 * i);
        }
        MainGame.SetStockPileX(0, 10);
        MainGame.SetStockPileX(1, 90);
        MainGame.SetStockPileX(2, 170);
        MainGame.FillState = 2; // a game under way: the first-move rules are behind it
        MainGame.PlayerHasMoved = 1;
        SetStateFlag(GameInProgress, 1);
        SetCfg(CfgUndoPolicy, "0");
        SetCfg(CfgCardsAnimate, "N");
        SetCfg(CfgCardShadows, "N");
        ShadowWidth = 0;
        SetCfg(CfgIrregularPiles, "N");
        SetCfg(CfgAutomaticFaceUp, "Y");
    }
    void TearDown() override {
        SetShellService(nullptr);
        SetWaitService(nullptr);
        ResetCoreGlobals();
    }

    FakeWaitService waits;
    RecordingShell shell;
};

} // namespace kel::testing
