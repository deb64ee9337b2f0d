#include "shell/label_link.h"

#include "core/message_boxes.h"
#include "test_application.h"
#include "tests/core/test_services.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel {
namespace {

class LinkLabelTest : public ::testing::Test {
protected:
    void SetUp() override { testing::TestApplication(); }
};

void Click(QWidget* widget, Qt::MouseButton button) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

TEST_F(LinkLabelTest, LinkLabelLooksLikeALinkAndItsClickOpensTheAddress) {
    testing::InstalledLinks links;
    C_TLabel_Link label(QStringLiteral("www.example.com"));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);

    QObject::connect(&label, &C_TLabel_Link::clicked,
                     [&] { OpenLink("HTTP", label.text().toStdString()); });
    label.resize(120, 16);
    Click(&label, Qt::RightButton);
    EXPECT_TRUE(links.service.addresses.empty()) << "only a left click opens";
    Click(&label, Qt::LeftButton);
    EXPECT_EQ(links.service.addresses, std::vector<std::string>{"http://www.example.com"});
}

} // namespace
} // namespace kel
