// The spin button beside a number edit: two small arrow buttons that step the number the
// edit shows within a range, without wrapping. The edit stays a plain text field (the
// dialog checks what the player typed); a step starts from the number typed there when
// it is one, else from the button's own position.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace kel {

class UpDownButton : public QWidget {
    Q_OBJECT
public:
    UpDownButton(QLineEdit* associate, int minimum, int maximum, QWidget* parent = nullptr);

    int Position() const { return position_; }
    // Takes the position (kept within the range) and shows it in the edit.
    void SetPosition(int position);
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }

    // One step up (+1) or down (-1).
    void Step(int delta);

    QToolButton* UpButton = nullptr;
    QToolButton* DownButton = nullptr;

private:
    QLineEdit* associate_;
    int minimum_;
    int maximum_;
    int position_;
};

} // namespace kel
