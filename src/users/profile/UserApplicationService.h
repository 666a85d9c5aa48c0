/*
 * Declares a service with two kinds of work: nickname and anonymity changes, which take the
 * caller's responder and a time limit, and four subscriptions, whose results come to private
 * handlers taking a server::Result. The handlers and the toast connections are members, so both
 * last from one call to the next.
 */
#pragma once

#include <sigc++/connection.h>

#include "core/logging/ILogger.h"
#include "platform/runtime/IRuntime.h"
#include "server/providers/IPokerUserProvider.h"
#include "users/profile/IUserApplicationService.h"

namespace qx {

class ICurrencyService;
class UserApplicationModel;
class UserService;
namespace locale {
class ILocaleUtil;
}
class INotificationService;
namespace theme {
class IPromptManager;
}

class UserApplicationService final : public IUserApplicationService {
public:
    // The runtime is a plain pointer, so the service shares no ownership of it. It defaults to
    // null and must be set, since runtime_ below is a reference.
    struct Services {
        runtime::IRuntime* runtime = nullptr;
        std::shared_ptr<server::IPokerUserProvider> provider;
        std::shared_ptr<UserService> users;
        std::shared_ptr<ICurrencyService> currencies;
        std::shared_ptr<INotificationService> notifications;
        std::shared_ptr<theme::IPromptManager> prompts;
        std::shared_ptr<locale::ILocaleUtil> texts;
        logging::LoggerPtr log;
    };

    explicit UserApplicationService(Services services);
    ~UserApplicationService() override;

    void changeNickName(std::shared_ptr<server::IResponder> responder, const std::string& newNickName,
                        double timeOut) override;
    void changeAnonymity(std::shared_ptr<server::IResponder> responder, bool anonymous,
                         double timeOut) override;
    void subscribeOnOurSocialProfileUnlocked() override;
    void subscribeOnVisitBonus() override;
    void subscribeOnMobileInstallAward() override;
    void addOfferWallAwardListener() override;

private:
    void onOurSocialProfileUnlocked(const server::Result& result);
    void onVisitBonus(const server::Result& result);
    void onMobileInstallAward(const server::Result& result);
    void onOfferWallAward(const server::Result& result);
    void showOfferWallToast(std::int32_t currencyId, double amount);

    Services services_;
    runtime::IRuntime& runtime_;
    std::shared_ptr<server::IPokerUserProvider> provider_;
    logging::LoggerPtr log_;
    // Made once: the same handler registered again is held once.
    server::ResultHandler socialUnlocked_, visitBonus_, mobileInstall_, offerWall_;
    // A sigc::connection does not disconnect when it is destroyed, so dropping an element here
    // leaves its slot connected.
    std::vector<sigc::connection> waitingToasts_;
};

}  // namespace qx
