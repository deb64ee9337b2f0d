// A drop-down list of named colours, each item drawn with a swatch of its colour before
// its text. Colours are colour values: red + green * 256 + blue * 65536, so that a list
// sorted by colour keeps the order the stored choices were made in.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QString>

namespace kel {

enum class TSortBy { ccsUnsorted, ccsColor, ccsText };

// The colour value of a colour, and back.
int ColorValue(const QColor& color);
QColor ColorFromValue(int value);

class C_TColorComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit C_TColorComboBox(QWidget* owner = nullptr);

    int ColorWidth() const { return colorWidth_; }
    void SetColorWidth(int width); // 4 or less is refused
    TSortBy SortBy() const { return sortBy_; }
    // Sorting by colour or text reorders the list now; the selected colour stays selected.
    void SetSortBy(TSortBy sortBy);
    QString Version() const { return QStringLiteral("1.00.00"); }
    void SetVersion(const QString& /*version*/) {} // read-only: writing changes nothing

    // Adds an item in its sorted place (at the end when unsorted).
    void AddColor(const QString& text, int color);
    // The colour of the selected item; -1 when none is selected.
    int SelectedColor() const;
    // Selects the first item of that colour; nothing changes when there is none.
    void SelectColor(int color);
    // The colour of item index (-1 when there is no such item).
    int ItemColor(int index) const;

private:
    bool Before(int color, const QString& text, int index) const;
    void SwapItems(int a, int b);

    int colorWidth_ = 20;
    TSortBy sortBy_ = TSortBy::ccsUnsorted;
};

} // namespace kel
