#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "server/IResponder.h"
#include "server/providers/IPokerUserProvider.h"

namespace qx {

// The friends requests of the poker-user provider and its friends pushes.
class FriendsService {
public:
    explicit FriendsService(inject::Injector& injector);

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

    inject::Injector& injector_;
    std::shared_ptr<server::IPokerUserProvider> provider_;
    logging::LoggerPtr log_;
    server::ResultHandler online_, coming_, inviting_, canceled_;
};

}  // namespace qx
