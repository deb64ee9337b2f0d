// The settings record: the preferences consulted all the time and the run-time values
// every subsystem shares, kept as fixed-position text fields read with GetCfg and
// written with SetCfg. The storage itself is the global CfgRecord (globals.h).
#pragma once

#include <string>
#include <string_view>

namespace kel {

// A field of the record: 1-based absolute position and length.
struct CfgField {
    int Pos;
    int Len;
};

// The trimmed text of the field; empty for a position of 1000 or more.
std::string GetCfg(int pos, int len);
std::string GetCfg(CfgField field);
// The same text read in place, without a copy; it stays valid until the record changes.
std::string_view GetCfgView(int pos, int len);
std::string_view GetCfgView(CfgField field);
// Stores value left-aligned in the field (leading blanks dropped, padded or cut to len).
void SetCfg(int pos, int len, const std::string& value);
void SetCfg(CfgField field, const std::string& value);

// The current game: the number at settings position 62 (CfgGameNumber, written with
// leading zeros, "-001" when no game is open). -1, no game, when the field holds no
// number at all, so that a damaged field is never taken for game 0.
int CurrentGameNumber();

void InitCfg(bool flag);
void CreateCfg();
void FreeCfg();
void ResetSessionCounters();

// The name of the preferences file stored at position 1 by InitCfg.
constexpr const char CfgDefaultFileName[] = "Cfg.dat";
// The length of each of the three strings when the record is created.
constexpr int CfgStringLength = 250;

// The fields of the record.
constexpr CfgField CfgPreferencesFileName{1, 20};
constexpr CfgField CfgDeck{21, 3};
constexpr CfgField CfgCardSet{24, 3};
constexpr CfgField CfgStandardBackground{27, 1};
constexpr CfgField CfgBackgroundColor{28, 15};
constexpr CfgField CfgBackgroundPicture{43, 4};
constexpr CfgField CfgPlainBackgroundColor{47, 15};
constexpr CfgField CfgGameNumber{62, 4};
constexpr CfgField CfgShowTime{66, 1};
constexpr CfgField CfgCardsAnimate{67, 1};
constexpr CfgField CfgLanguageBase{68, 6};
constexpr CfgField CfgCardFlightDelay{74, 2};
constexpr CfgField CfgPlayerName{77, 30};
constexpr CfgField CfgSessionGamesWon{112, 4};
constexpr CfgField CfgSessionGamesLost{116, 4};
constexpr CfgField CfgScoringSystem{120, 2};
constexpr CfgField CfgScore{122, 6};
constexpr CfgField CfgCardSize{128, 1};
constexpr CfgField CfgSavedCardSet{129, 3};
constexpr CfgField CfgFadeBackground{135, 1};
constexpr CfgField CfgShowScore{136, 1};
constexpr CfgField CfgUndoPolicy{137, 1};
constexpr CfgField CfgUndoStepUsed{138, 1};
constexpr CfgField CfgRedoStepUsed{139, 1};
constexpr CfgField CfgSoundsEnabled{141, 1};
constexpr CfgField CfgSoundAbout{142, 1};
constexpr CfgField CfgSoundAutoplay{143, 1};
constexpr CfgField CfgSoundGameWon{144, 1};
constexpr CfgField CfgSoundNewGame{145, 1};
constexpr CfgField CfgSoundRedo{146, 1};
constexpr CfgField CfgSoundRestart{147, 1};
constexpr CfgField CfgSoundShuffle{149, 1};
constexpr CfgField CfgSoundUndo{151, 1};
constexpr CfgField CfgRandomBackground{152, 1};
constexpr CfgField CfgDealNumber{153, 15};
constexpr CfgField CfgSoundHiScores{171, 1};
constexpr CfgField CfgCursorStyle{172, 2};
constexpr CfgField CfgSoundNewHiScores{174, 1};
constexpr CfgField CfgSoundPairing{175, 1};
constexpr CfgField CfgSoundStock{176, 1};
constexpr CfgField CfgSoundTableau{177, 1};
constexpr CfgField CfgCardShadows{178, 1};
constexpr CfgField CfgIrregularPiles{179, 1};
constexpr CfgField CfgSoundFaceUp{180, 1};
constexpr CfgField CfgSoundCardDown{181, 1};
constexpr CfgField CfgSoundCardUp{182, 1};
constexpr CfgField CfgSoundRedeal{183, 1};
constexpr CfgField CfgSoundFoundation{184, 1};
constexpr CfgField CfgConfirmQuitGame{185, 1};
constexpr CfgField CfgConfirmEnterHiScores{186, 1};
constexpr CfgField CfgRandomCardSet{187, 1};
constexpr CfgField CfgRandomDeck{188, 1};
constexpr CfgField CfgGameName{189, 50};
constexpr CfgField CfgAutomaticFaceUp{239, 1};
constexpr CfgField CfgSavedCardSize{240, 1};
constexpr CfgField CfgDealAnimation{241, 1};
constexpr CfgField CfgRedealAnimation{242, 1};
constexpr CfgField CfgVertScrollBar{243, 1};
constexpr CfgField CfgShowToolTips{244, 1};
constexpr CfgField CfgShowPilesSize{245, 1};
constexpr CfgField CfgCustomBackground{246, 1};
constexpr CfgField CfgRightClickToFoundations{247, 1};
constexpr CfgField CfgRightClickToTableaus{248, 1};
constexpr CfgField CfgDoubleClickToFoundations{249, 1};
constexpr CfgField CfgDoubleClickToTableaus{251, 1};
constexpr CfgField CfgSoundRedealWithoutAnimation{252, 1};
constexpr CfgField CfgShowMainPopupMenu{253, 1};
constexpr CfgField CfgShowPartialHiddenCard{255, 1};
constexpr CfgField CfgCustomDeck{256, 1};
constexpr CfgField CfgCustomCardSet{257, 1};
constexpr CfgField CfgAddOnCardSet{258, 1};
constexpr CfgField CfgAddOnDeck{259, 1};
constexpr CfgField CfgAddOnBackground{260, 1};
constexpr CfgField CfgSavedCustomCardSet{261, 1};
constexpr CfgField CfgSavedAddOnCardSet{262, 1};
constexpr CfgField CfgBookmarkPath{701, 200};

} // namespace kel
