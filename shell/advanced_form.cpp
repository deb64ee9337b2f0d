#include "shell/advanced_form.h"

#include "core/private_profile.h"

#include "core/globals.h"
#include "core/message_boxes.h"
#include "shell/splash.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace kel {

namespace {

constexpr std::uint8_t TahomaInstalled = 10;
constexpr std::uint8_t TahomaMissing = 11;
const QString Tahoma = QStringLiteral("Tahoma");
const QString SansSerif = QStringLiteral("MS Sans Serif");

void SetFamily(QWidget* widget, const QString& family) {
    QFont font = widget->font();
    font.setFamily(family);
    widget->setFont(font);
}

// The kinds of control that follow the form to the fall-back font: labels, group
// boxes, buttons, panels (plain frames), combo boxes and the sortable grids.
bool FollowsFallback(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QGroupBox*>(widget) ||
           qobject_cast<const QPushButton*>(widget) ||
           widget->metaObject() == &QFrame::staticMetaObject ||
           qobject_cast<const QComboBox*>(widget) || widget->inherits("kel::TSortGrid");
}

} // namespace

C_TAdvancedForm::C_TAdvancedForm(QWidget* owner) : QDialog(owner) {
    if (FontState != TahomaInstalled && FontState != TahomaMissing)
        FontState = FontInstalled("Tahoma") ? TahomaInstalled : TahomaMissing;
}

void C_TAdvancedForm::ApplyFontFallback() {
    if (fontFallbackApplied_) return;
    fontFallbackApplied_ = true;
    if (FontState != TahomaMissing) return;
    SetFamily(this, SansSerif);
    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (auto* notebook = qobject_cast<QTabWidget*>(control)) {
            if (notebook->tabBar()->font().family() == Tahoma) {
                SetFamily(notebook, SansSerif);
                SetFamily(notebook->tabBar(), SansSerif);
            }
        } else if (FollowsFallback(control) && control->font().family() == Tahoma) {
            SetFamily(control, SansSerif);
        }
    }
}

void C_TAdvancedForm::HideKeepingModal() {
    if (isHidden()) return;
    hiddenKeepingModal_ = true;
    QWidget::setVisible(false);
}

void C_TAdvancedForm::ShowKeepingModal() {
    if (!hiddenKeepingModal_) return;
    hiddenKeepingModal_ = false;
    QWidget::setVisible(true);
}

void C_TAdvancedForm::done(int result) {
    const bool outOfSight = hiddenKeepingModal_ && isHidden();
    hiddenKeepingModal_ = false;
    QPointer<C_TAdvancedForm> alive(this);
    QDialog::done(result);
    // What the dialog changed in the preferences goes to the disk once, now.
    FlushProfileWrites();
    if (!outOfSight || !alive) return;
    // QDialog ends exec() when it hides the dialog, and it passes over a dialog that is
    // hidden already; so the hiding is asked again as a first one, which only ends the
    // modal loop (the window stays as it is).
    setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    QDialog::setVisible(false);
}

void C_TAdvancedForm::closeEvent(QCloseEvent* e) {
    // QDialog takes a hidden dialog for one that has ended already.
    if (hiddenKeepingModal_ && isHidden()) {
        e->accept();
        done(QDialog::Rejected);
        return;
    }
    QDialog::closeEvent(e);
}

void C_TAdvancedForm::setVisible(bool visible) {
    // Once, as the form first shows: a form is polished already when its size is first
    // asked, and the program makes its long-lived forms at start-up, most of which a
    // session never shows. A family set on a form goes through all its controls.
    if (visible) ApplyFontFallback();
    // A dialog before the first cards (the chooser of a fresh start) carries the icon.
    if (visible && windowType() != Qt::SplashScreen) ApplyProgramIconIfDue();
    QDialog::setVisible(visible);
}

} // namespace kel
