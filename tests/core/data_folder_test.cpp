#include "core/data_folder.h"
#include "core/globals.h"
#include "core/message_service.h"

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

std::string Latin1(const QString& s) {
    return s.toLatin1().toStdString();
}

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
        Root = Latin1(Temp.path()) + "/";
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
