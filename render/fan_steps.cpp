#include "render/fan_steps.h"

#include <cstdint>
#include <string>

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/rule_params.h"

namespace kel {

namespace {

struct StepPair {
    char Letter;
    int FaceUp;
    int FaceDown;
};

// Vertical fans: face-up and face-down steps by card size.
constexpr StepPair VerticalSteps[] = {
    {'X', 24, 6}, {'S', 21, 5}, {'B', 18, 4}, {'M', 14, 4}, {'L', 3, 3}};
// Fans to the side.
constexpr StepPair HorizontalSteps[] = {
    {'X', 16, 4}, {'S', 14, 4}, {'B', 12, 4}, {'M', 10, 4}, {'L', 3, 3}};

const StepPair* FindSteps(const StepPair (&table)[5], char letter) {
    for (const StepPair& pair : table)
        if (pair.Letter == letter) return &pair;
    return nullptr;
}

std::int16_t Word(int value) {
    return static_cast<std::int16_t>(value);
}

} // namespace

void ComputeFanSteps() {
    const std::string size = GetCfg(CfgCardSize);
    const char letter = size.empty() ? ' ' : size[0];
    const int tableauKind = Rule(RuleTableauLayoutKind);
    const int foundationKind = Rule(RuleFoundationLayoutKind);
    const int reserveKind = Rule(RuleReserveLayoutKind);
    const int rowFlag = Rule(RuleRowLayoutFlag);

    MainGame.FaceUpStepY = 0;
    MainGame.FaceUpStepX = 0;
    MainGame.FaceDownStepY = 0;
    MainGame.FaceDownStepX = 0;
    MainGame.WasteStepX = 3;
    MainGame.WasteStepY = 3;
    MainGame.RowCardGap = 6;

    if (tableauKind == 1 || tableauKind == 7 || tableauKind == 12 || reserveKind == 13 ||
        reserveKind == 1) {
        MainGame.FaceDownStepY = 4;
        if (const StepPair* steps = FindSteps(VerticalSteps, letter)) {
            MainGame.FaceUpStepY = Word(steps->FaceUp);
            MainGame.FaceDownStepY = Word(steps->FaceDown);
        }
        // The long columns of kind 12 and the reserve fans of kind 13 spread further.
        if (tableauKind == 12) {
            MainGame.FaceUpStepY = Word(MainGame.FaceUpStepY * 5 / 2);
            MainGame.FaceDownStepY = Word(MainGame.FaceDownStepY * 5 / 2);
        } else if (reserveKind == 13) {
            MainGame.FaceUpStepY = Word(MainGame.FaceUpStepY * 2);
            MainGame.FaceDownStepY = Word(MainGame.FaceDownStepY * 2);
        }
    }

    if (tableauKind == 2 || rowFlag != 0 || reserveKind == 2 || foundationKind == 2) {
        MainGame.FaceDownStepX = 4;
        if (const StepPair* steps = FindSteps(HorizontalSteps, letter)) {
            MainGame.FaceUpStepX = Word(steps->FaceUp);
            MainGame.FaceDownStepX = Word(steps->FaceDown);
        }
    }

    if (tableauKind == 6) {
        int step = -1;
        if (letter == 'S' || letter == 'X' || letter == 'B') step = 7;
        if (letter == 'M') step = 5;
        if (letter == 'L') step = 3;
        if (step >= 0) {
            MainGame.Kind6StepY = Word(step);
            MainGame.Kind6StepX = Word(step);
        }
    }

    if (letter == 'S' || letter == 'X' || letter == 'B') {
        MainGame.RowStepX = 12;
        MainGame.RowStepY = 8;
    } else if (letter == 'M') {
        MainGame.RowStepX = 8;
        MainGame.RowStepY = 6;
    } else if (letter == 'L') {
        MainGame.RowStepX = 4;
        MainGame.RowStepY = 3;
    }
}

} // namespace kel
