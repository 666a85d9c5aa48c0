/*
 * Selects configuration entries by pattern, keeps the chosen list and answers path and size
 * queries on it. Queries read the list through config(), so a model that has not been set behaves
 * like an empty one. The size results feed the check for free space before files are written.
 */
#include "resources/ResourcesModel.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>

namespace qx::resources {

namespace {
// Case matters, and an empty part is found in every text: an empty pattern path takes all entries,
// an empty exclusion drops them all.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
}  // namespace

std::vector<ResourceConfig> ResourcesModel::filterAssetsVector(const std::vector<ResourceConfig>& assets,
                                                               const std::vector<ResourcePattern>& patterns) {
    std::vector<ResourceConfig> result;
    for (const auto& pattern : patterns) {
        for (const auto& entry : assets) {
            if (!contains(entry.path, pattern.path()))
                continue;
            const auto& files = pattern.excludeFiles();
            // Exclusions bind only their own pattern; an entry dropped here can still be chosen by
            // another one.
            if (files && std::any_of(files->begin(), files->end(),
                                     [&](const std::string& f) { return contains(entry.path, f); }))
                continue;
            const auto& types = pattern.excludeTypes();
            if (types && std::find(types->begin(), types->end(), entry.type) != types->end())
                continue;
            result.push_back(entry);
        }
    }
    return result;
}

// The static empty list lets this return a reference in both cases. Do not hold that reference
// across setResourceConfig, which replaces the contents.
const std::vector<ResourceConfig>& ResourcesModel::config() const {
    static const std::vector<ResourceConfig> none;
    return _config ? *_config : none;
}

std::optional<ResourceConfig> ResourcesModel::getResourceConfigByPath(std::string_view path,
                                                                      bool useSubString) const {
    for (const auto& entry : config()) {
        if (useSubString ? entry.path.find(path) != std::string::npos : entry.path == path)
            return entry;
    }
    return std::nullopt;
}

// Repeated paths count each time, and one entry of unknown size makes the total NaN, for which
// isSpaceAvailable returns false.
double ResourcesModel::getResourcesTotalSize() const {
    double total = 0;
    for (const auto& entry : config())
        total += entry.size;
    return total;
}

bool ResourcesModel::isSpaceAvailable(double totalSpace, double reserveBytes) const {
    return isSpaceAvailableFor(getResourcesTotalSize(), totalSpace, reserveBytes);
}

double ResourcesModel::getMissingResourcesSize(
    const std::function<bool(const ResourceConfig&)>& isMissing) const {
    // The views point into the kept entries, so isMissing must not replace the configuration
    // during the loop.
    std::set<std::string_view> counted;
    double total = 0;
    for (const auto& entry : config()) {
        // The callback comes last, so it is asked only about entries that can still count. A path
        // is recorded only once counted, so a duplicate of unknown size does not hide a later one
        // with a size.
        if (std::isfinite(entry.size) && !counted.contains(entry.path) && isMissing(entry)) {
            counted.insert(entry.path);
            total += entry.size;
        }
    }
    return total;
}

// With 100 bytes free and 60 missing, a reserve of 39 leaves 1 and passes, while 40 leaves 0 and
// fails. Nothing missing passes even on a full volume.
bool ResourcesModel::isSpaceAvailableFor(double missingBytes, double totalSpace, double reserveBytes) {
    return missingBytes == 0 || totalSpace - missingBytes - reserveBytes > 0;
}

}  // namespace qx::resources
