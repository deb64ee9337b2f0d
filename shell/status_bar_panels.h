// The main window's status bar: six panels side by side, the first five drawn by their
// owner (the pile kind with its picture, a count, the cards, the rule sentence with suit
// pictures, the redeal state), the last one plain and empty.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

namespace kel {

class StatusBarPanels : public QWidget {
    Q_OBJECT
public:
    static constexpr int PanelCount = 6;
    // The panels' widths, left to right.
    static constexpr std::array<int, PanelCount> PanelWidths{77, 23, 57, 350, 94, 10};
    // The panel of the rule sentence: at least its width, and whatever the bar has more.
    static constexpr int RulePanel = 3;

    explicit StatusBarPanels(QWidget* parent = nullptr);

    // A panel's text; the panel is drawn again.
    void SetPanelText(int panel, const QString& text);
    QString PanelText(int panel) const;
    // The rectangle of a panel, in the widget's pixels.
    QRect PanelRect(int panel) const;
    // A panel's width: PanelWidths is made for the classic 8-point status-bar type, whose
    // characters are 5 pixels wide on average; a wider type widens the panels in step so
    // that their texts still fit.
    int PanelWidth(int panel) const;
    // The width a panel takes in the bar as wide as it is now.
    int ShownWidth(int panel) const;
    // The simple text (the long part of the current hint). The bar stays in its panel
    // mode, so it is kept but not shown.
    void SetSimpleText(const QString& text) { simpleText_ = text; }
    const QString& SimpleText() const { return simpleText_; }

    // Draws one owner-drawn panel; installed by the main window (sbStatusBarDrawPanel).
    std::function<void(QPainter& painter, int panel, const QRect& rect)> DrawPanel;

signals:
    void Resized();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    std::array<QString, PanelCount> texts_;
    QString simpleText_;
};

} // namespace kel
