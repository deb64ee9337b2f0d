#include "shell/wave_file.h"

#include <QtEndian>

#include <cstring>
#include <optional>

namespace kel {

namespace {

quint32 Le32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}
quint16 Le16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}

std::optional<WaveSampleFormat> SampleFormatOf(quint16 tag, int bits) {
    if (tag == 1 && bits == 8) return WaveSampleFormat::UInt8;
    if (tag == 1 && bits == 16) return WaveSampleFormat::Int16;
    if (tag == 1 && bits == 32) return WaveSampleFormat::Int32;
    if (tag == 3 && bits == 32) return WaveSampleFormat::Float;
    return std::nullopt;
}

} // namespace

int WaveFormat::FrameBytes() const {
    return channels * (sample == WaveSampleFormat::UInt8   ? 1
                       : sample == WaveSampleFormat::Int16 ? 2
                                                           : 4);
}

bool ParseWave(const QByteArray& file, WaveData& wave) {
    const char* p = file.constData();
    const qsizetype size = file.size();
    if (size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        return false;
    bool haveFormat = false;
    WaveFormat format;
    qsizetype at = 12;
    while (at + 8 <= size) {
        const char* id = p + at;
        const quint32 length = Le32(p + at + 4);
        const qsizetype body = at + 8;
        if (length > static_cast<quint32>(size - body)) return false;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (length < 16) return false;
            quint16 tag = Le16(p + body);
            const int channels = Le16(p + body + 2);
            const int rate = static_cast<int>(Le32(p + body + 4));
            const int bits = Le16(p + body + 14);
            if (tag == 0xFFFE && length >= 26) // extensible: the real tag opens the sub-format
                tag = Le16(p + body + 24);
            const std::optional<WaveSampleFormat> sample = SampleFormatOf(tag, bits);
            if (!sample || channels < 1 || rate < 1) return false;
            format.sample = *sample;
            format.channels = channels;
            format.rate = rate;
            haveFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (!haveFormat) return false;
            wave.format = format;
            wave.pcm = file.mid(body, length);
            return true;
        }
        at = body + length + (length & 1);
    }
    return false;
}

} // namespace kel
