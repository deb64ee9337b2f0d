// A label that looks like a web link: blue, underlined, with the hand pointer. The
// dialogs that show an address open it from the label's click.
#pragma once

#include <QLabel>

namespace kel {

class C_TLabel_Link : public QLabel {
    Q_OBJECT
public:
    explicit C_TLabel_Link(QWidget* owner = nullptr);
    explicit C_TLabel_Link(const QString& text, QWidget* owner = nullptr);

signals:
    // A left click on the label (the label's own click event, as every label has).
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace kel
