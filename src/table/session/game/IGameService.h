#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/IResponder.h"
#include "table/session/table/TableContract.h"

namespace qx::table {

class PokerGameModel;
class IGameUpdateListener;
class IGamePlayerUpdateListener;
class IGamePlayerCardsUpdateListener;
class IGameTipsSendListener;

// The gateway through which the client follows one table's game and the rooms'
// table lists: snapshots of the hand, players and pots, the table and room topics,
// and the push handlers on the table's game model. The simulator puts a scripted
// substitute in its place.
class IGameService {
public:
    using Responder = std::shared_ptr<server::IResponder>;
    using TableUpdateHandler = std::function<void(const TableContractWrapper&)>;
    virtual ~IGameService() = default;

    // "getCurrentGame", "getTablePlayers", "getGamePots" {gameTableId}.
    virtual void getCurrentGame(std::int32_t gameTableId, Responder responder, double timeOut) = 0;
    virtual void getTablePlayers(std::int32_t gameTableId, Responder responder, double timeOut) = 0;
    virtual void getGamePots(std::int32_t gameTableId, Responder responder, double timeOut) = 0;

    // The table topic "GameTable_<id>"; the result handler receives the topic name.
    virtual void subscribeOnGameTopic(std::int32_t gameTableId, Responder responder) = 0;
    // Also leaves the table chat and drops the chat users' activity listener.
    virtual void unSubscribeOnGameTopic(std::int32_t gameTableId) = 0;

    // Push handlers; each is held once, and the service keeps only a weak hold of the
    // receiver. Removing one that is not there does nothing.
    virtual void addGameUpdateListener(std::int32_t gameTableId,
                                       const std::shared_ptr<IGameUpdateListener>& listener) = 0;
    virtual void removeGameUpdateListener(std::int32_t gameTableId, const IGameUpdateListener* listener) = 0;
    virtual void addPlayerUpdateListener(std::int32_t gameTableId,
                                         const std::shared_ptr<IGamePlayerUpdateListener>& listener) = 0;
    virtual void removePlayerUpdateListener(std::int32_t gameTableId,
                                            const IGamePlayerUpdateListener* listener) = 0;
    virtual void addPlayerCardsUpdateListener(
        const std::shared_ptr<IGamePlayerCardsUpdateListener>& listener) = 0;
    virtual void addChipsTipListener(const std::shared_ptr<IGameTipsSendListener>& listener) = 0;
    // The video-ban push, handled by the service itself; stays for the run.
    virtual void addPlayerVideoBannedListener() = 0;
    // The model's hand, player, cards and tip handlers.
    virtual void removeGameListeners(const PokerGameModel& model) = 0;

    // Room topics: "<pokerType>_<gameType>_<roomType>". std::invalid_argument
    // "Invalid args: a | b | c" for a value outside the known ones.
    virtual void subscribeOnRoomUpdate(const std::string& pokerType, const std::string& gameType,
                                       const std::string& roomType) = 0;
    virtual void unSubscribeOnTable(const std::string& pokerType, const std::string& gameType,
                                    const std::string& roomType) = 0;
    // The table-update push of every subscribed room; one handler per owner.
    virtual void addTableUpdateListener(const void* owner, TableUpdateHandler handler) = 0;
    virtual void removeTableUpdateHandler(const void* owner) = 0;
};

}  // namespace qx::table
