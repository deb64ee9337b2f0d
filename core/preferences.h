// The preferences file Cfg.dat in the data folder: its sections and key names, the
// defaults, the start-up load that copies the everyday preferences into the settings
// record (and a few into the game object), and the writers of single keys.
// The file is only ever read and written one key at a time through the private-profile
// layer; the settings record is never written back as a whole.
#pragma once

#include "core/cfg_record.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kel {

class TMainGame;

// ---- sections ----
namespace prefsection {
inline constexpr const char* Preference = "Preference";
inline constexpr const char* Settings = "Settings";
inline constexpr const char* Parameters = "Parameters";
inline constexpr const char* Users = "Users";
inline constexpr const char* Autoplay = "Autoplay";
inline constexpr const char* FavoriteGames = "Favorite Games";
// The favorites of an older version, moved into FavoriteGames once.
inline constexpr const char* FavouriteGamesOld = "Favourite Games";
inline constexpr const char* LastPlayedGames = "Last Played Games";
inline constexpr const char* GameNumbers = "Game_Numbers";
inline constexpr const char* CustomizedBackgrounds = "Customized backgrounds";
inline constexpr const char* ShowMessages = "Show_Messages";
} // namespace prefsection

// ---- keys of [Preference] mirrored in the settings record ----
namespace pref {
inline constexpr const char* ShowToolTips = "Show_ToolTips";
inline constexpr const char* BackCard = "Back_Card";
inline constexpr const char* Card = "Card";
inline constexpr const char* CardSize = "Card_Size";
inline constexpr const char* BackgroundBmp = "Background_bmp";
inline constexpr const char* BackgroundFixedCol = "Background_Fixed_Col";
inline constexpr const char* BackgroundCol = "Background_Col";
// Read as "Background_def", written as "Background_Def": one key to the file's lookup.
inline constexpr const char* BackgroundDef = "Background_def";
inline constexpr const char* BackgroundDefAsWritten = "Background_Def";
inline constexpr const char* FadeBackground = "Fade_Background";
inline constexpr const char* CustomizedBackground = "Customized_Background";
inline constexpr const char* AdditionalBackground = "Additional_Background";
inline constexpr const char* CustomizedDeck = "Customized_Deck";
inline constexpr const char* AdditionalDeck = "Additional_Deck";
inline constexpr const char* CustomizedCardsSet = "Customized_Cards_Set";
inline constexpr const char* AdditionalCardsSet = "Additional_Cards_Set";
inline constexpr const char* Game = "Game";
inline constexpr const char* GameName = "Game_name";
inline constexpr const char* ShowTime = "Show_Time";
inline constexpr const char* ShowScore = "Show_Score";
inline constexpr const char* CardsAnimate = "Cards_Animate";
inline constexpr const char* CardsShadowed = "Cards_Shadowed";
inline constexpr const char* PilesTT = "Piles_TT";
inline constexpr const char* AutomaticFaceUp = "Automatic_FaceUp";
inline constexpr const char* DealAnimation = "Deal_Animation";
inline constexpr const char* RedealAnimation = "Redeal_Animation";
inline constexpr const char* Language = "Language";
inline constexpr const char* SpeedMoveCard = "Speed_Move_Card";
inline constexpr const char* UserDefault = "UserDefault";
inline constexpr const char* UndoEnabled = "Undo_Enabled";
inline constexpr const char* ConfirmQuitGame = "ConfirmQuitGame";
inline constexpr const char* ConfirmEnterHiScores = "ConfirmEnterHiScores";
inline constexpr const char* SoundsEnabled = "Sounds_Enabled";
inline constexpr const char* SoundsAbout = "Sounds_About";
inline constexpr const char* SoundsAutoplay = "Sounds_Autoplay";
inline constexpr const char* SoundsCardDown = "Sounds_CardDown";
inline constexpr const char* SoundsCardUp = "Sounds_CardUp";
inline constexpr const char* SoundsNewHiScores = "Sounds_NewHiScores";
inline constexpr const char* SoundsFaceUp = "Sounds_FaceUp";
inline constexpr const char* SoundsGameWon = "Sounds_GameWon";
inline constexpr const char* SoundsHiScores = "Sounds_HiScores";
inline constexpr const char* SoundsNewGame = "Sounds_NewGame";
inline constexpr const char* SoundsPairing = "Sounds_Pairing";
inline constexpr const char* SoundsRedeal = "Sounds_Redeal";
inline constexpr const char* SoundsRedealWithoutAnimation = "Sounds_Redeal_Without_Animation";
inline constexpr const char* SoundsRedo = "Sounds_Redo";
inline constexpr const char* SoundsRestart = "Sounds_Restart";
inline constexpr const char* SoundsShuffle = "Sounds_Shuffle";
inline constexpr const char* SoundsStock = "Sounds_Stock";
inline constexpr const char* SoundsFoundation = "Sounds_Foundation";
inline constexpr const char* SoundsTableau = "Sounds_Tableau";
inline constexpr const char* SoundsUndo = "Sounds_Undo";
inline constexpr const char* RandomBackground = "Random_Background";
inline constexpr const char* RandomCard = "Random_Card";
inline constexpr const char* RandomDeck = "Random_Deck";
inline constexpr const char* VertScrollBar = "VertScrollBar";
inline constexpr const char* ShowPilesSize = "ShowPilesSize";
// Read as "Show_Main_Popup_Menu", written as "Show_Main_PopUp_Menu".
inline constexpr const char* ShowMainPopupMenu = "Show_Main_Popup_Menu";
inline constexpr const char* ShowMainPopupMenuAsWritten = "Show_Main_PopUp_Menu";
inline constexpr const char* ShowPartialHiddenCard = "Show_Partial_Hidden_Card";
inline constexpr const char* RightClickToFoundations = "RightClick_To_Foundations";
inline constexpr const char* RightClickToTableaus = "RightClick_To_Tableaus";
inline constexpr const char* DoubleClickToFoundations = "DoubleClick_To_Foundations";
inline constexpr const char* DoubleClickToTableaus = "DoubleClick_To_Tableaus";
inline constexpr const char* Cursor = "Cursor";

// Read by the splash sound before the record is loaded.
inline constexpr const char* SoundsSplash = "Sounds_Splash";

// ---- keys of [Preference] loaded into the game object ----
inline constexpr const char* DisableStatistics = "Disable_Statistics";
inline constexpr const char* MoveCardsDragAndDrop = "Move_Cards_DragAndDrop";
inline constexpr const char* HighLightsFoundationsMark = "HighLights_Foundations_Mark";
inline constexpr const char* AutoPlayAllGames = "AutoPlay_All_Games";
inline constexpr const char* AutoPlay = "AutoPlay";

// ---- keys of [Preference] read and written where they are used ----
inline constexpr const char* ToolBarFlat = "ToolBar_Flat";
inline constexpr const char* ToolBarLarge = "ToolBar_Large";
inline constexpr const char* ToolBarXP = "ToolBar_XP";
inline constexpr const char* ToolBarVisible = "ToolBar_Visible";
inline constexpr const char* Statusbar = "Statusbar";
inline constexpr const char* FullScreen = "Full_Screen";
inline constexpr const char* MainWindowStateLeft = "MainWindowState_Left";
inline constexpr const char* MainWindowStateTop = "MainWindowState_Top";
inline constexpr const char* MainWindowStateWidth = "MainWindowState_Width";
inline constexpr const char* MainWindowStateHeight = "MainWindowState_Height";
inline constexpr const char* MainWindowStateMaximized = "MainWindowState_Maximized";
// Asks before closing the program; not the same key as ConfirmQuitGame.
inline constexpr const char* ConfirmQuit = "ConfirmQuit";
inline constexpr const char* ConfirmSaveAndExit = "ConfirmSaveAndExit";
inline constexpr const char* ConfirmSaveAndExitType = "ConfirmSaveAndExitType";
inline constexpr const char* TipsStartUp = "Tips_StartUp";
inline constexpr const char* TipsNum = "Tips_Num";
inline constexpr const char* NewsQuestion = "News_Question";
inline constexpr const char* NewsFirstDisplay = "News_First_Display";
inline constexpr const char* DirSave = "Dir_Save";
inline constexpr const char* HighLightsFoundationsColor = "HighLights_Foundations_Color";
inline constexpr const char* WinningAnimations = "Winning_Animations";
inline constexpr const char* WinningAnimationsTime = "Winning_Animations_Time";
inline constexpr const char* CustomizedCardsSetOldBig = "Customized_Cards_Set_Old_Big";
inline constexpr const char* AdditionalCardsSetOldBig = "Additional_Cards_Set_Old_Big";
inline constexpr const char* OpenPreviewGame = "Open_Preview_Game";
inline constexpr const char* OpenShowWonLost = "Open_Show_Won_Lost";
inline constexpr const char* GameTreeType = "Game_TreeType";
inline constexpr const char* GameTreeNum = "Game_TreeNum";
inline constexpr const char* GameTreePos = "Game_TreePos";
inline constexpr const char* SeriesNum = "Series_Num";
inline constexpr const char* SeriesTreeNum = "Series_TreeNum";
inline constexpr const char* SeriesRandom = "Series_Random";
inline constexpr const char* ShowStatProgression = "Show_Stat_Progression";
inline constexpr const char* TwoPlayersModePlayer1 = "Two_Players_Mode_Player_1";
inline constexpr const char* TwoPlayersModePlayer2 = "Two_Players_Mode_Player_2";
inline constexpr const char* TwoPlayersModeConfirmNewGame = "Two_Players_Mode_Confirm_New_Game";
inline constexpr const char* TwoPlayersModeSameGameNum = "Two_Players_Mode_Same_Game_Num";
inline constexpr const char* TwoPlayersModeShowSituation = "Two_Players_Mode_Show_Situation";
inline constexpr const char* CardCounterVisible = "CardCounter_Visible";
inline constexpr const char* CardCounterStock = "CardCounter_Stock";
inline constexpr const char* CardCounterInverse = "CardCounter_Inverse";
inline constexpr const char* CardCounterTableau = "CardCounter_Tableau";
inline constexpr const char* CardCounterLeft = "CardCounter_Left";
inline constexpr const char* CardCounterTop = "CardCounter_Top";
inline constexpr const char* CribbageSquareFormLeft = "Cribbage_Square_Form_Left";
inline constexpr const char* CribbageSquareFormTop = "Cribbage_Square_Form_Top";

// ---- [Settings] ----
inline constexpr const char* GamesFastSearchType = "Games_Fast_Search_Type";
inline constexpr const char* RandomGameType = "Random_Game_Type";
inline constexpr const char* GamesFastSearchLeft = "Games_Fast_Search_Left";
inline constexpr const char* GamesFastSearchTop = "Games_Fast_Search_Top";
inline constexpr const char* GamesFastSearchWidth = "Games_Fast_Search_Width";
inline constexpr const char* GamesFastSearchHeight = "Games_Fast_Search_Height";
inline constexpr const char* GamesFastSearchStayOnTop = "Games_Fast_Search_Stay_On_Top";
inline constexpr const char* SeriesFormLeft = "Series_Form_Left";
inline constexpr const char* SeriesFormTop = "Series_Form_Top";
inline constexpr const char* TutorDemoFormLeft = "Tutor_Demo_Form_Left";
inline constexpr const char* TutorDemoFormTop = "Tutor_Demo_Form_Top";

// ---- [Parameters] ----
inline constexpr const char* RunExe = "Run_Exe";
inline constexpr const char* PlayersNamesV01 = "Players_Names_V01";
inline constexpr const char* PlusDate = "Plus_Date";

// ---- [Autoplay] ----
inline constexpr const char* AutoplayGames = "Games";

// ---- [Show_Messages] ----
inline constexpr const char* ScreenUnder256Colors = "Screen_Under_256_Colors";
} // namespace pref

// ---- defaults of the keys read where they are used ----
namespace prefdefault {
inline constexpr const char* Yes = "Y";
inline constexpr const char* No = "N";
// This program always runs on a system with the newer toolbar style.
inline constexpr const char* ToolBarFlat = "Y";
inline constexpr const char* ToolBarLarge = "Y";
inline constexpr const char* ToolBarXP = "Y";
inline constexpr const char* ToolBarVisible = "Y";
inline constexpr const char* Statusbar = "Y";
inline constexpr const char* FullScreen = "N";
inline constexpr int MainWindowStateLeft = 50;
inline constexpr int MainWindowStateTop = 50;
inline constexpr const char* MainWindowStateMaximized = "Y";
inline constexpr const char* ConfirmQuit = "N";
inline constexpr const char* ConfirmSaveAndExit = "N";
inline constexpr int ConfirmSaveAndExitType = 0;
inline constexpr const char* TipsStartUp = "N";
inline constexpr int TipsNum = 0;
inline constexpr const char* NewsQuestion = "Y";
inline constexpr const char* NewsFirstDisplay = "Y";
inline constexpr int HighLightsFoundationsColor = 0;
inline constexpr const char* WinningAnimations = "(Random)";
inline constexpr int WinningAnimationsTime = 30;
inline constexpr const char* OpenPreviewGame = "Y";
inline constexpr const char* OpenShowWonLost = "N";
inline constexpr int GameTreeType = 0;
inline constexpr int GameTreeNum = -30;
inline constexpr int GameTreePos = -1;
inline constexpr int SeriesNum = 0;
inline constexpr int SeriesTreeNum = -10;
inline constexpr const char* SeriesRandom = "N";
inline constexpr const char* ShowStatProgression = "Y";
inline constexpr const char* CardCounterVisible = "N";
inline constexpr const char* CardCounterStock = "N";
inline constexpr const char* CardCounterInverse = "N";
inline constexpr const char* CardCounterTableau = "Y";
inline constexpr int CardCounterLeft = -1;
inline constexpr int CardCounterTop = -1;
inline constexpr int CribbageSquareFormLeft = -1;
inline constexpr int CribbageSquareFormTop = -1;
inline constexpr int TutorDemoFormLeft = 10;
inline constexpr const char* SoundsSplash = "Y";
inline constexpr const char* ShowMessage = "Y";
// The preference keys of the game object.
inline constexpr const char* DisableStatistics = "N";
inline constexpr const char* MoveCardsDragAndDrop = "Y";
inline constexpr int HighLightsFoundationsMark = 0;
inline constexpr int AutoPlayAllGames = 1;
inline constexpr const char* AutoPlay = "Y";
inline constexpr int GamesFastSearchType = 0;
inline constexpr int RandomGameType = 2;
// The system's button-face colour, the default table colour.
inline constexpr int ButtonFaceColor = -2147483633;
} // namespace prefdefault

// The launch counter stops here.
inline constexpr int MaxLaunchCount = 51;
// The players created at the first start, and the most [Users] holds.
inline constexpr const char* FirstPlayerNames[3] = {"Player 1", "Player 2", "Player 3"};
inline constexpr int MaxUsers = 20;

// ---- key names built from a number ----
// "User001".."User020" of [Users].
std::string UserKey(int n);
// "Game001".."Game020" of [Last Played Games] and [Game_Numbers].
std::string RecentGameKey(int position);
// "Game0000" and on of [Favorite Games] (index from 0).
std::string FavoriteGameKey(int index);
// "Background001" and on of [Customized backgrounds].
std::string CustomizedBackgroundKey(int n);
// "Cust_8000" and on of [Autoplay]: a custom game's own autoplay switch.
std::string CustomGameAutoplayKey(int gameNumber);

// ---- the mirrored keys ----
enum class PrefKind {
    Text,     // the stored text; a key present with an empty value gives the empty text
    Integer,  // a whole number; missing, empty or not a number gives the default
    Presence, // "Y" when the stored text is not empty, else "N"
};

// One key of [Preference] copied into a field of the settings record at start-up.
struct MirroredPreference {
    const char* Key;
    PrefKind Kind;
    CfgField Field;
    const char* DefaultText; // Text and Presence kinds
    int DefaultInt;          // Integer kind
    int ZeroPadWidth;        // Integer kind: 0 plain decimal, else IntToStrZero width
};

// Every mirrored key, in the order the start-up load reads them.
const std::vector<MirroredPreference>& MirroredPreferences();
// The row of key (letter case ignored); nullptr when the key is not mirrored.
const MirroredPreference* FindMirroredPreference(const std::string& key);

// ---- the file ----
// DataFolderPath + the name at settings position 1, found regardless of letter case.
std::string PreferencesFilePath();

// Single-key readers and writers of the preferences file.
std::string ReadPreference(const std::string& section, const std::string& key,
                           const std::string& defaultValue);
int ReadPreferenceInt(const std::string& section, const std::string& key, int defaultValue);
bool WritePreference(const std::string& section, const std::string& key, const std::string& value);
// Several keys of one section at once (a numbered list), each read or written as one
// ReadPreference or WritePreference would.
std::vector<std::string> ReadPreferences(const std::string& section,
                                         const std::vector<std::string>& keys,
                                         const std::string& defaultValue);
bool WritePreferences(const std::string& section,
                      const std::vector<std::pair<std::string, std::string>>& entries);
bool WritePreferenceInt(const std::string& section, const std::string& key, int value);

// Writes a mirrored [Preference] key and its field of the settings record together, the
// field in the form the start-up load would give it (presence "Y"/"N", zero-padded or
// plain numbers). False when key is not mirrored or the file cannot be written.
bool WriteMirroredPreference(const std::string& key, const std::string& value);
bool WriteMirroredPreference(const std::string& key, int value);

// [Parameters] "Run_Exe"; 0 when missing.
int GetLaunchCount();
// Raises "Run_Exe" by one while it is below MaxLaunchCount.
void RaiseLaunchCount();
// When no current player is set (position 77 blank): writes "UserDefault" and the three
// first players into [Users] and makes "Player 1" current.
void CreateDefaultPlayersIfNone();
// The players of [Users]: each name with blanks on the right removed, empty entries
// left out, sorted without regard to letter case.
std::vector<std::string> ReadPlayers();
// When position 62 holds a game number of 0 or more that is not in the catalogue (or
// no number at all), there is no current game: 62 := -001, 189 := blank.
void CheckLastGameNumber(const std::function<bool(int gameNumber)>& isInCatalogue);

// ---- the start-up load ----
// What the load needs to know about the screen and the resource library.
struct PreferenceLoadEnvironment {
    // The display shows 256 colours or fewer: the low-colour advice, card set 3 by default.
    bool LowColourDisplay = false;
    // Whether the resource library holds the pictures of a card set; unset means yes.
    std::function<bool(int cardSet)> CardSetResourceExists;
};

// How autoplay starts.
enum class StartupAutoplay {
    Off,     // leave the autoplay command off
    On,      // switch the autoplay command on
    PerGame, // apply the current game's own autoplay switch (ApplyGameAutoplay)
};

// The loaded values that do not live in the settings record: the caller gives them to
// the game object (ApplyToMainGame) and to the main window.
struct StartupPreferences {
    // Toolbars; on this system the buttons are always flat.
    bool ToolBarLarge = true;
    bool ToolBarFlat = true;
    bool ToolBarXP = true;
    // Words of the game object.
    int FastSearchType = prefdefault::GamesFastSearchType;
    int StatisticsDisabled = 0;
    int MoveInputMode = 0;
    int ClickToMoveMode = 0;
    int HighlightMark = prefdefault::HighLightsFoundationsMark;
    int RandomGameType = prefdefault::RandomGameType;
    int AutoPlayAllGames = prefdefault::AutoPlayAllGames;
    // Main window: the pointer over the table (10 the standard arrow), the status
    // panels, and how autoplay starts.
    int PointerStyle = 10;
    bool ShowTimePanel = true;
    bool ShowScorePanel = true;
    StartupAutoplay Autoplay = StartupAutoplay::On;
    // The width of the card shadows: 9, or 0 when shadows are off.
    int ShadowWidth = 9;
};

// The low-colour advice shown at start-up on a display of 256 colours or fewer.
extern const char* const LowColourAdviceText;

// The start-up load, in order: the state banks get their start values; the toolbar keys;
// the low-colour advice; the mirrored keys into the settings record (with the card-set
// check); the game-object keys and the scoring system "01"; the repairs; the default
// players; the launch counter; the autoplay choice; the session counters and the shadow
// width. A missing file gives every default.
StartupPreferences LoadStartupPreferences(const PreferenceLoadEnvironment& environment);

// Copies the game-object words of the load into game.
void ApplyToMainGame(const StartupPreferences& loaded, TMainGame& game);

} // namespace kel
