#pragma once

#include <memory>
#include <string>

#include "users/UserCommand.h"
#include "users/UserListeners.h"

namespace qx {

class ICurrencyService;

// "get_user_currencies": the balances of the event's user, 5 s, up to 3 attempts.
class GetUserCurrenciesCommand final : public UserCommand {
public:
    explicit GetUserCurrenciesCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<ICurrencyService> currencies_;
    // Held until the load ends, so its answer still reaches the user's balances.
    std::shared_ptr<UserBaseModel> user_;
    std::string globalUserId_;
    std::shared_ptr<IGetUserCurrencyListener> listener_;
};

}  // namespace qx
