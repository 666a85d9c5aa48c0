/*
 * Declares the service that sends user-information requests through three providers, and the two
 * processors that work on results on the way back. The service holds nothing but its dependencies.
 * Answers go to the responder passed with the call, and the avatar-list processor also writes into
 * the user registry.
 */
#pragma once

#include "core/logging/ILogger.h"
#include "server/IResultProcessor.h"
#include "server/providers/IAuthProvider.h"
#include "server/providers/IPokerUserProvider.h"
#include "server/providers/IUserProvider.h"
#include "server/session/Neighbours.h"

namespace qx {

class UserService;

// isPaid becomes true when the profile shows money spent.
class GetMyUserInfoResultProcessor final : public server::IResultProcessor {
public:
    // Returns a changed copy; a result that is not a GetMyUserInfoContract passes through as it
    // came.
    server::Result apply(const server::Result& value) override;
};

// Applies each avatar of the list to its user (made when not known yet) and
// answers whether the list was there.
class GetUsersAvatarListResultProcessor final : public server::IResultProcessor {
public:
    GetUsersAvatarListResultProcessor(std::shared_ptr<UserService> users, logging::LoggerPtr log)
        : users_(std::move(users)), log_(std::move(log)) {}
    // The list itself is not passed on: the result becomes true or false, and the avatars are
    // found in the user models. A false is also logged.
    server::Result apply(const server::Result& value) override;

private:
    // Shared, because the processor is handed to a request and may outlast the call that made it.
    std::shared_ptr<UserService> users_;
    logging::LoggerPtr log_;
};

class UserInfoService final : public server::IUserInfoService {
public:
    // The calls dereference the providers without a check, so all three must be set. users and log
    // go only to the avatar-list processor.
    struct Services {
        std::shared_ptr<server::IPokerUserProvider> pokerUser;
        // Used by createUser() alone.
        std::shared_ptr<server::IUserProvider> user;
        // Used by getUsersOnlineList() alone.
        std::shared_ptr<server::IAuthProvider> auth;
        // The registry the avatar lists go to.
        std::shared_ptr<UserService> users;
        logging::LoggerPtr log;
    };

    explicit UserInfoService(Services services);

    void createUser(std::shared_ptr<server::IResponder> responder, double timeOut,
                    const nlohmann::json& socialProfile, bool anonymous) override;
    void getMyUserInfo(std::shared_ptr<server::IResponder> responder, const std::string& realm,
                       const std::string& mobileOS, const std::optional<std::string>& email,
                       double timeOut) override;
    void updateTutorialStep() override;
    void getUserAvatar(std::shared_ptr<server::IResponder> responder, const std::string& globalUserId,
                       double timeOut) override;
    void getUserProfile(std::shared_ptr<server::IResponder> responder, const std::string& globalUserId,
                        double timeOut) override;
    void getUserStatistics(std::shared_ptr<server::IResponder> responder, double timeOut) override;
    // joinedIds goes to the provider as given, so the caller does the joining.
    void getUsersAvatarList(std::shared_ptr<server::IResponder> responder, const std::string& joinedIds,
                            double timeOut) override;
    void unlockUserSocial(std::shared_ptr<server::IResponder> responder, const std::string& globalUserId,
                          double timeOut) override;
    void getUsersOnlineList(std::shared_ptr<server::IResponder> responder, const std::string& joinedIds,
                            double timeOut) override;
    void updateSocialProfile(std::shared_ptr<server::IResponder> responder,
                             const nlohmann::json& socialProfile, double timeOut) override;
    void joinSocialGroup() override;

private:
    Services services_;
};

}  // namespace qx
