// Reads arbitrary properties text into a store that already holds a first file,
// as the start-up reads the embedded file and then the environment's one. A file
// that is refused (unknown or cyclic reference) leaves the store as it was; one
// that is taken holds every key it names and can be read again without changing
// anything.
//
// Input: the first file, a line holding only "%%", the second file (without that
// line the whole input is the second file, read into an empty store).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/ApplicationProperties.h"
#include "core/errors/Error.h"

namespace {

struct Snapshot {
    std::map<std::string, std::optional<std::string>> values;
    std::size_t size = 0;
    bool operator==(const Snapshot&) const = default;
};

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The keys of a file's "key = value" lines; a "#" in the first column makes a comment.
std::set<std::string> keysOf(std::string_view text) {
    std::set<std::string> keys;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const auto equals = line.find('=');
        if (equals != std::string_view::npos && line.front() != '#') {
            keys.emplace(trimmed(line.substr(0, equals)));
        }
    }
    return keys;
}

Snapshot snapshot(const qx::ApplicationProperties& store, const std::set<std::string>& keys) {
    Snapshot out;
    for (const auto& key : keys) {
        out.values[key] = store.hasProperty(key) ? std::optional(store.getProperty(key)) : std::nullopt;
    }
    out.size = store.size();
    return out;
}

bool read(qx::ApplicationProperties& store, std::string_view text) {
    try {
        store.prepareConfigs(text);
        return true;
    } catch (const qx::Error&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view first;
    std::string_view second = input;
    if (const auto split = input.find("\n%%\n"); split != std::string_view::npos) {
        first = input.substr(0, split);
        second = input.substr(split + 4);
    }
    const std::set<std::string> secondKeys = keysOf(second);
    std::set<std::string> keys = keysOf(first);
    keys.insert(secondKeys.begin(), secondKeys.end());

    qx::ApplicationProperties store;
    if (!read(store, first)) {
        return 0;
    }
    const Snapshot before = snapshot(store, keys);
    if (!read(store, second)) {
        if (!(snapshot(store, keys) == before)) {
            std::abort();
        }
        return 0;
    }
    const Snapshot taken = snapshot(store, keys);
    for (const auto& key : secondKeys) {
        if (!taken.values.at(key)) {
            std::abort();
        }
    }
    if (!read(store, second) || !(snapshot(store, keys) == taken)) {
        std::abort();
    }
    return 0;
}
