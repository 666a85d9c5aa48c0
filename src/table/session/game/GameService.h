/*
 * Declares the concrete game gateway: requests, topic subscriptions and push handlers for a table,
 * carried out through a bundle of shared collaborators. Handlers are stored under a key built from
 * the kind of push, the table and the receiver's address, so a later removal can find what an
 * earlier add registered. Room table updates and the video-ban push are kept apart from that map
 * because they are not tied to one table's receiver.
 */
#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "server/Result.h"
#include "server/operations/Builders.h"
#include "table/session/game/IGameService.h"

namespace qx::locale {
class ILocaleUtil;
}
namespace qx::server {
class IGameProvider;
class IMediaProvider;
class IPokerUserProvider;
}  // namespace qx::server
namespace qx::theme {
class IPromptManager;
}

namespace qx::table {

class IBoardChatService;
class IBoardChatUsersService;
class IPokerUserService;

class GameService final : public IGameService {
public:
    static constexpr std::size_t BANNED_NICK_LENGTH = 20;

    // The collaborators as one value, so the service can also be built from ready-made objects
    // with no injector at hand.
    struct Parts {
        std::shared_ptr<server::IGameProvider> game;
        std::shared_ptr<server::IMediaProvider> media;
        std::shared_ptr<server::IPokerUserProvider> users;
        std::shared_ptr<IPokerUserService> me;
        std::shared_ptr<theme::IPromptManager> prompts;
        std::shared_ptr<locale::ILocaleUtil> locale;
        std::shared_ptr<IBoardChatService> chat;
        std::shared_ptr<IBoardChatUsersService> chatUsers;
        logging::LoggerPtr logger;
    };
    explicit GameService(Parts parts);
    explicit GameService(inject::Injector& injector);
    ~GameService() override;

    // The time-out is in seconds; the join steps pass TIME_OUT_SECONDS here.
    void getCurrentGame(std::int32_t gameTableId, Responder responder, double timeOut) override;
    void getTablePlayers(std::int32_t gameTableId, Responder responder, double timeOut) override;
    void getGamePots(std::int32_t gameTableId, Responder responder, double timeOut) override;
    void subscribeOnGameTopic(std::int32_t gameTableId, Responder responder) override;
    // A failed join calls this whichever step failed, so it is also reached when the subscription
    // itself was refused.
    void unSubscribeOnGameTopic(std::int32_t gameTableId) override;
    void addGameUpdateListener(std::int32_t gameTableId,
                               const std::shared_ptr<IGameUpdateListener>& listener) override;
    void removeGameUpdateListener(std::int32_t gameTableId, const IGameUpdateListener* listener) override;
    void addPlayerUpdateListener(std::int32_t gameTableId,
                                 const std::shared_ptr<IGamePlayerUpdateListener>& listener) override;
    void removePlayerUpdateListener(std::int32_t gameTableId,
                                    const IGamePlayerUpdateListener* listener) override;
    void addPlayerCardsUpdateListener(
        const std::shared_ptr<IGamePlayerCardsUpdateListener>& listener) override;
    void addChipsTipListener(const std::shared_ptr<IGameTipsSendListener>& listener) override;
    void addPlayerVideoBannedListener() override;
    void removeGameListeners(const PokerGameModel& model) override;
    void subscribeOnRoomUpdate(const std::string& pokerType, const std::string& gameType,
                               const std::string& roomType) override;
    void unSubscribeOnTable(const std::string& pokerType, const std::string& gameType,
                            const std::string& roomType) override;
    // The owner serves only as an identity. The handler is a plain function without a weak hold of
    // its own, so an owner that captures itself has to remove it before it dies.
    void addTableUpdateListener(const void* owner, TableUpdateHandler handler) override;
    void removeTableUpdateHandler(const void* owner) override;

private:
    enum class Push { Game, Player, Cards, Tips };
    using Key = std::tuple<Push, std::int32_t, const void*>;

    server::ListenerBuilder listenerOf(Push push, std::int32_t tableId);
    // Receiver is deduced from both the pointer and the method, so both have to name the same
    // listener interface; Record follows from the method's parameter.
    template <class Record, class Receiver>
    void add(Push push, std::int32_t tableId, const std::shared_ptr<Receiver>& receiver,
             void (Receiver::*receive)(const Record*));
    void remove(Push push, std::int32_t tableId, const void* receiver);
    void onPlayerVideoBanned(const server::Result& data);

    Parts parts_;
    std::map<Key, server::ResultHandler> handlers_;
    std::map<const void*, server::ResultHandler> tableUpdates_;
    // A single slot is enough: the service itself is the receiver, and each join that loads its
    // players asks for this push again.
    server::ResultHandler videoBanned_;
};

}  // namespace qx::table
