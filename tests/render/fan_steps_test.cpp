// The fan steps by card size and layout kinds.
#include <gtest/gtest.h>

#include <string>

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/rule_params.h"
#include "render/fan_steps.h"

namespace kel {
namespace {

struct FanCase {
    const char* name;
    const char* size;
    int tableauKind;    // GameRules[RuleTableauLayoutKind]
    int foundationKind; // GameRules[RuleFoundationLayoutKind]
    int reserveKind;    // GameRules[RuleReserveLayoutKind]
    int rowFlag;        // GameRules[RuleRowLayoutFlag]
    int faceUpY;
    int faceDownY;
    int faceUpX;
    int faceDownX;
    int kind6;
    int rowX;
    int rowY;
};

// Kind-6 and row steps start at -1 so that an unchanged value shows.
const FanCase kFans[] = {
    {"ColumnsNormal", "B", 1, 3, 0, 0, 18, 4, 0, 0, -1, 12, 8},
    {"ColumnsSmall", "M", 7, 0, 0, 0, 14, 4, 0, 0, -1, 8, 6},
    {"LongColumnsExtraLarge", "X", 12, 0, 0, 0, 60, 15, 0, 0, -1, 12, 8},
    {"ReserveFansDoubled", "B", 3, 0, 13, 0, 36, 8, 0, 0, -1, 12, 8},
    {"ReserveKind1Large", "S", 3, 0, 1, 0, 21, 5, 0, 0, -1, 12, 8},
    {"SidewaysLarge", "S", 2, 0, 0, 0, 0, 0, 14, 4, -1, 12, 8},
    {"RowFlagSmall", "M", 0, 0, 0, 1, 0, 0, 10, 4, -1, 8, 6},
    {"FoundationFanExtraLarge", "X", 0, 2, 0, 0, 0, 0, 16, 4, -1, 12, 8},
    {"Kind6Normal", "B", 6, 0, 2, 0, 0, 0, 12, 4, 7, 12, 8},
    {"Kind6Small", "M", 6, 0, 0, 0, 0, 0, 0, 0, 5, 8, 6},
    {"MiniatureEverythingThree", "L", 1, 2, 0, 0, 3, 3, 3, 3, -1, 4, 3},
    {"Kind6Miniature", "L", 6, 0, 0, 0, 0, 0, 0, 0, 3, 4, 3},
    // A letter no size has: face-up steps stay 0, face-down steps 4, the rest untouched.
    {"UnknownSize", "Q", 1, 2, 0, 0, 0, 4, 0, 4, -1, -1, -1},
};

class FanStepsTest : public ::testing::TestWithParam<FanCase> {
protected:
    void SetUp() override { ResetCoreGlobals(); }
    void TearDown() override { ResetCoreGlobals(); }
};

TEST_P(FanStepsTest, StepsBySizeAndKind) {
    const FanCase& c = GetParam();
    SetCfg(CfgCardSize, c.size);
    GameRules[RuleTableauLayoutKind] = static_cast<std::int16_t>(c.tableauKind);
    GameRules[RuleFoundationLayoutKind] = static_cast<std::int16_t>(c.foundationKind);
    GameRules[RuleReserveLayoutKind] = static_cast<std::int16_t>(c.reserveKind);
    GameRules[RuleRowLayoutFlag] = static_cast<std::int16_t>(c.rowFlag);
    MainGame.FaceUpStepY = 99;
    MainGame.FaceDownStepX = 99;
    MainGame.Kind6StepX = -1;
    MainGame.Kind6StepY = -1;
    MainGame.RowStepX = -1;
    MainGame.RowStepY = -1;

    ComputeFanSteps();

    EXPECT_EQ(MainGame.FaceUpStepY, c.faceUpY);
    EXPECT_EQ(MainGame.FaceDownStepY, c.faceDownY);
    EXPECT_EQ(MainGame.FaceUpStepX, c.faceUpX);
    EXPECT_EQ(MainGame.FaceDownStepX, c.faceDownX);
    EXPECT_EQ(MainGame.Kind6StepX, c.kind6);
    EXPECT_EQ(MainGame.Kind6StepY, c.kind6);
    EXPECT_EQ(MainGame.RowStepX, c.rowX);
    EXPECT_EQ(MainGame.RowStepY, c.rowY);
    EXPECT_EQ(MainGame.WasteStepX, 3);
    EXPECT_EQ(MainGame.RowCardGap, 6);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FanStepsTest, ::testing::ValuesIn(kFans),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kel
