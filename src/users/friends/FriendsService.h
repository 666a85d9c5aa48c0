#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "server/IResponder.h"
#include "server/providers/IPokerUserProvider.h"

namespace qx {

class INotificationService;
class UserApplicationModel;
class UserFriendModel;
class UserService;

// The friends requests of the poker-user provider and its friends pushes.
class FriendsService {
public:
    struct Services {
        std::shared_ptr<server::IPokerUserProvider> provider;
        std::shared_ptr<UserApplicationModel> me;
        std::shared_ptr<UserService> users;
        std::shared_ptr<INotificationService> notifications;
        // Push 8's entry, now confirmed: loads the friend and tells the player.
        std::function<void(const std::shared_ptr<UserFriendModel>& entry)> invitingFriendship;
        logging::LoggerPtr log;
    };

    explicit FriendsService(Services services);

    void updateSocialFriends(const std::vector<std::string>& ids,
                             std::shared_ptr<server::IResponder> responder);
    void getSocialFriendsGlobalIds(std::shared_ptr<server::IResponder> responder);
    void getPokerFriendsGlobalIds(std::shared_ptr<server::IResponder> responder);
    // Not sent for a user already listed; returns whether it was sent.
    bool askForFriendship(const std::string& globalUserId, std::shared_ptr<server::IResponder> responder);
    void acceptFriendship(const std::string& globalUserId);
    void declineFriendship(const std::string& globalUserId);
    void cancelFriendship(const std::string& globalUserId);
    // Pushes 17, 7, 8 and 9; registering again handles each push once all the same.
    void initializeSubscriptions();

private:
    void onFriendOnlineChange(const server::Result& result);
    void onComingFriend(const server::Result& result);
    void onInvitingFriend(const server::Result& result);
    void onCanceledFriend(const server::Result& result);

    Services services_;
    std::shared_ptr<server::IPokerUserProvider> provider_;
    logging::LoggerPtr log_;
    server::ResultHandler online_, coming_, inviting_, canceled_;
};

}  // namespace qx
