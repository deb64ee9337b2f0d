/*
 * Connects a key-value preferences file with the in-memory settings record, read through GetCfg
 * and changed through SetCfg. One table of rows ties a file key to a record field, a kind and a
 * default; the start-up load walks it from file to record, and WriteMirroredPreference uses the
 * same rows to change both places. LoadStartupPreferences drives the load in a fixed order,
 * because later steps read fields that earlier ones filled, and returns the values that the record
 * does not hold. Number text that is garbled or too wide for its field is replaced by a default on
 * loading and refused on writing. The path of the file itself comes from the record, so its name
 * must be there before anything is read or written.
 */
#include "core/preferences.h"

#include "core/data_folder.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/player_name_rule.h"
#include "core/private_profile.h"
#include "core/state_banks.h"
#include "core/util1.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>

namespace kel {

namespace {

using K = PrefKind;

// A field's text as a whole number; nothing for an empty or garbled text.
std::optional<int> ParseInt(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    // One leading sign is accepted. Blanks are not skipped, so a padded text such as " 5" is
    // refused by the digit test below.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // Catches both the empty text and a sign with no digits after it.
    if (i == text.size()) return std::nullopt;
    long long number = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        number = number * 10 + (text[i] - '0');
        // Stopping here keeps a long row of digits from overflowing the accumulator. The limit is
        // one above INT_MAX because the sign is applied later: "-2147483648" has to reach
        // 2147483648 before it is negated.
        if (number > 1LL + INT_MAX) return std::nullopt;
    }
    if (negative) number = -number;
    // Refuses what the loop's looser limit lets through, such as 2147483648 without a minus sign.
    if (number < INT_MIN || number > INT_MAX) return std::nullopt;
    return static_cast<int>(number);
}

// The number as its field holds it; empty when it does not fit the field.
std::string FormatForField(const MirroredPreference& row, int value) {
    const std::string text =
        row.ZeroPadWidth > 0 ? IntToStrZero(value, row.ZeroPadWidth) : std::to_string(value);
    // A '*' in the padded text counts as a number that did not fit, just like a text longer than
    // the field. Both callers take the empty result as a refusal, so it must not be stored as a
    // value.
    if (int(text.size()) > row.Field.Len || text.find('*') != std::string::npos)
        return std::string();
    return text;
}

// What a mirrored key's value puts into its field.
std::string FieldTextFor(const MirroredPreference& row, const std::string& value) {
    // Only emptiness matters for this kind: even a stored "N" gives "Y".
    if (row.Kind == K::Presence) return value.empty() ? "N" : "Y";
    return value;
}

// The spelling a key is written in; the file's lookup ignores letter case either way.
std::string KeyAsWritten(const std::string& key) {
    // An exact comparison is enough, since the callers pass the key as the table spells it and not
    // as their own caller typed it.
    if (key == pref::BackgroundDef) return pref::BackgroundDefAsWritten;
    if (key == pref::ShowMainPopupMenu) return pref::ShowMainPopupMenuAsWritten;
    return key;
}

// The length test must come first, because std::equal is given no end for b and would run past a
// shorter text. The casts to unsigned char are needed since std::tolower is undefined for negative
// char values.
bool SameKey(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string ReadPref(const std::string& key, const std::string& defaultValue) {
    return ReadPreference(prefsection::Preference, key, defaultValue);
}

// Reads one row's key from the file and puts it into the record in the form its kind asks for.
// Nothing is written back, so a replaced value stays in the file as it was.
void LoadMirroredRow(const MirroredPreference& row, const PreferenceLoadEnvironment& environment) {
    switch (row.Kind) {
    case K::Text: {
        // Shadows follow the animation switch unless they have a setting of their own.
        const std::string defaultValue =
            row.Field.Pos == CfgCardShadows.Pos ? GetCfg(CfgCardsAnimate) : row.DefaultText;
        // With Cards_Animate stored as "N" and no Cards_Shadowed key, the shadow field becomes
        // "N", which LoadStartupPreferences later turns into a shadow width of 0. The empty
        // default text in the shadow row is therefore not used.
        SetCfg(row.Field, ReadPref(row.Key, defaultValue));
        break;
    }
    case K::Integer: {
        int defaultValue = row.DefaultInt;
        // This replaces the row's default of 1, both for a missing key and for a number that does
        // not fit. A card set stored in the file still wins over it.
        if (row.Field.Pos == CfgCardSet.Pos && environment.LowColourDisplay) defaultValue = 3;
        const int value = ReadPreferenceInt(prefsection::Preference, row.Key, defaultValue);
        // A hand-edited number too wide for its field takes the default: cut or starred
        // digits would name another deck, game or speed.
        std::string text = FormatForField(row, value);
        // The default goes through the same formatting as a stored number, so an unusable
        // Back_Card falls back to 11 and is held as "011".
        if (text.empty()) text = FormatForField(row, defaultValue);
        SetCfg(row.Field, text);
        break;
    }
    case K::Presence:
        // The empty default makes a missing key and an empty one alike: both give "N".
        SetCfg(row.Field, FieldTextFor(row, ReadPref(row.Key, std::string())));
        break;
    }
}

// The card set chosen may be one whose pictures this resource library lacks.
void CheckCardSet(const PreferenceLoadEnvironment& environment) {
    // The comparison is with the zero-padded text, so it relies on the width of 3 in the Card row.
    // Without a lookup function the choice stands.
    if (GetCfg(CfgCardSet) != "004" || !environment.CardSetResourceExists) return;
    if (!environment.CardSetResourceExists(4))
        SetCfg(CfgCardSet, environment.LowColourDisplay ? "003" : "001");
}

// Replaces loaded values that the rest of the program should not meet: deck 0 becomes 1, a
// background colour that is empty or 0 becomes the button-face default, and an empty picture
// becomes "0". Text that is not a number passes the deck test unchanged. Only the record is
// repaired, so the same repair happens at each start until the file's key is rewritten.
void RepairLoadedValues() {
    const std::optional<int> deck = ParseInt(GetCfg(CfgDeck));
    if (deck && *deck == 0) SetCfg(CfgDeck, "001");
    const std::string colour = GetCfg(CfgBackgroundColor);
    const std::optional<int> colourValue = ParseInt(colour);
    if (colour.empty() || (colourValue && *colourValue == 0))
        SetCfg(CfgBackgroundColor, std::to_string(prefdefault::ButtonFaceColor));
    if (GetCfg(CfgBackgroundPicture).empty()) SetCfg(CfgBackgroundPicture, "0");
}

} // namespace

const char* const LowColourAdviceText =
    "At this time your video driver supports 256 colors or less. This program takes advantage "
    "of the 16 bit (65,536 colors) or the 24 bit (16.8 million colors) palettes or higher "
    "resolutions. \rIf your video driver allows High or True color mode settings (16 bit or 24 "
    "bit), modify your screen resolution using the Display Properties Settings in the Control "
    "Panel.";

std::string UserKey(int n) {
    return "User" + IntToStrZero(n, 3);
}
std::string RecentGameKey(int position) {
    // The fixed "0" and two padded digits make three in all: position 5 gives "Game005", where
    // FavoriteGameKey(5) gives "Game0005". The two lists live in different sections, so the shared
    // prefix does no harm.
    return "Game0" + IntToStrZero(position, 2);
}
std::string FavoriteGameKey(int index) {
    return "Game" + IntToStrZero(index, 4);
}
std::string CustomizedBackgroundKey(int n) {
    return "Background" + IntToStrZero(n, 3);
}
std::string CustomGameAutoplayKey(int gameNumber) {
    return "Cust_" + IntToStrZero(gameNumber, 4);
}

// The columns are key, kind, record field, text default, number default and zero-pad width; the
// kind decides which of the defaults counts. The table is built on the first call and lives until
// the program ends, so references and row pointers into it stay valid. A new mirrored key needs
// just a row here to be both loaded and writable.
const std::vector<MirroredPreference>& MirroredPreferences() {
    // The order is the load's: the shadow switch reads the animation switch as its
    // default, and the card-set check follows the card set.
    static const std::vector<MirroredPreference> rows = {
        {pref::ShowToolTips, K::Text, CfgShowToolTips, "Y", 0, 0},
        {pref::BackCard, K::Integer, CfgDeck, "", 11, 3},
        {pref::Card, K::Integer, CfgCardSet, "", 1, 3},
        {pref::CardSize, K::Text, CfgCardSize, "B", 0, 0},
        {pref::BackgroundBmp, K::Text, CfgBackgroundPicture, "", 0, 0},
        {pref::BackgroundFixedCol, K::Integer, CfgPlainBackgroundColor, "", 32768, 0},
        {pref::BackgroundCol, K::Integer, CfgBackgroundColor, "", prefdefault::ButtonFaceColor, 0},
        {pref::BackgroundDef, K::Text, CfgStandardBackground, "N", 0, 0},
        {pref::FadeBackground, K::Text, CfgFadeBackground, "Y", 0, 0},
        {pref::CustomizedBackground, K::Presence, CfgCustomBackground, "", 0, 0},
        {pref::AdditionalBackground, K::Presence, CfgAddOnBackground, "", 0, 0},
        {pref::CustomizedDeck, K::Presence, CfgCustomDeck, "", 0, 0},
        {pref::AdditionalDeck, K::Presence, CfgAddOnDeck, "", 0, 0},
        {pref::CustomizedCardsSet, K::Presence, CfgCustomCardSet, "", 0, 0},
        {pref::AdditionalCardsSet, K::Presence, CfgAddOnCardSet, "", 0, 0},
        {pref::Game, K::Integer, CfgGameNumber, "", 1, 4},
        {pref::GameName, K::Text, CfgGameName, "FreeCell", 0, 0},
        {pref::ShowTime, K::Text, CfgShowTime, "Y", 0, 0},
        {pref::ShowScore, K::Text, CfgShowScore, "Y", 0, 0},
        {pref::CardsAnimate, K::Text, CfgCardsAnimate, "Y", 0, 0},
        {pref::CardsShadowed, K::Text, CfgCardShadows, "", 0, 0},
        {pref::PilesTT, K::Text, CfgIrregularPiles, "N", 0, 0},
        {pref::AutomaticFaceUp, K::Text, CfgAutomaticFaceUp, "Y", 0, 0},
        {pref::DealAnimation, K::Text, CfgDealAnimation, "Y", 0, 0},
        {pref::RedealAnimation, K::Text, CfgRedealAnimation, "Y", 0, 0},
        {pref::Language, K::Integer, CfgLanguageBase, "", 20000, 0},
        {pref::SpeedMoveCard, K::Integer, CfgCardFlightDelay, "", 10, 0},
        {pref::UserDefault, K::Text, CfgPlayerName, "", 0, 0},
        {pref::UndoEnabled, K::Text, CfgUndoPolicy, "0", 0, 0},
        {pref::ConfirmQuitGame, K::Text, CfgConfirmQuitGame, "N", 0, 0},
        {pref::ConfirmEnterHiScores, K::Text, CfgConfirmEnterHiScores, "Y", 0, 0},
        {pref::SoundsEnabled, K::Text, CfgSoundsEnabled, "Y", 0, 0},
        {pref::SoundsAbout, K::Text, CfgSoundAbout, "Y", 0, 0},
        {pref::SoundsAutoplay, K::Text, CfgSoundAutoplay, "Y", 0, 0},
        {pref::SoundsCardDown, K::Text, CfgSoundCardDown, "Y", 0, 0},
        {pref::SoundsCardUp, K::Text, CfgSoundCardUp, "Y", 0, 0},
        {pref::SoundsNewHiScores, K::Text, CfgSoundNewHiScores, "Y", 0, 0},
        {pref::SoundsFaceUp, K::Text, CfgSoundFaceUp, "Y", 0, 0},
        {pref::SoundsGameWon, K::Text, CfgSoundGameWon, "Y", 0, 0},
        {pref::SoundsHiScores, K::Text, CfgSoundHiScores, "Y", 0, 0},
        {pref::SoundsNewGame, K::Text, CfgSoundNewGame, "N", 0, 0},
        {pref::SoundsPairing, K::Text, CfgSoundPairing, "Y", 0, 0},
        {pref::SoundsRedeal, K::Text, CfgSoundRedeal, "Y", 0, 0},
        {pref::SoundsRedealWithoutAnimation, K::Text, CfgSoundRedealWithoutAnimation, "Y", 0, 0},
        {pref::SoundsRedo, K::Text, CfgSoundRedo, "Y", 0, 0},
        {pref::SoundsRestart, K::Text, CfgSoundRestart, "Y", 0, 0},
        {pref::SoundsShuffle, K::Text, CfgSoundShuffle, "Y", 0, 0},
        {pref::SoundsStock, K::Text, CfgSoundStock, "Y", 0, 0},
        {pref::SoundsFoundation, K::Text, CfgSoundFoundation, "Y", 0, 0},
        {pref::SoundsTableau, K::Text, CfgSoundTableau, "Y", 0, 0},
        {pref::SoundsUndo, K::Text, CfgSoundUndo, "Y", 0, 0},
        {pref::RandomBackground, K::Text, CfgRandomBackground, "N", 0, 0},
        {pref::RandomCard, K::Text, CfgRandomCardSet, "N", 0, 0},
        {pref::RandomDeck, K::Text, CfgRandomDeck, "N", 0, 0},
        {pref::VertScrollBar, K::Text, CfgVertScrollBar, "Y", 0, 0},
        {pref::ShowPilesSize, K::Text, CfgShowPilesSize, "N", 0, 0},
        {pref::ShowMainPopupMenu, K::Text, CfgShowMainPopupMenu, "Y", 0, 0},
        {pref::ShowPartialHiddenCard, K::Text, CfgShowPartialHiddenCard, "Y", 0, 0},
        {pref::RightClickToFoundations, K::Text, CfgRightClickToFoundations, "Y", 0, 0},
        {pref::RightClickToTableaus, K::Text, CfgRightClickToTableaus, "Y", 0, 0},
        {pref::DoubleClickToFoundations, K::Text, CfgDoubleClickToFoundations, "Y", 0, 0},
        {pref::DoubleClickToTableaus, K::Text, CfgDoubleClickToTableaus, "N", 0, 0},
        {pref::Cursor, K::Integer, CfgCursorStyle, "", 10, 0},
    };
    return rows;
}

// A plain search from the top, so the first matching row wins. The pointer leads into the static
// table and must not be freed.
const MirroredPreference* FindMirroredPreference(const std::string& key) {
    for (const MirroredPreference& row : MirroredPreferences())
        if (SameKey(row.Key, key)) return &row;
    return nullptr;
}

// The path is worked out anew on each call, so a changed file name in the record takes effect with
// the next read or write.
std::string PreferencesFilePath() {
    return ResolveDataFile(GetCfg(CfgPreferencesFileName));
}

std::string ReadPreference(const std::string& section, const std::string& key,
                           const std::string& defaultValue) {
    return ProfileReadString(PreferencesFilePath(), section, key, defaultValue);
}

std::vector<std::string> ReadPreferences(const std::string& section,
                                         const std::vector<std::string>& keys,
                                         const std::string& defaultValue) {
    return ProfileReadStrings(PreferencesFilePath(), section, keys, defaultValue);
}

bool WritePreferences(const std::string& section,
                      const std::vector<std::pair<std::string, std::string>>& entries) {
    return ProfileWriteStrings(PreferencesFilePath(), section, entries);
}

int ReadPreferenceInt(const std::string& section, const std::string& key, int defaultValue) {
    return ProfileReadInt(PreferencesFilePath(), section, key, defaultValue);
}

bool WritePreference(const std::string& section, const std::string& key, const std::string& value) {
    return ProfileWriteString(PreferencesFilePath(), section, key, value);
}

bool WritePreferenceInt(const std::string& section, const std::string& key, int value) {
    return ProfileWriteInt(PreferencesFilePath(), section, key, value);
}

// Integer rows are handed to the number overload, which formats the field; text that ParseInt
// refuses returns false with neither place changed. The number overload hands the other kinds back
// here, and since each tests for the opposite kind the two cannot call each other endlessly.
bool WriteMirroredPreference(const std::string& key, const std::string& value) {
    const MirroredPreference* row = FindMirroredPreference(key);
    if (!row) return false;
    if (row->Kind == K::Integer) {
        const std::optional<int> number = ParseInt(value);
        return number && WriteMirroredPreference(key, *number);
    }
    // The field gets the derived form while the file gets the value itself: for a Presence row
    // that is "Y" in the record and the full text in the file. The record changes first, so after
    // a failed write it already holds the new value although the result is false.
    SetCfg(row->Field, FieldTextFor(*row, value));
    return WritePreference(prefsection::Preference, KeyAsWritten(row->Key), value);
}

bool WriteMirroredPreference(const std::string& key, int value) {
    const MirroredPreference* row = FindMirroredPreference(key);
    if (!row) return false;
    if (row->Kind != K::Integer) return WriteMirroredPreference(key, std::to_string(value));
    const std::string text = FormatForField(*row, value);
    if (text.empty()) return false; // the field cannot hold it; neither place changes
    SetCfg(row->Field, text);
    // The file receives the number and only the record the padded text: game 7 is held as "0007"
    // in its field.
    return WritePreferenceInt(prefsection::Preference, KeyAsWritten(row->Key), value);
}

int GetLaunchCount() {
    return ReadPreferenceInt(prefsection::Parameters, pref::RunExe, 0);
}

void RaiseLaunchCount() {
    // A negative stored count is treated as 0, so the next value is 1. At 50 the count rises to 51
    // and then stays there.
    const int count = GetLaunchCount();
    if (count < MaxLaunchCount)
        WritePreferenceInt(prefsection::Parameters, pref::RunExe, std::max(count, 0) + 1);
}

// Relies on the player name field being loaded already; called earlier, it would find the field
// blank and replace the player stored under UserDefault.
void CreateDefaultPlayersIfNone() {
    if (!GetCfg(CfgPlayerName).empty()) return;
    // Players already listed keep their entries (and their statistics): the first of
    // them becomes current. Only an empty list gets the three first players.
    for (int n = 1; n <= MaxUsers; ++n) {
        // Empty slots are passed over, so a list whose first entries were removed still yields its
        // lowest-numbered player.
        const std::string name = ReadPreference(prefsection::Users, UserKey(n), std::string());
        if (!name.empty()) {
            WritePreference(prefsection::Preference, pref::UserDefault, name);
            SetCfg(CfgPlayerName, name);
            return;
        }
    }
    WritePreference(prefsection::Preference, pref::UserDefault, FirstPlayerNames[0]);
    // The keys count from 1 and the array from 0: User001 gets FirstPlayerNames[0].
    for (int n = 1; n <= 3; ++n)
        WritePreference(prefsection::Users, UserKey(n), FirstPlayerNames[n - 1]);
    SetCfg(CfgPlayerName, FirstPlayerNames[0]);
}

std::vector<std::string> ReadPlayers() {
    std::vector<std::string> players;
    for (int n = 1; n <= MaxUsers; ++n) {
        std::string name =
            TrimRightSpaces(ReadPreference(prefsection::Users, UserKey(n), std::string()));
        // Because gaps are dropped and the list is then sorted, a position in the result says
        // nothing about the UserNNN key a name came from.
        if (!name.empty()) players.push_back(std::move(name));
    }
    // Latin-1 turns each byte into exactly one character, so accented letters are also compared
    // without regard to case and no byte sequence can fail to decode.
    const auto latin1 = [](const std::string& s) {
        return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
    };
    // Stable sorting keeps names that differ only in letter case in the order of their slots.
    std::stable_sort(players.begin(), players.end(),
                     [&](const std::string& a, const std::string& b) {
                         return QString::compare(latin1(a), latin1(b), Qt::CaseInsensitive) < 0;
                     });
    return players;
}

void CheckLastGameNumber(const std::function<bool(int gameNumber)>& isInCatalogue) {
    const std::optional<int> number = ParseInt(GetCfg(CfgGameNumber));
    // A negative number already means that there is no current game and is left alone, along with
    // the name. The catalogue is asked only about numbers of 0 or more.
    if (number && (*number < 0 || isInCatalogue(*number))) return;
    // Only the record is cleared; the Game and Game_name keys in the file keep their values.
    SetCfg(CfgGameNumber, IntToStrZero(-1, CfgGameNumber.Len));
    SetCfg(CfgGameName, std::string());
}

StartupPreferences LoadStartupPreferences(const PreferenceLoadEnvironment& environment) {
    // The reset stands before the first read so that start values cannot replace loaded ones.
    ResetStateBanksForStartup();
    StartupPreferences loaded;

    SetCfg(CfgShowToolTips, ReadPref(pref::ShowToolTips, "Y"));
    loaded.ToolBarLarge = ReadPref(pref::ToolBarLarge, prefdefault::ToolBarLarge) == "Y";
    loaded.ToolBarFlat = true;
    loaded.ToolBarXP = ReadPref(pref::ToolBarXP, prefdefault::ToolBarXP) == "Y";

    // The advice comes up before the table is loaded, so apart from the tooltip switch the record
    // does not yet hold the player's preferences, the language among them.
    if (environment.LowColourDisplay)
        ShowAdvice(LowColourAdviceText, pref::ScreenUnder256Colors, 0);

    for (const MirroredPreference& row : MirroredPreferences()) {
        if (row.Field.Pos == CfgShowToolTips.Pos) continue; // read first, above
        LoadMirroredRow(row, environment);
        if (row.Field.Pos == CfgCardSet.Pos) CheckCardSet(environment);
    }

    loaded.FastSearchType = ReadPreferenceInt(prefsection::Settings, pref::GamesFastSearchType,
                                              prefdefault::GamesFastSearchType);
    loaded.StatisticsDisabled =
        ReadPref(pref::DisableStatistics, prefdefault::DisableStatistics) == "Y" ? 1 : 0;
    // The sense is turned round: "Y" for drag and drop gives mode 0, and any other text gives 1.
    // ClickToMoveMode starts with the same value.
    loaded.MoveInputMode =
        ReadPref(pref::MoveCardsDragAndDrop, prefdefault::MoveCardsDragAndDrop) == "Y" ? 0 : 1;
    loaded.ClickToMoveMode = loaded.MoveInputMode;
    loaded.PointerStyle = ParseInt(GetCfg(CfgCursorStyle)).value_or(10);
    // The scoring system is not read from the file; each start sets it to "01".
    SetCfg(CfgScoringSystem, "01");
    loaded.HighlightMark =
        ReadPreferenceInt(prefsection::Preference, pref::HighLightsFoundationsMark,
                          prefdefault::HighLightsFoundationsMark);
    loaded.RandomGameType =
        ReadPreferenceInt(prefsection::Settings, pref::RandomGameType, prefdefault::RandomGameType);

    // Runs after the whole table is loaded, since it judges the final contents of the deck, colour
    // and picture fields.
    RepairLoadedValues();
    loaded.ShowTimePanel = GetCfg(CfgShowTime) == "Y";
    loaded.ShowScorePanel = GetCfg(CfgShowScore) == "Y";

    // Must follow the table, which fills the player name from UserDefault, and come before the
    // name check below, which needs a name to look at.
    CreateDefaultPlayersIfNone();
    // The name stands in the file as it was left, perhaps by an editor that wrote UTF-8:
    // the records take only names the rule accepts, and the player hears why at once.
    AcceptPlayerName(GetCfg(CfgPlayerName));
    RaiseLaunchCount();

    loaded.AutoPlayAllGames = ReadPreferenceInt(prefsection::Preference, pref::AutoPlayAllGames,
                                                prefdefault::AutoPlayAllGames);
    // The number decides whether the AutoPlay key is read at all. With 1, the default, "Y" gives
    // On and other text Off; with 2 each game's own switch decides; any other number gives Off.
    if (loaded.AutoPlayAllGames == 1)
        loaded.Autoplay = ReadPref(pref::AutoPlay, prefdefault::AutoPlay) == "Y"
                              ? StartupAutoplay::On
                              : StartupAutoplay::Off;
    else if (loaded.AutoPlayAllGames == 2)
        loaded.Autoplay = StartupAutoplay::PerGame;
    else
        loaded.Autoplay = StartupAutoplay::Off;

    ResetSessionCounters();
    // Only an exact "N" turns shadows off; other text, even an empty one, gives the width 9.
    loaded.ShadowWidth = GetCfg(CfgCardShadows) == "N" ? 0 : 9;
    // The width is both returned and stored in the program-wide variable, so the two agree when
    // the load ends.
    ShadowWidth = static_cast<std::int16_t>(loaded.ShadowWidth);
    return loaded;
}

// Hands over only the words of the game object; the toolbar, pointer, panel and autoplay choices
// stay in loaded for the caller to apply. The targets are 16 bits wide, so the numbers are
// expected to lie between -32768 and 32767.
void ApplyToMainGame(const StartupPreferences& loaded, TMainGame& game) {
    game.FastSearchType = static_cast<std::int16_t>(loaded.FastSearchType);
    game.StatisticsDisabled = static_cast<std::int16_t>(loaded.StatisticsDisabled);
    game.MoveInputMode = static_cast<std::int16_t>(loaded.MoveInputMode);
    game.ClickToMoveMode = static_cast<std::int16_t>(loaded.ClickToMoveMode);
    game.HighlightMark = static_cast<std::int16_t>(loaded.HighlightMark);
    game.RandomGameType = static_cast<std::int16_t>(loaded.RandomGameType);
    game.AutoPlayAllGames = static_cast<std::int16_t>(loaded.AutoPlayAllGames);
}

} // namespace kel
