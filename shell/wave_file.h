// Reading a WAV file held in memory: the sample format and the samples, for the sound
// system to hand to the audio server as they are.
#pragma once

#include <QByteArray>

namespace kel {

// The sample formats a WAV file may hold that the sound system plays, all little-endian.
enum class WaveSampleFormat { UInt8, Int16, Int32, Float };

struct WaveFormat {
    WaveSampleFormat sample = WaveSampleFormat::Int16;
    int channels = 0;
    int rate = 0;

    // The bytes of one sample of every channel.
    int FrameBytes() const;
};

// The samples of a WAV file and their format.
struct WaveData {
    WaveFormat format;
    QByteArray pcm;
};

// Reads a RIFF/WAVE file: integer PCM of 8, 16 or 32 bits or 32-bit float, any number
// of channels. False for anything else, or for a truncated file.
bool ParseWave(const QByteArray& file, WaveData& wave);

} // namespace kel
