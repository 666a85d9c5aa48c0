#pragma once

#include "app/standin/SessionListenerStandIns.h"
#include "video/avatar/AvatarNeighbours.h"

namespace qx::app {

// Until the rewards feature lands the respect thresholds are unknown: no avatar shows a star.
class RespectsService final : public StandInNeighbour<video::IRespectsService> {
public:
    explicit RespectsService(inject::Injector& injector) : StandInNeighbour(injector, "IRespectsService") {}
    std::shared_ptr<video::RespectModel> getRespectStarModel(double) const override {
        said();
        return nullptr;
    }
};

}  // namespace qx::app
