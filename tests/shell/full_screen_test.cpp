#include "shell/full_screen.h"

#include "test_application.h"

#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace kel {
namespace {

class FullScreenTest : public ::testing::Test {
protected:
    void SetUp() override { testing::TestApplication(); }
};

TEST_F(FullScreenTest, FullScreenCoversTheScreenWithoutCaptionAndRestoresTheWindow) {
    QWidget form;
    form.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    form.setGeometry(40, 50, 300, 200);
    form.show();
    const Qt::WindowFlags flags = form.windowFlags();
    const QRect bounds = form.geometry();

    C_TFullScreen fullScreen;
    fullScreen.SetFullscreen(true);
    EXPECT_FALSE(fullScreen.m_bFullscreen()) << "no window: nothing happens";
    fullScreen.SetForm(&form);
    fullScreen.SetFullscreen(true);
    EXPECT_TRUE(fullScreen.m_bFullscreen());
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowTitleHint);
    EXPECT_EQ(form.geometry(), form.screen()->geometry());
    EXPECT_TRUE(form.isVisible());

    fullScreen.SetFullscreen(true); // no change: nothing saved again
    fullScreen.SetFullscreen(false);
    EXPECT_FALSE(fullScreen.m_bFullscreen());
    EXPECT_EQ(form.windowFlags(), flags);
    EXPECT_EQ(form.windowState(), Qt::WindowNoState);
    EXPECT_EQ(form.geometry(), bounds);
    EXPECT_TRUE(form.isVisible());
}

} // namespace
} // namespace kel
