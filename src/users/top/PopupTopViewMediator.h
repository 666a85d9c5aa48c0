#pragma once

#include <memory>
#include <vector>

#include "platform/inject/Injector.h"
#include "users/top/PopupTopContracts.h"

namespace qx {

class UserTopService;

// What a row shows and what its buttons do.
class TopViewListItemRendererDataProvider {
public:
    explicit TopViewListItemRendererDataProvider(inject::Injector& injector);
    ~TopViewListItemRendererDataProvider();

    void setRenderer(ITopViewListItemRenderer* renderer);
    void commitData(const TopRowRecord* record);
    void dispose();

    const std::shared_ptr<UserTopModel>& entry() const { return entry_; }

    void onMessage();
    void onGift();
    void onRespect();
    void onAvatar();

private:
    void stopWaitingForAvatar();
    std::shared_ptr<UserBaseModel> target() const;

    inject::Injector& injector_;
    ITopViewListItemRenderer* renderer_ = nullptr;
    std::vector<events::ListenerId> rowListeners_;
    std::shared_ptr<UserTopModel> entry_;
    std::shared_ptr<UserBaseModel> waitingFor_;
    events::ListenerId avatarListener_ = 0;
};

// The top popup's requests and replies.
class PopupTopViewMediator final : public ITopRowProviderFactory {
public:
    PopupTopViewMediator(inject::Injector& injector, IPopupTopView& view);
    ~PopupTopViewMediator() override;

    void onRegister();
    void onRemove();
    std::unique_ptr<TopViewListItemRendererDataProvider> createItemRendererDataProvider() override;

private:
    void requestTop();
    void onTopResponse(events::Event& event);

    inject::Injector& injector_;
    IPopupTopView& view_;
    std::vector<std::pair<std::string, events::ListenerId>> viewListeners_;
    events::ListenerId busListener_ = 0;
};

}  // namespace qx
