#include "customize/advanced_options.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/preferences.h"
#include "core/util1.h"

#include <cstdlib>

namespace kel {

namespace {

// A switch of the file: only its first character counts.
bool SwitchOn(const char* key, const char* missing, bool onUnlessNo) {
    const std::string value = ReadPreference(prefsection::Preference, key, missing);
    const char first = value.empty() ? ' ' : value[0];
    return onUnlessNo ? first != 'N' : first == 'Y';
}

const char* YesNo(bool on) {
    return on ? "Y" : "N";
}

void WriteSwitch(const char* key, bool on) {
    WritePreference(prefsection::Preference, key, YesNo(on));
}

void WriteNumber(const char* key, int value) {
    WritePreference(prefsection::Preference, key, std::to_string(value));
}

int FieldNumber(CfgField field) {
    const std::string text = TrimLeftSpaces(GetCfg(field));
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return text.empty() || *end != '\0' ? 0 : static_cast<int>(value);
}

} // namespace

int ReadPreferenceNumber(const char* key, int defaultValue) {
    const std::string text = TrimLeftSpaces(
        TrimRightSpaces(ReadPreference(prefsection::Preference, key, std::string())));
    if (text.empty()) return defaultValue;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return *end != '\0' ? defaultValue : static_cast<int>(value);
}

void LoadAdvancedOptionsFirstPart(AdvancedOptions& o) {
    o.ConfirmQuit = SwitchOn(pref::ConfirmQuit, "N", true);
    o.DisableStatistics = SwitchOn(pref::DisableStatistics, "N", false);
    o.ConfirmQuitGame = GetCfg(CfgConfirmQuitGame) != "N";
    o.ConfirmEnterHiScores = GetCfg(CfgConfirmEnterHiScores) != "N";
    o.TipsStartUp = SwitchOn(pref::TipsStartUp, "N", true);
    const std::string undo = GetCfg(CfgUndoPolicy);
    o.UndoEnabled = undo == "2" ? 2 : undo == "1" ? 1 : 0;
    o.ConfirmSaveAndExit = SwitchOn(pref::ConfirmSaveAndExit, "N", true);
    o.ConfirmSaveAndExitType = ReadPreferenceNumber(pref::ConfirmSaveAndExitType, 0);
    o.AutoPlayAllGames = MainGame.AutoPlayAllGames;
    o.AutoplayGames = ReadPreference(prefsection::Autoplay, pref::AutoplayGames, std::string());
    o.AutoplayCustom.clear();
    o.MoveCardsDragAndDrop = SwitchOn(pref::MoveCardsDragAndDrop, "Y", true);
}

void LoadAdvancedOptionsRest(AdvancedOptions& o) {
    o.HighlightsFoundationsMark = MainGame.HighlightMark;
    o.HighlightsFoundationsColor = ReadPreferenceNumber(pref::HighLightsFoundationsColor, 0);
    o.Cursor = FieldNumber(CfgCursorStyle);
}

void WriteAdvancedOptions(const AdvancedOptions& o) {
    WriteSwitch(pref::ConfirmQuit, o.ConfirmQuit);
    WriteSwitch(pref::ConfirmQuitGame, o.ConfirmQuitGame);
    WriteSwitch(pref::ConfirmEnterHiScores, o.ConfirmEnterHiScores);
    WriteSwitch(pref::TipsStartUp, o.TipsStartUp);
    WriteNumber(pref::UndoEnabled, o.UndoEnabled);
    WriteSwitch(pref::ConfirmSaveAndExit, o.ConfirmSaveAndExit);
    WriteNumber(pref::ConfirmSaveAndExitType, o.ConfirmSaveAndExitType);
    WriteSwitch(pref::DisableStatistics, o.DisableStatistics);
    WriteSwitch(pref::MoveCardsDragAndDrop, o.MoveCardsDragAndDrop);

    MainGame.StatisticsDisabled = o.DisableStatistics ? 1 : 0;
    SetCfg(CfgConfirmQuitGame, YesNo(o.ConfirmQuitGame));
    SetCfg(CfgConfirmEnterHiScores, YesNo(o.ConfirmEnterHiScores));
    SetCfg(CfgUndoPolicy, std::to_string(o.UndoEnabled));
    MainGame.MoveInputMode = o.MoveCardsDragAndDrop ? 0 : 1;
    MainGame.ClickToMoveMode = MainGame.MoveInputMode;
    MainGame.AutoPlayAllGames = static_cast<std::int16_t>(o.AutoPlayAllGames);
    WriteNumber(pref::AutoPlayAllGames, o.AutoPlayAllGames);
    WritePreference(prefsection::Autoplay, pref::AutoplayGames, o.AutoplayGames);
    for (std::size_t at = 0; at + 5 <= o.AutoplayCustom.size(); at += 5) {
        const std::string group = o.AutoplayCustom.substr(at, 5);
        if (!IsDigitsOnly(group.substr(0, 4))) continue;
        WritePreference(prefsection::Autoplay, CustomGameAutoplayKey(std::stoi(group.substr(0, 4))),
                        group.substr(4, 1));
    }
}

void WriteAdvancedMarkAndPointer(const AdvancedOptions& o) {
    WriteNumber(pref::HighLightsFoundationsMark, o.HighlightsFoundationsMark);
    WriteNumber(pref::HighLightsFoundationsColor, o.HighlightsFoundationsColor);
    WriteNumber(pref::Cursor, o.Cursor);
    SetCfg(CfgCursorStyle, std::to_string(o.Cursor));
    MainGame.HighlightMark = static_cast<std::int16_t>(o.HighlightsFoundationsMark);
}

} // namespace kel
