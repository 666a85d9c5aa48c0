#pragma once

#include <functional>
#include <memory>
#include <string>

#include "rewards/RewardsNeighbours.h"

namespace qx {
class ICurrencyService;
class UserApplicationModel;
class UserBaseModel;
class UserService;
namespace device {
class IAnalyticsTracker;
}
namespace locale {
class ILocaleUtil;
}
namespace resources {
class IImageService;
}
namespace table {
class IMarketView;
}
namespace theme {
class PopupManager;
}
}  // namespace qx

namespace qx::rewards {

class GiftsService;

// What the gift popups' mediators work with; the shell fills it.
struct GiftPopupServices {
    std::shared_ptr<GiftsService> gifts;
    std::shared_ptr<theme::PopupManager> popups;
    std::shared_ptr<resources::IImageService> images;  // none: no pictures
    // The addresses of a gift's small and big pictures by its icon name.
    std::function<std::string(const std::string&)> smallGiftUrl;
    std::function<std::string(const std::string&)> bigGiftUrl;
    std::shared_ptr<locale::ILocaleUtil> texts;
    std::shared_ptr<UserApplicationModel> me;
    std::shared_ptr<UserService> users;
    std::shared_ptr<ICurrencyService> currencies;
    std::shared_ptr<table::IMarketView> market;
    std::shared_ptr<device::IAnalyticsTracker> analytics;
    std::shared_ptr<IUserProfilePopup> profile;
};

// The first picture to start loading, ahead of those waiting.
inline constexpr int BIG_PICTURE_PRIORITY = 2147483647;

}  // namespace qx::rewards
