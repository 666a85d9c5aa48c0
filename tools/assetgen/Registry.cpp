/*
 * Turns the texture registry text into TextureSpec records and looks them up again. loadRegistry
 * reads the whole file and hands its text to parseRegistry, which checks each line and keeps the
 * records in file order. Parse errors carry the line number. Arguments stay strings until
 * TextureSpec::number converts one, so a value that is not a number is reported only when it is
 * asked for, using the line stored in the record.
 */
#include "Registry.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace qx::assetgen {

std::string TextureSpec::arg(const std::string& key, const std::string& fallback) const {
    auto it = args.find(key);
    return it == args.end() ? fallback : it->second;
}

double TextureSpec::number(const std::string& key, double fallback) const {
    auto it = args.find(key);
    if (it == args.end())
        return fallback;
    try {
        return std::stod(it->second);
    } catch (const std::exception&) {
        throw std::runtime_error("textures.txt:" + std::to_string(line) + ": " + key + " is not a number");
    }
}

const std::vector<std::string>& atlasNames() {
    static const std::vector<std::string> names{"main", "lobby", "market", "miniGames"};
    return names;
}

std::vector<TextureSpec> parseRegistry(const std::string& text) {
    std::vector<TextureSpec> specs;
    std::set<std::pair<std::string, std::string>> seen;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so messages match the line numbers
        // of the text.
        ++lineNo;
        // A comment starts at a '#' that begins a field; colours (#RRGGBB) always follow '='.
        for (size_t i = 0; i < raw.size(); ++i)
            if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) {
                raw.resize(i);
                break;
            }
        // Splitting on whitespace also drops the '\r' of a CRLF line, and it means no field can
        // contain a space.
        std::istringstream fields(raw);
        std::vector<std::string> parts;
        for (std::string f; fields >> f;)
            parts.push_back(f);
        if (parts.empty())
            continue;
        // Always throws, so the code after a failed check never runs.
        auto fail = [&](const std::string& why) {
            throw std::runtime_error("textures.txt:" + std::to_string(lineNo) + ": " + why);
        };
        if (parts.size() < 5)
            fail("expected: name atlas width height recipe [key=value ...]");
        TextureSpec spec;
        spec.line = lineNo;
        spec.name = parts[0];
        spec.atlas = parts[1];
        if (std::find(atlasNames().begin(), atlasNames().end(), spec.atlas) == atlasNames().end())
            fail("unknown atlas '" + spec.atlas + "'");
        try {
            spec.width = std::stoi(parts[2]);
            spec.height = std::stoi(parts[3]);
        } catch (const std::exception&) {
            fail("width and height must be whole numbers");
        }
        if (spec.width <= 0 || spec.height <= 0 || spec.width > 1024 || spec.height > 1024)
            fail("size out of range");
        spec.recipe = parts[4];
        for (size_t i = 5; i < parts.size(); ++i) {
            // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c", and "a=" gives an
            // empty value. A repeated key keeps its last value.
            auto eq = parts[i].find('=');
            if (eq == std::string::npos || eq == 0)
                fail("argument '" + parts[i] + "' is not key=value");
            spec.args[parts[i].substr(0, eq)] = parts[i].substr(eq + 1);
        }
        if (!seen.insert({spec.atlas, spec.name}).second)
            fail("'" + spec.name + "' is registered twice in the " + spec.atlas + " atlas");
        specs.push_back(std::move(spec));
    }
    return specs;
}

// The result points into specs, so it is valid only while that vector is alive and unchanged.
const TextureSpec* findTexture(const std::vector<TextureSpec>& specs, std::string_view atlas,
                               std::string_view name) {
    for (const auto& spec : specs)
        if (spec.atlas == atlas && spec.name == name)
            return &spec;
    return nullptr;
}

std::vector<TextureSpec> loadRegistry(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::stringstream buffer;
    // An empty file yields an empty string here, and so an empty list instead of an error.
    buffer << file.rdbuf();
    return parseRegistry(buffer.str());
}

}  // namespace qx::assetgen
