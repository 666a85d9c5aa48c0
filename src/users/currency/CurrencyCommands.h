#pragma once

#include <memory>
#include <string>

#include "server/providers/IPokerUserProvider.h"
#include "users/UserListeners.h"
#include "users/profile/UserCommand.h"

namespace qx {

class ICurrencyService;
class UserApplicationModel;

// "get_user_currencies": the balances of the event's user, 5 s, up to 3 attempts.
class GetUserCurrenciesCommand final : public UserCommand {
public:
    explicit GetUserCurrenciesCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<ICurrencyService> currencies_;
    std::shared_ptr<UserBaseModel> user_;
    std::shared_ptr<IGetUserCurrencyListener> listener_;
};

// "get_user_respects": one attempt, 5 s.
class GetUserRespectsCommand final : public UserCommand {
public:
    explicit GetUserRespectsCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<server::IPokerUserProvider> provider_;
    std::shared_ptr<UserApplicationModel> me_;
    std::shared_ptr<UserBaseModel> user_;
    std::shared_ptr<IGetUserRespectsListener> listener_;
};

// "get_available_respects": the signed-in player's count, 10 s, up to 3 attempts.
class GetUserAvailableRespectsCommand final : public UserCommand {
public:
    explicit GetUserAvailableRespectsCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<server::IPokerUserProvider> provider_;
    std::shared_ptr<UserApplicationModel> me_;
    std::shared_ptr<IGetUserAvailableRespectsListener> listener_;
};

}  // namespace qx
