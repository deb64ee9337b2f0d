// Small pictures of the windows: menu and toolbar images, tree and button images,
// rating gauges, card-counter cells, status-bar and suit signs, the chooser's family
// icons, the pause and poker-panel pictures, effect previews and mouse pointers.
#pragma once

#include "recipes.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace kel::art {

// Image-list pictures are masked by the colour of their top-left pixel: everything
// round the drawing is this colour.
inline const QRgb IconKey = 0xffff00ff;

// An icon by its glyph word; style "xp" (soft, shaded), "classic" (flat with black
// outlines), "disabled" or "classic-disabled" (grey).
QImage Icon(const QString& glyph, QSize size, const QString& style);

// The chooser's icon of a game family (code 2-27, 800 custom, 0 "original"), with its
// state: "" plain, "win", "nowin", "noplayed".
QImage FamilyIcon(int code, const QString& state, QSize size);

// A rating gauge: `level` of `steps` segments lit ("PROG_..."), or none lit when
// disabled; white round the gauge.
QImage RatingGauge(int level, int steps, bool goodIsHigh, QSize size);

// A card-counter cell: rank 1-13 face up or down, or rank 0 for an empty cell.
QImage CounterCell(int rank, bool faceUp, QSize size);

// Any other named picture ("BMP_PAUSE_1", "Panel_pk", "CARD_WITH_SHADOW" ...).
QImage NamedPicture(const QString& what, QSize size);

// A mouse pointer with real transparency; its hot spot is stored in the PNG text key
// "HotSpot" as "x,y" (pixels from the top-left).
QImage Pointer(const QString& shape, bool dragging, QSize size);

} // namespace kel::art
