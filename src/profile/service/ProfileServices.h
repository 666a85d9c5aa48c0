#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "core/logging/ILogger.h"
#include "platform/inject/InjectFwd.h"
#include "platform/inject/Injector.h"
#include "platform/ui/UiFwd.h"
#include "video/avatar/AvatarEnvironment.h"

namespace qx {
class ICurrencyService;
class IPopupManager;
class UserApplicationModel;
class UserOnlineStatusService;
class UserService;
}  // namespace qx
namespace qx::chat {
class IChatBlackListService;
}
namespace qx::rewards {
class LevelAndStatusService;
}
namespace qx::resources {
class IImageService;
class ResourceService;
}  // namespace qx::resources
namespace qx::sdk {
class IUrlOpener;
}
namespace qx::theme {
class IPromptManager;
class PopupManager;
}  // namespace qx::theme
namespace qx::table {
class ITableCriteriaFactory;
}
namespace qx::format {
class DateTimeFormatter;
class NumberFormatterUtil;
}  // namespace qx::format

namespace qx::profile {

class IOutsidePopups;

// What the profile popup, its pages and rows use; filled once, when first asked for.
struct ProfileServices {
    std::shared_ptr<IQXEventDispatcher> bus;
    std::shared_ptr<UserService> users;
    std::shared_ptr<UserApplicationModel> me;
    std::shared_ptr<theme::PopupManager> popups;
    std::shared_ptr<theme::IPromptManager> prompts;
    std::shared_ptr<locale::ILocaleUtil> texts;
    // The main textures; outlive the services.
    const ui::IAssetManager* assets = nullptr;
    std::shared_ptr<table::ITableCriteriaFactory> criteria;
    // The gift shop (users' neighbour interface); none in runs without it.
    std::shared_ptr<IPopupManager> userPopups;
    inject::DirectCommandMap* direct = nullptr;
    // Hands the remembered "create_game" to the rows.
    std::shared_ptr<inject::RelaxedEventMap> relaxed;
    // Remote pictures and their addresses (the resource service's).
    std::shared_ptr<resources::IImageService> images;
    struct PictureAddresses {
        std::function<std::string(std::string_view)> smallGift, smallAchievement, bigAchievement,
            smallCollection, bigCollection;
    } pictures;
    std::shared_ptr<UserOnlineStatusService> online;
    // Level progress; none in runs without the level ladder.
    std::shared_ptr<rewards::LevelAndStatusService> levels;
    std::shared_ptr<ICurrencyService> currencies;
    std::shared_ptr<chat::IChatBlackListService> blackList;
    std::shared_ptr<sdk::IUrlOpener> urls;
    std::shared_ptr<IOutsidePopups> outside;
    logging::LoggerPtr logger;
    // The run's shared formatters: their locale changes with the player's language.
    format::NumberFormatterUtil* numbers = nullptr;
    format::DateTimeFormatter* dates = nullptr;
    // What the rows' avatars are drawn with.
    video::AvatarEnvironment avatars;

    template <class... Values>
    std::string phrase(std::string_view key, Values&&... values) const {
        return texts ? texts->getPhrase(key, std::forward<Values>(values)...) : std::string(key);
    }
};

}  // namespace qx::profile
