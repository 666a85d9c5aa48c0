/*
 * Runs the application's start-up sequence in memory and keeps a record of what it did. The
 * constructor maps the collaborators, with doubles for the server, the session's listeners and the
 * lobby steps, then puts recording listeners on the one dispatcher they share. A test dispatches
 * INIT_APPLICATION, lets settle() move the manual clock on, and reads events, progress, errors,
 * panels and log. Doubles show that they ran by writing an Info line with a fixed prefix to
 * SharedLog, so the order of its lines is the order of the steps.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/InitApplicationErrorData.h"
#include "app/startup/InitApplicationWrapperCommand.h"
#include "app/startup/StartupSteps.h"
#include "app/wiring/SocialWiring.h"
#include "base/ApplicationEvent.h"
#include "base/ApplicationProperties.h"
#include "base/Config.h"
#include "base/LoggerDependencyProvider.h"
#include "base/QXEventDispatcherExtension.h"
#include "core/events/QXEventDispatcher.h"
#include "core/locale/DeviceService.h"
#include "core/locale/LocaleUtil.h"
#include "core/logging/CapturingLogger.h"
#include "core/logging/LogMessageParser.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "platform/inject/Context.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/storage/MemorySecureStore.h"
#include "server/session/Neighbours.h"
#include "server/session/SessionListeners.h"
#include "social/model/SocialEvent.h"
#include "social/realms/SocialService.h"
#include "support/LocalSignInTap.h"
#include "support/NoServerDoubles.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "theme/popups/PopupManager.h"

namespace qx::app::testing {

// Every line of every class, in the order written: "<Class> <LEVEL> <text>".
class SharedLog final : public logging::ILoggerFactory {
public:
    using logging::ILoggerFactory::getLogger;

    // text is the finished message, with the parameters already put in, so a search can look for a
    // name or an id that the caller passed as {0}.
    struct Line {
        std::string source;
        logging::LogLevel level;
        std::string text;
    };

    // One logger per source, made on first request and kept, so callers asking twice share it and
    // a plain reference to it stays good while the log lives.
    logging::LoggerPtr getLogger(std::string_view source) override {
        auto& logger = loggers_[std::string(source)];
        if (!logger) {
            logger = std::make_shared<Logger>(*this, std::string(source));
        }
        return logger;
    }

    const std::vector<Line>& lines() const { return lines_; }
    // The level must match exactly while the text may sit anywhere in the line: an Error line is
    // not found under Warn.
    bool contains(logging::LogLevel level, std::string_view text) const {
        for (const Line& line : lines_) {
            if (line.level == level && line.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // The doubles that ran, in order.
    std::vector<std::string> doubles() const {
        std::vector<std::string> names;
        for (const Line& line : lines_) {
            if (isDouble(line)) {
                names.push_back(line.text.substr(DOUBLE_PREFIX.size()));
            }
        }
        return names;
    }
    // The doubles and the sign-outs of the social service, in order.
    std::vector<std::string> doublesAndSignOuts() const {
        // The sign-out is done by the real service, so it leaves no double line; its own line
        // starting with "logout" stands for it. Both kinds come from one list, which keeps their
        // relative order: a logout and then a disconnect give SocialLogoutCommand,
        // ServerDisconnectCommand.
        std::vector<std::string> names;
        for (const Line& line : lines_) {
            if (isDouble(line)) {
                names.push_back(line.text.substr(DOUBLE_PREFIX.size()));
            } else if (line.source == "SocialService" && line.text.rfind("logout", 0) == 0) {
                names.push_back("SocialLogoutCommand");
            }
        }
        return names;
    }
    void clear() { lines_.clear(); }

private:
    static bool isDouble(const Line& line) {
        return line.level == logging::LogLevel::Info && line.text.rfind(DOUBLE_PREFIX, 0) == 0;
    }

    class Logger final : public logging::ILogger {
    public:
        Logger(SharedLog& owner, std::string source) : owner_(owner), source_(std::move(source)) {}
        bool isEnabled(logging::LogLevel) const override { return true; }
        void write(logging::LogLevel level, std::string_view message,
                   std::span<const logging::LogParam> params) override {
            // Formatted at once, because params is a span over values that belong to the caller
            // and may be gone after the call.
            owner_.lines_.push_back(
                {source_, level, logging::LogMessageParser().parseMessage(message, params)});
        }

    private:
        SharedLog& owner_;
        std::string source_;
    };

    std::map<std::string, logging::LoggerPtr> loggers_;
    std::vector<Line> lines_;
};

// The lobby's two steps as the sequence sees them: each says its name; the lobby's
// announces "create_lobby" as the real one does once its assets are there.
class LobbyStepDouble final : public InertStep {
public:
    LobbyStepDouble(inject::Injector& injector, const char* name)
        : InertStep(injector, name),
          lobby_(std::string(name) == step::CREATE_LOBBY),
          dispatcher_(injector.getInstance<IQXEventDispatcher>()) {}

protected:
    // The event goes out before the completion, so listeners hear of the lobby before the step
    // hands control back to the sequence.
    void work() override {
        if (lobby_) {
            dispatcher_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::CREATE_LOBBY);
        }
        dispatchComplete(true);
    }

private:
    bool lobby_;
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
};

inline void mapLobbySteps(inject::Injector& injector) {
    for (const char* name : {step::CREATE_LOBBY, step::SHOW_FIRST_LOBBY_POPUPS}) {
        // remap replaces what the name had before. The factory makes a new step on each request,
        // so a second start-up in the same test gets fresh ones; name is copied into the lambda
        // because the loop variable ends with its turn.
        injector.remap<inject::CommandFactory>(name).toValue(std::make_shared<inject::CommandFactory>(
            [name](inject::Injector& i) -> std::unique_ptr<inject::ICommand> {
                return std::make_unique<LobbyStepDouble>(i, name);
            }));
    }
}

// The start-up's collaborators as the application maps them, on a ManualRuntime,
// with what reaches the shared dispatcher recorded.
class StartupFixture : public ::testing::Test {
protected:
    StartupFixture() {
        context.install(extension);
        // Goes in ahead of the listeners' doubles: mapStarter and mapVideoStarters ask the
        // injector for a logger as they run.
        mapLoggerProvider(context.injector(), log);
        auto& injector = context.injector();
        injector.map<locale::ILocaleUtil>().toValue(texts);
        injector.map<locale::IDeviceService>().toValue(device);
        injector.map<ApplicationProperties>().toValue(properties);
        injector.map<PropertiesSource>().toValue(
            std::make_shared<PropertiesSource>(PropertiesSource{std::string(Config::devConfig()), {}}));
        // Starts empty, so the first run finds no sign-in record and has to show the panel.
        injector.map<storage::ISecureStore>().toValue(store);
        injector.map<CurrentDateTimeUtil>().toValue(clock);
        injector.map<theme::PopupManager>().toValue(std::make_shared<theme::PopupManager>());
        injector.map<table::PokerGameModelWrapper>().toSingleton();
        mapSocialWiring(injector);
        mapNoServer(injector);
        mapLobbySteps(injector);
        mapStarter<server::IDestroySessionListener>("DestroySessionListener");
        mapStarter<server::IGameBanListener>("GameBanListener");
        mapStarter<server::ITechnicalWorksListener>("TechnicalWorksListener");
        mapVideoStarters();
        context.commandMap()
            .map<ApplicationEvent>(ApplicationEvent::INIT_APPLICATION)
            .toCommand<InitApplicationWrapperCommand>();
        dispatcher.addEventListener(ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL,
                                    [this](events::Event&) { ++panels; });
        // Answers the panel with the local realm in the player's place, so a run gets past the
        // sign-in with no help from the test.
        tapLocalRealmOnEachPanel(dispatcher, runtime);
        for (const char* type :
             {ApplicationEvent::CREATE_PRELOADER, ApplicationEvent::INIT_APPLICATION_COMPLETE,
              ApplicationEvent::INIT_APPLICATION_ERROR, ApplicationEvent::CREATE_LOBBY}) {
            dispatcher.addEventListener(type, [this](events::Event& event) {
                events.push_back(event.type());
                // get gives null unless the payload is of this type, so errors grows only with
                // events that carry error data, while events takes all four types.
                if (const auto* data = static_cast<QXEvent&>(event).data().get<InitApplicationErrorData>()) {
                    errors.push_back(*data);
                }
            });
        }
        dispatcher.addEventListener(ApplicationEvent::LOAD_PROGRESS, [this](events::Event& event) {
            progress.push_back(static_cast<QXEvent&>(event).data().as<double>());
        });
    }

    // A listener that only logs when it is started.
    template <class I>
    void mapStarter(const std::string& name) {
        // The line is written in start(), not when the object is built, so its place in the log
        // tells when the session's listeners were started.
        struct Starter final : I {
            Starter(inject::Injector& injector, std::string name)
                : name_(std::move(name)), logger_(injector.getInstance<logging::ILogger>()) {}
            void start() override { logger_->info("double: {0}", name_); }
            void stop() override {}
            std::string name_;
            logging::LoggerPtr logger_;
        };
        context.injector().map<I>().toValue(std::make_shared<Starter>(context.injector(), name));
    }

    // The two video listeners, started with the session's.
    void mapVideoStarters() {
        struct BanStarter final : server::IVideoBanService {
            explicit BanStarter(logging::LoggerPtr logger) : logger_(std::move(logger)) {}
            void start() override { logger_->info("double: {0}", std::string("VideoBanService")); }
            void bannedForGame() override {}
            logging::LoggerPtr logger_;
        };
        struct WarningStarter final : server::IWarningVideoBanService {
            explicit WarningStarter(logging::LoggerPtr logger) : logger_(std::move(logger)) {}
            void start() override { logger_->info("double: {0}", std::string("WarningVideoService")); }
            logging::LoggerPtr logger_;
        };
        auto& injector = context.injector();
        auto logger = injector.getInstance<logging::ILogger>();
        injector.map<server::IVideoBanService>().toValue(std::make_shared<BanStarter>(logger));
        injector.map<server::IWarningVideoBanService>().toValue(std::make_shared<WarningStarter>(logger));
    }

    void dispatch(const char* type, EventData data = {}) {
        dispatcher.dispatchEventClassWith<ApplicationEvent>(type, std::move(data));
    }
    // Virtual time, so no real wait. Timers due within 1000 ms fire, which covers the 500 ms of
    // the slowest timed step in the start-up tests; a longer one would still be pending at the
    // checks.
    void settle() { runtime.advance(1000); }

    // Declaration order matters: context, extension, device and clock are built from runtime and
    // dispatcher, so those two come first.
    runtime::ManualRuntime runtime;
    QXEventDispatcher dispatcher;
    inject::Context context{runtime, dispatcher};
    QXEventDispatcherExtension extension{dispatcher};
    SharedLog log;
    std::shared_ptr<locale::LocaleUtil> texts = std::make_shared<locale::LocaleUtil>();
    std::shared_ptr<locale::DeviceService> device =
        std::make_shared<locale::DeviceService>(runtime, locale::DeviceService::Options{});
    std::shared_ptr<ApplicationProperties> properties = std::make_shared<ApplicationProperties>();
    std::shared_ptr<storage::MemorySecureStore> store = std::make_shared<storage::MemorySecureStore>();
    std::shared_ptr<CurrentDateTimeUtil> clock =
        std::make_shared<CurrentDateTimeUtil>(runtime, [](std::string_view) {});
    // The four records from here on grow over the whole test. A test that starts a second run
    // clears what it compares, or counts on the sum, as with panels.
    int panels = 0;
    std::vector<std::string> events;
    std::vector<double> progress;
    std::vector<InitApplicationErrorData> errors;
};

}  // namespace qx::app::testing
