#include "shell/pointers.h"

#include "core/resource_library.h"

#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <map>

namespace kel {

namespace {

std::map<int, QCursor>& Installed() {
    static std::map<int, QCursor> pointers;
    return pointers;
}

} // namespace

const std::vector<PointerShape>& PointerShapes() {
    static const std::vector<PointerShape> shapes = {
        {10, "CUR_ARROW1A"},      {11, "CUR_ARROW2A"},     {12, "CUR_RIGHT_HAND1A"},
        {13, "CUR_RIGHT_HAND2A"}, {14, "CUR_LEFT_HAND1A"}, {15, "CUR_LEFT_HAND2A"},
        {20, "CUR_ARROW1B"},      {21, "CUR_ARROW2B"},     {22, "CUR_RIGHT_HAND1B"},
        {23, "CUR_RIGHT_HAND2B"}, {24, "CUR_LEFT_HAND1B"}, {25, "CUR_LEFT_HAND2B"},
    };
    return shapes;
}

QPoint PointerHotSpot(const QImage& picture) {
    const QStringList parts = picture.text(QStringLiteral("HotSpot")).split(QLatin1Char(','));
    if (parts.size() != 2) return {0, 0};
    bool xOk = false;
    bool yOk = false;
    const int x = parts[0].trimmed().toInt(&xOk);
    const int y = parts[1].trimmed().toInt(&yOk);
    if (!xOk || !yOk) return {0, 0};
    return {std::clamp(x, 0, std::max(0, picture.width() - 1)),
            std::clamp(y, 0, std::max(0, picture.height() - 1))};
}

void InstallPointerShapes() {
    Installed().clear();
    for (const PointerShape& shape : PointerShapes()) {
        const QByteArray data =
            FindResourceData(GetResourceLibrary(), shape.Picture, ResourceTypeCursor);
        QImage picture;
        if (data.isEmpty() || !picture.loadFromData(data)) continue;
        const QPoint hotSpot = PointerHotSpot(picture);
        Installed()[shape.Number] = QCursor(QPixmap::fromImage(picture), hotSpot.x(), hotSpot.y());
    }
}

void FreePointerShapes() {
    Installed().clear();
}

std::optional<QCursor> InstalledPointer(int number) {
    if (number == HandPointerNumber) return QCursor(Qt::PointingHandCursor);
    const auto found = Installed().find(number);
    if (found == Installed().end()) return std::nullopt;
    return found->second;
}

QCursor TablePointer(int number) {
    if (number == StandardPointerNumber) return QCursor(Qt::ArrowCursor);
    return InstalledPointer(number).value_or(QCursor(Qt::ArrowCursor));
}

} // namespace kel
