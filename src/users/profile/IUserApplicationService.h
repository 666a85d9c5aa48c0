#pragma once

#include <memory>
#include <string>

#include "server/IResponder.h"

namespace qx {

// The signed-in player's own changes and four pushes for the player.
class IUserApplicationService {
public:
    virtual ~IUserApplicationService() = default;
    virtual void changeNickName(std::shared_ptr<server::IResponder> responder, const std::string& newNickName,
                                double timeOut) = 0;
    virtual void changeAnonymity(std::shared_ptr<server::IResponder> responder, bool anonymous,
                                 double timeOut) = 0;
    virtual void subscribeOnOurSocialProfileUnlocked() = 0;
    // The next three deliver, once each, the pushes that came before they were first called.
    virtual void subscribeOnVisitBonus() = 0;
    virtual void subscribeOnMobileInstallAward() = 0;
    virtual void addOfferWallAwardListener() = 0;
};

}  // namespace qx
