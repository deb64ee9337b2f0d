#include "render/table_surfaces.h"

#include <QPainter>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include "core/shell_service.h"
#include "core/util1.h"
#include "core/wait_service.h"
#include "render/globals.h"
#include "render/table_window.h"

namespace kel {

namespace {

bool Is32Bit(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

#ifdef __linux__
// A surface's own memory, mapped apart from the heap.
struct MappedPicture {
    void* mapping = nullptr;
    std::size_t bytes = 0;
};

void UnmapPicture(void* info) {
    auto* picture = static_cast<MappedPicture*>(info);
    munmap(picture->mapping, picture->bytes);
    delete picture;
}

constexpr std::size_t HugePageBytes = std::size_t(2) << 20;
constexpr std::size_t SmallPageBytes = 4096;
#endif

constexpr std::uint32_t PaintProgressIntervalMs = 8;
// Cards drawn on the window are shown by the frames of their flights' pauses; a round
// after every card would show each landing as a picture of its own, and handle the
// messages (which the deal swallows) far more often than a player could give them.
constexpr std::uint32_t WindowPaintProgressIntervalMs = 50;

} // namespace

QImage NewSurfacePicture(QSize size) {
    size = size.expandedTo(QSize(1, 1));
#ifdef __linux__
    // A table-sized picture is written whole at once. Where its memory covers whole large
    // pages, it comes in a few steps instead of one per 4 KB page as the first paint
    // touches it. Only the picture's own bytes are mapped (in whole small pages): rounding
    // up to a large page would keep up to 2 MB per surface that nothing ever draws on.
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(size.height());
    if (bytes >= LargeSurfaceBytes) {
        const std::size_t rounded = (bytes + SmallPageBytes - 1) / SmallPageBytes * SmallPageBytes;
        // Room to start the picture on a large-page boundary; the rest is given back.
        const std::size_t mapped = rounded + HugePageBytes;
        void* mapping =
            mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapping != MAP_FAILED) {
            const auto start = reinterpret_cast<std::uintptr_t>(mapping);
            const std::uintptr_t aligned = (start + HugePageBytes - 1) & ~(HugePageBytes - 1);
            if (aligned > start) munmap(mapping, aligned - start);
            const std::size_t after = start + mapped - (aligned + rounded);
            if (after > 0) munmap(reinterpret_cast<void*>(aligned + rounded), after);
            auto* memory = reinterpret_cast<uchar*>(aligned);
            const std::size_t wholeLargePages = rounded / HugePageBytes * HugePageBytes;
            if (wholeLargePages > 0) madvise(memory, wholeLargePages, MADV_HUGEPAGE);
            return QImage(memory, size.width(), size.height(), bytesPerLine, QImage::Format_RGB32,
                          &UnmapPicture, new MappedPicture{memory, rounded});
        }
    }
#endif
    return QImage(size, QImage::Format_RGB32);
}

void CreateTableSurfaces(int width, int height) {
    const QSize size(std::max(width, 0) + TableSurfaceMargin,
                     std::max(height, 0) + TableSurfaceMargin);
    // The old pictures go first, so that the new ones never live beside them; each new
    // one is cleared once.
    for (QImage* surface : {&TableBackBuffer, &TableBackground}) {
        *surface = QImage();
        *surface = NewSurfacePicture(size);
        surface->fill(Qt::black);
    }
}

int TableScreenWidth() {
    return TableBackBuffer.isNull() ? 0 : TableBackBuffer.width() - TableSurfaceMargin;
}

int TableScreenHeight() {
    return TableBackBuffer.isNull() ? 0 : TableBackBuffer.height() - TableSurfaceMargin;
}

int TableScrollPosition() {
    return Shell().TableScrollPosition();
}

bool IsBackBuffer(const QImage& surface) {
    return &surface == &TableBackBuffer;
}

int ScrollShiftFor(const QImage& surface) {
    return IsBackBuffer(surface) ? TableScrollPosition() : 0;
}

QImage& CanvasImage(PaintCanvas canvas) {
    if (canvas == PaintCanvas::BackBuffer) return TableBackBuffer;
    if (TableWindow* window = MainTableWindow()) return window->Canvas();
    // Without a window the painting has nowhere to go; a null picture swallows it.
    static QImage nowhere;
    nowhere = QImage();
    return nowhere;
}

PaintCanvas CanvasOf(const QImage& surface) {
    return IsBackBuffer(surface) ? PaintCanvas::BackBuffer : PaintCanvas::Window;
}

namespace {
int windowAreaHolds = 0;
// The areas gathered while held, as given: a frame holds a few rectangles (a card's place
// and the strips it left), and a list of them costs less to gather than a region, which
// sorts every one into its bands.
std::vector<QRect> heldWindowAreas;
} // namespace

void ShowWindowRect(const QImage& surface, const QRect& rect) {
    TableWindow* window = MainTableWindow();
    if (!window || &window->Canvas() != &surface || rect.isEmpty()) return;
    if (windowAreaHolds > 0)
        heldWindowAreas.push_back(rect);
    else
        window->Update(rect);
}

HeldWindowAreas::HeldWindowAreas() {
    ++windowAreaHolds;
}

HeldWindowAreas::~HeldWindowAreas() {
    if (--windowAreaHolds == 0) ShowHeldWindowAreas();
}

namespace {

// The held areas gathered into as few rectangles as show the same: each area joins every
// gathered rectangle it overlaps or touches, as the one rectangle around them, as long as
// that rectangle is no more than twice the pixels it stands for. A frame holds a card's
// new place and the strips it left, and often another card's place far from it (the deal's
// source): a few rectangles, where the areas as given would be cut into many bands of
// rows, each painted, clipped and sent to the display on its own.
struct GatheredArea {
    QRect bounds;
    qint64 pixels = 0;
};

std::vector<GatheredArea> GatherAreas(const std::vector<QRect>& areas) {
    // A frame whose areas lie close together (a card's new place and the strips it left) is
    // the one rectangle around them all.
    GatheredArea whole;
    for (const QRect& rect : areas) {
        whole.bounds |= rect;
        whole.pixels += qint64(rect.width()) * rect.height();
    }
    if (qint64(whole.bounds.width()) * whole.bounds.height() <= 2 * whole.pixels) return {whole};
    std::vector<GatheredArea> gathered;
    for (const QRect& rect : areas) {
        GatheredArea area{rect, qint64(rect.width()) * rect.height()};
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t i = 0; i < gathered.size(); ++i) {
                const GatheredArea& other = gathered[i];
                if (!other.bounds.adjusted(-1, -1, 1, 1).intersects(area.bounds)) continue;
                const QRect bounds = other.bounds | area.bounds;
                const qint64 pixels = other.pixels + area.pixels;
                if (qint64(bounds.width()) * bounds.height() > 2 * pixels) continue;
                area = GatheredArea{bounds, pixels};
                gathered.erase(gathered.begin() + std::ptrdiff_t(i));
                joined = true;
                break;
            }
        }
        gathered.push_back(area);
    }
    return gathered;
}

} // namespace

void ShowHeldWindowAreas() {
    if (heldWindowAreas.empty()) return;
    // Taken first: the window may paint at once.
    const std::vector<QRect> areas = std::exchange(heldWindowAreas, {});
    TableWindow* window = MainTableWindow();
    if (!window) return;
    // The frame is shown at once: the animation's pause that follows waits for the screen.
    // The window paints every area it was given when it shows the last one.
    const std::vector<GatheredArea> gathered = GatherAreas(areas);
    for (std::size_t i = 0; i + 1 < gathered.size(); ++i)
        window->Update(gathered[i].bounds);
    window->ShowNow(gathered.back().bounds);
}

void AnimationPauseShowingHeldAreas(int ms) {
    WaitService& waits = Waits();
    const int gathered = waits.GatheredPauseMs();
    // A service that does not gather pauses shows every pause's picture.
    if (gathered < 0 || gathered + ms >= waits.FrameMs()) ShowHeldWindowAreas();
    waits.AnimationPause(ms);
}

void CopyImageRect(QImage& target, int x, int y, const QImage& source, const QRect& sourceRect) {
    if (target.isNull() || source.isNull()) return;
    // Clip the source rectangle to the source, then the placed rectangle to the target.
    QRect from = sourceRect.intersected(source.rect());
    x += from.left() - sourceRect.left();
    y += from.top() - sourceRect.top();
    QRect to(x, y, from.width(), from.height());
    const QRect clipped = to.intersected(target.rect());
    if (clipped.isEmpty()) return;
    from.translate(clipped.left() - to.left(), clipped.top() - to.top());
    from.setSize(clipped.size());

    if (Is32Bit(target.format()) && Is32Bit(source.format())) {
        // A card is a whole-bitmap copy, so the common case is a plain row copy.
        const bool opaque =
            target.format() == QImage::Format_RGB32 && source.format() != QImage::Format_RGB32;
        const std::size_t bytes = static_cast<std::size_t>(clipped.width()) * 4;
        const bool sameImage = &target == &source;
        const bool upwards = sameImage && clipped.top() > from.top();
        // The rows are found once: asking the picture for every row costs more than the
        // copy of a narrow strip. The target is written, so it is made its own first
        // (then the source, when it is the same picture, is read from its new rows).
        uchar* const targetBits = target.bits();
        const uchar* const sourceBits = source.constBits();
        const qsizetype targetStride = target.bytesPerLine();
        const qsizetype sourceStride = source.bytesPerLine();
        for (int row = 0; row < clipped.height(); ++row) {
            const int r = upwards ? clipped.height() - 1 - row : row;
            const auto* src =
                reinterpret_cast<const QRgb*>(sourceBits + (from.top() + r) * sourceStride) +
                from.left();
            auto* dst = reinterpret_cast<QRgb*>(targetBits + (clipped.top() + r) * targetStride) +
                        clipped.left();
            if (opaque) {
                for (int i = 0; i < clipped.width(); ++i)
                    dst[i] = src[i] | 0xff000000u;
            } else {
                std::memmove(dst, src, bytes);
            }
        }
        return;
    }
    const QImage piece = source.copy(from);
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(clipped.topLeft(), piece);
}

void CopyImageRectKeyed(QImage& target, int x, int y, const QImage& source,
                        const QRect& sourceRect) {
    if (target.isNull() || source.isNull()) return;
    QRect from = sourceRect.intersected(source.rect());
    x += from.left() - sourceRect.left();
    y += from.top() - sourceRect.top();
    const QRect to(x, y, from.width(), from.height());
    const QRect clipped = to.intersected(target.rect());
    if (clipped.isEmpty()) return;
    from.translate(clipped.left() - to.left(), clipped.top() - to.top());
    from.setSize(clipped.size());
    const QImage::Format format = source.format();
    const bool premultiplied = format == QImage::Format_ARGB32_Premultiplied;
    if (!Is32Bit(target.format()) || !Is32Bit(format) || &target == &source) {
        QPainter painter(&target);
        painter.drawImage(clipped.topLeft(), source, from);
        return;
    }
    // Drawn pixel by pixel in place: a strip of a few hundred pixels costs less this way
    // than a painter on the whole surface. Transparent pixels leave the target as it is.
    const bool opaqueSource = format == QImage::Format_RGB32;
    uchar* const targetBits = target.bits();
    const uchar* const sourceBits = source.constBits();
    for (int row = 0; row < clipped.height(); ++row) {
        const auto* src =
            reinterpret_cast<const QRgb*>(sourceBits + (from.top() + row) * source.bytesPerLine()) +
            from.left();
        auto* dst =
            reinterpret_cast<QRgb*>(targetBits + (clipped.top() + row) * target.bytesPerLine()) +
            clipped.left();
        for (int i = 0; i < clipped.width(); ++i) {
            const QRgb p = src[i];
            const int a = opaqueSource ? 255 : qAlpha(p);
            if (a == 255) {
                dst[i] = p | 0xff000000u;
            } else if (a != 0) {
                const QRgb d = dst[i];
                const auto mix = [&](int s, int t) {
                    return premultiplied ? s + t * (255 - a) / 255 : (s * a + t * (255 - a)) / 255;
                };
                dst[i] =
                    qRgb(mix(qRed(p), qRed(d)), mix(qGreen(p), qGreen(d)), mix(qBlue(p), qBlue(d)));
            }
        }
    }
}

void BlitBackground(QImage& canvas) {
    const QRect screen(0, 0, TableScreenWidth(), TableScreenHeight());
    CopyImageRect(canvas, 0, 0, TableBackground, screen);
    ShowWindowRect(canvas, screen);
}

namespace {

// The columns [first, last] in which two rows of pixels differ; false when they are alike.
bool RowDifference(const QRgb* a, const QRgb* b, int width, int& first, int& last) {
    if (std::memcmp(a, b, std::size_t(width) * sizeof(QRgb)) == 0) return false;
    int l = 0;
    while (l < width && ((a[l] ^ b[l]) & RGB_MASK) == 0)
        ++l;
    if (l == width) return false;
    int r = width - 1;
    while (r > l && ((a[r] ^ b[r]) & RGB_MASK) == 0)
        --r;
    first = l;
    last = r;
    return true;
}

} // namespace

bool FlipTableToScreenResult() {
    TableWindow* window = MainTableWindow();
    if (!window || TableBackBuffer.isNull() || window->Canvas().isNull()) return false;
    QImage& canvas = window->Canvas();
    const QRect screen(0, 0, TableScreenWidth(), TableScreenHeight());
    const int scroll = TableScrollPosition();
    const QRect source = screen.translated(0, scroll).intersected(TableBackBuffer.rect());
    const QRect shown = source.translated(0, -scroll).intersected(canvas.rect());
    const bool comparable =
        Is32Bit(canvas.format()) && Is32Bit(TableBackBuffer.format()) && shown == screen;
    if (!comparable) {
        CopyImageRect(canvas, 0, 0, TableBackBuffer, screen.translated(0, scroll));
        window->Update(screen);
        return true;
    }
    // Only the rows that differ are copied and shown, each run of them as the one rectangle
    // around its differences: a new deal or a move changes a part of the table, and the
    // window paints and sends only that part instead of the whole table.
    const auto showRun = [&](const QRect& run) {
        if (run.isEmpty()) return;
        CopyImageRect(canvas, run.left(), run.top(), TableBackBuffer, run.translated(0, scroll));
        window->Update(run);
    };
    QRect run;
    for (int y = 0; y < screen.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(TableBackBuffer.constScanLine(y + scroll));
        const auto* to = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        int first = 0;
        int last = 0;
        if (RowDifference(from, to, screen.width(), first, last)) {
            run |= QRect(first, y, last - first + 1, 1);
        } else {
            showRun(std::exchange(run, QRect()));
        }
    }
    showRun(run);
    return true;
}

void FlipTableToScreen() {
    FlipTableToScreenResult();
}

namespace {
std::uint32_t lastProgressRound = 0;
bool progressRoundSkipped = false;

void PaintProgressRound(std::uint32_t now) {
    lastProgressRound = now;
    progressRoundSkipped = false;
    Waits().ProcessMessages();
    Shell().UpdateAllWindows();
}
} // namespace

void ShowPaintProgress(bool windowPainted) {
    const std::uint32_t now = Waits().TickCount();
    // The unsigned difference stays right when the tick counter wraps.
    const std::uint32_t interval =
        windowPainted ? WindowPaintProgressIntervalMs : PaintProgressIntervalMs;
    if (now - lastProgressRound < interval) {
        progressRoundSkipped = true;
        return;
    }
    PaintProgressRound(now);
}

void FinishPaintProgress() {
    if (progressRoundSkipped) PaintProgressRound(Waits().TickCount());
}

void ResetPaintProgress() {
    lastProgressRound = 0;
    progressRoundSkipped = false;
}

void CopyBackBufferToWindowRect(const QRect& rect) {
    TableWindow* window = MainTableWindow();
    if (!window || TableBackBuffer.isNull() || window->Canvas().isNull()) return;
    CopyImageRect(window->Canvas(), rect.left(), rect.top(), TableBackBuffer,
                  rect.translated(0, TableScrollPosition()));
}

} // namespace kel
