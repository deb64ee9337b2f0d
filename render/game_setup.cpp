#include "render/game_setup.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/cfg_record.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/preferences.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "render/card_set_choice.h"
#include "render/fan_steps.h"
#include "render/layout_engine.h"

namespace kel {

namespace {

constexpr int ScreenWidthVga = 650;  // below: a 640 x 480 screen
constexpr int ScreenWidthSvga = 810; // below: an 800 x 600 screen
constexpr int ScreenWidthXga = 1100; // below: a 1024 x 768 screen
constexpr int ReservePlaces = 12;
constexpr int FoundationPlaces = 16;
constexpr int TableauPlaces = 40;
constexpr int StockAreaPlaces = 3;

char LetterOf(CfgField field) {
    const std::string text = GetCfg(field);
    return text.empty() ? ' ' : text[0];
}

bool IsLargeOrExtraLarge(char letter) {
    return letter == 'S' || letter == 'X';
}

// The large notice when the player's saved size is "S", else the extra-large one.
CardSizeNotice LargeNoticeFor(char saved) {
    return saved == 'S' ? CardSizeNotice::Large : CardSizeNotice::ExtraLarge;
}

void ShowNotice(CardSizeNotice notice) {
    std::int16_t& shown =
        notice == CardSizeNotice::Screen640 ? MainGame.Notice640Shown : MainGame.Notice800Shown;
    if (shown == 0) {
        const CardSizeNoticeText text = NoticeText(notice);
        ShowAdvice(std::string(text.FirstPart) + GetCfg(CfgGameName) + " " + text.LastPart,
                   text.AdviceKey, 0);
    }
    shown = 1;
    Shell().UpdateAllWindows();
}

// Keeps the player's own size, card set and card-set switches while a game forces another.
void SavePlayersChoice(char size) {
    SetCfg(CfgSavedCardSize, std::string(1, size));
    SetCfg(CfgSavedCardSet, GetCfg(CfgCardSet));
    SetCfg(CfgSavedCustomCardSet, GetCfg(CfgCustomCardSet));
    SetCfg(CfgSavedAddOnCardSet, GetCfg(CfgAddOnCardSet));
    WritePreference(prefsection::Preference, pref::CustomizedCardsSetOldBig,
                    ReadPreference(prefsection::Preference, pref::CustomizedCardsSet, ""));
    WritePreference(prefsection::Preference, pref::AdditionalCardsSetOldBig,
                    ReadPreference(prefsection::Preference, pref::AdditionalCardsSet, ""));
}

void RestorePlayersChoice() {
    // A saved set without its letter keeps the size in force rather than blank it.
    if (!GetCfg(CfgSavedCardSize).empty()) SetCfg(CfgCardSize, GetCfg(CfgSavedCardSize));
    SetCfg(CfgCardSet, GetCfg(CfgSavedCardSet));
    SetCfg(CfgCustomCardSet, GetCfg(CfgSavedCustomCardSet));
    SetCfg(CfgAddOnCardSet, GetCfg(CfgSavedAddOnCardSet));
    WritePreference(prefsection::Preference, pref::CustomizedCardsSet,
                    ReadPreference(prefsection::Preference, pref::CustomizedCardsSetOldBig, ""));
    WritePreference(prefsection::Preference, pref::AdditionalCardsSet,
                    ReadPreference(prefsection::Preference, pref::AdditionalCardsSetOldBig, ""));
    WritePreference(prefsection::Preference, pref::CustomizedCardsSetOldBig, "");
    WritePreference(prefsection::Preference, pref::AdditionalCardsSetOldBig, "");
    for (CfgField field :
         {CfgSavedCardSize, CfgSavedCardSet, CfgSavedCustomCardSet, CfgSavedAddOnCardSet})
        SetCfg(field, "");
}

} // namespace

CardSizeNoticeText NoticeText(CardSizeNotice notice) {
    switch (notice) {
    case CardSizeNotice::Screen640:
        return {"Your video card's display is 640x480 pixels. For the best graphics display the "
                "screen resolution should be set to 800x600 pixels or higher. However, it's "
                "possible to play ",
                "using a predefined cards set.", "Msg_Cards_Medium_640x480"};
    case CardSizeNotice::Screen800:
        return {"Your video card's display is 800x600 pixels. For the best graphics display of "
                "this game the screen resolution should be set to 1024x768 pixels or higher. "
                "However, it's possible to play ",
                "using a predefined Cards set.", "Msg_Cards_Medium_800x600"};
    case CardSizeNotice::Large:
        return {"You have selected the Large size Cards Set. It's possible to play ",
                "using a predefined Cards Set.", "Msg_Cards_Large"};
    case CardSizeNotice::ExtraLarge:
        return {"You have selected the Extra Large size Cards Set. It's possible to play ",
                "using a predefined Cards Set.", "Msg_Extra_Large_Cards"};
    case CardSizeNotice::None:
        break;
    }
    return {"", "", ""};
}

bool CardSizeMustShrink(int screenWidth, int sizeClass, char size, char saved) {
    const bool large = size == 'S' || saved == 'S';
    const bool extraLarge = size == 'X' || saved == 'X';
    return (screenWidth < ScreenWidthVga && sizeClass == 1) ||
           (screenWidth < ScreenWidthXga && sizeClass == 2) ||
           (screenWidth < ScreenWidthVga && large) ||
           (screenWidth < ScreenWidthSvga && sizeClass == 1 && large) ||
           (screenWidth < ScreenWidthSvga && extraLarge);
}

ForcedCardSize ForcedCardSizeFor(int screenWidth, int sizeClass, char size, char saved) {
    const bool eitherLarge = IsLargeOrExtraLarge(size) || IsLargeOrExtraLarge(saved);
    if (sizeClass == 1 && screenWidth < ScreenWidthVga)
        return {true, 'M', CardSizeNotice::Screen640};
    if (sizeClass == 2 && screenWidth < ScreenWidthSvga)
        return {true, 'M', CardSizeNotice::Screen800};
    if (sizeClass == 2 && screenWidth < ScreenWidthXga)
        return {true, IsLargeOrExtraLarge(size) ? 'B' : size, LargeNoticeFor(saved)};
    if (screenWidth < ScreenWidthVga && eitherLarge) return {true, 'B', LargeNoticeFor(saved)};
    if (screenWidth < ScreenWidthSvga && (size == 'X' || saved == 'X'))
        return {true, sizeClass == 1 ? 'B' : 'S', CardSizeNotice::ExtraLarge};
    if (screenWidth < ScreenWidthSvga && sizeClass == 1 && eitherLarge)
        return {true, 'B', LargeNoticeFor(saved)};
    return {false, size, CardSizeNotice::None};
}

void HideAllPiles() {
    for (int i = 0; i < StockAreaPlaces; ++i) {
        MainGame.SetStockPileX(i, -10000);
        MainGame.SetStockPileY(i, -10000);
    }
    for (int i = 0; i < FoundationPlaces; ++i) {
        MainGame.SetFoundationX(i, -10001);
        MainGame.SetFoundationY(i, -10001);
    }
    std::fill(TableauX.begin(), TableauX.begin() + TableauPlaces, std::int16_t{-10002});
    std::fill(TableauY.begin(), TableauY.begin() + TableauPlaces, std::int16_t{-10002});
    for (int i = 0; i < ReservePlaces; ++i) {
        MainGame.SetReserveX(i, -10003);
        MainGame.SetReserveY(i, -10003);
    }
}

void SetCardSizeLetter(char letter) {
    SetCfg(CfgCustomCardSet, "N");
    SetCfg(CfgAddOnCardSet, "N");
    SetCfg(CfgCardSize, std::string(1, letter));
    SetCfg(CfgCardSet, letter == 'M' ? std::string(LowColourCardSet) : DefaultBuiltInCardSet());
}

void SetupGame() {
    MainGame.PokerPanelX = -1;
    const char oldLetter = LetterOf(CfgCardSize);

    const int screenWidth = Shell().ScreenWidth();
    const int sizeClass = Rule(RuleTableSizeClass);
    if (CardSizeMustShrink(screenWidth, sizeClass, LetterOf(CfgCardSize),
                           LetterOf(CfgSavedCardSize))) {
        const char size = LetterOf(CfgCardSize);
        if ((size == 'B' || IsLargeOrExtraLarge(size)) && GetCfg(CfgSavedCardSize).empty())
            SavePlayersChoice(size);
        else
            MainGame.StartupGameState = 1; // nothing new to tell
        const ForcedCardSize forced = ForcedCardSizeFor(
            screenWidth, sizeClass, LetterOf(CfgCardSize), LetterOf(CfgSavedCardSize));
        CardSizeNotice notice = CardSizeNotice::None;
        if (forced.matched && forced.size != LetterOf(CfgCardSize)) {
            SetCardSizeLetter(forced.size);
            if (MainGame.StartupGameState == 0) {
                notice = forced.notice;
                MainGame.StartupGameState = 1;
            }
        }
        if (notice != CardSizeNotice::None) ShowNotice(notice);
    } else {
        if (!GetCfg(CfgSavedCardSet).empty()) RestorePlayersChoice();
        Shell().SetCustomizeEnabled(true);
    }

    if (LetterOf(CfgCardSize) != oldLetter ||
        MainGame.LoadedSuitVariant != Rule(RuleSuitImageVariant)) {
        SelectCardSet();
        MainGame.LoadedSuitVariant = Rule(RuleSuitImageVariant);
    }

    HideAllPiles();

    Shell().SetAutoplayEnabled(Rule(RuleAutoplayAllowed) != 0);
    Shell().SetTutorCommandsEnabled(Rule(RuleTutorAllowed) == 1);
    const bool keepable = Rule(RuleSnapshotOff) != 1;
    Shell().SetSaveEnabled(keepable);
    Shell().SetHoldAndSnapshotEnabled(keepable);
    Shell().SetUndoRedoEnabled(UndoRedoOffered());

    ComputeFanSteps();
    ComputePilePositions();
}

} // namespace kel
