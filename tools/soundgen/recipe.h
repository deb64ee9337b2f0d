// The sound recipes: one line per sound, its name and the layers (tones and noise
// bursts) it is mixed from. The format is described at the top of data/sounds/sounds.txt.
#pragma once

#include <string>
#include <vector>

namespace kel::soundgen {

struct Layer {
    enum class Kind { Tone, Noise };
    Kind kind = Kind::Tone;
    double startHz = 0;  // tone: frequency at the start
    double endHz = 0;    // tone: frequency at the end (a glide when it differs)
    double atMs = 0;     // start within the sound
    double lengthMs = 0; // length of one burst
    double volume = 0.2; // peak level, fraction of full scale
    double attackMs = 2;
    double decayMs = 0; // 0: hold, then fade over the last milliseconds
    double lowPassHz = 0;
    double highPassHz = 0;
    double bright = 0;  // harmonics added to a tone
    int repeat = 1;     // number of bursts
    double everyMs = 0; // distance between bursts
};

struct Recipe {
    std::string name;
    std::vector<Layer> layers;
};

// Parses the whole recipe text. On a bad line returns false and sets error to
// "line N: what is wrong".
bool ParseRecipes(const std::string& text, std::vector<Recipe>& recipes, std::string& error);

} // namespace kel::soundgen
