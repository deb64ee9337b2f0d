// Renders a sound recipe into 16-bit mono PCM and wraps it as a WAV file.
#pragma once

#include "recipe.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kel::soundgen {

constexpr int kSampleRate = 22050;

// The samples of the sound. The noise is seeded from the name, so a recipe always
// gives the same bytes.
std::vector<std::int16_t> Render(const Recipe& recipe);

// A RIFF/WAVE file: PCM, one channel, kSampleRate, 16 bits.
std::string WaveFile(const std::vector<std::int16_t>& samples);

} // namespace kel::soundgen
