#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/InjectFwd.h"
#include "platform/inject/SequenceCommand.h"
#include "server/Result.h"

namespace qx {
class IQXEventDispatcher;
}

namespace qx::server {

class IConnectionService;
class IMobileStatusService;
class IPokerUserProvider;
class IPopupOpener;
class ISoundService;
class ITableVideoService;
class IVideoBanService;
class ListenerBuilder;

// A push listener of the poker user provider that handles one push of its key and
// then stops until the next connection starts it again.
class SessionPushListener {
public:
    using Getter = ListenerBuilder (IPokerUserProvider::*)();

    virtual ~SessionPushListener();
    // Registers the handler (once) on the listener of the key and executes it.
    void start();
    void stop();
    bool listening() const { return listening_; }

protected:
    SessionPushListener(inject::Injector& injector, Getter listener, const ResultType* resultType);
    virtual void onPush(const Result& data) = 0;

    // Unmaps the three reconnect triggers.
    void disarmReconnect();

    inject::Injector& injector_;
    logging::LoggerPtr log_;

private:
    std::shared_ptr<IPokerUserProvider> provider() const;

    std::shared_ptr<IConnectionService> connection_;
    Getter listener_;
    const ResultType* resultType_;
    ResultHandler handler_;
    bool listening_ = false;
};

class IDestroySessionListener {
public:
    virtual ~IDestroySessionListener() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
};
class IGameBanListener {
public:
    virtual ~IGameBanListener() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
};
class ITechnicalWorksListener {
public:
    virtual ~ITechnicalWorksListener() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
};

// Push 29: the account started the game elsewhere.
class DestroySessionListener final : public SessionPushListener, public IDestroySessionListener {
public:
    explicit DestroySessionListener(inject::Injector& injector);
    void start() override { SessionPushListener::start(); }
    void stop() override { SessionPushListener::stop(); }

private:
    void onPush(const Result& data) override;

    std::shared_ptr<IQXEventDispatcher> dispatcher_;
};

// Push 3: banned from the game.
class GameBanListener final : public SessionPushListener, public IGameBanListener {
public:
    static constexpr const char* POPUP = "GameBanPopupView";

    explicit GameBanListener(inject::Injector& injector);
    void start() override { SessionPushListener::start(); }
    void stop() override { SessionPushListener::stop(); }

private:
    void onPush(const Result& data) override;
};

// Push 31: the server goes into maintenance.
class TechnicalWorksListener final : public SessionPushListener, public ITechnicalWorksListener {
public:
    static constexpr const char* POPUP = "PopupTechnicalWorksView";

    explicit TechnicalWorksListener(inject::Injector& injector);
    void start() override { SessionPushListener::start(); }
    void stop() override { SessionPushListener::stop(); }

private:
    void onPush(const Result& data) override;
};

// The end of a session taken over elsewhere: sounds off, no reconnect, no network
// watch, then a disconnect with a logout request. Every step runs.
class DestroySessionCommand final : public inject::SequenceCommand {
public:
    explicit DestroySessionCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<ISoundService> sound_;
    std::shared_ptr<IMobileStatusService> status_;
    std::shared_ptr<inject::CommandMap> commandMap_;
    logging::LoggerPtr log_;
};

}  // namespace qx::server
