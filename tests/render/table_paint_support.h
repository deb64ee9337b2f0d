// A catalogue game set up by SetupGame, dealt and painted card by card into the back
// buffer by the whole-table repaint, for the painting tests, the table screenshots and the
// paint benchmark. The program's own painter is installed while the table exists.
#pragma once

#include "core/card_positions.h"
#include "core/cards.h"
#include "core/cfg_record.h"
#include "core/deal_cards.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/resource_library.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/state_banks.h"
#include "core/util1.h"
#include "render/card_painting.h"
#include "render/card_set_choice.h"
#include "render/game_setup.h"
#include "render/globals.h"
#include "render/paint_table.h"
#include "render/table_background.h"
#include "render/table_painter.h"
#include "render/table_surfaces.h"
#include "render/table_window.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kel::testing {

// The main window the layout reads: a screen of the given size, the window filling it.
// The commands the game setup enables are recorded.
class TableShell : public ShellService {
public:
    int ScreenWidth() override { return screenWidth; }
    int ScreenHeight() override { return screenHeight; }
    int TableClientWidth() override { return screenWidth; }
    int TableClientHeight() override { return screenHeight - 60; }
    int MainWindowHeight() override { return screenHeight - 30; }
    void SetAutoplayEnabled(bool on) override { Note("autoplay", on); }
    void SetSaveEnabled(bool on) override { Note("save", on); }
    void SetUndoRedoEnabled(bool on) override { Note("undo", on); }
    void SetTutorCommandsEnabled(bool on) override { Note("tutor", on); }
    void SetHoldAndSnapshotEnabled(bool on) override { Note("hold", on); }
    void SetCustomizeEnabled(bool on) override { Note("customize", on); }
    void UpdateAllWindows() override { calls.push_back("update all"); }
    int screenWidth = 1024;
    int screenHeight = 768;
    std::vector<std::string> calls;

private:
    void Note(const char* what, bool on) {
        calls.push_back(std::string(what) + (on ? " on" : " off"));
    }
};

// One painted card: where its face or back lies on the back buffer (table coordinates).
struct PaintedCard {
    CardId id = 0;
    int x = 0;
    int y = 0;
    bool faceDown = false;
    int pileKind = 0;
};

// Paints the whole table of the game with the real repaint (PaintTable) on the canvas,
// then returns, bottom first, the cards it shows: the top card of the stock-area piles and
// foundations, every card of the tableau piles and reserves, each at its place.
inline std::vector<PaintedCard> PaintDealtTable(QImage& canvas) {
    std::vector<PaintedCard> painted;
    BlitBackground(canvas);
    PaintTable(canvas, false);
    auto listPile = [&](const std::string& name, int index, int pileKind, bool wholePile) {
        const std::string* line = PileLineByName(name);
        if (!line) return;
        const int n = PileCellCount(*line);
        for (int j = wholePile || n == 0 ? 0 : n - 1; j < n; ++j) {
            const CardId id = PileCellCard(*line, j);
            const int x = CardLeftInPile(name, index, n - 1 - j, false);
            const int y = CardTopInPile(name, index, n - 1 - j, false);
            if (x <= -10000 || y <= -10000) return;
            painted.push_back({id, x, y + ScrollShiftFor(canvas), IsCardFaceDown(id), pileKind});
        }
    };
    listPile(std::string(StockPileName), 0, PileKindStock, false);
    listPile(std::string(WastePileName), 1, PileKindWaste, false);
    listPile(std::string(DiscardPileName), 2, PileKindDiscard, false);
    for (int i = 0; i < GameRules[RuleFoundationCount]; ++i)
        listPile(PileName(FoundationPrefix, i + 1), i, PileKindFoundation, false);
    for (int i = 0; i < GameRules[RuleTableauCount]; ++i)
        listPile(PileName(TableauPrefix, i + 1), i, PileKindTableau, true);
    for (int i = 0; i < GameRules[RuleReserveCount]; ++i)
        listPile(PileName(ReservePrefix, i + 1), i, PileKindReserve, true);
    return painted;
}

// A program folder holding the catalogue built into programDir (and, when given, the
// add-on library of the extra-large art), an empty data folder, the surfaces for the
// screen and an offscreen window; the card art from the library given.
class RealTable {
public:
    RealTable(const std::string& programDir, int screenWidth, int screenHeight,
              const std::string& artLibrary, const std::string& extraLargeLibrary = std::string())
        : window(screenWidth, screenHeight) {
        ResetCoreGlobals();
        ResetRenderGlobals();
        const QString base = root.path();
        QDir(base).mkpath("program/plus");
        QDir(base).mkpath("data");
        ProgramFolderPath = base.toStdString() + "/program/";
        DataFolderPath = base.toStdString() + "/data/";
        QFile::copy(QString::fromStdString(programDir) + "/GAMES.DAT",
                    QString::fromStdString(ProgramFolderPath) + "GAMES.DAT");
        if (!extraLargeLibrary.empty())
            QFile::copy(QString::fromStdString(extraLargeLibrary),
                        QString::fromStdString(ProgramFolderPath) + "plus/keladd.rgf");
        SetCfg(CfgPreferencesFileName, CfgDefaultFileName);
        SetResourceLibrary(SharedLibrary(artLibrary));
        catalogueLoaded = MainGame.LoadGameList();
        shell.screenWidth = screenWidth;
        shell.screenHeight = screenHeight;
        SetShellService(&shell);
        CreateTableSurfaces(screenWidth, screenHeight);
        SetMainTableWindow(&window);
        SetPainterService(&painter);
        BuildMasterCardList();
        // What start-up does: the player's card size, set and deck, the pictures loaded,
        // the default table.
        SetCfg(CfgCardSize, "B");
        SetCfg(CfgCardSet, "001");
        SetCfg(CfgDeck, "011");
        for (CfgField field : {CfgCustomDeck, CfgCustomCardSet, CfgAddOnCardSet, CfgAddOnDeck,
                               CfgCustomBackground, CfgAddOnBackground})
            SetCfg(field, "N");
        SetCfg(CfgFadeBackground, "Y");
        MainGame.StartupGameState = 2;
        SelectCardSet();
        PrepareTableBackground(TableBackBuffer);
    }
    ~RealTable() {
        SetPainterService(nullptr);
        SetMainTableWindow(nullptr);
        SetShellService(nullptr);
        SetResourceLibrary(ResourceHandle());
        ResetRenderGlobals();
        ResetCoreGlobals();
    }
    RealTable(const RealTable&) = delete;
    RealTable& operator=(const RealTable&) = delete;

    // Sets the game up as the game start does and deals deal number deal.
    void StartGame(int number, const std::string& deal = "0000000000001") {
        SetCfg(CfgGameNumber, IntToStrZero(number, 4));
        std::string name;
        MainGame.GameNameFromNumber(number, name);
        SetCfg(CfgGameName, name);
        LoadStoredGameRules();
        SetupGame();
        BuildMasterCardList();
        PileLists = PileListSet{};
        SetCfg(CfgDealNumber, deal);
        DealCards();
        SetStateFlag(GameInProgress, 1);
    }

    // The card art of the program folder, loaded once for every table of the test program:
    // a loaded library is never changed, and a test of every game would otherwise read and
    // check the whole file once a game. Any other library is loaded afresh.
    static ResourceHandle SharedLibrary(const std::string& path) {
#ifdef KEL_PROGRAM_DIR
        const std::string program = std::string(KEL_PROGRAM_DIR "/");
        if (path.compare(0, program.size(), program) == 0) {
            static std::map<std::string, ResourceHandle> loaded;
            ResourceHandle& handle = loaded[path];
            if (handle.IsNull()) handle = LoadResourceLibrary(path);
            return handle;
        }
#endif
        return LoadResourceLibrary(path);
    }

    // The catalogue's game numbers in catalogue order.
    static std::vector<int> CatalogueGames() {
        std::vector<int> numbers;
        for (const std::string& line : MainGame.GameList)
            if (line.size() >= 7) numbers.push_back(std::stoi(line.substr(4, 3)));
        return numbers;
    }

    QTemporaryDir root;
    TableShell shell;
    OffscreenTableWindow window;
    TablePainter painter;
    bool catalogueLoaded = false;
};

} // namespace kel::testing
