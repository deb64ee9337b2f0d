#include "shell/qt_sound_service.h"

#include "core/resource_library.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace kel {
namespace {

// A WAV file of the given format tag and sample size around the samples.
QByteArray Wave(quint16 tag, quint16 channels, quint32 rate, quint16 bits, QByteArray samples,
                bool withList = false) {
    auto le16 = [](quint16 v) {
        QByteArray b(2, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    auto le32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    QByteArray body = "WAVE";
    body += "fmt " + le32(16) + le16(tag) + le16(channels) + le32(rate) +
            le32(rate * channels * bits / 8) + le16(channels * bits / 8) + le16(bits);
    if (withList) body += "LIST" + le32(3) + QByteArray("abc") + QByteArray(1, 0); // odd: padded
    body += "data" + le32(static_cast<quint32>(samples.size())) + samples;
    return "RIFF" + le32(static_cast<quint32>(body.size())) + body;
}

TEST(QtSoundServiceTest, ParseWaveReadsTheFormatAndTheSamples) {
    const QByteArray samples("\x01\x02\x03\x04", 4);
    struct Case {
        QByteArray file;
        bool parses;
        QAudioFormat::SampleFormat format;
    };
    const Case cases[] = {
        {Wave(1, 1, 22050, 16, samples), true, QAudioFormat::Int16},
        {Wave(1, 2, 44100, 8, samples), true, QAudioFormat::UInt8},
        {Wave(3, 1, 48000, 32, samples), true, QAudioFormat::Float},
        {Wave(1, 1, 22050, 16, samples, true), true, QAudioFormat::Int16},
        {Wave(2, 1, 22050, 4, samples), false, QAudioFormat::Unknown}, // ADPCM
        {Wave(1, 0, 22050, 16, samples), false, QAudioFormat::Unknown},
        {Wave(1, 1, 22050, 16, samples).left(40), false, QAudioFormat::Unknown}, // cut short
        {QByteArray("RIFF\x04\x00\x00\x00WAVE", 12), false, QAudioFormat::Unknown},
        {QByteArray("not a wave file"), false, QAudioFormat::Unknown},
        {QByteArray(), false, QAudioFormat::Unknown},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        WaveData wave;
        ASSERT_EQ(ParseWave(cases[i].file, wave), cases[i].parses);
        if (cases[i].parses) {
            EXPECT_EQ(wave.format.sampleFormat(), cases[i].format);
            EXPECT_EQ(wave.pcm, samples);
        }
    }
}

TEST(QtSoundServiceTest, EverySoundOfTheLibraryIsPlayable) {
    const ResourceHandle library = LoadResourceLibrary(KEL_PROGRAM_DIR "/KEL.RGF");
    ASSERT_FALSE(library.IsNull());
    const auto names = library.Module()->NamesOfType(ResourceTypeWave);
    EXPECT_GE(names.size(), 22u);
    for (const auto& [key, name] : names) {
        SCOPED_TRACE(name);
        WaveData wave;
        ASSERT_TRUE(ParseWave(FindResourceData(library, name, ResourceTypeWave), wave));
        EXPECT_EQ(wave.format.sampleFormat(), QAudioFormat::Int16);
        EXPECT_EQ(wave.format.channelCount(), 1);
        EXPECT_EQ(wave.format.sampleRate(), 22050);
        EXPECT_GT(wave.pcm.size(), 0);
        EXPECT_LT(wave.pcm.size(), 22050 * 2 * 2); // short: under two seconds
    }
}

TEST(QtSoundServiceTest, ABrokenFileOrAStopWithoutSoundIsHarmless) {
    QtSoundService service;
    service.Play("broken", QByteArray("RIFF...."), SoundMode::Sync); // returns at once
    EXPECT_FALSE(service.IsPlaying());
    service.Stop();
    EXPECT_FALSE(service.IsPlaying());
}

} // namespace
} // namespace kel
