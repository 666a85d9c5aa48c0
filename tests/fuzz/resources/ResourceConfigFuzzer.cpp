// Reads an arbitrary resource configuration and makes every selection the
// start-up and the screens make from it, at each scale. A text that is no JSON
// list may be refused with ResourceConfigError; nothing may crash, leak or throw
// anything else, and every kept entry is found again by its path.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "resources/ResourceConfig.h"
#include "resources/ResourcePattern.h"
#include "resources/ResourcesModel.h"

using namespace qx::resources;

namespace {

void select(const std::vector<ResourceConfig>& all, const std::vector<ResourcePattern>& patterns) {
    const auto kept = ResourcesModel::filterAssetsVector(all, patterns);
    ResourcesModel model;
    model.setResourceConfig(kept);
    for (const auto& entry : kept) {
        const auto exact = model.getResourceConfigByPath(entry.path, false);
        const auto part = model.getResourceConfigByPath(entry.path, true);
        if (!exact || exact->path != entry.path || !part ||
            part->path.find(entry.path) == std::string::npos) {
            std::abort();
        }
    }
    (void)model.isSpaceAvailable(1e9, 1e6);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<ResourceConfig> all;
    try {
        all = parseResourceConfigs(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const ResourceConfigError&) {
        return 0;
    }
    for (const auto& entry : all) {
        (void)entry.memberName();
    }
    for (int scale = 1; scale <= 3; ++scale) {
        for (const auto& patterns :
             {patterns::device(scale), patterns::mainSet(scale), patterns::lobbySet(scale),
              patterns::marketSet(scale), patterns::miniGamesSet(scale)}) {
            select(all, patterns);
        }
    }
    return 0;
}
