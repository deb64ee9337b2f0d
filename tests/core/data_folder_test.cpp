#include "core/data_folder.h"
#include "core/file_writes.h"
#include "core/globals.h"
#include "core/message_service.h"
#include "core/qt_text.h"
#include "core/wide_text.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace kel {
namespace {

class RecordingMessages final : public MessageService {
public:
    std::vector<std::string> Infos;
    void Info(const std::string& text) override { Infos.push_back(text); }
};

class DataFolderTest : public ::testing::Test {
protected:
    QTemporaryDir Temp;
    QByteArray SavedDataHome;
    bool HadDataHome = false;
    RecordingMessages Messages_;
    std::string Root;    // the temporary folder, with a trailing "/"
    std::string Program; // the program folder
    std::string AppData; // the user's application-data folder

    void SetUp() override {
        ASSERT_TRUE(Temp.isValid());
        ResetCoreGlobals();
        Root = FromQ(Temp.path()) + "/";
        Program = Root + "prog/";
        AppData = Root + "appdata";
        QDir().mkpath(QString::fromLatin1(Program));
        ProgramFolderPath = Program;
        HadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        SavedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(AppData));
        SetMessageService(&Messages_);
    }
    void TearDown() override {
        SetMessageService(nullptr);
        if (HadDataHome)
            qputenv("XDG_DATA_HOME", SavedDataHome);
        else
            qunsetenv("XDG_DATA_HOME");
        ResetCoreGlobals();
    }

    std::string DefaultFolder() const { return AppData + "/Kelvaron/"; }

    static void WriteFile(const std::string& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(QString::fromLatin1(path)).absolutePath());
        QFile file(QString::fromLatin1(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray ReadFile(const std::string& path) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll();
    }
    static bool IsDir(const std::string& path) {
        return QFileInfo(QString::fromLatin1(path)).isDir();
    }
};

TEST_F(DataFolderTest, FirstStartWithoutProgramDataUsesDefaultFolder) {
    EXPECT_EQ(DefaultDataFolder(), DefaultFolder());
    SetUpDataFolder();
    EXPECT_EQ(DataFolderPath, DefaultFolder());
    EXPECT_TRUE(IsDir(DataFolderPath));
    EXPECT_EQ(ReadFile(Program + "kel_fold.dat"), QByteArray("[Default Data Folder]\r\n"));
    EXPECT_TRUE(Messages_.Infos.empty());
}

TEST_F(DataFolderTest, FirstStartWithPreferencesBesideProgramKeepsThem) {
    struct Case {
        const char* probe;  // the preferences file found beside the program
        const char* folder; // the data folder it gives
    };
    const Case cases[] = {{"data/cfg.dat", "data/"}, {"Data/CFG.DAT", "Data/"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probe);
        QDir(QString::fromLatin1(Program)).removeRecursively();
        WriteFile(Program + c.probe, "[Preference]\r\n");
        SetUpDataFolder();
        EXPECT_EQ(DataFolderPath, Program + c.folder);
        EXPECT_EQ(ReadFile(Program + "kel_fold.dat"),
                  QByteArray::fromStdString(Program + c.folder + "\r\n"));
        // The next start reads the file written now.
        EXPECT_EQ(DetermineDataFolder(), Program + c.folder);
    }
}

TEST_F(DataFolderTest, FolderLineOfTheChoiceFile) {
    WriteFile(Root + "afile.txt", "x");
    std::string windowsStyle = Root + "win/style";
    for (char& ch : windowsStyle)
        if (ch == '/') ch = '\\';
    struct Case {
        std::string line;
        std::string folder; // expected data folder
        bool rejected;      // the player is told the named folder is not used
    };
    const std::vector<Case> cases = {
        {Root + "mydata", Root + "mydata/", false},
        {Root + "mydata/   ", Root + "mydata/", false},
        {Root + "deep/new/folder/", Root + "deep/new/folder/", false},
        {windowsStyle, Root + "win/style/", false},
        {"[Default Data Folder]", DefaultFolder(), false},
        {"[Default Data Folder] anything", DefaultFolder(), false},
        {"", DefaultFolder(), false},
        // A cancelled folder choice leaves a lone separator: never the data folder.
        {"\\", DefaultFolder(), true},
        {"relative\\folder", DefaultFolder(), true},
        {"C:\\Games\\Kelvaron\\", DefaultFolder(), true},
        {Root + "afile.txt/sub", DefaultFolder(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Messages_.Infos.clear();
        const QByteArray content = QByteArray::fromStdString(c.line + "\r\nsecond line\r\n");
        WriteFile(Program + "kel_fold.dat", content);
        SetUpDataFolder();
        EXPECT_EQ(DataFolderPath, c.folder);
        EXPECT_TRUE(IsDir(DataFolderPath));
        EXPECT_EQ(Messages_.Infos.size(), c.rejected ? 1u : 0u);
        if (c.rejected && !Messages_.Infos.empty()) {
            EXPECT_NE(Messages_.Infos[0].find(c.folder), std::string::npos);
        }
        // The player's choice file is never rewritten.
        EXPECT_EQ(ReadFile(Program + "kel_fold.dat"), content);
    }
}

TEST_F(DataFolderTest, FolderNamesBeyondLatin1AreKeptAsTheSystemGivesThem) {
    const QString unicodeRoot = QString::fromStdString(Root);
    const QString named =
        unicodeRoot +
        QStringLiteral(
            "\u0141\u00F3d\u017A \u2603/\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B");
    // The choice file as a system of today writes it: UTF-8.
    WriteFile(Program + "kel_fold.dat", named.toUtf8() + "\r\n");
    SetUpDataFolder();
    EXPECT_TRUE(Messages_.Infos.empty());
    EXPECT_EQ(ToQtText(DataFolderPath), named + "/");
    EXPECT_TRUE(QFileInfo(named).isDir());
    // A file of the data folder lands in that very folder, and is found again.
    const std::string cfg = ResolveDataFile("Cfg.dat");
    ASSERT_TRUE(WriteFileSafely(cfg, "[Preference]\r\n"));
    EXPECT_TRUE(QFileInfo::exists(named + "/Cfg.dat"));
    EXPECT_EQ(ResolveDataFile("CFG.DAT"), cfg);
    // No stand-in folder of question marks anywhere.
    EXPECT_TRUE(QDir(unicodeRoot).entryList({QStringLiteral("*[?]*")}, QDir::AllEntries).isEmpty());

    // The choice written back holds the same folder, in UTF-8.
    ASSERT_TRUE(WriteDataFolderChoice(DataFolderPath));
    EXPECT_EQ(ReadFile(Program + "kel_fold.dat"), (named + "/").toUtf8() + "\r\n");
    EXPECT_EQ(DetermineDataFolder(), DataFolderPath);

    // An older choice file in Latin-1 still names its folder.
    WriteFile(Program + "kel_fold.dat", QByteArray::fromStdString(Root) + "M\xFCller\r\n");
    SetUpDataFolder();
    EXPECT_EQ(ToQtText(DataFolderPath), unicodeRoot + QStringLiteral("M\u00FCller/"));
    EXPECT_TRUE(QFileInfo(unicodeRoot + QStringLiteral("M\u00FCller")).isDir());
}

TEST_F(DataFolderTest, ADefaultFolderUnderAHomeBeyondLatin1) {
    const QString home = QString::fromStdString(Root) + QStringLiteral("\u0416\u0435\u043D\u044F");
    qputenv("XDG_DATA_HOME", home.toUtf8());
    QFile::remove(QString::fromStdString(Program + "kel_fold.dat"));
    SetUpDataFolder();
    EXPECT_EQ(ToQtText(DataFolderPath), home + "/Kelvaron/");
    EXPECT_TRUE(QFileInfo(home + "/Kelvaron").isDir());
    ASSERT_TRUE(WriteFileSafely(ResolveDataFile("Cfg.dat"), "[Users]\r\n"));
    EXPECT_TRUE(QFileInfo::exists(home + "/Kelvaron/Cfg.dat"));
}

TEST_F(DataFolderTest, UnwritableChoiceFileIsReportedAndDefaultUsed) {
    WriteFile(Root + "afile.txt", "x");
    ProgramFolderPath = Root + "afile.txt/";
    SetUpDataFolder();
    EXPECT_EQ(DataFolderPath, DefaultFolder());
    ASSERT_EQ(Messages_.Infos.size(), 1u);
    EXPECT_EQ(Messages_.Infos[0], "Error saving the file: " + Root + "afile.txt/kel_fold.dat\r" +
                                      "Note: In Windows XP, only the User designated as "
                                      "\"Administrator\" has the right to save this file.");
}

TEST_F(DataFolderTest, ResolvesNamesRegardlessOfLetterCase) {
    DataFolderPath = Root + "user/";
    WriteFile(DataFolderPath + "CFG.DAT", "a");
    WriteFile(DataFolderPath + "Cards/MyDeck/Back.BMP", "b");
    WriteFile(DataFolderPath + "Stat.dat", "c");
    WriteFile(DataFolderPath + "STAT.DAT", "d");
    struct Case {
        const char* name;
        std::string expected;
    };
    const Case cases[] = {
        {"Cfg.dat", DataFolderPath + "CFG.DAT"},
        {"cfg.DAT", DataFolderPath + "CFG.DAT"},
        {"cards/mydeck/back.bmp", DataFolderPath + "Cards/MyDeck/Back.BMP"},
        {"CARDS\\MYDECK\\BACK.BMP", DataFolderPath + "Cards/MyDeck/Back.BMP"},
        // An exact match wins over another spelling of the same name.
        {"Stat.dat", DataFolderPath + "Stat.dat"},
        {"STAT.DAT", DataFolderPath + "STAT.DAT"},
        // Nothing there: the path to create, in the caller's spelling.
        {"New.dat", DataFolderPath + "New.dat"},
        {"cards/NewDeck/Face.bmp", DataFolderPath + "Cards/NewDeck/Face.bmp"},
        {"", DataFolderPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResolveDataFile(c.name), c.expected);
    }
    EXPECT_EQ(ResolveFileInFolder(Root + "user", "cfg.dat"), DataFolderPath + "CFG.DAT");
}

} // namespace
} // namespace kel
