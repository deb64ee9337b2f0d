#include "shell/color_combo_box.h"

#include "test_application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel {
namespace {

class ColorComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override { testing::TestApplication(); }
};

std::vector<std::string> Texts(const C_TColorComboBox& box) {
    std::vector<std::string> texts;
    for (int i = 0; i < box.count(); ++i)
        texts.push_back(box.itemText(i).toStdString());
    return texts;
}

TEST_F(ColorComboBoxTest, ColourListKeepsItsOrderAndFindsColours) {
    C_TColorComboBox box;
    EXPECT_EQ(box.ColorWidth(), 20);
    box.SetColorWidth(4);
    EXPECT_EQ(box.ColorWidth(), 20);
    box.SetColorWidth(5);
    EXPECT_EQ(box.ColorWidth(), 5);
    EXPECT_EQ(box.Version(), QStringLiteral("1.00.00"));
    box.SetVersion(QStringLiteral("9"));
    EXPECT_EQ(box.Version(), QStringLiteral("1.00.00"));
    EXPECT_EQ(box.SelectedColor(), -1);

    box.SetSortBy(TSortBy::ccsText);
    const int red = ColorValue(Qt::red), lime = ColorValue(Qt::green),
              navy = ColorValue(QColor(0, 0, 128));
    box.AddColor(QStringLiteral("red"), red);
    box.AddColor(QStringLiteral("Navy"), navy);
    box.AddColor(QStringLiteral("lime"), lime);
    box.AddColor(QStringLiteral("Aqua"), ColorValue(Qt::cyan));
    EXPECT_EQ(Texts(box), (std::vector<std::string>{"Aqua", "lime", "Navy", "red"}));

    box.SelectColor(navy);
    EXPECT_EQ(box.SelectedColor(), navy);
    box.SelectColor(ColorValue(Qt::yellow)); // none: unchanged
    EXPECT_EQ(box.SelectedColor(), navy);

    // By colour value: red 255, lime 65280, navy 8388608, aqua 16776960.
    box.SetSortBy(TSortBy::ccsColor);
    EXPECT_EQ(Texts(box), (std::vector<std::string>{"red", "lime", "Navy", "Aqua"}));
    EXPECT_EQ(box.SelectedColor(), navy) << "the selected colour stays selected";
    box.AddColor(QStringLiteral("maroon"), ColorValue(QColor(128, 0, 0)));
    EXPECT_EQ(Texts(box).front(), "maroon") << "128 is the smallest value";

    box.SetSortBy(TSortBy::ccsUnsorted);
    box.AddColor(QStringLiteral("black"), 0);
    EXPECT_EQ(Texts(box).back(), "black");
    EXPECT_EQ(box.ItemColor(box.count() - 1), 0);
}

} // namespace
} // namespace kel
