#pragma once

#include <memory>
#include <optional>

#include "platform/inject/Injector.h"
#include "table/scene/seat/SeatNeighbours.h"

namespace qx {
class UserApplicationModel;
}

namespace qx::table::scene {

// The signed-in user's model as the seats read it: the running video-board ban and
// the respects left to give.
class SeatOwnUser final : public ISeatOwnUser {
public:
    explicit SeatOwnUser(inject::Injector& injector);
    explicit SeatOwnUser(std::shared_ptr<UserApplicationModel> me) : me_(std::move(me)) {}

    std::optional<VideoBoardBan> videoBoardBan() const override;
    double availableRespectsAmount() const override;
    // Through the target's own model; a user of another kind gets nothing.
    void sendRespect(const std::shared_ptr<table::IUserBaseModel>& user) override;

private:
    std::shared_ptr<UserApplicationModel> me_;
};

}  // namespace qx::table::scene
