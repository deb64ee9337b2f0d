#include "core/message_boxes.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "test_services.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kel {
namespace {

using Box = testing::RecordingMessageService::Box;

class MessageBoxesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreGlobals();
        CreateCfg();
        ASSERT_TRUE(folder.isValid());
        DataFolderPath = folder.path().toStdString() + "/";
    }
    void TearDown() override { ResetCoreGlobals(); }

    QString PrefsPath() const { return folder.path() + "/Cfg.dat"; }
    void WritePrefs(const QByteArray& text) const {
        QFile file(PrefsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray ReadPrefs() const {
        QFile file(PrefsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    testing::InstalledMessages messages;
    testing::InstalledLinks links;
};

TEST_F(MessageBoxesTest, ShowInfoShowsTheTextOnce) {
    ShowInfo("Move not allowed");
    ASSERT_EQ(messages.service.boxes.size(), 1u);
    EXPECT_EQ(messages.service.boxes[0].kind, Box::Kind::Info);
    EXPECT_EQ(messages.service.boxes[0].text, "Move not allowed");
}

TEST_F(MessageBoxesTest, AdviceShowsUnlessItsKeyIsN) {
    struct Case {
        const char* file; // nullptr: no preferences file
        bool shows;
    };
    const Case cases[] = {
        {nullptr, true},
        {"[Preference]\r\nCard=001\r\n", true},                 // no section
        {"[Show_Messages]\r\nOther=N\r\n", true},               // key missing
        {"[Show_Messages]\r\nMsg_Cards_Large=Y\r\n", true},     //
        {"[Show_Messages]\r\nMsg_Cards_Large=n\r\n", true},     // only "N" hides it
        {"[Show_Messages]\r\nMsg_Cards_Large=N\r\n", false},    //
        {"[show_messages]\r\nmsg_cards_large = N \r\n", false}, // letter case, blanks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        QFile::remove(PrefsPath());
        if (c.file) WritePrefs(c.file);
        messages.service.boxes.clear();
        ShowAdvice("Large cards need a larger screen.", "Msg_Cards_Large", 0);
        if (c.shows) {
            ASSERT_EQ(messages.service.boxes.size(), 1u);
            EXPECT_EQ(messages.service.boxes[0].kind, Box::Kind::Advice);
            EXPECT_EQ(messages.service.boxes[0].text, "Large cards need a larger screen.");
            EXPECT_EQ(messages.service.boxes[0].page, 0);
        } else {
            EXPECT_TRUE(messages.service.boxes.empty());
        }
        // Not ticked: the file is left as it was.
        EXPECT_EQ(ReadPrefs(), QByteArray(c.file ? c.file : ""));
    }
}

TEST_F(MessageBoxesTest, TickingTheSwitchHidesTheAdviceForGood) {
    WritePrefs("[Preference]\r\nCard=001\r\n");
    messages.service.adviceTicks = {true};
    ShowAdvice("Your screen shows 256 colours or fewer.", "Screen_Under_256_Colors", 0);
    EXPECT_TRUE(ReadPrefs().contains("Screen_Under_256_Colors=N\r\n"));
    EXPECT_TRUE(ReadPrefs().startsWith("[Preference]\r\nCard=001\r\n"));

    ShowAdvice("Your screen shows 256 colours or fewer.", "Screen_Under_256_Colors", 0);
    EXPECT_EQ(messages.service.boxes.size(), 1u);
    // Other advices still show.
    ShowAdvice("Medium cards", "Msg_Cards_Medium_640x480", 1);
    ASSERT_EQ(messages.service.boxes.size(), 2u);
    EXPECT_EQ(messages.service.boxes[1].page, 1);
}

TEST_F(MessageBoxesTest, AnExistingFileIsNotMissing) {
    WritePrefs("x");
    EXPECT_TRUE(ShowMissingFile(PrefsPath().toStdString()));
    EXPECT_TRUE(messages.service.boxes.empty());
    EXPECT_TRUE(messages.service.exitCodes.empty());
}

TEST_F(MessageBoxesTest, AMissingFileStopsTheProgramWithAnErrorCode) {
    const std::string path = DataFolderPath + "GAMES.DAT";
    EXPECT_FALSE(ShowMissingFile(path));
    ASSERT_EQ(messages.service.boxes.size(), 1u);
    const Box& box = messages.service.boxes[0];
    EXPECT_EQ(box.kind, Box::Kind::Error);
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.text, "Cannot find file:\r" + path +
                            "\rCopy the file into the directory that above is specified\r"
                            "or reinstall the program.");
    ASSERT_EQ(messages.service.exitCodes.size(), 1u);
    EXPECT_NE(messages.service.exitCodes[0], 0);
    // A folder of that name is not the file either.
    EXPECT_FALSE(ShowMissingFile(folder.path().toStdString()));
}

TEST_F(MessageBoxesTest, OpenLinkBuildsTheAddressFromTheKind) {
    struct Case {
        const char* kind;
        const char* address;
        const char* opened; // nullptr: refused
    };
    const Case cases[] = {
        {"HTTP", "http://www.example.com", "http://www.example.com"},
        {"HTTP", "https://www.example.com", "https://www.example.com"},
        {"http", "www.example.com", "http://www.example.com"},
        {"Http", "www.example.com/scores", "http://www.example.com/scores"},
        {"HTTP", "HTTPS://www.example.com", "http://HTTPS://www.example.com"},
        {"HTTP", "Http://www.example.com", "http://Http://www.example.com"},
        {"EMAIL", "player@example.com", "mailto:player@example.com"},
        {"email", "player@example.com", "mailto:player@example.com"},
        {"MAIL", "player@example.com", nullptr},
        {"", "www.example.com", nullptr},
        {"HTTPS", "www.example.com", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.address);
        links.service.addresses.clear();
        messages.service.boxes.clear();
        const bool opened = OpenLink(c.kind, c.address);
        if (c.opened) {
            EXPECT_TRUE(opened);
            ASSERT_EQ(links.service.addresses.size(), 1u);
            EXPECT_EQ(links.service.addresses[0], c.opened);
            EXPECT_TRUE(messages.service.boxes.empty());
        } else {
            EXPECT_FALSE(opened);
            EXPECT_TRUE(links.service.addresses.empty());
            EXPECT_EQ(messages.service.Texts(), std::vector<std::string>{"Error in parameters"});
        }
    }
}

TEST_F(MessageBoxesTest, OpenLinkAnswersWhatTheDesktopAnswered) {
    links.service.accept = false;
    EXPECT_FALSE(OpenLink("HTTP", "www.example.com"));
    // A failed link is not reported.
    EXPECT_TRUE(messages.service.boxes.empty());
}

} // namespace
} // namespace kel
