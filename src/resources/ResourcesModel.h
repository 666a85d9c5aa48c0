#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "resources/ResourceConfig.h"
#include "resources/ResourcePattern.h"

namespace qx::resources {

// The configuration entries kept for this device, set once by the start-up (again on a retry).
class ResourcesModel {
public:
    // The entries chosen by the patterns, grouped by pattern in pattern order, each group in the
    // entries' order; an entry that two patterns choose is listed twice.
    static std::vector<ResourceConfig> filterAssetsVector(const std::vector<ResourceConfig>& assets,
                                                          const std::vector<ResourcePattern>& patterns);

    void setResourceConfig(std::vector<ResourceConfig> config) { _config = std::move(config); }
    bool hasConfig() const { return _config.has_value(); }
    // The kept entries; empty before the start-up set them.
    const std::vector<ResourceConfig>& config() const;

    // The first kept entry whose path equals `path` (or contains it, with useSubString).
    std::optional<ResourceConfig> getResourceConfigByPath(std::string_view path, bool useSubString) const;
    double getResourcesTotalSize() const;
    // True when nothing is kept, or when the free space less the kept total and the reserve stays above 0.
    bool isSpaceAvailable(double totalSpace, double reserveBytes) const;
    // The bytes of the kept entries still to be written (isMissing: not in storage as
    // configured), each path once; an entry of unknown size counts nothing.
    double getMissingResourcesSize(const std::function<bool(const ResourceConfig&)>& isMissing) const;
    // True when nothing is to be written, or when the free space less what is to be
    // written and the reserve stays above 0.
    static bool isSpaceAvailableFor(double missingBytes, double totalSpace, double reserveBytes);

private:
    std::optional<std::vector<ResourceConfig>> _config;
};

}  // namespace qx::resources
