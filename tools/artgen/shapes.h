// The vector shapes every picture is built from: the four suit symbols and our own
// stroke lettering for card ranks and the few words drawn on pictures.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QString>

class QPainter;

namespace kel::art {

enum class Suit { Hearts, Diamonds, Clubs, Spades };

// Suit from its letter "H", "D", "C", "S".
Suit SuitFromLetter(char letter);
bool IsRedSuit(Suit suit);

// A suit symbol filling the box (-0.5, -0.5) to (0.5, 0.5), point of the heart down.
QPainterPath SuitPath(Suit suit);

// Fills a suit symbol of the given height centred at the point; upside down when
// asked (the lower half of a card).
void DrawSuit(QPainter& p, Suit suit, QPointF centre, double height, const QColor& colour,
              bool upsideDown = false);

// The stroke lettering: a text of the digits, "10" as one glyph (write it as "T") and the
// letters our art writes (others leave a gap). Glyphs are one unit high; StrokeTextWidth
// gives the width in units.
QPainterPath StrokeText(const QString& text);
double StrokeTextWidth(const QString& text);

// Draws stroke text with its top-left corner at the point, height h pixels and a pen
// width relative to the height (about 0.14 looks like a bold index).
void DrawStrokeText(QPainter& p, const QString& text, QPointF topLeft, double height,
                    const QColor& colour, double weight = 0.14, double squeeze = 1.0);

// The rank as the lettering writes it: "A", "2".."9", "T" for ten, "J", "Q", "K".
QString RankText(int rank);

} // namespace kel::art
