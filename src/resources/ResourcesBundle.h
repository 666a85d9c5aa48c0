#pragma once

#include <vector>

#include "resources/ResourceConfig.h"

namespace qx::resources {

// The entries one copy step and one load step work on; fixed at construction.
class ResourcesBundle {
public:
    explicit ResourcesBundle(std::vector<ResourceConfig> configs) : _configs(std::move(configs)) {}
    const std::vector<ResourceConfig>& configs() const { return _configs; }

private:
    std::vector<ResourceConfig> _configs;
};

}  // namespace qx::resources
