// A 3-D pie gauge: a tilted disc whose top shows a value against a maximum as a used
// and a free slice, with a side band below in darker shades. The records windows show
// the share of games won with it.
#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QString>

namespace kel {

class C_TPieChart : public QFrame {
    Q_OBJECT
public:
    explicit C_TPieChart(QWidget* owner = nullptr);

    // Every setter repaints; the values the gauge cannot show are ignored.
    int Value() const { return value_; }
    void SetValue(int value); // ignored when negative
    int Maximum() const { return maximum_; }
    void SetMaximum(int maximum); // ignored when below 1
    int Depth() const { return depth_; }
    void SetDepth(int depth); // the side's height in pixels; ignored when negative
    QColor UsedColor() const { return usedColor_; }
    void SetUsedColor(const QColor& color);
    QColor UsedShadowColor() const { return usedShadowColor_; }
    void SetUsedShadowColor(const QColor& color);
    QColor FreeColor() const { return freeColor_; }
    void SetFreeColor(const QColor& color);
    QColor FreeShadowColor() const { return freeShadowColor_; }
    void SetFreeShadowColor(const QColor& color);
    QColor LineColor() const { return lineColor_; }
    void SetLineColor(const QColor& color);
    QString About() const;

    // Renames the control; a name another control of the same owner already has is
    // refused with "A component named %s already exists." (std::invalid_argument).
    void SetName(const QString& name);

    // The gauge as it is painted: the control's size, its background colour around the
    // disc.
    QImage PaintedImage() const;
    // Paints the gauge at size into an image (used for pictures of the gauge, too).
    QImage PaintImage(const QSize& size, const QColor& background) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int value_ = 80;
    int maximum_ = 100;
    int depth_ = 10;
    QColor usedColor_{Qt::blue};
    QColor usedShadowColor_{0, 0, 128};
    QColor freeColor_{Qt::magenta};
    QColor freeShadowColor_{128, 0, 128};
    QColor lineColor_{Qt::black};
};

} // namespace kel
