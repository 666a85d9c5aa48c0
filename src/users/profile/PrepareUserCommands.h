#pragma once

#include <memory>

#include "platform/events/ListenerGroup.h"
#include "users/UserCommand.h"

namespace qx {

// A step of a sequence that waits for one load of the user given as payload: it
// listens for the load's two answers on that user through every attempt, and each
// attempt asks the user to load. The error answer is a failed attempt; three end
// the step with failure. The listeners go when the step completes.
class PrepareUserLoadCommand : public UserCommand {
public:
    struct Load {
        const char* result;
        const char* error;
        void (UserBaseModel::*ask)();
    };

    PrepareUserLoadCommand(inject::Injector& injector, Load load);
    ~PrepareUserLoadCommand() override;

    void execute() override;
    void executeInternal() override;
    void dispatchComplete(bool success, std::any data = {}, async::Error error = {}) override;

private:
    void removeListeners();

    Load load_;
    std::shared_ptr<UserBaseModel> user_;
    events::ListenerGroup listeners_;
};

#define QX_PREPARE_USER_COMMAND(Name)                  \
    class Name final : public PrepareUserLoadCommand { \
    public:                                            \
        explicit Name(inject::Injector& injector);     \
    };

// Each waits for the load its name gives.
QX_PREPARE_USER_COMMAND(PrepareUserCurrenciesCommand)
QX_PREPARE_USER_COMMAND(PrepareUserRespectsCommand)
QX_PREPARE_USER_COMMAND(PrepareUserAvailableRespectsCommand)
QX_PREPARE_USER_COMMAND(PrepareUserAchievementsCommand)
QX_PREPARE_USER_COMMAND(PrepareUserCollectionsCommand)
QX_PREPARE_USER_COMMAND(PrepareUserProfileCommand)

#undef QX_PREPARE_USER_COMMAND

}  // namespace qx
