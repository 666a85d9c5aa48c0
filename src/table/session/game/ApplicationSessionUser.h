#pragma once

#include <memory>

#include "platform/inject/Injector.h"
#include "table/session/game/SessionNeighbours.h"

namespace qx {
class UserApplicationModel;
}
namespace qx::device {
class SettingsManager;
}

namespace qx::table {

// The signed-in player of the user models and the device settings, as the table
// session reads it.
class ApplicationSessionUser final : public ISessionUser {
public:
    explicit ApplicationSessionUser(inject::Injector& injector);

    std::string globalUserId() const override;
    bool isVIP() const override;
    void setIsVIP(bool value) override;
    double chips() const override;
    bool bannedForVideoBoard() const override;
    bool isSittingFriendAtTable(std::int32_t tableId) const override;
    bool rebuyOn() const override;

private:
    std::shared_ptr<UserApplicationModel> user_;
    std::shared_ptr<device::SettingsManager> settings_;
};

}  // namespace qx::table
