#include "shell/bitmap_animated.h"

#include "shell/color_combo_box.h"
#include "test_application.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace kel {
namespace {

class BitmapAnimatedTest : public ::testing::Test {
protected:
    void SetUp() override { testing::TestApplication(); }
};

// A strip of frames, frame i filled with the colour (i * 20, 0, 0).
QImage Strip(int frames, int width, int height) {
    QImage strip(width * frames, height, QImage::Format_RGB32);
    QPainter p(&strip);
    for (int i = 0; i < frames; ++i)
        p.fillRect(QRect(i * width, 0, width, height), QColor(i * 20, 0, 0));
    return strip;
}

TEST_F(BitmapAnimatedTest, FilmStripFramesWrapAndSignalOnlyChanges) {
    C_TBitmapAnimated film;
    EXPECT_EQ(film.size(), QSize(30, 30));
    EXPECT_EQ(film.PaintedImage().pixelColor(5, 5), QColor(Qt::white)) << "no picture: white";
    film.SetFrameCount(12);
    int changes = 0;
    QObject::connect(&film, &C_TBitmapAnimated::OnChangeFrame, [&] { ++changes; });
    struct Case {
        int set;
        int shown;
    };
    const Case cases[] = {{-1, 11}, {13, 1}, {12, 0}, {5, 5}, {5, 5}};
    int expectedSignals = 0;
    int previous = film.Frame();
    for (const Case& c : cases) {
        film.SetFrame(c.set);
        EXPECT_EQ(film.Frame(), c.shown) << "Frame := " << c.set;
        if (c.shown != previous) ++expectedSignals;
        previous = c.shown;
    }
    EXPECT_EQ(changes, expectedSignals);
    film.SetFrameCount(0);
    EXPECT_EQ(film.FrameCount(), 1);
}

TEST_F(BitmapAnimatedTest, FilmStripPlaysToItsEndAndStopsUnlessItLoops) {
    struct Case {
        bool reverse;
        bool loop;
        int start;
        int stopsAt; // -1: still playing after 30 ticks
    };
    const Case cases[] = {{false, false, 0, 11}, {true, false, 5, 0}, {false, true, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reverse ? "reverse" : "forward") + (c.loop ? ", loop" : ""));
        C_TBitmapAnimated film;
        film.SetFrameCount(12);
        film.SetFrame(c.start);
        film.SetReverse(c.reverse);
        film.SetLoop(c.loop);
        film.SetPlay(true);
        EXPECT_FALSE(film.HasTimer()) << "no interval, no timer";
        film.SetInterval(40);
        EXPECT_TRUE(film.HasTimer());
        for (int tick = 0; tick < 30 && film.Play(); ++tick)
            film.TimerTick();
        if (c.stopsAt < 0) {
            EXPECT_TRUE(film.Play());
            EXPECT_TRUE(film.HasTimer());
        } else {
            EXPECT_FALSE(film.Play());
            EXPECT_FALSE(film.HasTimer());
            EXPECT_EQ(film.Frame(), c.stopsAt);
        }
        film.SetPlay(false);
        EXPECT_FALSE(film.HasTimer());
    }
}

TEST_F(BitmapAnimatedTest, FilmStripShowsTheCurrentFrameWithItsSeeThroughColour) {
    C_TBitmapAnimated film;
    film.SetFrameCount(4);
    film.SetBitMap(Strip(4, 30, 20));
    EXPECT_EQ(film.height(), 20) << "as high as the picture";
    film.SetFrame(2);
    EXPECT_EQ(film.PaintedImage().pixelColor(10, 10), QColor(40, 0, 0));

    QPalette own = film.palette();
    own.setColor(film.backgroundRole(), QColor(0, 90, 0));
    film.setPalette(own);
    film.SetTransparentColor(ColorValue(QColor(40, 0, 0)));
    EXPECT_EQ(film.PaintedImage().pixelColor(10, 10), QColor(0, 90, 0));
    film.SetFrame(3);
    EXPECT_EQ(film.PaintedImage().pixelColor(10, 10), QColor(60, 0, 0));

    film.SetBitMap(QImage());
    EXPECT_EQ(film.height(), 30) << "a picture without height";
}

} // namespace
} // namespace kel
