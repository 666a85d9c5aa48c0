/*
 * Wires the chat into the injector and the command map. mapChatServices registers factories that
 * gather a service's dependencies when it is made, and adds aliases so that another layer's
 * interface leads to the same object. mapChatCommands ties chat events to the commands they run.
 * The factories' callbacks and the aliases keep a reference to the injector, so it must outlive
 * the services.
 */
#include "chat/service/ChatConfig.h"

#include <functional>
#include <string>

#include "chat/model/ChatEvent.h"
#include "chat/service/BoardChatService.h"
#include "chat/service/BoardChatUsersService.h"
#include "chat/service/ChatBlackListService.h"
#include "chat/service/ChatLogout.h"
#include "chat/service/ChatUserService.h"
#include "chat/service/GetChatBoardUsersCommand.h"
#include "chat/service/GetPrivateMessageHistoryCommand.h"
#include "chat/service/OpenPrivateChatTopicCommand.h"
#include "chat/service/PrivateChatService.h"
#include "chat/service/PrivateMessageNotificationCommand.h"
#include "chat/service/SendMessageCommand.h"
#include "chat/service/SendPrivateMessageCommand.h"
#include "core/format/DateTimeFormatter.h"
#include "core/locale/ILocaleUtil.h"
#include "core/locale/LocaleFormatters.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/MadeOnce.h"
#include "server/providers/IChatProvider.h"
#include "server/providers/IPokerUserProvider.h"
#include "theme/popups/IPromptManager.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"

namespace qx::chat {

namespace {

using inject::Injector;

// The injection target carries T's type, so the logger is requested on behalf of the class that
// will write to it.
template <class T>
logging::LoggerPtr loggerOf(Injector& injector) {
    return injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(T)));
}

// I answers with the one T.
template <class I, class T>
void mapAlias(Injector& injector) {
    // T is looked up on each request and nothing is made here, so T may be mapped after its alias.
    // Converting the returned pointer needs T to derive from I.
    injector.remap<I>().toFactory(
        [&injector](Injector&) -> std::shared_ptr<I> { return injector.getInstance<T>(); });
}

// Each call looks the provider up afresh, so a service that keeps this function finds a provider
// mapped later. The result may be null and has to be checked on each use.
ChatProviderSource chatOf(Injector& injector) {
    return [&injector] { return injector.tryGetInstance<server::IChatProvider>(); };
}

}  // namespace

void mapChatServices(Injector& injector) {
    inject::remapMadeOnce<IChatUserService>(injector, [](Injector& i) {
        // UserService, unlike the provider, is taken once when the service is made, and it may be
        // null.
        return std::make_shared<ChatUserService>(ChatUserService::Services{
            chatOf(i), i.tryGetInstance<UserService>(), i.getInstance<locale::ILocaleUtil>(),
            i.getInstance<theme::IPromptManager>(), i.getInstance<CurrentDateTimeUtil>(),
            [&i](Date date) {
                // Looked up each time a date is formatted, so the text follows the formatters in
                // place at that moment. With no formatters, or none for dates, the text is empty.
                const auto formatters = i.tryGetInstance<locale::LocaleFormatters>();
                return formatters && formatters->dates
                           ? formatters->dates->format(toMilliseconds(date), "short", "short")
                           : std::string();
            },
            loggerOf<ChatUserService>(i)});
    });
    mapAlias<table::scene::IChatUserService, IChatUserService>(injector);
    inject::remapMadeOnce<IChatBlackListService>(injector, [](Injector& i) {
        return std::make_shared<ChatBlackListService>(ChatBlackListService::Services{
            chatOf(i), i.tryGetInstance<UserService>(), i.getInstance<IQXEventDispatcher>(),
            loggerOf<ChatBlackListService>(i)});
    });
    // Making this service requests the chat user and black list services as well, so they come
    // into being with it if nothing has asked for them yet.
    inject::remapMadeOnce<BoardChatService>(injector, [](Injector& i) {
        return std::make_shared<BoardChatService>(BoardChatService::Services{
            chatOf(i), i.getInstance<IQXEventDispatcher>(), i.getInstance<IChatUserService>(),
            i.getInstance<IChatBlackListService>(), i.getInstance<locale::ILocaleUtil>(),
            loggerOf<BoardChatService>(i)});
    });
    mapAlias<table::IBoardChatService, BoardChatService>(injector);
    inject::remapMadeOnce<BoardChatUsersService>(injector, [](Injector& i) {
        return std::make_shared<BoardChatUsersService>(BoardChatUsersService::Services{
            chatOf(i), i.getInstance<IQXEventDispatcher>(), i.tryGetInstance<UserService>(),
            [&i](std::int32_t tableId) {
                // The command map is looked up when the service makes this call, not while the
                // service is being made. The table id travels as a std::int32_t payload, the type
                // the command expects, so both sides have to change together.
                i.getInstance<inject::DirectCommandMap>()
                    ->map<GetChatBoardUsersCommand>()
                    .withPayload<std::int32_t>(tableId)
                    .execute();
            },
            loggerOf<BoardChatUsersService>(i)});
    });
    mapAlias<table::IBoardChatUsersService, BoardChatUsersService>(injector);
    inject::remapMadeOnce<IPrivateChatService>(injector, [](Injector& i) {
        return std::make_shared<PrivateChatService>(PrivateChatService::Services{
            chatOf(i), [&i] { return i.tryGetInstance<server::IPokerUserProvider>(); },
            i.getInstance<IQXEventDispatcher>(), i.tryGetInstance<UserService>(),
            i.getInstance<IChatUserService>(), i.getInstance<IChatBlackListService>(),
            loggerOf<PrivateChatService>(i)});
    });
    mapAlias<server::IPrivateChatService, IPrivateChatService>(injector);
    // Three interfaces named IPrivateChatService meet in this function: the chat's own, the
    // server's, which is an alias of it, and the social one. The social one leads to ChatLogout,
    // so removeAllTopics called through it clears more than the topics.
    inject::remapMadeOnce<social::IPrivateChatService>(injector, [](Injector& i) {
        return std::make_shared<ChatLogout>(ChatLogout::Services{
            i.getInstance<IPrivateChatService>(), i.getInstance<IChatUserService>(),
            i.getInstance<IChatBlackListService>(), i.getInstance<BoardChatUsersService>()});
    });
}

// GetChatBoardUsersCommand is not tied to an event here: the callback in mapChatServices runs it
// with the table id.
void mapChatCommands(inject::CommandMap& commands) {
    commands.map(ChatEvent::SEND_MESSAGE).toCommand<SendMessageCommand>();
    commands.map(ChatEvent::SEND_PRIVATE_MESSAGE).toCommand<SendPrivateMessageCommand>();
    commands.map(ChatEvent::OPEN_PRIVATE_CHAT_POPUP).toCommand<OpenPrivateChatTopicCommand>();
    commands.map(ChatEvent::GET_PRIVATE_MESSAGE_HISTORY).toCommand<GetPrivateMessageHistoryCommand>();
    commands.map(ChatEvent::ON_NEW_PRIVATE_MESSAGE).toCommand<PrivateMessageNotificationCommand>();
}

}  // namespace qx::chat
