#include "shell/startup.h"

#include "core/cards.h"
#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/file_writes.h"
#include "core/globals.h"
#include "core/image_files.h"
#include "core/leftover_files.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/message_service.h"
#include "core/preferences.h"
#include "core/resource_library.h"
#include "core/shell_service.h"
#include "core/sounds.h"
#include "core/state_banks.h"
#include "core/util1.h"
#include "core/wide_text.h"
#include "render/card_set_choice.h"
#include "render/globals.h"
#include "render/table_window.h"
#include "rules/game_flow.h"
#include "shell/card_counter.h"
#include "shell/demo_window.h"
#include "shell/fast_search.h"
#include "shell/favorites.h"
#include "shell/main_window.h"
#include "shell/menu_images.h"
#include "shell/newsletter.h"
#include "shell/open_game.h"
#include "shell/pointers.h"
#include "shell/splash.h"
#include "shell/text_macros.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kel {

namespace {

FirstActivationHooks& Hooks() {
    static FirstActivationHooks hooks;
    return hooks;
}

QString FromLatin1(const std::string& text) {
    return ToQtText(text); // the program folder's path may hold any character
}

std::string ToLatin1(const QString& text) {
    return text.toLatin1().toStdString();
}

// A field's text as a whole number; nothing for an empty or garbled text.
std::optional<int> NumberOf(const std::string& text) {
    bool ok = false;
    const int number = FromLatin1(TrimRightSpaces(TrimLeftSpaces(text))).toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

std::string ProgramFile(const std::string& name) {
    return ResolveFileInFolder(ProgramFolderPath, name);
}

void DeleteProgramFile(const std::string& name) {
    const std::string path = ProgramFile(name);
    if (FileExists(path)) DeleteFileQuiet(path);
}

// KEL.RGF of the program folder, whatever the letter case of its name there.
std::string ProgramLibraryPath() {
    return ProgramFile(ResourceLibraryFileName);
}

// The library loaded for the splash's picture and sound, kept for InitializeProgram so
// that the file is registered once.
ResourceHandle& EarlyLibrary() {
    static ResourceHandle library;
    return library;
}

// The resource library, or the player told and the program asked to end.
bool LoadProgramLibrary() {
    const std::string path = ProgramLibraryPath();
    ResourceHandle library;
    if (!EarlyLibrary().IsNull() && EarlyLibrary().Module()->FilePath() == path)
        library = EarlyLibrary();
    else
        library = LoadResourceLibrary(path);
    EarlyLibrary() = ResourceHandle();
    if (library.IsNull()) {
        // The path as it is on the disk: a file system that tells letter case apart
        // knows no file of the path in lower case.
        Messages().Plain(ProductTitle, CannotLoadLibraryText + path);
        Messages().ExitProgram(ResourceLibraryExitCode);
        return false;
    }
    SetResourceLibrary(library);
    return true;
}

// The game catalogue from GAMES.DAT, or the player told and the program asked to end.
bool LoadCatalogue() {
    const std::string path = ProgramFile(GamesFileName);
    if (!ShowMissingFile(path)) return false;
    CatalogueFault fault = CatalogueFault::None;
    if (!MainGame.LoadGameList(&fault)) {
        // A catalogue that cannot be read, or is cut short, leaves the program without
        // games: none may be dealt or recorded from it.
        Messages().Error("Error", fault == CatalogueFault::Incomplete
                                      ? IncompleteGamesFileText(path)
                                      : "Cannot open file " + path);
        Messages().ExitProgram(MissingFileExitCode);
        return false;
    }
    return true;
}

void ExpandMenuCaption(QAction* action) {
    if (action) action->setText(FromLatin1(ExpandProgramMacros(ToLatin1(action->text()))));
}

// The window's share of the loaded preferences: tool bars, pointer, panels.
void ApplyLoadedPreferencesToWindow(TfrmMain& window, const StartupPreferences& loaded) {
    // This system always draws flat buttons: the "no flat button" choice is not offered.
    window.SetCommandEnabled(window.Buttonnoflat1, false);
    window.BuildToolbars(loaded.ToolBarLarge, false);
    window.ApplyToolbarFlatStyle(loaded.ToolBarFlat, false);
    window.setCursor(TablePointer(loaded.PointerStyle));
    window.ShowTimePanel(loaded.ShowTimePanel, false);
    window.ShowScorePanel(loaded.ShowScorePanel, false);
}

void ApplyStartupAutoplay(TfrmMain* window, StartupAutoplay autoplay) {
    switch (autoplay) {
    case StartupAutoplay::On:
        if (window && window->mnuAutoPlay) {
            window->mnuAutoPlay->setChecked(false);
            window->mnuAutoPlayClick();
        }
        break;
    case StartupAutoplay::PerGame:
        ApplyGameAutoplay(NumberOf(GetCfg(CfgGameNumber)).value_or(-1));
        break;
    case StartupAutoplay::Off:
        break;
    }
}

bool GameIsKnown(int number) {
    std::string name;
    MainGame.GameNameFromNumber(number, name);
    return !name.empty();
}

} // namespace

std::string VersionMarkerFileName() {
    return std::string("KELV") + "1100" + ".DAT";
}

std::string VersionMarkerLine() {
    const std::string version = "1100";
    return "Kelvaron version: " + version.substr(0, 2) + "." + version.substr(2, 2);
}

void CreateGlobalObjects() {
    // The default random source seeds itself from the system on first use.
    MainGame = TMainGame();
    DataFolderPath.clear();
    SetUpDataFolder();

    CardBitmaps.fill(QImage());
    CardBackBitmap = JQKPositionMarker = MarkerBitmap = QImage();
    ShadowBitmap1 = ShadowBitmap2 = DepthBorder1 = DepthBorder2 = QImage();
    DragImage = QImage(100, 200, QImage::Format_ARGB32_Premultiplied);
    DragImage.fill(Qt::transparent);
    MasterCardList.clear();
    PileLists = PileListSet{};
    PileBackup = PileListSet{};
    UndoLists = UndoListSet{};
    RedoLists = UndoListSet{};
    // The bare table and the back buffer get their size when the window is laid out.
    TableBackground = TableBackBuffer = QImage();
    CreateCfg();
}

bool InitializeProgram(TfrmMain* window) {
    if (!LoadProgramLibrary()) return false;
    SetStateFlag(FirstActivationPending, 1);
    RemoveInterruptedWriteLeftovers();

    if (window) {
        LoadToolbarImages(*window);
        for (QAction* action : {window->mnuAbout, window->mnuUpdate, window->mnuProductNews,
                                window->mnuKelvaronHomePage})
            ExpandMenuCaption(action);
        if (window->mnuOnTheWeb)
            window->mnuOnTheWeb->setTitle(
                FromLatin1(ExpandProgramMacros(ToLatin1(window->mnuOnTheWeb->title()))));
        window->SetCommandEnabled(window->mnuSnapshotPosition, false);
        window->SetCommandEnabled(window->mnuUndoToSnapshot, false);
        // No series runs at start-up: the commands of a running series are off.
        for (QAction* action : {window->mnuSeriesNextGame, window->mnuSeriesDisplay,
                                window->mnuSeriesSituation, window->mnuSeriesEnd})
            window->SetCommandEnabled(action, false);
    }
    InstallPointerShapes();
    if (window) window->SetMessageFilter(TfrmMain::MessageFilter::Saved);

    // The load gives the state banks their start values (no game, no drag, no clock,
    // FirstActivationPending kept, no pile-size hint due).
    PreferenceLoadEnvironment environment;
    environment.LowColourDisplay = Shell().DisplayColorCount() <= 256;
    environment.CardSetResourceExists = [](int cardSet) { return CardSetResourceExists(cardSet); };
    const StartupPreferences loaded = LoadStartupPreferences(environment);
    ApplyToMainGame(loaded, MainGame);
    MainGame.DragCard = 0;
    MainGame.DragAux = 0;
    MainGame.TutorState = 0;
    MainGame.TwoPlayersTurn = 0;
    RevealedCardX = 0;
    RevealedCardY = 0;
    // Nothing is loaded yet: the first game loads its card pictures.
    MainGame.LoadedSuitVariant = 4;
    if (window) ApplyLoadedPreferencesToWindow(*window, loaded);

    MainGame.StartupGameState = 2;
    ApplyStartupAutoplay(window, loaded.Autoplay);

    BuildMasterCardList();
    PileLists = PileListSet{};

    if (!LoadCatalogue()) return false;
    CheckLastGameNumber(GameIsKnown);
    // The pictures wait for the first game, which loads them anyway (LoadedSuitVariant);
    // decoding them here as well would only hold up the main window.
    SettleCardSet();
    MainGame.SeriesNumber = 0;
    if (window) window->UpdateUndoMenu();

    WriteVersionMarker();
    RemoveObsoleteFiles();
    if (HasLegacyFavorites()) MigrateFavoritesSection();

    MainGame.Notice640Shown = 0;
    MainGame.Notice800Shown = 0;
    MainGame.StockDealPending = 0;
    MainGame.SelectedSuit = -1;
    if (GetCfg(CfgRandomBackground) == "Y") Shell().ApplyRandomAppearance();

    if (window) {
        window->ConnectTableInput();
        window->FirstActivationWork = [window] { RunFirstActivationWork(*window); };
    }
    return true;
}

void FreeGlobalObjects() {
    MainGame = TMainGame();
    CardBitmaps.fill(QImage());
    CardBackBitmap = JQKPositionMarker = MarkerBitmap = DragImage = QImage();
    ShadowBitmap1 = ShadowBitmap2 = DepthBorder1 = DepthBorder2 = QImage();
    MasterCardList.clear();
    PileLists = PileListSet{};
    PileBackup = PileListSet{};
    UndoLists = UndoListSet{};
    RedoLists = UndoListSet{};
    TableBackground = TableBackBuffer = QImage();
    FreeCfg();
    FreePointerShapes();
    FreeAddOnLibraries();
    ResourceHandle library = GetResourceLibrary();
    SetResourceLibrary(ResourceHandle());
    FreeResourceLibrary(library);
}

bool WriteVersionMarker() {
    const std::string path = ProgramFile(VersionMarkerFileName());
    if (FileExists(path)) return true;
    // Whole or not at all: a marker cut short would be taken for a copy of another version.
    return ReplaceFileContent(path, VersionMarkerLine() + "\r\n") == FileWriteFault::None;
}

void RemoveObsoleteFiles() {
    if (FileExists(ProgramFile("IMAGES\\GAME0000.BMP")))
        for (int n = 0; n <= 100; ++n)
            DeleteProgramFile("IMAGES\\GAME" + IntToStrZero(n, 4) + ".BMP");
    if (FileExists(ProgramFile("IMAGES\\WB001.BMP")))
        for (int n = 0; n <= 25; ++n)
            for (const char* prefix : {"IMAGES\\WB", "IMAGES\\WM", "IMAGES\\WP"})
                DeleteProgramFile(prefix + IntToStrZero(n, 3) + ".BMP");
    if (FileExists(ProgramFile("IMAGES\\CB001C.BMP"))) {
        for (int n = 1; n <= 5; ++n)
            for (const char* suit : {"C", "D", "H", "S"})
                DeleteProgramFile("IMAGES\\CB" + IntToStrZero(n, 3) + suit + ".BMP");
        for (const char* size : {"CM", "CL"})
            for (const char* suit : {"C", "D", "H", "S"})
                DeleteProgramFile(std::string("IMAGES\\") + size + "003" + suit + ".BMP");
    }
    DeleteProgramFile("KELVARON.DLL");
}

void SetFirstActivationHooks(const FirstActivationHooks& hooks) {
    Hooks() = hooks;
}

void RunFirstActivationWork(TfrmMain& window) {
    BuildFavoritesMenu();
    if (Hooks().UpgradeHiScoreFile) Hooks().UpgradeHiScoreFile();
    ShowNewsletterPromptAtStartup(&window);
    if (ReadPreference(prefsection::Preference, pref::TipsStartUp, prefdefault::TipsStartUp) != "N")
        window.mnuTipsClick();
    if (Hooks().CheckPlayerNames) Hooks().CheckPlayerNames();
    const bool resumed = Hooks().ResumeHeldGames && Hooks().ResumeHeldGames();
    // The table shows the held game: the windows get the program's icon now, the game
    // chooser or the default game get it before they show.
    ApplyProgramIconIfDue();
    if (!resumed) {
        if (window.Operations().ChooseGame)
            window.mnuOpenClick();
        else
            OpenDefaultGame();
    }
    // No game loaded the card pictures (the chooser was closed, say): they are loaded now,
    // so that every window that shows cards finds them as after any start.
    if (MainGame.LoadedSuitVariant == 4) SelectCardSet();
    // The fast search window stays hidden until asked for and fills its list as it shows:
    // made after the first game is on the table, it holds up nothing the player sees.
    CreateFastSearchWindow(&window);
    // Last: the counter comes back as it was left, over the game now on the table.
    CreateCardCounterForm(&window)->RestoreCardCounterWindow();
#ifdef __GLIBC__
    // What the start read and decoded (the catalogue, the pictures) is freed by now: the
    // heap gives its free pages back instead of keeping them for the whole session.
    malloc_trim(0);
#endif
}

bool OpenDefaultGame() {
    std::optional<int> number = NumberOf(GetCfg(CfgGameNumber));
    if (!number || *number < 0 || !GameIsKnown(*number)) {
        number.reset();
        if (!MainGame.GameList.empty()) number = NumberOf(MainGame.GameList.front().substr(4, 3));
    }
    if (!number) return false;
    std::string name;
    MainGame.GameNameFromNumber(*number, name);
    if (name.empty()) return false;
    return OpenGameByNumber(*number, name, GetCfg(CfgPlayerName), false, StartWithNewDeal);
}

int RunProgram(QApplication& app, const std::function<void(TfrmMain&)>& windowCreated,
               const std::function<void(TfrmMain&)>& longLivedWindows) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Every window of the program shows its icon; drawn after a held game's first cards.
    SetProgramIconDue(true);
    CreateGlobalObjects();

    TfrmSplashForm* splash = nullptr;
    {
        // The splash's picture and its sound are in the library that InitializeProgram
        // loads only later: they get a handle of their own for the moment, which it takes
        // over.
        ResourceHandle library = LoadResourceLibrary(ProgramLibraryPath());
        SetResourceLibrary(library);
        splash = new TfrmSplashForm();
        SetResourceLibrary(ResourceHandle());
        splash->show();
        splash->PaintNow();
        QApplication::processEvents();
        SetResourceLibrary(library);
        PlaySplashSound();
        SetResourceLibrary(ResourceHandle());
        EarlyLibrary() = library;
    }

    auto* window = new TfrmMain();
    if (windowCreated) windowCreated(*window);
    if (!InitializeProgram(window)) {
        // Only reached when the exit request returned (it normally ends the process).
        delete window;
        delete splash;
        QApplication::restoreOverrideCursor();
        return ResourceLibraryExitCode;
    }
    window->RestoreWindowState();
    CreateDemoForm(window);
    CreateCardCounterForm(window);
    // The windows that live as long as the program (the game chooser ...) see the
    // catalogue and the preferences already loaded.
    // The game chooser among them is built when it first shows: a held game opens
    // straight onto the table.
    SetChooserBuiltWhenShown(true);
    if (longLivedWindows) longLivedWindows(*window);
    SetChooserBuiltWhenShown(false);

    splash->PaintNow();
    splash->PaintNow();
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, window,
                     [window](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive) window->m_AppActivate();
                     });

    splash->hide();
    window->show();
    window->activateWindow();
    window->repaint();
    splash->PaintNow();
    delete splash;
    // A desktop without a window manager never activates the window: the first
    // activation's work must still run once the loop starts.
    QTimer::singleShot(0, window, [window] {
        if (GetStateFlag(FirstActivationPending) != 0) window->m_AppActivate();
    });

    if (window->IsFullScreen()) window->m_AppActivate();
    QApplication::restoreOverrideCursor();
    const int code = app.exec();
    // The services that serve through the window go with it.
    SetShellService(nullptr);
    SetMainTableWindow(nullptr);
    delete window;
    FreeGlobalObjects();
    return code;
}

} // namespace kel
