/*
 * Connects the chat pages and popups to their mediators and gathers the services they share.
 * mapChatViews() only registers a factory and the view-to-mediator pairs; the injector is asked
 * for the services when the factory first runs, and later requests get the same object. A separate
 * helper turns a message's ISO time into the text shown beside it.
 */
#include "chat/view/ChatViewMappings.h"

#include "chat/ChatNeighbours.h"
#include "chat/service/BoardChatService.h"
#include "chat/service/BoardChatUsersService.h"
#include "chat/service/IChatBlackListService.h"
#include "chat/service/IPrivateChatService.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/addToBlackList/PopupAddToBlackListViewMediator.h"
#include "chat/view/boardUsers/ChatBoardUsersListPopupContentMediator.h"
#include "chat/view/chatClaim/PopupChatClaimViewMediator.h"
#include "chat/view/privateChat/PrivateChatViewMediator.h"
#include "chat/view/tableChat/ChatViewMediator.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/time/TimeUtil.h"
#include "platform/clipboard/IClipboard.h"
#include "platform/inject/MediatorMap.h"
#include "platform/inject/RelaxedEventMap.h"
#include "platform/runtime/IRuntime.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserService.h"

namespace qx::chat {

std::string messageTimeStamp(format::DateTimeFormatter& formatter, const std::string& iso, double serverNow) {
    try {
        return TimeUtil::formatDateTimeStamp(formatter, TimeUtil::parseDateFromISO8601(iso), serverNow);
    } catch (const std::exception&) {
        // Covers both parsing and formatting, so a message with an unreadable time is still shown,
        // only without its time line.
        return std::string();
    }
}

ChatViewServices chatViewServicesOf(inject::Injector& injector) {
    // The fields not set below keep their defaults: stamp and smileLayer are empty functions,
    // assets and toolkit are null, and the stage is 480 by 320. Whoever needs them must fill them
    // in afterwards.
    ChatViewServices services;
    services.bus = injector.getInstance<IQXEventDispatcher>();
    // Services fetched with tryGetInstance may be null, so users of the struct must test them;
    // phrase(), for instance, falls back to the key when texts is missing.
    services.users = injector.tryGetInstance<UserService>();
    services.popups = injector.tryGetInstance<theme::PopupManager>();
    services.prompts = injector.tryGetInstance<theme::IPromptManager>();
    services.texts = injector.tryGetInstance<locale::ILocaleUtil>();
    services.keys = injector.tryGetInstance<PriorityKeyDownEventDispatcher>();
    services.clipboard = injector.tryGetInstance<clipboard::IClipboard>();
    services.boardChat = injector.getInstance<BoardChatService>();
    services.boardUsers = injector.tryGetInstance<BoardChatUsersService>();
    services.blackList = injector.tryGetInstance<IChatBlackListService>();
    services.privateChat = injector.tryGetInstance<IPrivateChatService>();
    services.profiles = injector.tryGetInstance<IChatProfiles>();
    services.notices = injector.tryGetInstance<IPrivateMessageNoticeRemover>();
    services.relaxed = injector.tryGetInstance<inject::RelaxedEventMap>();
    services.runtime = injector.getInstance<runtime::IRuntime>();
    // The log is requested on behalf of ChatViewServices, since this is a free function with no
    // class of its own to name as the target.
    services.log =
        injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(ChatViewServices)));
    return services;
}

void mapChatViews(inject::Injector& injector, inject::MediatorMap& mediators,
                  std::function<void(inject::Injector&, ChatViewServices&)> complete) {
    // The lambda is mutable because it keeps the finished object in its own capture. Gathering
    // late lets services that are mapped after this call still be found.
    injector.map<ChatViewServices>().toFactory([made = std::shared_ptr<ChatViewServices>(),
                                                complete = std::move(complete)](inject::Injector& i) mutable {
        if (!made) {
            // Stored before complete runs, so a request for the services made from inside complete
            // gets this object and does not start a second round.
            made = std::make_shared<ChatViewServices>(chatViewServicesOf(i));
            // An empty function is allowed; the services then stay as gathered.
            if (complete) {
                complete(i, *made);
            }
        }
        return made;
    });
    mediators.map<ChatView>().toMediator<ChatViewMediator>();
    mediators.map<PrivateChatView>().toMediator<PrivateChatViewMediator>();
    mediators.map<ChatBoardUsersListPopupContent>().toMediator<ChatBoardUsersListPopupContentMediator>();
    mediators.map<PopupChatClaimView>().toMediator<PopupChatClaimViewMediator>();
    mediators.map<PopupAddToBlackListView>().toMediator<PopupAddToBlackListViewMediator>();
}

}  // namespace qx::chat
