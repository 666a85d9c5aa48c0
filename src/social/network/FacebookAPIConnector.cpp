#include "social/network/FacebookAPIConnector.h"

#include <stdexcept>

#include "core/utils/StringUtil.h"
#include "social/network/FBResponseDataParser.h"

namespace qx::social {

FacebookAPIConnector::FacebookAPIConnector(net::IHttpClient& http, std::string requestURI,
                                           std::string accessToken, logging::LoggerPtr logger)
    : http_(http),
      requestURI_(std::move(requestURI)),
      accessToken_(std::move(accessToken)),
      logger_(std::move(logger)) {
    if (!StringUtil::isTextValid(requestURI_) || !StringUtil::isTextValid(accessToken_)) {
        throw std::invalid_argument(VALUE_NOT_VALID);
    }
}

std::shared_ptr<Request> FacebookAPIConnector::getMyUser(const std::string& fields) {
    return requests_.makeRequest(http_, requestURI_ + "/me",
                                 {{"fields", fields}, {"access_token", accessToken_}},
                                 std::make_shared<FBResponseDataParser>(), logger_);
}

std::shared_ptr<Request> FacebookAPIConnector::getAppFriends() {
    return requests_.makeRequest(http_, requestURI_ + "/me/friends",
                                 {{"fields", "id"}, {"limit", FRIENDS_LIMIT}, {"access_token", accessToken_}},
                                 std::make_shared<FBResponseDataParser>(), logger_);
}

}  // namespace qx::social
