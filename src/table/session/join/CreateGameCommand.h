#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/InjectFwd.h"
#include "platform/inject/SequenceCommand.h"
#include "table/model/game/PokerGameModel.h"

namespace qx {
class IQXEventDispatcher;
}

namespace qx::table {

class IGameService;
class ITourneyService;
class ISessionUser;
class ICameraService;
class IBoardChatUsersService;

// Joins the game of a table already bound to a fresh game model: announces it with
// "create_game" (remembered), then the thirteen steps, each following the table's
// pushes right after its snapshot. Stops at the first failure, which undoes the topic
// and the handlers. Payload: the game model.
class CreateGameCommand final : public inject::SequenceCommand {
public:
    explicit CreateGameCommand(inject::Injector& injector);

    void execute() override;
    void dispatchComplete(bool success, std::any data = {}, async::Error error = {}) override;

    // The five hand events and their commands, mapped while a table is joined.
    static void mapHandEvents(inject::CommandMap& map);
    static void unmapHandEvents(inject::CommandMap& map);

private:
    bool video() const { return model_->videoTable(); }
    bool hasMe() const { return model_->mePokerPlayerNotNull(); }

    PokerGameModelPtr model_;
    std::shared_ptr<IGameService> games_;
    std::shared_ptr<ITourneyService> tourneys_;
    std::shared_ptr<ISessionUser> user_;
    std::shared_ptr<ICameraService> camera_;
    std::shared_ptr<IBoardChatUsersService> chatUsers_;
    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<inject::CommandMap> commandMap_;
    std::shared_ptr<inject::RelaxedEventMap> relaxed_;
    std::shared_ptr<inject::DirectCommandMap> direct_;
    logging::LoggerPtr logger_;
};

// The injector at the top of the injector's chain.
inject::Injector& rootInjectorOf(inject::Injector& injector);

// A fresh game model for an entry or a restore. It is made by the root injector: the
// model keeps the injector it was made with for its players, and outlives the command.
PokerGameModelPtr newPokerGameModel(inject::Injector& injector);

// What is left of a join that failed: its model, when it became the current one or is
// the remembered "create_game", is forgotten and destroyed.
void discardFailedJoin(inject::Injector& injector, const PokerGameModelPtr& model);

}  // namespace qx::table
