#include "synth.h"

#include <algorithm>
#include <cmath>

namespace kel::soundgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFadeOutMs = 6; // every burst ends on zero, so no click

int MsToSamples(double ms) {
    return static_cast<int>(std::lround(ms * kSampleRate / 1000.0));
}

// A small fixed generator: the same recipe must give the same file on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

std::uint32_t SeedOf(const std::string& name, int layer, int burst) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    return h ^ static_cast<std::uint32_t>(layer * 7919 + burst * 104729);
}

// One burst of a layer, at full level before the envelope.
std::vector<double> Source(const Layer& layer, int count, Noise& noise) {
    std::vector<double> out(count);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        if (layer.kind == Layer::Kind::Noise) {
            out[i] = noise.Next();
            continue;
        }
        const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0;
        const double hz = layer.startHz + (layer.endHz - layer.startHz) * t;
        phase += 2 * kPi * hz / kSampleRate;
        const double b = layer.bright;
        out[i] =
            (std::sin(phase) + 0.5 * b * std::sin(2 * phase) + 0.25 * b * std::sin(3 * phase)) /
            (1 + 0.75 * b);
    }
    return out;
}

// One-pole filters: enough to turn white noise into a soft snap or a hiss.
void Filter(const Layer& layer, std::vector<double>& samples) {
    if (layer.lowPassHz > 0) {
        const double a = 1 - std::exp(-2 * kPi * layer.lowPassHz / kSampleRate);
        double y = 0;
        for (double& s : samples)
            s = y += a * (s - y);
    }
    if (layer.highPassHz > 0) {
        const double a = 1 - std::exp(-2 * kPi * layer.highPassHz / kSampleRate);
        double low = 0;
        for (double& s : samples) {
            low += a * (s - low);
            s -= low;
        }
    }
    double peak = 0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    if (peak > 0)
        for (double& s : samples)
            s /= peak;
}

double Envelope(const Layer& layer, int i, int count) {
    const double ms = i * 1000.0 / kSampleRate;
    const double totalMs = count * 1000.0 / kSampleRate;
    double level = 1;
    if (layer.attackMs > 0 && ms < layer.attackMs)
        level = ms / layer.attackMs;
    else if (layer.decayMs > 0)
        level = std::exp(-(ms - layer.attackMs) / layer.decayMs);
    const double left = totalMs - ms;
    if (left < kFadeOutMs) level *= std::max(0.0, left / kFadeOutMs);
    return level;
}

void PutLE(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

std::vector<std::int16_t> Render(const Recipe& recipe) {
    int total = 0;
    for (const Layer& layer : recipe.layers) {
        const double endMs = layer.atMs + (layer.repeat - 1) * layer.everyMs + layer.lengthMs;
        total = std::max(total, MsToSamples(endMs));
    }
    std::vector<double> mix(total, 0.0);
    for (size_t l = 0; l < recipe.layers.size(); ++l) {
        const Layer& layer = recipe.layers[l];
        const int count = MsToSamples(layer.lengthMs);
        for (int burst = 0; burst < layer.repeat; ++burst) {
            Noise noise(SeedOf(recipe.name, static_cast<int>(l), burst));
            std::vector<double> samples = Source(layer, count, noise);
            Filter(layer, samples);
            const int start = MsToSamples(layer.atMs + burst * layer.everyMs);
            for (int i = 0; i < count && start + i < total; ++i)
                mix[start + i] += samples[i] * Envelope(layer, i, count) * layer.volume;
        }
    }
    std::vector<std::int16_t> out(total);
    for (int i = 0; i < total; ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i], -1.0, 1.0) * 32767));
    return out;
}

std::string WaveFile(const std::vector<std::int16_t>& samples) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    PutLE(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);              // format chunk size
    PutLE(out, 1, 2);               // PCM
    PutLE(out, 1, 2);               // mono
    PutLE(out, kSampleRate, 4);     // samples per second
    PutLE(out, kSampleRate * 2, 4); // bytes per second
    PutLE(out, 2, 2);               // bytes per frame
    PutLE(out, 16, 2);              // bits per sample
    out += "data";
    PutLE(out, dataBytes, 4);
    for (std::int16_t s : samples)
        PutLE(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

} // namespace kel::soundgen
