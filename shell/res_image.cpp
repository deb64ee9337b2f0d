#include "shell/res_image.h"

#include "core/image_files.h"

#include <QLabel>
#include <QPixmap>

namespace kel {

void LoadResImage(QLabel* control, const std::string& name) {
    if (!control) return;
    const QImage picture = LoadResourceBitmap(name);
    control->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
    control->repaint();
}

} // namespace kel
