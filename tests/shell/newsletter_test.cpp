// The newsletter: the prompt and the sign-up dialog with their texts, the answer the
// sign-up refuses, the mail message it opens (with the answer kept out of the headers), the
// prompt leading to the sign-up, and the start-up's prompt from the fifth launch on.
#include "shell/newsletter.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/preferences.h"
#include "core/resource_library.h"
#include "core/wait_service.h"
#include "shell/label_link.h"
#include "test_application.h"
#include "tests/core/test_services.h"
#include "tests/stats/modal_script.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace kel {
namespace {

using testing::InstalledLinks;
using testing::InstalledMessages;
using testing::ModalScript;

class NewsletterTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestApplication();
        ResetCoreGlobals();
        // File names are appended straight to this path, so it has to end in a slash.
        DataFolderPath = temp_.path().toStdString() + "/";
        SetCfg(CfgPreferencesFileName, CfgDefaultFileName);
        SetWaitService(&waits);
        library_ = LoadResourceLibrary(std::string(KEL_PROGRAM_DIR) + "/KEL.RGF");
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_FALSE(library_.IsNull());
        SetResourceLibrary(library_);
    }
    void TearDown() override {
        // The global handle is emptied before the library is freed, so that it never refers to a
        // freed library.
        SetResourceLibrary(ResourceHandle());
        FreeResourceLibrary(library_);
        // The global holds the address of a fixture member, so it is cleared while that member
        // still exists.
        SetWaitService(nullptr);
        ResetCoreGlobals();
    }
    // The fall-back text tells a preference that was never written from one that holds a value.
    std::string Pref(const char* key) {
        return ReadPreference(prefsection::Preference, key, "(missing)");
    }

    QTemporaryDir temp_;
    ResourceHandle library_;
    FakeWaitService waits{1000, 1};
    InstalledMessages messages;
    InstalledLinks links;
};

TEST_F(NewsletterTest, PromptAndSignUpShowTheirTexts) {
    TfrmNews prompt;
    EXPECT_EQ(prompt.windowTitle(), "Newsletter");
    EXPECT_EQ(prompt.lblDesc1->text(),
              "If you'd like to be informed of Kelvaron 2025 updates and new releases via "
              "E-Mail, please sign up for the Kelvaron Newsletter.");
    EXPECT_EQ(prompt.chkNotDisplay->text(), "Don't show this message box again");
    EXPECT_EQ(prompt.btnSend->text(), "OK");
    EXPECT_EQ(prompt.btnCancel->text(), "Cancel");
    EXPECT_FALSE(prompt.imgNewsletter->pixmap().isNull());

    TfrmNews2 signUp;
    EXPECT_EQ(signUp.windowTitle(), "Newsletter");
    EXPECT_EQ(signUp.Label3->text(), "Please send an E-Mail containing your E-Mail address at");
    EXPECT_EQ(signUp.lblEmail->text(), NewsletterMailAddress);
    EXPECT_EQ(signUp.Label1->text(),
              "and make sure the word \"News\" shows up in \"Subject\". Thank you.");
    EXPECT_EQ(signUp.lblWhere->text(), "Downloaded from:");
    EXPECT_EQ(signUp.Label4->text(),
              "You can also sign up for Kelvaron NewsLetter linking at this Web page: ");
    EXPECT_EQ(signUp.lblWWW->text(), "www.kelvaron.example/newsletter.htm");
    EXPECT_EQ(signUp.btnOK->text(), "Send E-Mail");
    EXPECT_TRUE(signUp.btnOK->isDefault());
    signUp.lblWWWClick();
    EXPECT_EQ(links.service.addresses,
              (std::vector<std::string>{"http://www.kelvaron.example/newsletter.htm"}));
}

TEST_F(NewsletterTest, TheSignUpWantsThreeCharactersAndKeepsTheAnswerInTheSubject) {
    TfrmNews2 signUp;
    signUp.show();
    // Two characters are one short of the minimum: the message appears, no mail address is opened
    // and the dialog stays up for another try.
    signUp.edtWhere->setText("ab");
    signUp.btnOK->click();
    EXPECT_EQ(messages.service.Texts(),
              (std::vector<std::string>{"Please enter at least 3 characters."}));
    EXPECT_TRUE(links.service.addresses.empty());
    EXPECT_TRUE(signUp.isVisible());

    // The two trailing spaces are dropped and the rest goes in brackets after News,
    // percent-encoded: a space becomes %20 and the brackets %28 and %29.
    signUp.edtWhere->setText("a web site  ");
    signUp.btnOK->click();
    EXPECT_FALSE(signUp.isVisible());
    EXPECT_EQ(links.service.addresses,
              (std::vector<std::string>{
                  "mailto:newsletter@kelvaron.example?subject=News%20%28a%20web%20site%29"}));

    // An answer cannot add headers or a body of its own to the message.
    const std::string address =
        NewsletterMailTo(NewsletterMailAddress, "x\r\nBcc: y@z&body=hello?cc=w");
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    ASSERT_EQ(address.rfind("newsletter@kelvaron.example?subject=News%20%28x", 0), 0u);
    // The marker ?subject= is 9 characters long, so this keeps what follows it.
    const std::string subject = address.substr(address.find("?subject=") + 9);
    // A bare line break, ampersand, equals sign or question mark from the answer would show up
    // here; encoded, they all stay part of the one subject value.
    EXPECT_EQ(subject.find_first_of("\r\n&=? "), std::string::npos) << subject;
}

TEST_F(NewsletterTest, ThePromptsOkLeadsToTheSignUpWithItsPicture) {
    TfrmNews prompt;
    bool pictureCopied = false;
    // The steps are set up before exec(), which does not return until the prompt is done; the
    // first presses the prompt's OK, the second meets the sign-up that this opens.
    ModalScript script;
    script.Then<TfrmNews>([](TfrmNews& shown) { shown.btnSend->click(); });
    script.Then<TfrmNews2>([&](TfrmNews2& signUp) {
        // The pictures are compared as images, by content, and inside the step, while the sign-up
        // is open.
        pictureCopied =
            signUp.imgNewsletter->pixmap().toImage() == prompt.imgNewsletter->pixmap().toImage();
        EXPECT_FALSE(prompt.isVisible()) << "the prompt hides first";
        signUp.btnCancel->click();
    });
    prompt.exec();
    EXPECT_TRUE(pictureCopied);
    EXPECT_FALSE(prompt.isVisible());
}

TEST_F(NewsletterTest, TheStartUpPromptComesFromTheFifthLaunchUntilDeclinedForGood) {
    struct Case {
        int launch;
        bool tick;             // the player ticks the check box when it is there
        bool shown;            // the prompt came up
        bool checkBoxShown;    // with its check box
        const char* question;  // "News_Question" afterwards
        const char* firstShow; // "News_First_Display" afterwards
    };
    // The rows build on each other, because the preferences last from one to the next. Launch 5
    // stores N for the first display, which brings out the check box at launch 6; the tick at
    // launch 7 stores N for the question, which keeps launch 8 silent. Reordering or removing a
    // row changes what the later ones should expect.
    const Case cases[] = {
        {4, false, false, false, "(missing)", "(missing)"},
        {5, false, true, false, "(missing)", "N"}, // the first time without the box
        {6, false, true, true, "(missing)", "N"},
        {7, true, true, true, "N", "N"}, // ticked: never again
        {8, false, false, false, "N", "N"},
    };
    for (const Case& c : cases) {
        WritePreferenceInt(prefsection::Parameters, pref::RunExe, c.launch);
        bool shown = false;
        bool checkBoxShown = false;
        // If the prompt opens, this runs in its modal loop. If not, it runs in processEvents
        // below, finds no prompt and leaves both flags false.
        QTimer::singleShot(0, [&] {
            auto* prompt = qobject_cast<TfrmNews*>(QApplication::activeModalWidget());
            if (!prompt) return;
            shown = true;
            // isHidden() reports the box's own hidden state, whatever the state of its parent
            // window.
            checkBoxShown = !prompt->chkNotDisplay->isHidden();
            if (checkBoxShown && c.tick) prompt->chkNotDisplay->setChecked(true);
            // The prompt is always closed with Cancel, so launch 7 also shows that the tick is
            // stored without OK.
            prompt->btnCancel->click();
        });
        ShowNewsletterPromptAtStartup(nullptr);
        // Runs a timer still pending when no prompt came up; it refers to this round's locals and
        // must not fire after they are gone.
        QApplication::processEvents();
        EXPECT_EQ(shown, c.shown) << c.launch;
        EXPECT_EQ(checkBoxShown, c.checkBoxShown) << c.launch;
        EXPECT_EQ(Pref(pref::NewsQuestion), c.question) << c.launch;
        EXPECT_EQ(Pref(pref::NewsFirstDisplay), c.firstShow) << c.launch;
    }
}

} // namespace
} // namespace kel
