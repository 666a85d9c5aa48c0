#pragma once

#include <sigc++/trackable.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "chat/model/BoardChatModel.h"
#include "chat/model/SmilesDataModel.h"
#include "chat/service/ChatServices.h"
#include "chat/service/ISendMessageResponder.h"
#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "server/Result.h"
#include "table/session/game/SessionNeighbours.h"
#include "users/records/UserContracts.h"

namespace qx {
namespace locale {
class ILocaleUtil;
}
}  // namespace qx

namespace qx::chat {

class IChatBlackListService;
class IChatUserService;

// The table chat of the entered table: its messages from the server's pushes, the
// black-listed senders left out, and the checks before a message goes out.
class BoardChatService final : public table::IBoardChatService, public sigc::trackable {
public:
    static constexpr std::size_t CHAR_LIMIT = 100;
    static constexpr const char* REMOVED_BY_MODERATOR = "view.chat.removedByModerator";
    // A flood's dropped lines are logged at the first and then once per this many.
    static constexpr std::size_t DROPS_LOGGED_EVERY = 1000;

    struct Services {
        ChatProviderSource chat;
        std::shared_ptr<IQXEventDispatcher> bus;
        std::shared_ptr<IChatUserService> chatUser;
        std::shared_ptr<IChatBlackListService> blackList;
        std::shared_ptr<locale::ILocaleUtil> texts;
        logging::LoggerPtr log;
    };

    explicit BoardChatService(Services services);
    ~BoardChatService() override;

    static bool isValidSendMessage(const std::string& message);

    void subscribe(std::int32_t gameTableId) override;
    void unSubscribe(std::int32_t gameTableId) override;
    void sendMessage(const std::string& message, const std::optional<UserBasicContract>& receiver,
                     std::shared_ptr<ISendMessageResponder> sendMessageResponder);
    void claimMessage(const std::string& messageId, const std::string& reason);
    const TopicMessages::MessageList& messages() const { return model_.messages(); }
    BoardChatModel& model() { return model_; }
    // The one smiley table of the run: the message labels and the smiley panel read it.
    const SmilesDataModel& smilesDataModel() const { return smiles_; }

private:
    void onNewMessage(const server::Result& data);
    void onDeleteMessages(const server::Result& data);
    void onLastMessages(std::int32_t gameTableId, const server::Result& data);
    // Whether a record may go into the list: a sender, not black-listed, not listed yet.
    bool accepts(const ChatMessageContract& record) const;
    // Logs the lines the list's limit took since the last such line.
    void logDropped(std::int32_t gameTableId);

    Services s_;
    BoardChatModel model_;
    SmilesDataModel smiles_;
    bool subscribed_ = false;
    std::size_t loggedDrops_ = 0;
    server::ResultHandler newMessage_;
    server::ResultHandler deleteMessages_;
    events::ListenerId blackListed_ = 0;
};

}  // namespace qx::chat
