// The splash picture and the fan of three cards it shares with the program's icon, drawn
// as shapes and text on a plain image. The build draws the splash into the resource
// library with this code, so that a start only loads it; the program draws it itself when
// the library has none.
#pragma once

#include <QImage>
#include <QPointF>
#include <QString>

class QPainter;

namespace kel {

// The size of the splash picture.
inline constexpr int SplashPictureWidth = 435;
inline constexpr int SplashPictureHeight = 298;

// The name of the drawn splash in the resource library.
inline constexpr const char* SplashResourceName = "SPLASH";

// The splash: green felt, the fan of cards, the title, "Version " and the version text.
QImage DrawSplashPicture(const QString& versionText);

// The three cards of the icon and the splash (king, queen, ace), fanned around centre.
void DrawCardFan(QPainter& p, const QPointF& centre);

} // namespace kel
