#include "core/util1.h"

#include "core/file_writes.h"
#include "core/globals.h"
#include "core/qt_text.h"
#include "core/wait_service.h"
#include "core/wide_text.h"

#include <QColor>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRandomGenerator>
#include <QRect>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace kel {

namespace {

template <typename... Args> std::string Printf(const char* format, Args... args) {
    const int needed = std::snprintf(nullptr, 0, format, args...);
    if (needed <= 0) return std::string();
    std::string text(static_cast<size_t>(needed) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, args...);
    text.resize(static_cast<size_t>(needed));
    return text;
}

// Steps 2 to 5 of the zero-padded format, applied to the blank-padded text.
std::string ZeroPadFormatted(std::string text, int width) {
    if (width < 0) width = 0;
    if (static_cast<int>(text.size()) > width) return std::string(static_cast<size_t>(width), '*');
    for (char& c : text) {
        if (c == '.')
            c = DecimalSeparator();
        else if (c == ' ')
            c = '0';
    }
    const size_t minus = text.find('-');
    if (minus != std::string::npos) {
        std::string moved(1, '-');
        moved.append(text, 0, minus);
        moved.append(text, minus + 1, std::string::npos);
        moved.resize(std::min(moved.size(), static_cast<size_t>(width)));
        text = std::move(moved);
    }
    return text;
}

BeepHandler currentBeep = nullptr;

int Channel(int start, int end, int band) {
    return start + (end - start) * band / 256;
}

QColor BandColor(const QColor& startColor, const QColor& endColor, int band) {
    return QColor(Channel(startColor.red(), endColor.red(), band),
                  Channel(startColor.green(), endColor.green(), band),
                  Channel(startColor.blue(), endColor.blue(), band));
}

} // namespace

FileOpenError::FileOpenError(const std::string& fileName)
    : std::runtime_error("Cannot open file " + fileName), fileName_(fileName) {}

// ---- Text ----

std::string RepeatChar(char ch, int n) {
    return n <= 0 ? std::string() : std::string(static_cast<size_t>(n), ch);
}

std::string Spaces(int n) {
    return RepeatChar(' ', n);
}

std::string PadRight(const std::string& s, int n) {
    if (n <= 0) return std::string();
    const size_t len = static_cast<size_t>(n);
    if (s.size() >= len) return s.substr(0, len);
    return s + std::string(len - s.size(), ' ');
}

std::string RightStr(const std::string& s, int n) {
    if (n <= 0) return std::string();
    const size_t len = static_cast<size_t>(n);
    if (len >= s.size()) return s;
    return s.substr(s.size() - len);
}

std::string OverwriteAt(const std::string& s, int pos, int len, const std::string& value) {
    if (pos < 1) pos = 1;
    if (len < 0) len = 0;
    const size_t before = static_cast<size_t>(pos - 1);
    const size_t afterStart = before + static_cast<size_t>(len);
    std::string result = s.substr(0, std::min(before, s.size()));
    result += value;
    if (afterStart < s.size()) result += s.substr(afterStart);
    return result;
}

std::string TrimRightSpaces(const std::string& s) {
    const size_t last = s.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

std::string TrimLeftSpaces(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

bool IsDigitsOnly(const std::string& s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string Field(const std::string& text, int col, int width) {
    const auto start = static_cast<std::size_t>(col - 1);
    if (start >= text.size()) return std::string();
    return text.substr(start, static_cast<std::size_t>(width));
}

bool IsAllZeros(const std::string& s) {
    return s.find_first_not_of('0') == std::string::npos;
}

bool IsValidFileName(const std::string& s) {
    return s.find_first_of("\\/:*?\"<>|") == std::string::npos;
}

int IndexOfTrimmed(const LineList& lines, const std::string& s) {
    const std::string wanted = TrimRightSpaces(s);
    for (size_t i = 0; i < lines.size(); ++i)
        if (TrimRightSpaces(lines[i]) == wanted) return static_cast<int>(i);
    return -1;
}

void GetSectionLines(LineList& destination, const LineList& source, const std::string& header) {
    destination.clear();
    size_t i = 0;
    while (i < source.size()) {
        if (source[i].compare(0, header.size(), header) != 0) {
            ++i;
            continue;
        }
        ++i;
        while (i < source.size() && (source[i].empty() || source[i][0] != '['))
            destination.push_back(source[i++]);
        // The walk resumes at the next bracketed line, so a repeated header adds its lines too.
    }
}

// ---- Numbers and time ----

std::string FloatToStrZero(int width, int decimals, double value) {
    if (decimals < 0) decimals = 0;
    return ZeroPadFormatted(Printf("%*.*f", width < 0 ? 0 : width, decimals, value), width);
}

std::string IntToStrZero(long long value, int width) {
    // Formatted as an integer so that no digit is lost to floating point.
    return ZeroPadFormatted(Printf("%*lld", width < 0 ? 0 : width, value), width);
}

std::string SecondsToHMS(long long seconds, int hourWidth) {
    const char sep = TimeSeparator();
    const long long hours = seconds / 3600;
    const long long rest = seconds - hours * 3600;
    std::string text = IntToStrZero(hours, hourWidth) + sep + IntToStrZero(rest / 60, 2) + sep +
                       IntToStrZero(rest % 60, 2);
    if (text.compare(0, 2, "**") == 0) text = std::string("99") + sep + "99" + sep + "99";
    return text;
}

char DecimalSeparator() {
    return LocaleDecimalSeparator;
}

char TimeSeparator() {
    return LocaleTimeSeparator;
}

void SetLocaleSeparators(char decimalSeparator, char timeSeparator) {
    LocaleDecimalSeparator = decimalSeparator;
    LocaleTimeSeparator = timeSeparator;
}

// ---- Waits ----

void BusyWait(int ms) {
    if (ms <= 0) return;
    WaitService& waits = Waits();
    // What was drawn before the wait is seen during it (a card jumping out, say).
    waits.ShowPaintedAreas(ms);
    const std::uint32_t start = waits.TickCount();
    const auto wanted = static_cast<std::uint32_t>(ms);
    // The thread sleeps through the wait, handling no messages; a sleep that ends early
    // sleeps again for the rest. The unsigned difference stays right when the counter
    // wraps during the wait.
    for (std::uint32_t passed = 0; passed < wanted; passed = waits.TickCount() - start)
        waits.Sleep(static_cast<int>(wanted - passed));
}

void DelayProcessMessages(int ms) {
    WaitService& waits = Waits();
    const std::uint32_t start = waits.TickCount();
    const std::uint32_t wanted = ms > 0 ? static_cast<std::uint32_t>(ms) : 0u;
    // The messages waiting are handled first; then the thread sleeps until the next one
    // arrives or the time is up, so that a long pause costs no processor time.
    for (;;) {
        waits.ProcessMessages();
        const std::uint32_t passed = waits.TickCount() - start;
        if (passed >= wanted) break;
        waits.WaitForMessages(static_cast<int>(wanted - passed));
    }
}

void Delay(int ms) {
    if (ms <= 0) return;
    // What was drawn before the pause is seen during it (a step of a card's flight).
    Waits().ShowPaintedAreas(ms);
    if (IsWinXPOrLater())
        Waits().Sleep(ms);
    else
        BusyWait(ms);
}

// ---- Files, folders and system ----

bool CreateTempFileName(const std::string& folder, const std::string& prefix, std::string& name) {
    QString dir = folder.empty() ? QDir::tempPath() : ToQ(folder);
    if (!dir.endsWith(QLatin1Char('/')) && !dir.endsWith(QLatin1Char('\\')))
        dir += QLatin1Char('/');
    // Like the system's own temporary names: prefix, four hex digits, ".tmp"; the
    // file is created exclusively, so a name taken by anyone else is never reused.
    quint32 unique = QRandomGenerator::global()->bounded(0x10000u);
    for (int attempt = 0; attempt < 0x10000; ++attempt, unique = (unique + 1) & 0xFFFFu) {
        if (unique == 0) continue;
        const QString candidate = dir + ToQ(prefix) +
                                  QString::number(unique, 16).toUpper().rightJustified(4, '0') +
                                  QStringLiteral(".tmp");
        QFile file(candidate);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.close();
            name = FromQtText(candidate);
            return true;
        }
        if (!QFileInfo(dir).isDir()) return false;
        if (!QFileInfo::exists(candidate)) return false; // a failure other than a taken name
    }
    return false;
}

bool DeleteFileQuiet(const std::string& fileName) {
    RemoveFile(fileName);
    return true;
}

std::int64_t FileSizeOf(const std::string& fileName) {
    QFile file(ToQ(fileName));
    if (!file.open(QIODevice::ReadOnly)) throw FileOpenError(fileName);
    return file.size();
}

bool DirExists(const std::string& path) {
    // "Could be made the current folder", asked without changing the process's folder.
    const QFileInfo info(ToQ(path));
    return !path.empty() && info.isDir() && info.isExecutable();
}

bool FileExists(const std::string& path) {
    const QFileInfo info(ToQ(path));
    return !path.empty() && info.exists() && !info.isDir();
}

std::string GetWindowsDir() {
    return std::string();
}

int ShellOpen(const std::string& file, const std::string& /*parameters*/, const std::string& folder,
              int /*showMode*/) {
    constexpr int ShellOpenDone = 42;
    constexpr int ShellOpenFileNotFound = 2;
    const QString target = ToQ(file);
    QUrl url(target);
    const bool isAddress = url.isValid() && url.scheme().size() > 1; // "c:" is a drive
    if (!isAddress) {
        QString path = target;
        if (!folder.empty() && QFileInfo(path).isRelative())
            path = QDir(ToQ(folder)).filePath(path);
        url = QUrl::fromLocalFile(path);
    }
    const bool withCursor = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (withCursor) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const bool opened = QDesktopServices::openUrl(url);
    if (withCursor) QGuiApplication::restoreOverrideCursor();
    return opened ? ShellOpenDone : ShellOpenFileNotFound;
}

// This program runs only where the NT family's answers hold.
bool IsWinXPOrLater() {
    return true;
}

bool IsWin95() {
    return false;
}

std::int64_t ColorCount(int bitsPerPixel, int planes) {
    if (bitsPerPixel > 24) return 999999999;
    std::int64_t perPlane = std::int64_t{1} << IMax(bitsPerPixel, 0);
    std::int64_t count = 1;
    for (int i = 0; i < planes; ++i) {
        count *= perPlane;
        if (count > 999999999) return 999999999;
    }
    return count;
}

std::int64_t ColorCount(const QPaintDevice& device) {
    return ColorCount(device.depth(), 1);
}

void Beep(int soundType) {
    if (currentBeep) currentBeep(soundType);
}

void SetBeepHandler(BeepHandler handler) {
    currentBeep = handler;
}

void GradientFillVertical(QPainter& canvas, const QRect& rect, const QColor& endColor,
                          const QColor& startColor) {
    const int height = rect.height();
    const int bottom = rect.top() + height; // one past the last row
    for (int band = 0; band < 256; ++band) {
        const int y1 = bottom - height * (band + 1) / 256;
        const int y2 = bottom - height * band / 256;
        if (y2 > y1)
            canvas.fillRect(QRect(rect.left(), y1, rect.width(), y2 - y1),
                            BandColor(startColor, endColor, band));
    }
}

void GradientFillHorizontal(QPainter& canvas, const QRect& rect, const QColor& endColor,
                            const QColor& startColor) {
    const int width = rect.width();
    const int right = rect.left() + width; // one past the last column
    for (int band = 0; band < 256; ++band) {
        const int x1 = right - width * (band + 1) / 256;
        const int x2 = right - width * band / 256;
        if (x2 > x1)
            canvas.fillRect(QRect(x1, rect.top(), x2 - x1, rect.height()),
                            BandColor(startColor, endColor, band));
    }
}

void GradientFillVertical(QImage& image, const QRect& rect, const QColor& endColor,
                          const QColor& startColor) {
    QPainter painter(&image);
    GradientFillVertical(painter, rect, endColor, startColor);
}

void GradientFillHorizontal(QImage& image, const QRect& rect, const QColor& endColor,
                            const QColor& startColor) {
    QPainter painter(&image);
    GradientFillHorizontal(painter, rect, endColor, startColor);
}

} // namespace kel
