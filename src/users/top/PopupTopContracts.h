#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "users/top/UserTopModel.h"

namespace qx {

class UserBaseModel;

// One row of the top list.
struct TopRowRecord {
    int topIndex = 0;  // the place, from 1
    std::shared_ptr<UserTopModel> topUserModel;
    int topType = 0;  // 0 chips, 6 respects
};

// A row of the list, as its provider drives it. It raises the four row events.
class ITopViewListItemRenderer : public virtual events::IEventDispatcher {
public:
    static constexpr const char* SEND_PRIVATE_MESSAGE_TRIGGERED = "send_private_message_triggered";
    static constexpr const char* SEND_GIFT_TRIGGERED = "send_gift_triggered";
    static constexpr const char* SEND_RESPECT_TRIGGERED = "send_respect_triggered";
    static constexpr const char* AVATAR_TRIGGERED = "avatar_triggered";

    virtual void setPlace(int place) = 0;
    // The gain with the icon "chip_currency" or "respect_currency".
    virtual void setGain(double gain, const std::string& icon) = 0;
    // The picture holder shows the user; none forgets the user.
    virtual void setAvatarModel(const std::shared_ptr<UserBaseModel>& user) = 0;
    virtual void setMessageAndRespectEnabled(bool enabled) = 0;
};

class TopViewListItemRendererDataProvider;

// Makes the provider of each new row.
class ITopRowProviderFactory {
public:
    virtual ~ITopRowProviderFactory() = default;
    virtual std::unique_ptr<TopViewListItemRendererDataProvider> createItemRendererDataProvider() = 0;
};

// The popup as its mediator drives it. It raises "close" (the exit button) and
// CHANGE_TOP_TYPE (either tab bar changed, also when set by code).
class IPopupTopView : public virtual events::IEventDispatcher {
public:
    static constexpr const char* CHANGE_TOP_TYPE = "change_top_period";
    static constexpr const char* CLOSE = "close";
    static constexpr int CHIPS_TYPE = 0;
    static constexpr int RESPECTS_TYPE = 6;

    // The period tab's index + the side tab's index × 6.
    virtual int currentTopType() const = 0;
    // The side tab's index × 6.
    virtual int topKind() const = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual void setItemRendererDataProviderFactory(ITopRowProviderFactory* factory) = 0;
    virtual void setModel(const std::vector<TopRowRecord>& rows) = 0;
    virtual void clearUsersTop() = 0;
    virtual void showList() = 0;
    virtual void hideList() = 0;
    virtual void showLoadingBar() = 0;
    virtual void hideLoadingBar() = 0;
};

}  // namespace qx
