/*
 * Carries the table session's game traffic: requests for the game, players and pots, topic
 * subscriptions, and the pushes that the server sends. Push handlers are recorded when they are
 * added, by push, table and receiver or by owner, because removal has to hand the provider the
 * same handler again. Receivers are held weakly and the remaining handlers are removed in the
 * destructor. A video ban push starts a chain of its own, from the banned player's id through a
 * request for the nickname to a prompt.
 */
#include "table/session/game/GameService.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "core/locale/ILocaleUtil.h"
#include "core/utils/StringUtil.h"
#include "server/providers/IGameProvider.h"
#include "server/providers/IMediaProvider.h"
#include "server/providers/IPokerUserProvider.h"
#include "table/model/game/PokerGameModel.h"
#include "table/model/players/IPokerUserService.h"
#include "table/session/game/GamePlayerVideoBannedContract.h"
#include "table/session/game/SessionNeighbours.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PromptIcon.h"
#include "users/records/UserContracts.h"

namespace qx::table {
namespace {

template <std::size_t N>
bool oneOf(const std::string& value, const std::array<std::string_view, N>& known) {
    // The comparison is by content and case-sensitive, so "holdem" does not match "HOLDEM".
    return std::find(known.begin(), known.end(), value) != known.end();
}

// The words that subscribeOnRoomUpdate() accepts; a word outside these lists is refused before a
// request is made.
constexpr std::array<std::string_view, 2> POKER_TYPES{"HOLDEM", "OMAHA"};
constexpr std::array<std::string_view, 3> GAME_TYPES{"REGULAR", "SIT_N_GO", "SHOOTOUT"};
constexpr std::array<std::string_view, 5> ROOM_TYPES{"ALL", "SMALL", "MIDDLE", "BIG", "HIGH"};

}  // namespace

GameService::GameService(Parts parts) : parts_(std::move(parts)) {
    // The handler is kept as a member so that the destructor can remove the one that
    // addPlayerVideoBannedListener() added.
    videoBanned_ = server::ResultHandler([this](const server::Result& data) { onPlayerVideoBanned(data); });
}

// The game provider, the poker user service and the logger are required. The parts fetched with
// tryGetInstance may be null, and each use of them has to test for that.
GameService::GameService(inject::Injector& injector)
    : GameService(Parts{
          injector.getInstance<server::IGameProvider>(), injector.tryGetInstance<server::IMediaProvider>(),
          injector.tryGetInstance<server::IPokerUserProvider>(), injector.getInstance<IPokerUserService>(),
          injector.tryGetInstance<theme::IPromptManager>(), injector.tryGetInstance<locale::ILocaleUtil>(),
          injector.tryGetInstance<IBoardChatService>(), injector.tryGetInstance<IBoardChatUsersService>(),
          injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(GameService)))}) {}

GameService::~GameService() {
    // The handlers capture this service; none may outlive it at the providers.
    for (const auto& [key, handler] : handlers_) {
        // The key holds the push and the table id, which is all that listenerOf() needs to reach
        // the listener the handler was added to.
        listenerOf(std::get<0>(key), std::get<1>(key)).removeResultHandler(handler);
    }
    for (const auto& [owner, handler] : tableUpdates_) {
        parts_.game->globalTablesUpdateListener().removeResultHandler(handler);
    }
    if (parts_.media) {
        parts_.media->onPlayerVideoBanned().removeResultHandler(videoBanned_);
    }
}

// This request and the two after it differ in the record type the reply is read as. The caller
// chooses the time-out and learns the outcome through the responder.
void GameService::getCurrentGame(std::int32_t gameTableId, Responder responder, double timeOut) {
    parts_.game->getCurrentGame(gameTableId)
        .addResponder(std::move(responder))
        .setResultClassType<GameContractWrapper>()
        .timeOut(timeOut)
        .execute();
}

void GameService::getTablePlayers(std::int32_t gameTableId, Responder responder, double timeOut) {
    parts_.game->getTablePlayers(gameTableId)
        .addResponder(std::move(responder))
        .setResultClassType<PokerPlayersContract>()
        .timeOut(timeOut)
        .execute();
}

void GameService::getGamePots(std::int32_t gameTableId, Responder responder, double timeOut) {
    parts_.game->getGamePots(gameTableId)
        .addResponder(std::move(responder))
        .setResultClassType<PotsContractWrapper>()
        .timeOut(timeOut)
        .execute();
}

void GameService::subscribeOnGameTopic(std::int32_t gameTableId, Responder responder) {
    parts_.game->subscribeOnGameTableTopic(gameTableId).addResponder(std::move(responder)).execute();
}

// Leaves the table's chat along with its topic. The push handlers in handlers_ are not touched
// here; removeGameListeners() takes those.
void GameService::unSubscribeOnGameTopic(std::int32_t gameTableId) {
    parts_.game->unSubscribeOnGameTopic(gameTableId).execute();
    if (parts_.chat) {
        parts_.chat->unSubscribe(gameTableId);
    }
    if (parts_.chatUsers) {
        parts_.chatUsers->removeUserBoardActivityListener();
    }
}

// The listeners for cards and tips take no table id, which is why their callers pass 0.
server::ListenerBuilder GameService::listenerOf(Push push, std::int32_t tableId) {
    switch (push) {
        case Push::Game:
            return parts_.game->gameUpdateListener(tableId);
        case Push::Player:
            return parts_.game->gamePlayerUpdateListener(tableId);
        case Push::Cards:
            return parts_.game->gamePlayerCardsUpdateListener();
        // Tips leaves the switch for the return below, so every path of the function returns a
        // listener.
        case Push::Tips:
            break;
    }
    return parts_.game->chipsTipListener();
}

// Registers one receiver for one push of one table and turns the untyped result into a call of the
// given member function with its record. A null receiver or a key already present changes nothing,
// so adding the same receiver twice still delivers each push once.
template <class Record, class Receiver>
void GameService::add(Push push, std::int32_t tableId, const std::shared_ptr<Receiver>& receiver,
                      void (Receiver::*receive)(const Record*)) {
    if (!receiver) {
        return;
    }
    // The receiver counts by its address: the same object added for tables 5 and 6 has two
    // entries, and each has to be removed by its own table id.
    const Key key{push, tableId, receiver.get()};
    if (handlers_.count(key) != 0) {
        return;
    }
    // The weak pointer keeps the service from prolonging the receiver's life. lock() holds the
    // receiver during the call, and a push that comes after its end is dropped.
    std::weak_ptr<Receiver> weak = receiver;
    server::ResultHandler handler([weak, receive](const server::Result& data) {
        const auto target = weak.lock();
        const auto* record = data.get<Record>();
        if (target && record) {
            ((*target).*receive)(record);
        }
    });
    // Recorded before execute(), so a push delivered from within that call already finds the key
    // in place.
    handlers_.emplace(key, handler);
    auto listener = listenerOf(push, tableId);
    listener.setResultClassType<Record>();
    listener.addResultHandler(handler);
    listener.execute();
}

// An unknown key is ignored, so removing twice or without a former add does no harm.
void GameService::remove(Push push, std::int32_t tableId, const void* receiver) {
    const auto found = handlers_.find(Key{push, tableId, receiver});
    if (found == handlers_.end()) {
        return;
    }
    listenerOf(push, tableId).removeResultHandler(found->second);
    handlers_.erase(found);
}

void GameService::addGameUpdateListener(std::int32_t gameTableId,
                                        const std::shared_ptr<IGameUpdateListener>& listener) {
    add<GameContractWrapper>(Push::Game, gameTableId, listener, &IGameUpdateListener::onGameUpdate);
}

void GameService::removeGameUpdateListener(std::int32_t gameTableId, const IGameUpdateListener* listener) {
    remove(Push::Game, gameTableId, listener);
}

void GameService::addPlayerUpdateListener(std::int32_t gameTableId,
                                          const std::shared_ptr<IGamePlayerUpdateListener>& listener) {
    add<UpdatePokerPlayerContract>(Push::Player, gameTableId, listener,
                                   &IGamePlayerUpdateListener::onPlayerUpdate);
}

void GameService::removePlayerUpdateListener(std::int32_t gameTableId,
                                             const IGamePlayerUpdateListener* listener) {
    remove(Push::Player, gameTableId, listener);
}

void GameService::addPlayerCardsUpdateListener(
    const std::shared_ptr<IGamePlayerCardsUpdateListener>& listener) {
    // This push is not tied to a table, so 0 fills the table part of the key; the removal has to
    // use 0 as well.
    add<UpdatePokerPlayerCardContract>(Push::Cards, 0, listener,
                                       &IGamePlayerCardsUpdateListener::onPlayerCardsUpdate);
}

void GameService::addChipsTipListener(const std::shared_ptr<IGameTipsSendListener>& listener) {
    add<TipsChipsDealerContract>(Push::Tips, 0, listener, &IGameTipsSendListener::onTipsChipsPlayer);
}

void GameService::removeGameListeners(const PokerGameModel& model) {
    // This has to run while the model still holds the table it was added with. Added at table 12
    // and removed after the model lost its table, the search would go by 0 and find neither the
    // game nor the player handler.
    const int tableId = model.tableNotNull() ? model.tableId() : 0;
    // The casts are needed because the model is several listeners at once, and the address of each
    // base may differ from that of the model. The keys were made from the interface pointers, so
    // the search must use the same ones.
    remove(Push::Game, tableId, static_cast<const IGameUpdateListener*>(&model));
    remove(Push::Player, tableId, static_cast<const IGamePlayerUpdateListener*>(&model));
    remove(Push::Cards, 0, static_cast<const IGamePlayerCardsUpdateListener*>(&model));
    remove(Push::Tips, 0, static_cast<const IGameTipsSendListener*>(&model));
}

void GameService::addPlayerVideoBannedListener() {
    if (!parts_.media) {
        return;
    }
    auto listener = parts_.media->onPlayerVideoBanned();
    listener.setResultClassType<GamePlayerVideoBannedContract>();
    listener.addResultHandler(videoBanned_);
    listener.execute();
}

void GameService::onPlayerVideoBanned(const server::Result& data) {
    const auto* record = data.get<GamePlayerVideoBannedContract>();
    // The player's own ban is passed over here; the prompt tells of others. Without the user
    // provider the nickname cannot be asked for, and no prompt follows.
    if (!record || parts_.me->isApplicationGlobalUserId(record->globalUserId) || !parts_.users) {
        return;
    }
    // The reply may arrive after this service is gone, so the handler captures copies of these
    // shared pointers and not the service itself.
    auto prompts = parts_.prompts;
    auto locale = parts_.locale;
    parts_.users->getUserAvatar(record->globalUserId)
        .setResultClassType<UserAvatarContract>()
        .addResultHandler([prompts, locale](const server::Result& reply) {
            const auto* avatar = reply.get<UserAvatarContract>();
            if (!avatar || !prompts) {
                return;
            }
            const std::string nick = qx::truncate(avatar->nickName, BANNED_NICK_LENGTH);
            // Without a locale service the bare key is shown and the nickname is left out.
            const std::string text = locale ? locale->getPhrase("prompt.videoBan.leaveGameBan", nick)
                                            : std::string("prompt.videoBan.leaveGameBan");
            prompts->showPrompt(text, theme::PromptIcon::ICON_INFO);
        })
        .execute();
}

void GameService::subscribeOnRoomUpdate(const std::string& pokerType, const std::string& gameType,
                                        const std::string& roomType) {
    // All three words have to be known: "HOLDEM", "REGULAR" and "TINY" throw because of the last,
    // with all three in the message.
    if (!oneOf(pokerType, POKER_TYPES) || !oneOf(gameType, GAME_TYPES) || !oneOf(roomType, ROOM_TYPES)) {
        throw std::invalid_argument("Invalid args: " + pokerType + " | " + gameType + " | " + roomType);
    }
    parts_.game->subscribeOnRoomUpdate(pokerType, gameType, roomType).execute();
}

void GameService::unSubscribeOnTable(const std::string& pokerType, const std::string& gameType,
                                     const std::string& roomType) {
    parts_.game->unSubscribeOnRoomUpdate(pokerType, gameType, roomType).execute();
}

// The owner serves purely as a key and is never dereferenced. Each owner has one handler: a second
// call keeps the first, and a new one needs removeTableUpdateHandler() before it. An empty handler
// is ignored.
void GameService::addTableUpdateListener(const void* owner, TableUpdateHandler handler) {
    if (!handler || tableUpdates_.count(owner) != 0) {
        return;
    }
    server::ResultHandler wrapped([handler = std::move(handler)](const server::Result& data) {
        // A result that does not hold this record gives null and does not reach the handler.
        if (const auto* update = data.get<TableContractWrapper>()) {
            handler(*update);
        }
    });
    tableUpdates_.emplace(owner, wrapped);
    auto listener = parts_.game->globalTablesUpdateListener();
    listener.setResultClassType<TableContractWrapper>();
    listener.addResultHandler(wrapped);
    listener.execute();
}

// An owner whose handler refers to it has to call this before it goes, since no weak pointer
// guards these handlers as it does in add().
void GameService::removeTableUpdateHandler(const void* owner) {
    const auto found = tableUpdates_.find(owner);
    if (found == tableUpdates_.end()) {
        return;
    }
    parts_.game->globalTablesUpdateListener().removeResultHandler(found->second);
    tableUpdates_.erase(found);
}

}  // namespace qx::table
