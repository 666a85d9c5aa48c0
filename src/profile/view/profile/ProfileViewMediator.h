#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/inject/Mediator.h"
#include "profile/model/PlayedTable.h"
#include "profile/view/profile/ProfileView.h"

namespace qx::profile {

// Fills the page for the player shown and follows his data while it is shown; for
// another player it loads the full profile and polls his online state.
class ProfileViewMediator final : public inject::ViewMediator<ProfileView> {
public:
    explicit ProfileViewMediator(inject::Injector& injector);
    ~ProfileViewMediator() override;
    void initialize() override;
    void destroy() override;

private:
    bool isOwn() const;
    void fill();
    void fillStatistics();
    void applySocialStyle(bool logInvalid);
    void followFriend(const std::shared_ptr<UserFriendModel>& entry);
    void updateStatus();
    void updateLevel();
    void updateWinPercent();
    void onFriendAdded(const std::shared_ptr<UserFriendModel>& entry);
    void onFriendDeleted(const std::shared_ptr<UserFriendModel>& entry);
    void onLoadError();

    void onSocial();
    void onGiftsShop();
    void onMessage();
    void onFriendAddRemove();
    void onRespect();
    void onJoin();
    void prompt(const char* key);

    std::shared_ptr<const ProfileServices> services_;
    std::shared_ptr<UserBaseModel> user_;
    std::shared_ptr<UserFriendModel> friend_;
    std::vector<sigc::connection> userConnections_;
    sigc::connection friendTable_;
    PlayedTable playedTable_;
    bool buttonsBuilt_ = false;
    bool registeredOnline_ = false;
};

}  // namespace qx::profile
