#include "core/globals.h"

#include "core/cards.h"
#include "core/custom_games.h"
#include "core/main_game.h"
#include "core/pile_jitter.h"
#include "core/player_name_rule.h"
#include "core/resource_library.h"

namespace kel {

std::string ProgramFolderPath;

// === settings record and state banks ===
std::array<std::string, 3> CfgRecord;
std::array<std::uint8_t, StateBankSize> StateFlagBank{};
std::array<double, StateBankSize> StateTimeBank{};
std::array<std::int32_t, StateBankSize> StateCounterBank{};
char LocaleDecimalSeparator = '.';
char LocaleTimeSeparator = ':';
// === end settings record and state banks ===

// === data folder and preferences ===
std::string DataFolderPath;
// === end data folder and preferences ===

// === resource library ===
ResourceHandle ResourceLibrary;
std::uint8_t FontState = 0;
// === end resource library ===

// === game object and catalogue ===
std::array<std::int16_t, 504> GameRules{};
TMainGame MainGame;
std::array<std::int16_t, 40> TableauEmptyRuleBackup{};
std::array<std::int16_t, 16> FoundationBaseBackup{};
// === end game object and catalogue ===

// === cards and pile lists ===
MasterCardLines MasterCardList = MakeMasterCardList();
PileListSet PileLists;
PileListSet PileBackup;
std::array<std::int16_t, 42> TableauX{};
std::array<std::int16_t, 42> TableauY{};
std::int16_t CardWidth = 0;
std::int16_t CardHeight = 0;
std::int16_t ShadowWidth = 9;
// === end cards and pile lists ===

// === card positions and lifting ===
TableRect DragRect;
int DragHeight = 0;
TableRect DragBitmapRect;
// === end card positions and lifting ===

// === undo and redo ===
UndoListSet UndoLists;
UndoListSet RedoLists;
std::array<std::string, 2> MoveLog;
// === end undo and redo ===

// === table input ===
int GrabOffsetX = 0;
int GrabOffsetY = 0;
int LastDragX = 0;
int LastDragY = 0;
int RevealedCardX = 0;
int RevealedCardY = 0;
// === end table input ===

// === game flow and clock ===
long long GameClockSeconds = 0;
DealtSpecialValues DealtSpecialState;
std::string TutorHistory;
// === end game flow and clock ===

void ResetCoreGlobals() {
    ProgramFolderPath.clear();
    // === reset: settings record and state banks ===
    // The record as the creation of the global objects leaves it; the banks all zero.
    CfgRecord.fill(std::string(250, ' '));
    CfgRecord[0].replace(0, 7, "Cfg.dat");
    StateFlagBank.fill(0);
    StateTimeBank.fill(0.0);
    StateCounterBank.fill(0);
    LocaleDecimalSeparator = '.';
    LocaleTimeSeparator = ':';
    // === reset: data folder and preferences ===
    DataFolderPath.clear();
    ForgetReportedPlayerNames();
    ForgetReportedCustomGames();
    // === reset: resource library ===
    ResourceLibrary = ResourceHandle();
    FontState = 0;
    // === reset: game object and catalogue ===
    GameRules.fill(0);
    MainGame = TMainGame{};
    TableauEmptyRuleBackup.fill(0);
    FoundationBaseBackup.fill(0);
    // === reset: cards and pile lists ===
    BuildMasterCardList();
    PileLists = PileListSet{};
    PileBackup = PileListSet{};
    TableauX.fill(0);
    TableauY.fill(0);
    CardWidth = 0;
    CardHeight = 0;
    ShadowWidth = 9;
    // === reset: card positions and lifting ===
    DragRect = TableRect{};
    DragHeight = 0;
    DragBitmapRect = TableRect{};
    PileJitterTables = {};
    // === reset: table input ===
    GrabOffsetX = GrabOffsetY = 0;
    LastDragX = LastDragY = 0;
    RevealedCardX = RevealedCardY = 0;
    // === reset: undo and redo ===
    UndoLists = UndoListSet{};
    RedoLists = UndoListSet{};
    MoveLog = {};
    // === reset: game flow and clock ===
    GameClockSeconds = 0;
    DealtSpecialState = DealtSpecialValues{};
    TutorHistory.clear();
}

} // namespace kel
