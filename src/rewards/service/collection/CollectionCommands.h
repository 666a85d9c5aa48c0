/*
 * Declares the commands that load the collections table, load one user's collections and exchange
 * a collection. All of them work through a shared CollectionsService, so the table and the set of
 * pending exchanges outlast any single command.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ConfigReadyGuard.h"
#include "platform/inject/Command.h"
#include "rewards/RewardsCommand.h"
#include "rewards/model/collection/CollectionRecords.h"

namespace qx {
class CollectionModel;
class IExchangeCollectionListener;
class IGetUserCollectionsListener;
namespace locale {
class ILocaleUtil;
}
namespace theme {
class IPromptManager;
}
}  // namespace qx

namespace qx::rewards {

class CollectionsService;

// The start-up's load of the collections table.
class GetCollectionsConfigCommand final : public ConfigLoadCommand<CollectionConfigContract> {
public:
    // In seconds; the constructor hands it to the base class, and load() takes its limit as a
    // parameter.
    static constexpr double TIME_OUT = 5;
    explicit GetCollectionsConfigCommand(inject::Injector& injector);

protected:
    void load(double timeOutSeconds, std::shared_ptr<server::IResponder> responder) override;
    bool isValid(const CollectionConfigContract& record) const override;
    void apply(const CollectionConfigContract& record) override;

private:
    std::shared_ptr<CollectionsService> service_;
};

using CollectionsConfigReadyGuard = ConfigReadyGuard<CollectionsService>;

// Loads one user's collections.
class GetUserCollectionsCommand final
    : public UserListCommand<IGetUserCollectionsListener, std::vector<std::shared_ptr<CollectionModel>>> {
public:
    explicit GetUserCollectionsCommand(inject::Injector& injector);

protected:
    void load(const std::string& globalUserId, std::shared_ptr<server::IResponder> responder) override;

private:
    std::shared_ptr<CollectionsService> service_;
};

// Exchanges a full collection for its reward, once; a second one for the same
// collection while the first waits is not sent.
class ExchangeCollectionCommand final : public UserCommand {
public:
    explicit ExchangeCollectionCommand(inject::Injector& injector);
    void execute() override;

private:
    // Reports a failed exchange to the listener and the player, then completes the command as
    // unsuccessful.
    void fail();

    std::shared_ptr<CollectionsService> service_;
    std::shared_ptr<theme::IPromptManager> prompts_;
    std::shared_ptr<locale::ILocaleUtil> texts_;
    // Taken from the event in the constructor; stays null if the event carries no
    // ExchangeCollectionData, and execute() then sends nothing.
    std::shared_ptr<CollectionModel> collection_;
    // May be null, so it is tested before each call; dropped when a started exchange completes.
    std::shared_ptr<IExchangeCollectionListener> listener_;
};

}  // namespace qx::rewards
