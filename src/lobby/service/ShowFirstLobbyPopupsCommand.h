#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/SequenceCommand.h"

namespace qx::lobby {

class IBonusService;
class IShowDailyBonusCommand;
class IShowPopupBenefitCommand;
class IShowPopupBenefitOfferWallCommand;

// The first popups of a run, once the start-up lobby stands: the daily bonus (while it
// is available), the offer-wall offer, the special offer; each step runs whatever the
// one before did, and none waits for its popup to close. Made only once its step's
// guard approved, so the preparation in the constructor (the first entry's date, the
// rate-us setting) runs only for a run that reached the lobby.
class ShowFirstLobbyPopupsCommand final : public inject::SequenceCommand {
public:
    explicit ShowFirstLobbyPopupsCommand(inject::Injector& injector);
    void execute() override;

private:
    void prepare(inject::Injector& injector);

    logging::LoggerPtr log_;
};

class DailyBonusAvailableGuard final : public inject::IGuard {
public:
    explicit DailyBonusAvailableGuard(inject::Injector& injector);
    bool approve() override;

private:
    std::shared_ptr<IBonusService> bonuses_;
};

class ShowDailyBonusStep final : public inject::AsyncCommand {
public:
    explicit ShowDailyBonusStep(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IShowDailyBonusCommand> command_;
};

class ShowPopupBenefitOfferWallStep final : public inject::AsyncCommand {
public:
    explicit ShowPopupBenefitOfferWallStep(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IShowPopupBenefitOfferWallCommand> command_;
};

class ShowPopupBenefitStep final : public inject::AsyncCommand {
public:
    explicit ShowPopupBenefitStep(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IShowPopupBenefitCommand> command_;
};

}  // namespace qx::lobby
