// The pictures of the records dialogs, drawn here: the hi-score cup (browsing), the cup
// with its star (a new entry), the eraser of the clearing dialogs and the globe of the
// publishing pages.
#pragma once

#include <QPixmap>

namespace kel {

QPixmap HiScorePicture(bool newEntry);
QPixmap ClearValuesPicture();
QPixmap WorldPicture();

} // namespace kel
