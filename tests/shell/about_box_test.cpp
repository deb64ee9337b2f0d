// The about box and the tip of the day: texts, links, the sound, the tip paging and the
// two preferences the tips keep.
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/preferences.h"
#include "core/private_profile.h"
#include "shell/about_box.h"
#include "shell/label_link.h"
#include "shell/tips.h"
#include "test_application.h"
#include "tests/core/test_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

namespace kel {
namespace {

using testing::InstalledLinks;
using testing::InstalledSounds;

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestApplication();
        ResetCoreGlobals();
        data_ = temp_.path().toStdString() + "/";
        DataFolderPath = data_;
        SetCfg(CfgPreferencesFileName, CfgDefaultFileName);
    }
    void TearDown() override { ResetCoreGlobals(); }

    std::string Pref(const char* key) const {
        return ProfileReadString(data_ + CfgDefaultFileName, prefsection::Preference, key,
                                 "<none>");
    }
    void SetPref(const char* key, const std::string& value) {
        ProfileWriteString(data_ + CfgDefaultFileName, prefsection::Preference, key, value);
    }

    QTemporaryDir temp_;
    std::string data_;
};

// ---- about box ----

TEST_F(AboutBoxTest, AboutShowsCaptionVersionAndLinkCaptions) {
    TfrmAbout about;
    EXPECT_EQ(about.windowTitle().toStdString(), "About Kelvaron 2025");
    EXPECT_EQ(about.lblVersion->text().toStdString(),
              "Kelvaron 2025 - Version 11.0 - June 15, 2002");
    EXPECT_EQ(about.lblWeb->text().toStdString(), "www.kelvaron.example");
    EXPECT_EQ(about.lblSupport->text().toStdString(), "www.kelvaron.example/support.htm");
    EXPECT_EQ(about.lblMail->text().toStdString(), "www.kelvaron.example/contact.htm");
    EXPECT_EQ(about.lblWebCaption->text().toStdString(), "Web site:");
    EXPECT_EQ(about.lblMailCaption->text().toStdString(), "Contacts:");
    EXPECT_EQ(about.lblSupportCaption->text().toStdString(), "Technical information:");
    EXPECT_EQ(about.btnNewsletter->text().toStdString(), "Free Newsletter...");
    EXPECT_EQ(about.btnOK->text().toStdString(), "OK");
}

TEST_F(AboutBoxTest, EachLinkOpensThePageItShows) {
    struct Case {
        C_TLabel_Link* TfrmAbout::*link;
        const char* address;
    };
    const Case cases[] = {
        {&TfrmAbout::lblWeb, "http://www.kelvaron.example"},
        {&TfrmAbout::lblMail, "http://www.kelvaron.example/contact.htm"},
        {&TfrmAbout::lblSupport, "http://www.kelvaron.example/support.htm"},
    };
    for (const Case& c : cases) {
        InstalledLinks links;
        TfrmAbout about;
        emit(about.*c.link)->clicked();
        ASSERT_EQ(links.service.addresses.size(), 1u) << c.address;
        EXPECT_EQ(links.service.addresses[0], c.address);
    }
}

TEST_F(AboutBoxTest, NewsletterButtonRunsTheOpenersCommand) {
    TfrmAbout about;
    about.btnNewsletter->click(); // nothing set: nothing happens
    int runs = 0;
    about.OpenNewsletter = [&] { ++runs; };
    about.btnNewsletter->click();
    EXPECT_EQ(runs, 1);
}

TEST_F(AboutBoxTest, ActivationAsksForTheAboutSoundOnlyWhenItsSwitchIsOn) {
    for (const char* aboutSwitch : {"Y", "N"}) {
        InstalledSounds sounds;
        SetCfg(CfgSoundsEnabled, "Y");
        SetCfg(CfgSoundAbout, aboutSwitch);
        TfrmAbout about;
        about.FormActivate();
        EXPECT_EQ(sounds.service.requests.empty(), std::string(aboutSwitch) == "N") << aboutSwitch;
    }
}

// ---- tip of the day ----

// The tips, word for word.
const char* const ExpectedTips[] = {
    "You can open one of the last games you have played by clicking the Open a saved game "
    "button in the Open a game dialog box.",
    "You can restart the current game by pressing Ctrl+F2.",
    "You can undo your last move by pressing Ctrl+Z. To undo more than one move, press the key "
    "again.",
    "You can press Ctrl+Z and Ctrl+Y to move to the next and previous move of the current game.",
    "You can press F4 to display the Statistics dialog box.",
    "You can press F9 to display the Hi-Scores dialog box.",
    "You can press F8 to display the Card counter.",
    "Kelvaron displays the name of a toolbar button when you point to the button.",
    "You can press Ctrl+U to display the Customize dialog box.",
    "You can choose the Favorite games command from the Tools menu to add, edit or delete your "
    "favorite games.",
    "You can double click a face-up card to automatically move it to the first available legal "
    "pile.",
    "You can click the Autoplay button on the toolbar to automatically play cards to the "
    "foundations when possible.",
    "There are over nine trillion starting positions for each game! You can press F3 to select "
    "a game number. ",
    "You can choose from a dozen different card back designs by using the Customize dialog box.",
    "You can choose from a dozen different background designs by using the Customize dialog "
    "box.",
    "You can add, edit or delete a player by choosing the Player dialog box.",
    "You can turn each sound on and off with the sounds options in the Customize dialog box.",
    "You can include your favorite games in the \"Favorite games\" folder by clicking the right "
    "mouse button in the Open a game dialog box.",
    "You can click the Ctrl+Right mouse button on the visible part of a card in order to see it "
    "in full.",
    "You can randomly play a game by choosing the Random game command from the File menu.",
    "You can save the current game at any time by pressing Shift+Ctrl+F12.",
    "You can pause the current game at any time by pressing Ctrl+P.",
    "You can quit the current game at any time by pressing Ctrl+Q.",
    "You can speed up choosing one of your favorite games by clicking on the Favorite games "
    "command from the File menu.",
    "You can customize the rules of the current game by choosing the Customize rules command  "
    "from the Tools menu, or by pressing Ctrl+R.",
    "By clicking on the words \"Similar games\" (if it exists) on the Rules page of each game, "
    "you can display a pop-up window that lists any game(s) which is (are) similar in layout "
    "and rules to the game you are playing.",
    "By pressing Ctrl+Right click from any point in the main play area, a shortcut menu appears "
    "which provides an efficient way to access the most important operations of Kelvaron.",
    "To quickly jump to a specific position in a game, you can insert a bookmark at any time.",
};

TEST_F(AboutBoxTest, TheDialogPagesThroughTheTwentyEightTipsWordForWord) {
    const auto& tips = TipTexts();
    ASSERT_EQ(tips.size(), std::size(ExpectedTips));
    for (std::size_t i = 0; i < tips.size(); ++i)
        EXPECT_EQ(tips[i], ExpectedTips[i]) << "tip " << i + 1;

    // From the last page on, Next shows every tip in turn and comes back to the first.
    SetPref(pref::TipsNum, "26");
    TfrmTips pager;
    ASSERT_EQ(pager.PageIndex(), 27);
    for (std::size_t i = 0; i <= std::size(ExpectedTips); ++i) {
        pager.btnNext->click();
        const std::size_t page = i % std::size(ExpectedTips);
        const auto* label = qobject_cast<QLabel*>(pager.nbTips->currentWidget());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toLatin1().toStdString(), ExpectedTips[page]) << page + 1;
    }
}

TEST_F(AboutBoxTest, TheTipDialogHasItsControls) {
    const auto& tips = TipTexts();
    TfrmTips form;
    EXPECT_EQ(form.windowTitle().toStdString(), "Tip of the Day");
    EXPECT_EQ(form.nbTips->count(), int(tips.size()));
    EXPECT_EQ(form.chkStartup->text().toStdString(), "Show tips at startup");
    EXPECT_EQ(form.btnClose->text().toStdString(), "&Close");
    EXPECT_EQ(form.btnPrevious->text().toStdString(), "&Previous Tip");
    EXPECT_EQ(form.btnNext->text().toStdString(), "&Next Tip");
}

TEST_F(AboutBoxTest, EachDisplayShowsTheTipAfterTheLastOne) {
    const int last = int(TipTexts().size()) - 1;
    struct Case {
        const char* stored; // nullptr: no key
        int shown;
    };
    const Case cases[] = {
        {nullptr, 1}, {"0", 1}, {"4", 5}, {"-1", 0}, {"-7", 0}, {"junk", 1}, {"999", 0},
    };
    for (const Case& c : cases) {
        if (c.stored) SetPref(pref::TipsNum, c.stored);
        TfrmTips form;
        EXPECT_EQ(form.PageIndex(), c.shown) << (c.stored ? c.stored : "missing");
    }
    SetPref(pref::TipsNum, std::to_string(last));
    TfrmTips form;
    EXPECT_EQ(form.PageIndex(), 0);
}

TEST_F(AboutBoxTest, NextAndPreviousWrapAround) {
    const int count = int(TipTexts().size());
    SetPref(pref::TipsNum, std::to_string(count - 2)); // opens on the last tip
    TfrmTips form;
    ASSERT_EQ(form.PageIndex(), count - 1);
    form.btnNext->click();
    EXPECT_EQ(form.PageIndex(), 0);
    form.btnPrevious->click();
    EXPECT_EQ(form.PageIndex(), count - 1);
    form.btnPrevious->click();
    EXPECT_EQ(form.PageIndex(), count - 2);
}

TEST_F(AboutBoxTest, ClosingStoresPageAndStartUpChoiceWhicheverWay) {
    struct Case {
        const char* way;
        bool startup;
    };
    for (const Case c : {Case{"button", true}, Case{"close box", false}, Case{"escape", true}}) {
        SetPref(pref::TipsNum, "2");
        SetPref(pref::TipsStartUp, c.startup ? "N" : "Y");
        {
            TfrmTips form;
            EXPECT_EQ(form.chkStartup->isChecked(), !c.startup);
            form.show();
            form.btnNext->click(); // page 4
            form.chkStartup->setChecked(c.startup);
            if (std::string(c.way) == "button")
                form.btnClose->click();
            else if (std::string(c.way) == "close box")
                form.close();
            else
                form.reject();
            EXPECT_FALSE(form.isVisible()) << c.way;
        }
        EXPECT_EQ(Pref(pref::TipsNum), "4") << c.way;
        EXPECT_EQ(Pref(pref::TipsStartUp), c.startup ? "Y" : "N") << c.way;
    }
}

// Both dialogs drawn offscreen into the temporary folder, to be looked at.
TEST_F(AboutBoxTest, ScreenshotsShowTheDialogs) {
    auto shoot = [](QWidget& form, const char* file) {
        form.show();
        QApplication::processEvents();
        const QImage shot = form.grab().toImage();
        EXPECT_TRUE(shot.save(QDir::tempPath() + "/" + file)) << file;
        std::set<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3)
                colours.insert(shot.pixel(x, y));
        EXPECT_GT(colours.size(), 3u) << file;
        form.hide();
    };
    TfrmAbout about;
    shoot(about, "about.png");
    TfrmTips tips;
    shoot(tips, "tips.png");
}

} // namespace
} // namespace kel
