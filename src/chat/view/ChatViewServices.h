#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "core/logging/ILogger.h"
#include "platform/inject/InjectFwd.h"
#include "platform/ui/UiFwd.h"
#include "video/avatar/AvatarEnvironment.h"

namespace qx {
class PriorityKeyDownEventDispatcher;
class UserService;
}  // namespace qx
namespace qx::clipboard {
class IClipboard;
}
namespace qx::runtime {
class IRuntime;
}
namespace qx::scene {
class Container;
}
namespace qx::theme {
class IPromptManager;
class PopupManager;
}  // namespace qx::theme

namespace qx::chat {

class BoardChatService;
class BoardChatUsersService;
class IChatBlackListService;
class IChatProfiles;
class IPrivateChatService;
class IPrivateMessageNoticeRemover;

// What the chat's pages, rows, callout and popups use; the shell fills it once.
struct ChatViewServices {
    std::shared_ptr<IQXEventDispatcher> bus;
    std::shared_ptr<UserService> users;
    std::shared_ptr<theme::PopupManager> popups;
    std::shared_ptr<theme::IPromptManager> prompts;
    std::shared_ptr<locale::ILocaleUtil> texts;
    std::shared_ptr<PriorityKeyDownEventDispatcher> keys;
    std::shared_ptr<clipboard::IClipboard> clipboard;
    std::shared_ptr<BoardChatService> boardChat;
    std::shared_ptr<BoardChatUsersService> boardUsers;
    std::shared_ptr<IChatBlackListService> blackList;
    std::shared_ptr<IPrivateChatService> privateChat;
    std::shared_ptr<IChatProfiles> profiles;
    std::shared_ptr<IPrivateMessageNoticeRemover> notices;
    // Hands the remembered "create_game" to the users callout.
    std::shared_ptr<inject::RelaxedEventMap> relaxed;
    std::shared_ptr<runtime::IRuntime> runtime;
    logging::LoggerPtr log;
    // A message's ISO 8601 time as its time line: the short time today by the server
    // clock, else the short date and time.
    std::function<std::string(const std::string& iso)> stamp;
    // The main textures; outlive the services.
    const ui::IAssetManager* assets = nullptr;
    // The pop-up layer the menus and the users callout stand on.
    ui::Toolkit* toolkit = nullptr;
    // The scene root's smiley-panel layer (above the popups, below the prompts).
    std::function<scene::Container*()> smileLayer;
    video::AvatarEnvironment avatars;
    // The partner last tapped in a private chat page's list, for the whole run.
    std::shared_ptr<std::string> lastActivePartner = std::make_shared<std::string>();
    double stageWidth = 480;
    double stageHeight = 320;

    template <class... Values>
    std::string phrase(std::string_view key, Values&&... values) const {
        return texts ? texts->getPhrase(key, std::forward<Values>(values)...) : std::string(key);
    }
};

}  // namespace qx::chat
