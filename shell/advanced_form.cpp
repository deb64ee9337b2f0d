#include "shell/advanced_form.h"

#include "core/globals.h"
#include "core/message_boxes.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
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

bool C_TAdvancedForm::event(QEvent* e) {
    if (e->type() == QEvent::Polish) ApplyFontFallback();
    return QDialog::event(e);
}

} // namespace kel
