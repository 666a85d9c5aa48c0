#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "server/records/Record.h"
#include "users/IUserModel.h"

namespace qx {

class UserBaseModel;

// One ranked player of a "getTop" reply.
struct UserTopContract {
    double gain = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::string> globalUserId;
    static constexpr auto fields() {
        using R = UserTopContract;
        return std::tuple{server::records::field("gain", &R::gain),
                          server::records::field("globalUserId", &R::globalUserId)};
    }
};

// The reply of "getTop", from the first place down.
struct UserTopWrapperContract {
    std::optional<std::vector<UserTopContract>> listUsers;
    static constexpr auto fields() {
        using R = UserTopWrapperContract;
        return std::tuple{server::records::field("listUsers", &R::listUsers)};
    }
};

// One entry of a top list over the listed player's shared user model.
class UserTopModel final : public events::EventDispatcher, public IUserModel {
public:
    UserTopModel(std::shared_ptr<UserBaseModel> userModel, double gain)
        : userModel_(std::move(userModel)), gain_(gain) {}

    const std::shared_ptr<UserBaseModel>& userModel() const { return userModel_; }
    double gain() const { return gain_; }
    const std::string& globalUserId() const override;
    bool isOnline() const override;
    void setIsOnline(bool value) override;
    events::IEventDispatcher& eventSource() override { return *this; }
    void destroy();

private:
    std::shared_ptr<UserBaseModel> userModel_;
    double gain_;
};

using UserTopList = std::vector<std::shared_ptr<UserTopModel>>;

// {type, userTopModels} of "on_user_top_response".
struct UserTopResponseData {
    std::int32_t type = 0;
    UserTopList userTopModels;
};

}  // namespace qx
