// Screenshots of the catalogue games of a range of special layout codes, dealt and
// painted on the smallest screen the program supports (640 x 480, where the codes switch
// to their small-window and small-screen gaps) and on a large one (1280 x 1024), written
// as PNG files into the build's "screens" folder for a person to look at. Every pile the
// game has is shown inside the table, no two pile places overlap and every dealt card
// lies inside the window.
#pragma once

#include "layout_test_support.h"
#include "paint_test_support.h"
#include "table_paint_support.h"

#include "../core/test_services.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/rule_params.h"
#include "core/special_codes.h"
#include "render/globals.h"
#include "render/layout_engine.h"
#include "render/table_surfaces.h"
#include "rules/completed_runs.h"

#include <QDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kel::testing {

struct ShotScreen {
    const char* label;
    int width;
    int height;
};

struct ShownPilePlace {
    PileGroup group;
    int index;
    int x;
    int y;
};

inline std::string ShownPileLabel(const ShownPilePlace& pile) {
    const char* names[] = {"stock area ", "foundation ", "tableau ", "reserve "};
    return names[static_cast<int>(pile.group)] + std::to_string(pile.index);
}

// A game whose foundations take only completed runs, which then leave the tableau for
// the discard pile, and whose score counts every card of that pile, may show neither the
// foundations nor the discard pile: the score tells each run gone, and no card that is
// still played lies there. Its table then places none of them.
inline bool RunsLeaveUnseenForAScoredDiscard() {
    if (GameRules[RuleFoundationCount] == 0 || GameRules[RuleFifthGroupCount] == 0) return false;
    if (CurrentSpecialGame().score != ScoreKind::TensPerDiscard) return false;
    for (int i = 0; i < GameRules[RuleFoundationCount]; ++i)
        if (!IsCompletedRunRule(GameRules[RuleFoundationBase + i]) ||
            LaidX(PileGroup::Foundation, i) > PileNotShown)
            return false;
    return LaidX(PileGroup::StockArea, 2) <= PileNotShown;
}

// The places of the piles the game has: both stock-area piles when it shows a stock and
// a waste, the one it shows otherwise, the third when its fifth group is used, and every
// foundation (but one left off on purpose), tableau pile and reserve it counts (but the
// foundations and the discard pile of a game whose runs leave unseen, which stay off the
// table).
inline std::vector<ShownPilePlace> ShownGamePiles() {
    std::vector<ShownPilePlace> piles;
    auto add = [&](PileGroup group, int i) {
        piles.push_back({group, i, LaidX(group, i), LaidY(group, i)});
    };
    const bool runsUnseen = RunsLeaveUnseenForAScoredDiscard();
    for (int i = 0; i < GameRules[RuleStockAreaCount] && i < 2; ++i)
        if (LaidX(PileGroup::StockArea, i) > PileNotShown) add(PileGroup::StockArea, i);
    if (GameRules[RuleFifthGroupCount] > 0 && !runsUnseen) add(PileGroup::StockArea, 2);
    for (int i = 0; i < GameRules[RuleFoundationCount] && !runsUnseen; ++i)
        if (!FoundationLeftOffOnPurpose(i)) add(PileGroup::Foundation, i);
    for (int i = 0; i < GameRules[RuleTableauCount]; ++i)
        add(PileGroup::Tableau, i);
    for (int i = 0; i < GameRules[RuleReserveCount]; ++i)
        add(PileGroup::Reserve, i);
    return piles;
}

// The catalogue's games laid out by the special codes first..last, with whether the game
// needs a screen wider than 640 pixels (catalogue column 9).
inline std::vector<std::pair<int, bool>> GamesOfSpecialCodes(int first, int last) {
    std::vector<std::pair<int, bool>> games;
    for (const std::string& line : MainGame.GameList) {
        if (line.size() < 9) continue;
        const int number = std::stoi(line.substr(4, 3));
        SetCfg(CfgGameNumber, IntToStrZero(number, 4));
        GameRules.fill(0);
        LoadGameRules();
        const int code = GameRules[RuleTableauLayoutCode];
        if (code >= first && code <= last) games.emplace_back(number, line[8] == '1');
    }
    return games;
}

// Paints every game of the codes first..last on both screens into build/screens and
// checks its piles and dealt cards; returns the number of tables painted.
inline int ShootSpecialLayoutGames(int first, int last) {
    EnsureGuiApplication(); // the special games' captions are written in the captions' font
    InstalledMessages messages;
    const std::string program = KEL_PROGRAM_DIR;
    const QString folder = QString::fromStdString(program) + "/../screens";
    EXPECT_TRUE(QDir().mkpath(folder));
    int painted = 0;
    for (const ShotScreen& screen :
         {ShotScreen{"small", 640, 480}, ShotScreen{"large", 1280, 1024}}) {
        RealTable table(program, screen.width, screen.height, program + "/KEL.RGF",
                        program + "/plus/keladd.rgf");
        EXPECT_TRUE(table.catalogueLoaded);
        if (!table.catalogueLoaded) return painted;
        const int clientHeight = table.shell.TableClientHeight();
        for (const auto& [number, wide] : GamesOfSpecialCodes(first, last)) {
            // The program refuses a wide game on a screen narrower than 650 pixels.
            if (wide && screen.width < 650) continue;
            SCOPED_TRACE(std::string(screen.label) + " screen, game " + std::to_string(number));
            table.StartGame(number);
            const std::vector<ShownPilePlace> piles = ShownGamePiles();
            for (const ShownPilePlace& pile : piles) {
                EXPECT_GE(pile.x, 0) << ShownPileLabel(pile);
                EXPECT_GE(pile.y, 0) << ShownPileLabel(pile);
                EXPECT_LE(pile.x + CardWidth, screen.width) << ShownPileLabel(pile);
                EXPECT_LE(pile.y + CardHeight, clientHeight) << ShownPileLabel(pile);
            }
            for (std::size_t a = 0; a < piles.size(); ++a)
                for (std::size_t b = a + 1; b < piles.size(); ++b) {
                    const ShownPilePlace& p = piles[a];
                    const ShownPilePlace& q = piles[b];
                    const bool overlap = p.x < q.x + CardWidth && q.x < p.x + CardWidth &&
                                         p.y < q.y + CardHeight && q.y < p.y + CardHeight &&
                                         !PilesOverlapOnPurpose(GameRules[RuleTableauLayoutCode],
                                                                p.group, p.index, q.group, q.index);
                    EXPECT_FALSE(overlap) << ShownPileLabel(p) << " overlaps " << ShownPileLabel(q);
                }
            for (const PaintedCard& card : PaintDealtTable(TableBackBuffer)) {
                EXPECT_GE(card.x, 0) << card.id;
                EXPECT_LE(card.x + CardWidth, screen.width) << card.id;
                EXPECT_LE(card.y + CardHeight, clientHeight) << card.id;
            }
            FlipTableToScreen();
            std::string name;
            MainGame.GameNameFromNumber(number, name);
            for (char& c : name)
                if (c == ' ' || c == '\'') c = '-';
            const QString file = folder + "/special-" + screen.label + "-" +
                                 QString::number(number).rightJustified(3, '0') + "-" +
                                 QString::fromLatin1(name.c_str()).toLower() + ".png";
            EXPECT_TRUE(table.window.Canvas().save(file, "PNG")) << file.toStdString();
            ++painted;
        }
    }
    EXPECT_TRUE(messages.service.boxes.empty());
    return painted;
}

} // namespace kel::testing
