#include "shell/pointers.h"

#include "core/resource_library.h"

#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <map>

namespace kel {

namespace {

// The shapes are installed from a library and each is read from it when first asked for:
// a start shows one pointer, the drag forms wait for the first drag.
struct InstalledShapes {
    bool Installed = false;
    ResourceHandle Library;
    std::map<int, std::optional<QCursor>> Loaded;
};

InstalledShapes& Installed() {
    static InstalledShapes pointers;
    return pointers;
}

std::optional<QCursor> LoadPointer(const ResourceHandle& library, int number) {
    for (const PointerShape& shape : PointerShapes()) {
        if (shape.Number != number) continue;
        const QByteArray data = FindResourceData(library, shape.Picture, ResourceTypeCursor);
        QImage picture;
        if (data.isEmpty() || !picture.loadFromData(data)) return std::nullopt;
        const QPoint hotSpot = PointerHotSpot(picture);
        return QCursor(QPixmap::fromImage(picture), hotSpot.x(), hotSpot.y());
    }
    return std::nullopt;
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
    Installed() = InstalledShapes{true, GetResourceLibrary(), {}};
}

void FreePointerShapes() {
    Installed() = InstalledShapes{};
}

std::optional<QCursor> InstalledPointer(int number) {
    if (number == HandPointerNumber) return QCursor(Qt::PointingHandCursor);
    InstalledShapes& shapes = Installed();
    if (!shapes.Installed) return std::nullopt;
    const auto found = shapes.Loaded.find(number);
    if (found != shapes.Loaded.end()) return found->second;
    return shapes.Loaded[number] = LoadPointer(shapes.Library, number);
}

QCursor TablePointer(int number) {
    if (number == StandardPointerNumber) return QCursor(Qt::ArrowCursor);
    return InstalledPointer(number).value_or(QCursor(Qt::ArrowCursor));
}

} // namespace kel
