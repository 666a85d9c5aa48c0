#pragma once

#include <memory>

#include "resources/ResourceService.h"
#include "video/avatar/AvatarNeighbours.h"

namespace qx::video {

// The gift addresses of the resource service, for the shell to map as IGiftUrls.
class ResourceGiftUrls final : public IGiftUrls {
public:
    explicit ResourceGiftUrls(std::shared_ptr<const resources::ResourceService> resources)
        : resources_(std::move(resources)) {}
    std::string getSmallGiftURL(std::string_view name) const override {
        return resources_->getSmallGiftURL(name);
    }

private:
    std::shared_ptr<const resources::ResourceService> resources_;
};

}  // namespace qx::video
