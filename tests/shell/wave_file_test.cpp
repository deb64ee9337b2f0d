#include "shell/wave_file.h"

#include "core/resource_library.h"
#include "tests/shell/wave_fixture.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using testing::Wave;

TEST(WaveFileTest, ParseWaveReadsTheFormatAndTheSamples) {
    const QByteArray samples("\x01\x02\x03\x04", 4);
    struct Case {
        QByteArray file;
        bool parses;
        WaveSampleFormat format;
        int channels;
        int rate;
    };
    const Case cases[] = {
        {Wave(1, 1, 22050, 16, samples), true, WaveSampleFormat::Int16, 1, 22050},
        {Wave(1, 2, 44100, 8, samples), true, WaveSampleFormat::UInt8, 2, 44100},
        {Wave(1, 2, 44100, 32, samples), true, WaveSampleFormat::Int32, 2, 44100},
        {Wave(3, 1, 48000, 32, samples), true, WaveSampleFormat::Float, 1, 48000},
        {Wave(1, 1, 22050, 16, samples, true), true, WaveSampleFormat::Int16, 1, 22050},
        {Wave(2, 1, 22050, 4, samples), false, {}, 0, 0}, // ADPCM
        {Wave(1, 0, 22050, 16, samples), false, {}, 0, 0},
        {Wave(1, 1, 22050, 16, samples).left(40), false, {}, 0, 0}, // cut short
        {QByteArray("RIFF\x04\x00\x00\x00WAVE", 12), false, {}, 0, 0},
        {QByteArray("not a wave file"), false, {}, 0, 0},
        {QByteArray(), false, {}, 0, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        WaveData wave;
        ASSERT_EQ(ParseWave(cases[i].file, wave), cases[i].parses);
        if (cases[i].parses) {
            EXPECT_EQ(wave.format.sample, cases[i].format);
            EXPECT_EQ(wave.format.channels, cases[i].channels);
            EXPECT_EQ(wave.format.rate, cases[i].rate);
            EXPECT_EQ(wave.pcm, samples);
        }
    }
}

TEST(WaveFileTest, EverySoundOfTheLibraryIsPlayable) {
    const ResourceHandle library = LoadResourceLibrary(KEL_PROGRAM_DIR "/KEL.RGF");
    ASSERT_FALSE(library.IsNull());
    const auto names = library.Module()->NamesOfType(ResourceTypeWave);
    EXPECT_GE(names.size(), 22u);
    for (const auto& [key, name] : names) {
        SCOPED_TRACE(name);
        WaveData wave;
        ASSERT_TRUE(ParseWave(FindResourceData(library, name, ResourceTypeWave), wave));
        EXPECT_EQ(wave.format.sample, WaveSampleFormat::Int16);
        EXPECT_EQ(wave.format.channels, 1);
        EXPECT_EQ(wave.format.rate, 22050);
        EXPECT_GT(wave.pcm.size(), 0);
        EXPECT_LT(wave.pcm.size(), 22050 * 2 * 2); // short: under two seconds
    }
}

} // namespace
} // namespace kel
