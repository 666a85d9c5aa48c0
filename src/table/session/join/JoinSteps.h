#pragma once

#include <functional>
#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"
#include "server/IResponder.h"
#include "server/RetryingRequestCommand.h"
#include "table/model/game/PokerGameModel.h"

namespace qx::table {

class IGameService;
class IPlayerActionService;
class ISessionUser;
class ICameraService;
class IBoardChatService;

// Step 1 of the join: the table topic; no time-out. Payload: the table id ("tableId").
class SubscribeOnGameCommand final : public inject::AsyncCommand {
public:
    explicit SubscribeOnGameCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IGameService> games_;
    logging::LoggerPtr logger_;
    std::int32_t tableId_;
};

// A snapshot request of the join: three attempts; a connection error ends it at once;
// a reply after the step ended is only logged. Payload: the game model.
class JoinRequestStep : public server::RetryingRequestCommand {
public:
    static constexpr int ATTEMPTS = 3;

    void executeInternal() override;

protected:
    JoinRequestStep(inject::Injector& injector, const std::type_info& type, double timeOut);
    // Sends one attempt: its reply goes to replied, an error or a time-out is counted as one.
    virtual void send(double timeOut) = 0;
    // Applies a reply; false counts it as a failed attempt.
    virtual bool apply(const server::Result& data) = 0;
    // The answers of the attempt under way, wrapped so that none arrives after the step ended.
    std::shared_ptr<server::IResponder> responder();
    void replied(const server::Result& data);
    void logError(const std::string& error);
    void logTimeOut();

    PokerGameModelPtr model_;
    std::shared_ptr<IGameService> games_;
    logging::LoggerPtr logger_;

private:
    double timeOut_;
};

class GetCurrentGameCommand final : public JoinRequestStep {
public:
    static constexpr double TIME_OUT_SECONDS = 5;
    explicit GetCurrentGameCommand(inject::Injector& injector);

protected:
    void send(double timeOut) override;
    bool apply(const server::Result& data) override;
};

class GetTablePlayersCommand final : public JoinRequestStep {
public:
    static constexpr double TIME_OUT_SECONDS = 3;
    explicit GetTablePlayersCommand(inject::Injector& injector);

protected:
    void send(double timeOut) override;
    bool apply(const server::Result& data) override;
};

class GetGamePotsCommand final : public JoinRequestStep {
public:
    static constexpr double TIME_OUT_SECONDS = 5;
    explicit GetGamePotsCommand(inject::Injector& injector);

protected:
    void send(double timeOut) override;
    bool apply(const server::Result& data) override;
};

class GetMePlayerByGuidCommand final : public JoinRequestStep {
public:
    static constexpr double TIME_OUT_SECONDS = 5;
    explicit GetMePlayerByGuidCommand(inject::Injector& injector);

protected:
    void send(double timeOut) override;
    bool apply(const server::Result& data) override;

private:
    std::shared_ptr<IPlayerActionService> actions_;
    std::string guid_;
};

// Steps 4 to 6: free the own seat when the player cannot take part in the table's
// video; they differ only in their guards. Payload: the game model.
class FreePlaceStep : public inject::ICommand {
public:
    void execute() override;

protected:
    explicit FreePlaceStep(inject::Injector& injector);

private:
    PokerGameModelPtr model_;
    std::shared_ptr<IPlayerActionService> actions_;
    logging::LoggerPtr logger_;
};
class CheckVideoBanAndFreePlaceCommand final : public FreePlaceStep {
public:
    explicit CheckVideoBanAndFreePlaceCommand(inject::Injector& injector) : FreePlaceStep(injector) {}
};
class CheckCameraPermissionAndFreePlace final : public FreePlaceStep {
public:
    explicit CheckCameraPermissionAndFreePlace(inject::Injector& injector) : FreePlaceStep(injector) {}
};
class CheckVideoCameraAvailableAndFreePlaceCommand final : public FreePlaceStep {
public:
    explicit CheckVideoCameraAvailableAndFreePlaceCommand(inject::Injector& injector)
        : FreePlaceStep(injector) {}
};

// Step 13: the table chat.
class SubscribeOnGameChatCommand final : public inject::ICommand {
public:
    explicit SubscribeOnGameChatCommand(inject::Injector& injector);
    void execute() override;

private:
    PokerGameModelPtr model_;
    std::shared_ptr<IBoardChatService> chat_;
};

}  // namespace qx::table
