#pragma once

#include <optional>
#include <string>

#include "base/Model.h"
#include "server/session/AuthContract.h"

namespace qx::server {

// The server session: the last sign-in reply and the personal reply queue's name.
// One for the run; every disconnect disposes it.
class ServerAuthModel : public Model {
public:
    using Model::Model;

    void setAuthContract(AuthContract contract) { contract_ = std::move(contract); }
    const std::optional<AuthContract>& authContract() const { return contract_; }

    // The queries below throw ArgumentError "authData must be non null" without a reply.
    bool isUserAuthentication() const;
    bool serverTechnicalWorks() const;
    bool isUserBanned() const;
    bool needCreatedUser() const;

    std::optional<std::string> sessionId() const;
    std::optional<std::string> globalUserId() const;
    std::optional<UserBannedContract> banAttributes() const;

    const std::string& replyQueue() const { return replyQueue_; }
    void setReplyQueue(std::string name) { replyQueue_ = std::move(name); }

    void dispose();

private:
    const AuthContract& held() const;

    std::optional<AuthContract> contract_;
    std::string replyQueue_;
};

}  // namespace qx::server
