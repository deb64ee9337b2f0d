/*
 * Checks the advice dialog twice over: built directly, for its layout, its picture pages and its
 * OK button, and through QtMessageService::Advice, which blocks while the box is open. For the
 * blocking case a helper is armed first; it reads the box from inside the modal loop, sets the
 * check box and presses OK. The fixture resets the core globals before and after each test.
 */
#include "shell/msg_advice.h"

#include "core/globals.h"
#include "shell/qt_message_service.h"
#include "test_application.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace kel {
namespace {

class MsgAdviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestApplication();
        ResetCoreGlobals();
    }
    void TearDown() override { ResetCoreGlobals(); }
};

TEST_F(MsgAdviceTest, TheDialogIsLaidOutAsDesigned) {
    TfrmMsgAdvice form;
    EXPECT_EQ(form.windowTitle(), "Information");
    EXPECT_EQ(form.size(), QSize(418, 177));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(form.font().pointSize(), 8);

    EXPECT_EQ(form.lblMessage->geometry(), QRect(83, 10, 326, 97));
    EXPECT_TRUE(form.lblMessage->wordWrap());
    EXPECT_EQ(form.chkNotDisplay->text(), "&Don't show this message box again");
    EXPECT_EQ(form.chkNotDisplay->pos(), QPoint(11, 116));
    EXPECT_FALSE(form.chkNotDisplay->isChecked());
    EXPECT_EQ(form.btnOK->geometry(), QRect(168, 147, 97, 22));
    EXPECT_EQ(form.Notebook1->geometry(), QRect(6, 6, 65, 81));
    ASSERT_EQ(form.Notebook1->count(), 2);
    EXPECT_EQ(form.Notebook1->widget(0)->objectName(), "Color");
    EXPECT_EQ(form.Notebook1->widget(1)->objectName(), "640x480");
    EXPECT_EQ(form.Notebook1->currentIndex(), 0);
}

TEST_F(MsgAdviceTest, ShowPageChoosesThePicture) {
    TfrmMsgAdvice form;
    form.ShowPage(1);
    EXPECT_EQ(form.Notebook1->currentIndex(), 1);
    form.ShowPage(0);
    EXPECT_EQ(form.Notebook1->currentIndex(), 0);
    form.ShowPage(7); // no such page: the picture stays
    EXPECT_EQ(form.Notebook1->currentIndex(), 0);
}

TEST_F(MsgAdviceTest, OkClosesTheDialog) {
    TfrmMsgAdvice form;
    form.show();
    // click() runs the connected slots before it returns, so the closed state and the result can
    // be checked without an event loop.
    form.btnOK->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// Closes the modal advice box that the service is about to show, ticking its switch or
// not, and keeps what the box showed.
struct AdviceAnswer {
    bool tick = false;
    QString text;
    int page = -1;
    void Arm() {
        // A zero timer waits for an event loop, here the one Advice runs, so Arm must come before
        // Advice and this object must outlive that call.
        QTimer::singleShot(0, [this] {
            auto* form = qobject_cast<TfrmMsgAdvice*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            text = form->lblMessage->text();
            page = form->Notebook1->currentIndex();
            // The tick has to be set before OK, since the click ends the box and with it the
            // answer.
            form->chkNotDisplay->setChecked(tick);
            form->btnOK->click();
        });
    }
};

TEST_F(MsgAdviceTest, TheMessageServiceReportsTheSwitch) {
    QtMessageService service;
    for (bool tick : {true, false}) {
        AdviceAnswer answer;
        answer.tick = tick;
        answer.Arm();
        EXPECT_EQ(service.Advice("Cards too large\rfor this screen.", 1), tick);
        // The carriage return passed in reaches the label as a line feed.
        EXPECT_EQ(answer.text, "Cards too large\nfor this screen.");
        EXPECT_EQ(answer.page, 1);
    }
}

} // namespace
} // namespace kel
