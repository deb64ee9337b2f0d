// The base class of the program's windows and dialogs: on a system without the font
// Tahoma, the form and its labels, group boxes, buttons, panels, combo boxes, grids and
// tabbed notebooks written in Tahoma use "MS Sans Serif" instead.
#pragma once

#include <QDialog>

namespace kel {

class C_TAdvancedForm : public QDialog {
    Q_OBJECT
public:
    explicit C_TAdvancedForm(QWidget* owner = nullptr);

    // Applies the fall-back to the form and its controls when Tahoma is missing. Runs by
    // itself before the form is first shown (a derived form builds its controls after
    // this constructor); a form may call it earlier, once its controls stand.
    void ApplyFontFallback();

protected:
    bool event(QEvent* e) override;

private:
    bool fontFallbackApplied_ = false;
};

} // namespace kel
