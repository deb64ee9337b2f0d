#include "recipe.h"

#include "core/text_lines.h"

#include <cctype>
#include <cstdlib>
#include <set>
#include <sstream>

namespace kel::soundgen {

namespace {

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

bool ToNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end && *end == '\0';
}

bool IsValidName(const std::string& name) {
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
    return true;
}

// One layer: "tone 440", "tone 440>880" or "noise", then key=value settings.
bool ParseLayer(const std::string& text, Layer& layer, std::string& error) {
    std::istringstream words(text);
    std::string kind;
    words >> kind;
    if (kind == "tone") {
        layer.kind = Layer::Kind::Tone;
        std::string hz;
        words >> hz;
        const size_t glide = hz.find('>');
        const std::string from = hz.substr(0, glide);
        const std::string to = glide == std::string::npos ? from : hz.substr(glide + 1);
        if (!ToNumber(from, layer.startHz) || !ToNumber(to, layer.endHz) || layer.startHz <= 0 ||
            layer.endHz <= 0) {
            error = "a tone needs a frequency, e.g. \"tone 440\" or \"tone 440>880\"";
            return false;
        }
    } else if (kind == "noise") {
        layer.kind = Layer::Kind::Noise;
    } else {
        error = "a layer starts with \"tone\" or \"noise\", not \"" + kind + "\"";
        return false;
    }
    std::string setting;
    while (words >> setting) {
        const size_t eq = setting.find('=');
        double value = 0;
        if (eq == std::string::npos || !ToNumber(setting.substr(eq + 1), value) || value < 0) {
            error = "\"" + setting + "\" is not key=number";
            return false;
        }
        const std::string key = setting.substr(0, eq);
        if (key == "at")
            layer.atMs = value;
        else if (key == "len")
            layer.lengthMs = value;
        else if (key == "vol")
            layer.volume = value;
        else if (key == "attack")
            layer.attackMs = value;
        else if (key == "decay")
            layer.decayMs = value;
        else if (key == "lp")
            layer.lowPassHz = value;
        else if (key == "hp")
            layer.highPassHz = value;
        else if (key == "bright")
            layer.bright = value;
        else if (key == "repeat")
            layer.repeat = static_cast<int>(value);
        else if (key == "every")
            layer.everyMs = value;
        else {
            error = "unknown setting \"" + key + "\"";
            return false;
        }
    }
    if (layer.lengthMs <= 0 || layer.lengthMs > 5000) {
        error = "every layer needs len=1..5000 (milliseconds)";
        return false;
    }
    if (layer.volume > 1) {
        error = "vol is a fraction of full scale, at most 1";
        return false;
    }
    if (layer.repeat < 1 || layer.repeat > 100) {
        error = "repeat must be 1..100";
        return false;
    }
    return true;
}

} // namespace

bool ParseRecipes(const std::string& text, std::vector<Recipe>& recipes, std::string& error) {
    std::set<std::string> seen;
    int number = 0;
    for (const std::string& raw : SplitTextLines(text)) {
        ++number;
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        Recipe recipe;
        size_t nameEnd = 0;
        while (nameEnd < line.size() && !std::isspace(static_cast<unsigned char>(line[nameEnd])))
            ++nameEnd;
        recipe.name = line.substr(0, nameEnd);
        std::string where = "line " + std::to_string(number) + ": ";
        if (!IsValidName(recipe.name)) {
            error = where + "a sound name is letters, digits, \"_\" and \"-\"";
            return false;
        }
        if (!seen.insert(recipe.name).second) {
            error = where + "\"" + recipe.name + "\" is named twice";
            return false;
        }
        std::string rest = line.substr(nameEnd);
        size_t start = 0;
        while (start <= rest.size()) {
            size_t bar = rest.find('|', start);
            if (bar == std::string::npos) bar = rest.size();
            Layer layer;
            std::string layerError;
            if (!ParseLayer(Trim(rest.substr(start, bar - start)), layer, layerError)) {
                error = where + recipe.name + ": " + layerError;
                return false;
            }
            recipe.layers.push_back(layer);
            start = bar + 1;
        }
        recipes.push_back(std::move(recipe));
    }
    return true;
}

} // namespace kel::soundgen
