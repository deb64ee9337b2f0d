// Fixed-width text, zero-padded numbers, elapsed-time text, waits and small file
// routines: the lowest layer of the program's own code. Text is single-byte
// (Latin-1) in std::string; positions are 1-based; "blank" means character 32 only.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class QColor;
class QImage;
class QPaintDevice;
class QPainter;
class QRect;

namespace kel {

using LineList = std::vector<std::string>;

// Raised when a file cannot be opened for reading.
class FileOpenError : public std::runtime_error {
public:
    explicit FileOpenError(const std::string& fileName);
    const std::string& FileName() const { return fileName_; }

private:
    std::string fileName_;
};

// Text
std::string RepeatChar(char ch, int n);
std::string Spaces(int n);
std::string PadRight(const std::string& s, int n);
std::string RightStr(const std::string& s, int n);
std::string OverwriteAt(const std::string& s, int pos, int len, const std::string& value);
std::string TrimRightSpaces(const std::string& s);
std::string TrimLeftSpaces(const std::string& s);
bool IsDigitsOnly(const std::string& s);
bool IsAllZeros(const std::string& s);
bool IsValidFileName(const std::string& s);
inline bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}
// Characters col .. col + width - 1 (1-based) of a fixed-column line: as many of them as
// the line holds, empty past its end.
std::string Field(const std::string& text, int col, int width);
int IndexOfTrimmed(const LineList& lines, const std::string& s);
void GetSectionLines(LineList& destination, const LineList& source, const std::string& header);

// Numbers and time
std::string FloatToStrZero(int width, int decimals, double value);
std::string IntToStrZero(long long value, int width);
std::string SecondsToHMS(long long seconds, int hourWidth);
inline int IMax(int a, int b) {
    return a > b ? a : b;
}
inline int IMin(int a, int b) {
    return a < b ? a : b;
}
char DecimalSeparator(); // the user's locale setting ("." until the shell sets it)
char TimeSeparator();    // the user's locale setting (":" until the shell sets it)
// The shell passes the user's locale here once at start-up.
void SetLocaleSeparators(char decimalSeparator, char timeSeparator);

// Waits: they go through the wait service (wait_service.h), so tests never sleep.
void BusyWait(int ms);
void DelayProcessMessages(int ms);
void Delay(int ms);

// Files, folders and system
bool CreateTempFileName(const std::string& folder, const std::string& prefix, std::string& name);
bool DeleteFileQuiet(const std::string& fileName);
std::int64_t FileSizeOf(const std::string& fileName); // throws FileOpenError
bool DirExists(const std::string& path);
bool FileExists(const std::string& path);
std::string GetWindowsDir();
// Opens a file or an address with the desktop's handler; above 32 means success.
int ShellOpen(const std::string& file, const std::string& parameters, const std::string& folder,
              int showMode);
bool IsWinXPOrLater();
bool IsWin95();
std::int64_t ColorCount(int bitsPerPixel, int planes);
std::int64_t ColorCount(const QPaintDevice& device);

// The system beep. The shell installs the handler that sounds it; until then it is silent.
void Beep(int soundType = 0);
using BeepHandler = void (*)(int soundType);
void SetBeepHandler(BeepHandler handler);

// Gradients of 256 bands from startColor (bottom or right edge) to endColor.
void GradientFillVertical(QPainter& canvas, const QRect& rect, const QColor& endColor,
                          const QColor& startColor);
void GradientFillHorizontal(QPainter& canvas, const QRect& rect, const QColor& endColor,
                            const QColor& startColor);
void GradientFillVertical(QImage& image, const QRect& rect, const QColor& endColor,
                          const QColor& startColor);
void GradientFillHorizontal(QImage& image, const QRect& rect, const QColor& endColor,
                            const QColor& startColor);

} // namespace kel
