#include "base/ApplicationProperties.h"

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace qx {

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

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

// Resolves every "$[key]" of every value, following references inside the
// referenced values. The walk keeps its own stack, so a long chain of references
// takes no call stack; a key met again on the way is a cycle.
Values resolveAll(const Values& raw) {
    struct Step {
        const std::string& key;
        const std::string& value;
        std::size_t at = 0;
        std::string result;
    };
    Values resolved;
    std::vector<Step> path;
    std::unordered_set<std::string_view> onPath;
    const auto grow = [](Step& step, std::string_view text) {
        if (step.result.size() + text.size() > ApplicationProperties::kMaxValueLength) {
            throw Error("Properties '" + step.key + "' expand beyond " +
                        std::to_string(ApplicationProperties::kMaxValueLength) + " characters");
        }
        step.result.append(text);
    };
    for (const auto& [rootKey, rootValue] : raw) {
        if (resolved.contains(rootKey)) {
            continue;
        }
        path.push_back(Step{rootKey, rootValue});
        onPath.insert(rootKey);
        while (!path.empty()) {
            Step& step = path.back();
            const std::string_view value = step.value;
            const auto open = value.find(kOpen, step.at);
            const auto close = open == std::string_view::npos ? std::string_view::npos
                                                              : value.find(']', open + kOpen.size());
            if (close == std::string_view::npos) {
                grow(step, value.substr(step.at));
                onPath.erase(step.key);
                const std::string& done =
                    resolved.insert_or_assign(step.key, std::move(step.result)).first->second;
                path.pop_back();
                if (!path.empty()) {
                    grow(path.back(), done);
                }
                continue;
            }
            grow(step, value.substr(step.at, open - step.at));
            step.at = close + 1;
            const std::string_view referenced =
                value.substr(open + kOpen.size(), close - open - kOpen.size());
            if (const auto done = resolved.find(referenced); done != resolved.end()) {
                grow(step, done->second);
                continue;
            }
            const auto found = raw.find(referenced);
            if (found == raw.end()) {
                throw notFound(referenced);
            }
            if (onPath.contains(referenced)) {
                std::string chain;
                for (const Step& on : path) {
                    chain += on.key + " -> ";
                }
                throw Error("Properties reference cycle: " + chain + std::string(referenced));
            }
            onPath.insert(found->first);
            path.push_back(Step{found->first, found->second});
        }
    }
    return resolved;
}

}  // namespace

void ApplicationProperties::prepareConfigs(std::string_view text) {
    // References resolve from the text as written, so a value that came out of an
    // earlier file is never read again as if it were text of its own.
    Values raw = raw_;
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
        raw[std::string(trim(line.substr(0, equals)))] = std::string(trim(line.substr(equals + 1)));
    }
    values_ = resolveAll(raw);
    raw_ = std::move(raw);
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
