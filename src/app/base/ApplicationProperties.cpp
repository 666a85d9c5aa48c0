/*
 * Reads "key=value" lines and expands the "$[key]" references between their values.
 * prepareConfigs() adds a text to the values already held, resolves everything into a new map and
 * swaps it in at the end; lookups then read finished strings.
 */
#include "app/base/ApplicationProperties.h"

#include <set>
#include <vector>

namespace qx {

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// The carriage return is included, so lines ending in "\r\n" leave none in a value.
constexpr std::string_view kBlank = " \t\r\n";
constexpr std::string_view kOpen = "$[";

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kBlank);
    return text.substr(first, last - first + 1);
}

Error notFound(std::string_view key) {
    return Error("Properties '" + std::string(key) + "' not found");
}

// Resolves every "$[key]" in the value of `key`, following references inside the
// referenced values; a key met again on the way is a cycle.
const std::string& resolve(const std::string& key, const Values& raw, Values& resolved,
                           std::vector<std::string>& path) {
    // Finished values are reused, so a key is expanded once however many others refer to it. The
    // returned reference stays valid because a std::map does not move its entries when others are
    // added.
    if (auto done = resolved.find(key); done != resolved.end()) {
        return done->second;
    }
    auto found = raw.find(key);
    if (found == raw.end()) {
        throw notFound(key);
    }
    // path holds the keys still being expanded. With a=$[b] and b=$[a], the error reads "a -> b ->
    // a".
    for (const auto& on : path) {
        if (on == key) {
            std::string chain;
            for (const auto& step : path) {
                chain += step + " -> ";
            }
            throw Error("Properties reference cycle: " + chain + key);
        }
    }
    path.push_back(key);
    const std::string& value = found->second;
    std::string result;
    std::size_t at = 0;
    while (true) {
        const auto open = value.find(kOpen, at);
        const auto close =
            open == std::string::npos ? std::string::npos : value.find(']', open + kOpen.size());
        // With no further reference, or a "$[" that is never closed, the rest is copied as it
        // stands.
        if (close == std::string::npos) {
            result.append(value, at, std::string::npos);
            break;
        }
        result.append(value, at, open - at);
        const std::string referenced = value.substr(open + kOpen.size(), close - open - kOpen.size());
        result += resolve(referenced, raw, resolved, path);
        // Continues behind the "]" in the raw value; the inserted text is already resolved and is
        // not scanned again.
        at = close + 1;
    }
    path.pop_back();
    return resolved.emplace(key, std::move(result)).first->second;
}

}  // namespace

void ApplicationProperties::prepareConfigs(std::string_view text) {
    // Works on a copy, so a missing key or a cycle throws and leaves values_ as it was. The copied
    // values are already expanded: if b=$[a] became 1 earlier, a later a=2 leaves b at 1.
    Values raw = values_;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // A comment starts in the very first column; "#" after blanks begins a key.
        if (trim(line).empty() || line.front() == '#') {
            continue;
        }
        // The key ends at the first "="; the value keeps any further "=".
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        // The last line for a key wins, also over values from an earlier call.
        raw[std::string(trim(line.substr(0, equals)))] = std::string(trim(line.substr(equals + 1)));
    }
    Values resolved;
    std::vector<std::string> path;
    for (const auto& [key, value] : raw) {
        resolve(key, raw, resolved, path);
    }
    values_ = std::move(resolved);
}

bool ApplicationProperties::hasProperty(std::string_view key) const {
    return values_.find(key) != values_.end();
}

const std::string& ApplicationProperties::getProperty(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        throw notFound(key);
    }
    return it->second;
}

}  // namespace qx
