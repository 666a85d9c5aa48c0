#pragma once

#include <memory>
#include <string>
#include <string_view>

// The parts of other features that the avatars call and that are not built yet, each
// under the name its feature will give it. Tests use recording fakes.
namespace qx::video {

// One respect star: the count from which it is shown and its texture in the main atlas.
struct RespectModel {
    double respectsAmount = 0;
    std::string iconUrl;
};

// The respect stars of the rewards feature.
class IRespectsService {
public:
    virtual ~IRespectsService() = default;
    // The star of that many respects, or none below the first threshold.
    virtual std::shared_ptr<RespectModel> getRespectStarModel(double respectsAmount) const = 0;
};

// The addresses of gift pictures (the resource service's).
class IGiftUrls {
public:
    virtual ~IGiftUrls() = default;
    virtual std::string getSmallGiftURL(std::string_view name) const = 0;
};

}  // namespace qx::video
