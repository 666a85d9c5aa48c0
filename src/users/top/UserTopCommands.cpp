/*
 * Loads one top list on request and sends the reply. GetUserTopGuard first stops requests that are
 * already running or can be answered from what is held. GetUserTopCommand then runs two steps, the
 * list and the players' avatars, which share one TopLoad that carries the type in and the list and
 * its success out. When the sequence ends, the type is taken off the running requests, a good list
 * is stored and the reply goes out.
 */
#include "users/top/UserTopCommands.h"

#include "base/ApplicationEvent.h"
#include "users/top/UserTopService.h"

namespace qx {

namespace {
// Reads the top type from the event being handled; -1 means there is no event or it carries no
// number.
std::int32_t eventType(inject::Injector& injector) {
    const auto event = injector.tryGetInstance<events::Event>();
    const auto* type = event ? dataOf<std::int32_t>(*event) : nullptr;
    if (type == nullptr) {
        const auto* asInt = event ? dataOf<int>(*event) : nullptr;
        return asInt ? *asInt : -1;
    }
    return *type;
}
}  // namespace

GetUserTopGuard::GetUserTopGuard(inject::Injector& injector)
    : tops_(injector.getInstance<UserTopService>()), type_(eventType(injector)) {}

// True only if a load is needed. A held top is answered right here, so the requester gets its
// reply although the command does not run.
bool GetUserTopGuard::approve() {
    // The same top is already being loaded: the repeat is dropped, and the reply to the running
    // load serves both.
    if (tops_->isRequestInCache(type_)) {
        return false;
    }
    if (tops_->isTopDataAvailable(type_)) {
        tops_->dispatchUserTopResponse(type_);
        return false;
    }
    return true;
}

// The injected TopLoad is the payload given by GetUserTopCommand, so what this step writes is seen
// by the next one.
GetTopDataCommand::GetTopDataCommand(inject::Injector& injector)
    : UserCommand(injector),
      tops_(injector.getInstance<UserTopService>()),
      load_(injector.getInstance<TopLoad>()) {}

void GetTopDataCommand::execute() {
    setLimit(3);
    // Marked before the request is sent, so that the guard stops repeats from now on.
    // GetUserTopCommand takes the mark off at the end.
    tops_->addToRequestCache(load_->type);
    executeInternal();
}

void GetTopDataCommand::executeInternal() {
    log_->debug("execute: {0}", load_->type);
    tops_->getTop(responder(
                      [this](const server::Result& r) {
                          const auto* record = r.get<UserTopWrapperContract>();
                          // A reply of another shape or without a list counts as a failure, and
                          // loaded stays as it was. An empty list is a success.
                          if (record == nullptr || !record->listUsers) {
                              dispatchFail();
                              return;
                          }
                          tops_->userTopModelsFromContractFactory(*record->listUsers, load_->list);
                          // Set before completion is announced, because the end of the sequence
                          // chooses between keeping and discarding by this flag.
                          load_->loaded = true;
                          dispatchComplete(true);
                      },
                      [this](const server::OperationError& e) { log_->error("error: {0}", e.what()); },
                      [this] { log_->error("time out"); }, true),
                  load_->type, 5);
}

GetTopUsersAvatarListCommand::GetTopUsersAvatarListCommand(inject::Injector& injector)
    : UsersAvatarListCommand(injector), load_(injector.getInstance<TopLoad>()) {}

// Keeps the order of the list. Entries are used unchecked, so the list must hold no null.
std::vector<std::string> GetTopUsersAvatarListCommand::ids() const {
    std::vector<std::string> ids;
    for (const auto& entry : load_->list) {
        ids.push_back(entry->globalUserId());
    }
    return ids;
}

GetUserTopCommand::GetUserTopCommand(inject::Injector& injector)
    : inject::SequenceCommand(injector),
      tops_(injector.getInstance<UserTopService>()),
      log_(injector.getInstance<logging::ILogger>()) {
    // The type is read at construction, while the event is at hand, and kept for both steps and
    // the final callback.
    load_->type = eventType(injector);
}

void GetUserTopCommand::execute() {
    log_->debug("execute: {0}", load_->type);
    addStep<GetTopDataCommand>().withPayload(load_);
    addStep<GetTopUsersAvatarListCommand>()
        .withGuard([load = load_](inject::Injector&) { return !load->list.empty(); })
        .withPayload(load_);
    // Registered before the sequence starts, so even steps that finish at once are followed by the
    // reply.
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) {
        log_->debug("complete: {0}", outcome.success);
        const std::int32_t type = load_->type;
        // Taken off before the reply, so a listener that asks for the same top again from its
        // handler is not dropped as a repeat.
        tops_->removeFromRequestCache(type);
        // A failed list is replied but not kept: the next request loads again.
        if (load_->loaded) {
            // Stored first, as the reply below is given only the type. This depends on loaded and
            // not on the outcome, so a list whose avatars failed is still kept.
            tops_->setTop(type, load_->list);
            tops_->dispatchUserTopResponse(type);
        } else {
            tops_->dispatchUserTopResponse(type, load_->list);
        }
    });
    // Named with its base because the override only prepares the steps; this call runs them.
    inject::SequenceCommand::execute();
}

}  // namespace qx
