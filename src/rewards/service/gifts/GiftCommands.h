#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ConfigReadyGuard.h"
#include "platform/inject/Command.h"
#include "rewards/RewardsCommand.h"
#include "rewards/model/gifts/GiftRecords.h"
#include "rewards/model/gifts/GiftSendRecords.h"

namespace qx {
class IAcceptGiftListener;
class IGetUserGiftsListener;
class ISendGiftListener;
class UserApplicationModel;
class UserBaseModel;
class UserGiftItemModel;
class UserService;
namespace device {
class IAnalyticsTracker;
}
namespace locale {
class ILocaleUtil;
}
namespace theme {
class IPromptManager;
}
}  // namespace qx

namespace qx::rewards {

class GiftsService;

// The start-up's load of the gift catalogue.
class GetGiftsConfigCommand final : public ConfigLoadCommand<GiftsConfigVectorContract> {
public:
    static constexpr double TIME_OUT_SECONDS = 10;
    static constexpr int LIMIT = 3;
    explicit GetGiftsConfigCommand(inject::Injector& injector);

protected:
    void load(double timeOutSeconds, std::shared_ptr<server::IResponder> responder) override;
    bool isValid(const GiftsConfigVectorContract& record) const override;
    void apply(const GiftsConfigVectorContract& record) override;

private:
    std::shared_ptr<GiftsService> service_;
};

using GiftsConfigReadyGuard = ConfigReadyGuard<GiftsService>;

// Loads the gifts one user received.
class GetUserGiftsCommand final
    : public UserListCommand<IGetUserGiftsListener, std::vector<std::shared_ptr<UserGiftItemModel>>> {
public:
    explicit GetUserGiftsCommand(inject::Injector& injector);

protected:
    void load(const std::string& globalUserId, std::shared_ptr<server::IResponder> responder) override;

private:
    std::shared_ptr<GiftsService> service_;
};

// Sends one gift to one user. Only an error reply is sent again: after a time-out the
// gift may have been paid for, so a second request could pay twice.
class SendGiftCommand final : public UserCommand {
public:
    explicit SendGiftCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    void onSent(const GiftSendContract* record);

    std::shared_ptr<GiftsService> service_;
    std::shared_ptr<UserService> users_;
    std::shared_ptr<UserApplicationModel> me_;
    std::shared_ptr<theme::IPromptManager> prompts_;
    std::shared_ptr<locale::ILocaleUtil> texts_;
    std::shared_ptr<device::IAnalyticsTracker> analytics_;
    std::shared_ptr<UserBaseModel> receiver_;
    std::shared_ptr<UserGiftItemModel> gift_;
    std::shared_ptr<ISendGiftListener> listener_;
};

// Deletes a received gift on the server; the owner's list has let it go already.
class DeleteUserGiftCommand final : public UserCommand {
public:
    explicit DeleteUserGiftCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<GiftsService> service_;
    std::shared_ptr<UserGiftItemModel> gift_;
};

// Registers the signed-in player's gifts for push 1.
class SubscribeOnAcceptGiftCommand final : public inject::ICommand {
public:
    explicit SubscribeOnAcceptGiftCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<GiftsService> service_;
    std::shared_ptr<IAcceptGiftListener> listener_;
};

}  // namespace qx::rewards
