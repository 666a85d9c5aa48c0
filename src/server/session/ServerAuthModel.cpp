/*
 * Answers questions about the stored sign-in reply and forgets it, with the reply queue's name, on
 * dispose(). Queries that go through held() throw without a reply, whereas the optional getters
 * return nullopt.
 */
#include "server/session/ServerAuthModel.h"

#include <algorithm>
#include <cctype>

#include "core/errors/ArgumentError.h"
#include "core/utils/StringUtil.h"

namespace qx::server {

const AuthContract& ServerAuthModel::held() const {
    if (!contract_) {
        throw ArgumentError("authData must be non null");
    }
    return *contract_;
}

// Without a reply this is false rather than an exception.
bool ServerAuthModel::isUserAuthentication() const {
    return contract_ && StringUtil::isTextValid(contract_->sessionId);
}

bool ServerAuthModel::serverTechnicalWorks() const {
    const AuthContract& c = held();
    if (!c.status) {
        return false;
    }
    // Compared without regard to case: "Technical_Work" matches, "technical_works" does not. The
    // unsigned char parameter matters, as std::toupper is undefined for negative values other than
    // EOF.
    std::string upper = *c.status;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    return upper == "TECHNICAL_WORK";
}

bool ServerAuthModel::isUserBanned() const {
    return held().banAttributes.has_value();
}

bool ServerAuthModel::needCreatedUser() const {
    return !StringUtil::isTextValid(held().globalUserId);
}

std::optional<std::string> ServerAuthModel::sessionId() const {
    return contract_ ? std::optional(contract_->sessionId) : std::nullopt;
}

std::optional<std::string> ServerAuthModel::globalUserId() const {
    return contract_ ? std::optional(contract_->globalUserId) : std::nullopt;
}

// Empty both without a reply and for a reply without a ban; isUserBanned() throws in the first
// case.
std::optional<UserBannedContract> ServerAuthModel::banAttributes() const {
    return contract_ ? contract_->banAttributes : std::nullopt;
}

void ServerAuthModel::dispose() {
    contract_.reset();
    replyQueue_.clear();
}

}  // namespace qx::server
