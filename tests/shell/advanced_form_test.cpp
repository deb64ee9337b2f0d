#include "shell/advanced_form.h"

#include "core/globals.h"
#include "core/message_boxes.h"
#include "shell/shell_services.h"
#include "test_application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace kel {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");
const QString kSansSerif = QStringLiteral("MS Sans Serif");

void SetFamily(QWidget* widget, const QString& family) {
    QFont font = widget->font();
    font.setFamily(family);
    widget->setFont(font);
}

// A form as the program's dialogs build it: the base constructor runs first, the
// controls come after it, every one written in Tahoma but the line edit in Arial.
class SampleForm : public C_TAdvancedForm {
public:
    SampleForm() {
        SetFamily(this, kTahoma);
        label = new QLabel("Label", this);
        group = new QGroupBox("Group", this);
        button = new QPushButton("Button", this);
        panel = new QFrame(this);
        combo = new QComboBox(this);
        notebook = new QTabWidget(this);
        notebook->addTab(new QWidget, "Page");
        check = new QCheckBox("Check", this);
        edit = new QLineEdit(this);
        for (QWidget* w : std::initializer_list<QWidget*>{label, group, button, panel, combo,
                                                          notebook, notebook->tabBar(), check})
            SetFamily(w, kTahoma);
        SetFamily(edit, "Arial");
    }
    QLabel* label;
    QGroupBox* group;
    QPushButton* button;
    QFrame* panel;
    QComboBox* combo;
    QTabWidget* notebook;
    QCheckBox* check;
    QLineEdit* edit;
};

class AdvancedFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestApplication();
        ResetCoreGlobals();
    }
    void TearDown() override { ResetCoreGlobals(); }
};

TEST_F(AdvancedFormTest, TheFirstFormDecidesTheFontStateOnce) {
    EXPECT_NE(FontState, 10);
    EXPECT_NE(FontState, 11);
    { C_TAdvancedForm form; }
    EXPECT_EQ(FontState, FontInstalled("Tahoma") ? 10 : 11);
    // Later forms keep the decision, whatever it was.
    FontState = 10;
    { C_TAdvancedForm form; }
    EXPECT_EQ(FontState, 10);
    FontState = 11;
    { C_TAdvancedForm form; }
    EXPECT_EQ(FontState, 11);
}

TEST_F(AdvancedFormTest, WithoutTahomaTheListedControlsFallBack) {
    FontState = 11;
    SampleForm form;
    form.show(); // the fall-back is applied before the form first shows
    EXPECT_EQ(form.font().family(), kSansSerif);
    for (QWidget* w :
         std::initializer_list<QWidget*>{form.label, form.group, form.button, form.panel,
                                         form.combo, form.notebook, form.notebook->tabBar()})
        EXPECT_EQ(w->font().family(), kSansSerif) << w->metaObject()->className();
    // Other kinds of control keep their fonts.
    EXPECT_EQ(form.check->font().family(), kTahoma);
    EXPECT_EQ(form.edit->font().family(), "Arial");
    EXPECT_EQ(FontState, 11); // not tested again
}

TEST_F(AdvancedFormTest, ControlsInAnotherFontKeepIt) {
    FontState = 11;
    SampleForm form;
    SetFamily(form.label, "Arial");
    SetFamily(form.notebook->tabBar(), "Arial"); // the tab font decides for the notebook
    form.ApplyFontFallback();
    EXPECT_EQ(form.label->font().family(), "Arial");
    EXPECT_EQ(form.notebook->font().family(), kTahoma);
    EXPECT_EQ(form.button->font().family(), kSansSerif);
}

TEST_F(AdvancedFormTest, WithTahomaNothingChanges) {
    FontState = 10;
    SampleForm form;
    form.show();
    EXPECT_EQ(form.font().family(), kTahoma);
    EXPECT_EQ(form.label->font().family(), kTahoma);
    EXPECT_EQ(form.notebook->tabBar()->font().family(), kTahoma);
}

// A window that counts its paints.
class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::white);
    }
};

TEST_F(AdvancedFormTest, UpdateAllWindowsPaintsWhatIsPendingAtOnce) {
    PaintCounter window;
    window.resize(100, 80);
    window.show();
    QCoreApplication::processEvents();
    const int before = window.paints;
    window.update(); // pending, not painted yet
    EXPECT_EQ(window.paints, before);
    UpdateAllWindows();
    EXPECT_EQ(window.paints, before + 1);
    UpdateAllWindows(); // nothing pending: no paint
    EXPECT_EQ(window.paints, before + 1);
}

} // namespace
} // namespace kel
