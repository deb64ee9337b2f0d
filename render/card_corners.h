// The rounded card corners, made without masks: before a card bitmap is copied onto the
// table, the few pixels of each of its corners take the pixels of the table under the
// target place; repairs copy the same pixels back from the bare table. Every routine
// takes window coordinates and moves a rectangle on the back buffer or the bare table
// (both hold the whole table) down by the table scroll position.
#pragma once

#include <QImage>
#include <QRect>

#include <array>

namespace kel {

// The width of the miniature cards (size "L"), whose corner groups are one pixel.
inline constexpr int MiniatureCardWidth = 25;
// The corner of a card lying on a pile drawn with a depth edge.
inline constexpr QRgb DepthEdgeCornerColour = 0xffc0c0c0; // RGB (192, 192, 192)

enum class CardCorner { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

// The pixels of one corner group of rect: the corner pixel and, unless the group is
// a single pixel, its two neighbours along the edges. Returns how many (1 or 3).
int CornerGroupPixels(const QRect& rect, bool singlePixel, CardCorner corner,
                      std::array<QPoint, 3>& pixels);

// The corner-copy family: the source is read at the source rectangle's corner groups,
// the target written at the target rectangle's; a group is one pixel when the target
// rectangle is miniatureWidth wide. "Back buffer" corners read TableBackBuffer under the
// source rectangle (table coordinates).
// All four groups from the source.
void RestoreCardCorners(const QImage& source, QRect sourceRect, QImage& target, int miniatureWidth,
                        QRect targetRect);
// The two top groups, or the two bottom ones, from the source.
void CopyTopCorners(const QImage& source, QRect sourceRect, QImage& target, int miniatureWidth,
                    QRect targetRect);
void CopyBottomCorners(const QImage& source, QRect sourceRect, QImage& target, int miniatureWidth,
                       QRect targetRect);
// The bottom-right group silver, for a card on a depth edge.
void CopyBottomCornersOnEdge(const QImage& source, QRect sourceRect, QImage& target,
                             int miniatureWidth, QRect targetRect);
// The bottom-right group only.
void CopyBottomRightCorner(const QImage& source, QRect sourceRect, QImage& target,
                           int miniatureWidth, QRect targetRect);
// Left groups from the source, right groups from the back buffer.
void CopyCornersRightFromBuffer(const QImage& source, QRect sourceRect, QImage& target,
                                int miniatureWidth, QRect targetRect);
// Left groups from the back buffer, right groups from the source.
void CopyCornersLeftFromBuffer(const QImage& source, QRect sourceRect, QImage& target,
                               int miniatureWidth, QRect targetRect);

// Sets the four corner groups of rect on the canvas to colour; a group is one pixel when
// rect is miniatureWidth wide.
void PaintCardCorners(QRgb colour, QImage& canvas, QRect rect, int miniatureWidth);

// The six pixels of the two top (or bottom) corner groups of rect on one surface, read
// and written back; a single-pixel group uses the first value of its three.
using CornerPixels = std::array<QRgb, 6>;
void SaveTopCorners(const QImage& surface, QRect rect, int miniatureWidth, CornerPixels& pixels);
void PutTopCorners(QImage& surface, QRect rect, int miniatureWidth, const CornerPixels& pixels);
void SaveBottomCorners(const QImage& surface, QRect rect, int miniatureWidth, CornerPixels& pixels);
void PutBottomCorners(QImage& surface, QRect rect, int miniatureWidth, const CornerPixels& pixels);

// Makes a picture one that the corner routines can write colours into (32-bit).
void MakeCornerWritable(QImage& picture);

} // namespace kel
