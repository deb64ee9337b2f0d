// A small table for the score and win tests: the globals reset to a game of one deck with
// seven tableau piles, four foundations and two reserves under the standard scoring
// system, piles written as card lists, and a shell and painter that record the score
// label, the series refresh, the window refreshes and the drawings the score asks for.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cards.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/painter_service.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/scoring.h"
#include "core/shell_service.h"
#include "tests/core/card_piles.h"

namespace kel::testing {

class ScoreShell : public ShellService {
public:
    void SetScoreText(const std::string& text) override { scoreTexts.push_back(text); }
    void UpdateSeriesStatus() override { ++seriesRefreshes; }
    void UpdateAllWindows() override { ++windowRefreshes; }

    std::vector<std::string> scoreTexts;
    int seriesRefreshes = 0;
    int windowRefreshes = 0;
};

class ScorePainter : public PainterService {
public:
    void DrawCardBack(int, int, int, int, PaintCanvas) override {}
    int FannedCardX(int, int) override { return 0; }
    void DrawSumScoreOverlay() override { ++sumOverlays; }
    void FlipTableToScreen() override { ++flips; }

    int sumOverlays = 0;
    int flips = 0;
};

class ScoreTableTest : public ::testing::Test, public TablePiles {
protected:
    void SetUp() override {
        SetShellService(&shell);
        SetPainterService(&painter);
        ResetTable();
    }
    void TearDown() override {
        SetPainterService(nullptr);
        SetShellService(nullptr);
        ResetCoreGlobals();
    }

    // A fresh table and fresh recordings, for each row of a table of cases.
    void ResetTable() {
        ResetCoreGlobals();
        GameRules[RuleFoundationCount] = 4;
        GameRules[RuleTableauCount] = 7;
        GameRules[RuleReserveCount] = 2;
        GameRules[RuleCardCount] = 52;
        SetCfg(CfgScoringSystem, "01");
        shell = ScoreShell{};
        painter = ScorePainter{};
    }

    ScoreShell shell;
    ScorePainter painter;
};

} // namespace kel::testing
