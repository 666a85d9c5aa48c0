#pragma once

#include <memory>
#include <vector>

#include "core/events/IQXEventDispatcher.h"
#include "platform/events/ListenerGroup.h"
#include "platform/inject/Injector.h"
#include "users/top/PopupTopContracts.h"

namespace qx {

class IMarketView;
class IPopupManager;
class UserApplicationModel;
class UserService;
class UserTopService;
namespace locale {
class ILocaleUtil;
}

// What the top popup and its rows use.
struct PopupTopServices {
    std::shared_ptr<IQXEventDispatcher> bus;
    std::shared_ptr<UserService> users;
    std::shared_ptr<UserApplicationModel> me;
    std::shared_ptr<UserTopService> tops;
    std::shared_ptr<IPopupManager> popups;
    std::shared_ptr<IMarketView> market;
    // The title's text; none leaves the title as it is.
    std::shared_ptr<locale::ILocaleUtil> texts;

    // Read once from the injector the popup is mediated with.
    static PopupTopServices from(inject::Injector& injector);
};

// What a row shows and what its buttons do.
class TopViewListItemRendererDataProvider {
public:
    explicit TopViewListItemRendererDataProvider(PopupTopServices services);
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

    PopupTopServices services_;
    ITopViewListItemRenderer* renderer_ = nullptr;
    events::ListenerGroup rowListeners_;
    std::shared_ptr<UserTopModel> entry_;
    std::shared_ptr<UserBaseModel> waitingFor_;
    events::ListenerId avatarListener_ = 0;
};

// The top popup's requests and replies.
class PopupTopViewMediator final : public ITopRowProviderFactory {
public:
    PopupTopViewMediator(PopupTopServices services, IPopupTopView& view);
    PopupTopViewMediator(inject::Injector& injector, IPopupTopView& view)
        : PopupTopViewMediator(PopupTopServices::from(injector), view) {}
    ~PopupTopViewMediator() override;

    void onRegister();
    void onRemove();
    std::unique_ptr<TopViewListItemRendererDataProvider> createItemRendererDataProvider() override;

private:
    void requestTop();
    void onTopResponse(events::Event& event);

    PopupTopServices services_;
    IPopupTopView& view_;
    // On the view and on the bus.
    events::ListenerGroup listeners_;
};

}  // namespace qx
