#include "shell/startup.h"

#include "core/cards.h"
#include "core/file_writes.h"
#include "core/held_games.h"
#include "core/image_files.h"
#include "core/main_game.h"
#include "core/resource_library.h"
#include "core/state_banks.h"
#include "shell/menu_images.h"
#include "shell/pointers.h"
#include "shell/qt_message_service.h"
#include "shell/splash.h"
#include "shell/text_macros.h"
#include "startup_support.h"
#include "tests/stats/modal_script.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>

namespace kel {
namespace {

using testing::FileText;
using testing::StartupFolders;
using testing::StartupMessages;

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestApplication();
        ResetCoreGlobals();
        ResetRenderGlobals();
        SetMessageService(&messages);
    }
    void TearDown() override {
        FreeGlobalObjects();
        SetMessageService(nullptr);
        ResetCoreGlobals();
        ResetRenderGlobals();
        // A start marks the program's icon due, and a start that ends early puts it up.
        SetProgramIconDue(false);
        QApplication::setWindowIcon(QIcon());
    }

    // A full program folder in use and the global objects made.
    void StartWithFullProgramFolder() {
        folders.LinkProgramFile(ResourceLibraryFileName);
        folders.LinkProgramFile(GamesFileName);
        folders.Use();
        CreateGlobalObjects();
    }

    std::string Pref(const char* section, const char* key) {
        return ReadPreference(section, key, "<missing>");
    }

    StartupFolders folders;
    StartupMessages messages;
};

TEST_F(StartupTest, FirstStartWritesTheDefaultPlayersAndCountsTheLaunch) {
    StartWithFullProgramFolder();
    EXPECT_EQ(DataFolderPath, folders.DataPath(""));
    ASSERT_TRUE(InitializeProgram(nullptr));

    EXPECT_EQ(Pref(prefsection::Preference, pref::UserDefault), "Player 1");
    EXPECT_EQ(Pref(prefsection::Users, "User001"), "Player 1");
    EXPECT_EQ(Pref(prefsection::Users, "User002"), "Player 2");
    EXPECT_EQ(Pref(prefsection::Users, "User003"), "Player 3");
    EXPECT_EQ(Pref(prefsection::Parameters, pref::RunExe), "1");
    EXPECT_EQ(GetCfg(CfgPlayerName), "Player 1");
    // Game 1 is in the catalogue, so it stays the current game.
    EXPECT_EQ(GetCfg(CfgGameNumber), "0001");
    EXPECT_EQ(GetCfg(CfgGameName), "FreeCell");
    EXPECT_EQ(ShadowWidth, 9);
    EXPECT_EQ(MainGame.StartupGameState, 2);
    EXPECT_EQ(MainGame.SelectedSuit, -1);
    EXPECT_EQ(MainGame.LoadedSuitVariant, 4);
    EXPECT_EQ(GetStateFlag(FirstActivationPending), 1);
    EXPECT_EQ(GetStateFlag(GameInProgress), 0);
    EXPECT_EQ(GetStateCounter(LastMouseMoveTick), -1);

    ASSERT_EQ(MasterCardList.size(), 212u);
    EXPECT_EQ(MasterCardList.front(), "CUORI_A        10011");
    EXPECT_EQ(MasterCardList.back(), "JOKER          42121");
    EXPECT_FALSE(MainGame.GameList.empty());
    // The card size is settled; the pictures wait for the first game.
    EXPECT_EQ(CardRectangle, QRect(0, 0, CardWidth, CardHeight));
    EXPECT_GT(CardWidth, 0);
    EXPECT_TRUE(CardBitmaps[0].isNull());

    EXPECT_EQ(FileText(folders.ProgramPath("KELV1100.DAT")), "Kelvaron version: 11.00\r\n");
    EXPECT_TRUE(messages.exitCodes.empty());
}

TEST_F(StartupTest, TheLaunchCounterStopsAtFiftyOne) {
    struct Case {
        const char* stored;
        const char* after;
    };
    for (const Case& c : {Case{"1", "2"}, Case{"50", "51"}, Case{"51", "51"}, Case{"70", "70"}}) {
        SCOPED_TRACE(c.stored);
        StartupFolders own;
        own.LinkProgramFile(ResourceLibraryFileName);
        own.LinkProgramFile(GamesFileName);
        own.Use();
        CreateGlobalObjects();
        ASSERT_TRUE(WritePreference(prefsection::Parameters, pref::RunExe, c.stored));
        ASSERT_TRUE(InitializeProgram(nullptr));
        EXPECT_EQ(Pref(prefsection::Parameters, pref::RunExe), c.after);
        FreeGlobalObjects();
    }
}

TEST_F(StartupTest, AGameTheCatalogueDoesNotKnowLeavesNoCurrentGame) {
    StartWithFullProgramFolder();
    ASSERT_TRUE(WritePreference(prefsection::Preference, pref::Game, "7777"));
    ASSERT_TRUE(WritePreference(prefsection::Preference, pref::GameName, "Gone"));
    ASSERT_TRUE(InitializeProgram(nullptr));
    EXPECT_EQ(GetCfg(CfgGameNumber), "-001");
    EXPECT_EQ(GetCfg(CfgGameName), "");
}

TEST_F(StartupTest, AMissingCatalogueIsReportedAndEndsTheProgramWithAFailure) {
    folders.LinkProgramFile(ResourceLibraryFileName);
    folders.Use();
    CreateGlobalObjects();
    EXPECT_FALSE(InitializeProgram(nullptr));
    ASSERT_EQ(messages.exitCodes.size(), 1u);
    EXPECT_NE(messages.exitCodes[0], 0);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].caption, "Error");
    EXPECT_EQ(messages.boxes[0].text.rfind("Cannot find file:\r", 0), 0u);
    EXPECT_NE(messages.boxes[0].text.find("GAMES.DAT"), std::string::npos);
}

TEST_F(StartupTest, ACatalogueCutShortIsReportedAndEndsTheProgramBeforeAnyGame) {
    QFile shipped(QStringLiteral(KEL_PROGRAM_DIR "/") + GamesFileName);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray whole = shipped.readAll();
    const qsizetype matrix = whole.indexOf("[Sect2]");
    const qsizetype lists = whole.indexOf("[SectS]");
    ASSERT_GT(matrix, 0);
    ASSERT_GT(lists, matrix);
    const struct {
        const char* what;
        qsizetype length;
    } cuts[] = {
        {"before the rule matrix", matrix},
        {"after half the rule matrix's lines", whole.indexOf("\r\n0251") + 2},
        {"inside a rule line", whole.indexOf("\r\n0400") - 7},
        {"before the game lists", lists},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.what);
        StartupFolders own;
        StartupMessages boxes;
        SetMessageService(&boxes);
        own.LinkProgramFile(ResourceLibraryFileName);
        {
            QFile copy(QString::fromStdString(own.ProgramPath(GamesFileName)));
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
            copy.write(whole.left(cut.length));
        }
        own.Use();
        CreateGlobalObjects();
        EXPECT_FALSE(InitializeProgram(nullptr));
        ASSERT_EQ(boxes.exitCodes.size(), 1u);
        EXPECT_NE(boxes.exitCodes[0], 0);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].caption, "Error");
        EXPECT_EQ(boxes.boxes[0].text,
                  "The file is incomplete or damaged:\r" + own.ProgramPath(GamesFileName) +
                      "\rCopy the whole file into the directory that above is specified\ror "
                      "reinstall the program.");
        // No game can be opened, dealt or recorded from it.
        EXPECT_TRUE(MainGame.GameList.empty());
        EXPECT_EQ(GetStateFlag(GameInProgress), 0);
        FreeGlobalObjects();
        SetMessageService(&messages);
    }
}

TEST_F(StartupTest, StartUpRemovesWhatInterruptedWritesLeftAndNothingElse) {
    StartWithFullProgramFolder();
    const auto data = [&](const std::string& name) { return folders.DataPath(name); };
    const auto write = [&](const std::string& name, const QByteArray& bytes) {
        QFile file(QString::fromStdString(data(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
        file.write(bytes);
    };
    const auto exists = [&](const std::string& name) {
        return QFileInfo::exists(QString::fromStdString(data(name)));
    };
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(data("saves"))));

    // What a kill leaves: the safe writer's temporary file of a write it cut off (the
    // writer's own name, kept as the kill would have kept it) ...
    std::string temp;
    {
        SafeFileWriter writer(data("STAT.DAT"));
        ASSERT_TRUE(writer.Open());
        ASSERT_TRUE(writer.Write("half a record"));
        temp = QFileInfo(QString::fromStdString(writer.TempName())).fileName().toStdString();
        ASSERT_TRUE(QFile::copy(QString::fromStdString(writer.TempName()),
                                QString::fromStdString(data("kept"))));
    }
    ASSERT_TRUE(
        QFile::rename(QString::fromStdString(data("kept")), QString::fromStdString(data(temp))));
    write("rplFFFF.tmp", "");
    // ... and the held-game name a hold reserved but never wrote into.
    std::string reserved;
    ASSERT_TRUE(NextHeldGameFile(reserved));
    ASSERT_EQ(QFileInfo(QString::fromStdString(reserved)).fileName(), "Stat_e01.dat");
    write("stat_E07.DAT", "");

    // A player's files, however close their names come.
    const std::vector<std::string> kept = {
        "rpl1a2b.tmp",     "rpl12345.tmp",     "rplABC.tmp",        "xrpl1A2B.tmp",
        "rpl1A2B.tmp.txt", "rpl1A2G.tmp",      "Stat_e02.dat",      "Stat_e5.dat",
        "Stat_e100.dat",   "Stat_e03.dat.bad", "saves/rpl1A2B.tmp", "saves/Stat_e04.dat"};
    for (const std::string& name : kept)
        write(name, name == "Stat_e02.dat" ? QByteArray("a held game") : QByteArray());

    ASSERT_TRUE(InitializeProgram(nullptr));
    EXPECT_FALSE(exists(temp)) << temp;
    EXPECT_FALSE(exists("rplFFFF.tmp"));
    EXPECT_FALSE(exists("Stat_e01.dat"));
    EXPECT_FALSE(exists("stat_E07.DAT"));
    for (const std::string& name : kept)
        EXPECT_TRUE(exists(name)) << name;
    // The reserved number is free again.
    std::string next;
    ASSERT_TRUE(NextHeldGameFile(next));
    EXPECT_EQ(QFileInfo(QString::fromStdString(next)).fileName(), "Stat_e01.dat");
}

// The program's own boxes, but the exit only recorded.
class BoxesWithoutExit : public QtMessageService {
public:
    void ExitProgram(int code) override { exitCodes.push_back(code); }
    std::vector<int> exitCodes;
};

TEST_F(StartupTest, AStartUpErrorOpensInFrontOfTheSplashWithTheArrowPointer) {
    // The splash stays above every window: a box behind it looks like a hung "Loading...".
    folders.LinkProgramFile(ResourceLibraryFileName);
    folders.Use();
    BoxesWithoutExit boxes;
    SetMessageService(&boxes);
    bool splashUp = true;
    Qt::CursorShape pointer = Qt::WaitCursor;
    QString text;
    int code = 0;
    bool iconUp = false;
    QApplication::setWindowIcon(QIcon());
    {
        testing::ModalScript script;
        script.Then<QMessageBox>([&](QMessageBox& box) {
            iconUp = !QApplication::windowIcon().isNull();
            splashUp = false;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (qobject_cast<TfrmSplashForm*>(window) && window->isVisible()) splashUp = true;
            if (const QCursor* cursor = QApplication::overrideCursor()) pointer = cursor->shape();
            text = box.text();
            box.accept();
        });
        code = RunProgram(testing::TestApplication(), {}, {});
    }
    SetMessageService(&messages);
    EXPECT_FALSE(splashUp);
    EXPECT_EQ(pointer, Qt::ArrowCursor);
    EXPECT_TRUE(iconUp) << "the box carries the program's icon";
    EXPECT_TRUE(text.contains(QStringLiteral("GAMES.DAT")));
    ASSERT_EQ(boxes.exitCodes.size(), 1u);
    EXPECT_NE(boxes.exitCodes[0], 0) << "a program that cannot start does not end well";
    EXPECT_NE(code, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(StartupTest, AMissingResourceLibraryEndsTheProgramBeforeAnyPreferenceIsWritten) {
    folders.LinkProgramFile(GamesFileName);
    folders.Use();
    CreateGlobalObjects();
    EXPECT_FALSE(InitializeProgram(nullptr));
    ASSERT_EQ(messages.exitCodes.size(), 1u);
    EXPECT_EQ(messages.exitCodes[0], ResourceLibraryExitCode);
    ASSERT_EQ(messages.plain.size(), 1u);
    // The path as the player can look it up: a lower-case copy names no file on a file
    // system that tells letter case apart.
    EXPECT_EQ(messages.plain[0],
              std::string(ProductTitle) + "|Can't find/load " + folders.ProgramPath("KEL.RGF"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folders.DataPath("Cfg.dat"))));
}

TEST_F(StartupTest, ADamagedResourceLibraryEndsTheProgramAsAMissingOneDoes) {
    QFile library(QStringLiteral(KEL_PROGRAM_DIR) + "/" + ResourceLibraryFileName);
    ASSERT_TRUE(library.open(QIODevice::ReadOnly));
    const QByteArray bytes = library.readAll();
    // Cut short, and with the tree pointing far past the end of the file.
    QByteArray farTree = bytes;
    farTree[8] = char(0x7f);
    // Under its own name and under a name in other letters, which is found as well: the
    // message names the file as it is on the disk.
    for (const QByteArray& damaged : {bytes.left(bytes.size() / 2), farTree})
        for (const std::string name : {"KEL.RGF", "Kel.rgf"}) {
            SCOPED_TRACE(name);
            StartupFolders own;
            StartupMessages boxes;
            SetMessageService(&boxes);
            {
                QFile copy(QString::fromStdString(own.ProgramPath(name)));
                ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
                copy.write(damaged);
            }
            own.LinkProgramFile(GamesFileName);
            own.Use();
            CreateGlobalObjects();
            EXPECT_FALSE(InitializeProgram(nullptr));
            ASSERT_EQ(boxes.exitCodes.size(), 1u);
            EXPECT_EQ(boxes.exitCodes[0], ResourceLibraryExitCode);
            ASSERT_EQ(boxes.plain.size(), 1u);
            EXPECT_EQ(boxes.plain[0],
                      std::string(ProductTitle) + "|Can't find/load " + own.ProgramPath(name));
            FreeGlobalObjects();
            SetMessageService(&messages);
        }
}

TEST_F(StartupTest, AnExistingVersionMarkerIsNeverRewritten) {
    StartWithFullProgramFolder();
    {
        QFile marker(QString::fromStdString(folders.ProgramPath("KELV1100.DAT")));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.write("anything");
    }
    ASSERT_TRUE(InitializeProgram(nullptr));
    EXPECT_EQ(FileText(folders.ProgramPath("KELV1100.DAT")), "anything");
}

TEST_F(StartupTest, TheFilesOfOlderVersionsAreRemovedWhenTheirMarkerFileExists) {
    folders.Use();
    QDir(QString::fromStdString(folders.ProgramPath(""))).mkpath("IMAGES");
    auto touch = [&](const std::string& name) {
        QFile file(QString::fromStdString(folders.ProgramPath(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    const std::vector<std::string> removed = {
        "IMAGES/GAME0000.BMP", "IMAGES/GAME0100.BMP", "IMAGES/WB001.BMP",  "IMAGES/WP025.BMP",
        "IMAGES/CB001C.BMP",   "IMAGES/CB005S.BMP",   "IMAGES/CL003H.BMP", "KELVARON.DLL"};
    // Not in any list: a later number, or a family whose marker file is missing.
    const std::vector<std::string> kept = {"IMAGES/GAME0101.BMP", "IMAGES/WB026.BMP",
                                           "IMAGES/OTHER.BMP"};
    for (const std::string& name : removed)
        touch(name);
    for (const std::string& name : kept)
        touch(name);

    RemoveObsoleteFiles();
    for (const std::string& name : removed)
        EXPECT_FALSE(QFile::exists(QString::fromStdString(folders.ProgramPath(name)))) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(QFile::exists(QString::fromStdString(folders.ProgramPath(name)))) << name;
}

TEST_F(StartupTest, OnlyTheMarkerFileOfAFamilyStartsItsRemoval) {
    folders.Use();
    QDir(QString::fromStdString(folders.ProgramPath(""))).mkpath("IMAGES");
    QFile lone(QString::fromStdString(folders.ProgramPath("IMAGES/GAME0005.BMP")));
    ASSERT_TRUE(lone.open(QIODevice::WriteOnly));
    lone.close();
    RemoveObsoleteFiles();
    EXPECT_TRUE(lone.exists());
}

TEST_F(StartupTest, FreeingTheGlobalObjectsUnloadsTheLibraryAndMayRunTwice) {
    StartWithFullProgramFolder();
    ASSERT_TRUE(InitializeProgram(nullptr));
    EXPECT_TRUE(InstalledPointer(12).has_value());
    FreeGlobalObjects();
    EXPECT_TRUE(GetResourceLibrary().IsNull());
    EXPECT_TRUE(MasterCardList.empty());
    EXPECT_FALSE(InstalledPointer(12).has_value());
    FreeGlobalObjects();
    EXPECT_TRUE(GetResourceLibrary().IsNull());
}

// ---- texts ----

TEST(TextMacrosTest, EachMacroIsReplacedAtItsFirstPlaceOnly) {
    struct Case {
        const char* text;
        std::string expanded;
    };
    const std::string title = ProductTitle;
    for (const Case& c : {
             Case{"About [Program]...", "About " + title + "..."},
             Case{"[Program] and [Program]", title + " and [Program]"},
             Case{"[Program_sw] has [GameNum_sw] games", title + " has 325 games"},
             Case{"no macros here", "no macros here"},
             Case{"", ""},
         }) {
        EXPECT_EQ(ExpandProgramMacros(c.text), c.expanded) << c.text;
    }
}

TEST(TextMacrosTest, TheCaptionNamesGamePlayerAndDealNumber) {
    const std::string head = std::string(ProductTitle) + " 11.0  ";
    EXPECT_EQ(MainCaptionText("FreeCell", "Player 1", "0000000012345"),
              head + "[FreeCell]  [Player 1]  [0000000012345]");
    // No game: only the player, whatever deal the closed game had; no deal number: no
    // third part.
    EXPECT_EQ(MainCaptionText("", "Player 1", "   "), head + "[Player 1]");
    EXPECT_EQ(MainCaptionText("", "Player 1", "0000000012345"), head + "[Player 1]");
    EXPECT_EQ(MainCaptionText(std::string(60, 'x'), std::string(40, 'p'), ""),
              head + "[" + std::string(50, 'x') + "]  [" + std::string(30, 'p') + "]");
}

// ---- menu pictures and pointers ----

class ResourceTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        SetResourceLibrary(
            LoadResourceLibrary(std::string(KEL_PROGRAM_DIR "/") + ResourceLibraryFileName));
        ASSERT_FALSE(GetResourceLibrary().IsNull());
    }
};

TEST_F(ResourceTest, TheMenuPicturesComeInBothToolbarStyles) {
    EXPECT_EQ(MenuImageResourceName("TB_NEW_SMALL", true), "TB_NEW_SMALL");
    EXPECT_EQ(MenuImageResourceName("TB_NEW_SMALL", false), "2000_TB_NEW_SMALL");
    EXPECT_EQ(MenuImageResourceName("MN_PAUSE", false), "MN_PAUSE");

    ASSERT_EQ(MenuImages().size(), 19u);
    for (bool xp : {true, false}) {
        const std::vector<QImage> list = BuildMenuImageList(xp);
        ASSERT_EQ(list.size(), MenuImages().size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE(MenuImages()[i].Picture);
            ASSERT_FALSE(list[i].isNull());
            EXPECT_EQ(list[i].size(), QSize(17, 17));
            // The corner's colour is see-through.
            EXPECT_EQ(qAlpha(list[i].pixel(0, 0)), 0);
        }
    }
    // The two styles draw the "TB_" pictures differently and the "MN_" ones alike.
    EXPECT_NE(BuildMenuImageList(true)[0], BuildMenuImageList(false)[0]);
    EXPECT_EQ(BuildMenuImageList(true)[3], BuildMenuImageList(false)[3]);
}

TEST_F(ResourceTest, TwelvePointersAreInstalledWithTheirHotSpots) {
    InstallPointerShapes();
    // Each shape is read when first asked for, from the library it was installed from.
    const ResourceHandle library = GetResourceLibrary();
    SetResourceLibrary(ResourceHandle());
    for (const PointerShape& shape : PointerShapes()) {
        SCOPED_TRACE(shape.Picture);
        const std::optional<QCursor> pointer = InstalledPointer(shape.Number);
        ASSERT_TRUE(pointer.has_value());
        EXPECT_EQ(pointer->pixmap().size(), QSize(32, 32));
    }
    EXPECT_FALSE(InstalledPointer(16).has_value());
    EXPECT_EQ(InstalledPointer(HandPointerNumber)->shape(), Qt::PointingHandCursor);
    // "Cursor" 10 is the system's arrow, never the library's first arrow.
    EXPECT_EQ(TablePointer(10).shape(), Qt::ArrowCursor);
    EXPECT_EQ(TablePointer(12).shape(), Qt::BitmapCursor);
    EXPECT_EQ(TablePointer(99).shape(), Qt::ArrowCursor);
    SetResourceLibrary(library);
    FreePointerShapes();
    EXPECT_FALSE(InstalledPointer(12).has_value()) << "freed shapes are not read again";
}

TEST(PointerHotSpotTest, TheHotSpotIsReadFromThePictureAndKeptInside) {
    struct Case {
        const char* text;
        QPoint spot;
    };
    for (const Case& c : {Case{"5,7", {5, 7}}, Case{" 3 , 4 ", {3, 4}}, Case{"40,2", {31, 2}},
                          Case{"x,1", {0, 0}}, Case{"", {0, 0}}, Case{"1,2,3", {0, 0}}}) {
        QImage picture(32, 32, QImage::Format_ARGB32);
        if (*c.text) picture.setText("HotSpot", QString::fromLatin1(c.text));
        EXPECT_EQ(PointerHotSpot(picture), c.spot) << c.text;
    }
}

// The build's library carries the splash as the program draws it, so that a start loads
// the picture instead of drawing its texts; without the library the splash draws it.
TEST(SplashTest, TheLibrarysSplashIsThePictureTheProgramDraws) {
    testing::TestApplication();
    const QImage drawn = TfrmSplashForm::SplashPicture().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(TfrmSplashForm::ShownPicture().convertToFormat(QImage::Format_RGB32), drawn)
        << "no library: drawn";

    ResourceHandle library = LoadResourceLibrary(KEL_PROGRAM_DIR "/KEL.RGF");
    ASSERT_FALSE(library.IsNull());
    SetResourceLibrary(library);
    const QImage stored = LoadResourceBitmap(SplashResourceName);
    const QImage shown = TfrmSplashForm::ShownPicture();
    {
        TfrmSplashForm splash;
        EXPECT_EQ(splash.imgSplash->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                  drawn);
    }
    SetResourceLibrary(ResourceHandle());
    ASSERT_EQ(stored.size(), QSize(SplashWidth, SplashHeight));
    EXPECT_EQ(stored.convertToFormat(QImage::Format_RGB32), drawn)
        << "the build's picture and the program's drawing differ";
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), drawn);
}

// The splash's own reading of its BMP gives what the general reader gives, and takes
// nothing but the build's kind of file: any other is left to the general reader.
TEST(SplashTest, TheSplashReadsItsBmpAsTheGeneralReaderDoes) {
    testing::TestApplication();
    const QImage drawn = TfrmSplashForm::SplashPicture().convertToFormat(QImage::Format_RGB32);
    auto encoded = [](const QImage& image) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(image.save(&buffer, "BMP"));
        return bytes;
    };
    const QByteArray bmp = encoded(drawn);
    EXPECT_EQ(SplashFromBmp(bmp),
              QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(SplashFromBmp(bmp), drawn);

    auto patched = [&bmp](int at, char value) {
        QByteArray bytes = bmp;
        bytes[at] = value;
        return bytes;
    };
    const struct {
        const char* what;
        QByteArray data;
    } others[] = {
        {"nothing", QByteArray()},
        {"cut short", bmp.left(bmp.size() - 1)},
        {"header only", bmp.left(54)},
        {"another size", encoded(drawn.copy(0, 0, 100, 100))},
        {"32 bits a pixel", patched(28, 32)},
        {"run-length coded", patched(30, 1)},
        {"top row first", patched(25, char(0xFF))},
        {"not a BMP", QByteArray("PNG and more bytes than a header holds, surely enough here")},
    };
    for (const auto& other : others)
        EXPECT_TRUE(SplashFromBmp(other.data).isNull()) << other.what;
}

TEST(SplashTest, TheSplashIsABorderlessPictureOnTop) {
    testing::TestApplication();
    TfrmSplashForm splash;
    EXPECT_EQ(splash.size(), QSize(SplashWidth, SplashHeight));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    const QImage picture = TfrmSplashForm::SplashPicture();
    EXPECT_EQ(picture.size(), QSize(SplashWidth, SplashHeight));
    EXPECT_EQ(splash.imgSplash->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              picture.convertToFormat(QImage::Format_RGB32));
}

} // namespace
} // namespace kel
