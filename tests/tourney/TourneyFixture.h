/*
 * Builds the tourney feature for tests on an injector whose surroundings are partly recorders and
 * fakes, while the providers, the clock and the command maps are the real classes. A test calls a
 * service, which sends its request through a provider to the fake client. The test then answers
 * that request by index, or pushes a message under a key, and the body goes back through a
 * provider to the feature. Time moves on as the test advances the manual runtime, whose frames
 * tick the clock. The popup and notification recorders keep plain strings and ids in call order,
 * so a test can compare whole lists.
 */
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/events/QXEventDispatcher.h"
#include "core/locale/LocaleUtil.h"
#include "core/logging/CapturingLogger.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "core/time/TimeUtil.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/runtime/ManualRuntime.h"
#include "server/FakeProviderClient.h"
#include "server/providers/GameProvider.h"
#include "server/providers/PokerUserProvider.h"
#include "support/RecordingPrompts.h"
#include "table/model/TableFixture.h"
#include "table/session/entry/EnterGameEvent.h"
#include "table/session/table/TableFactory.h"
#include "table/session/table/TableService.h"
#include "theme/popups/IPromptManager.h"
#include "tourney/TourneyFeature.h"
#include "tourney/TourneyNeighbours.h"
#include "tourney/model/TourneyEvent.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "tourney/service/TourneyPopups.h"
#include "tourney/service/TourneyService.h"
#include "users/UsersConfig.h"
#include "users/currency/ICurrencyService.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"

namespace qx::tourney::test {

// What the call threw, or "no error".
inline std::string errorOf(const std::function<void()>& call) {
    // Only exceptions derived from std::exception are turned into text; anything else thrown
    // passes through to the test.
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

// Every popup the services open, in order.
class RecordingPopups final : public ITourneyPopups {
public:
    void showSnGGame() override { calls.push_back("sng"); }
    // The test sets this flag by hand. The show and close calls do not touch it, so a popup noted
    // in calls does not count as showing by itself.
    bool isSnGOrInfoShowing() const override { return showing; }
    void showFinish(const FinishTourneyContract& record) override {
        // Of the whole record only the position is noted, so a finish in fifth place reads "finish
        // 5".
        calls.push_back("finish " + std::to_string(record.tourneyPosition));
    }
    void showTourneyComing() override { calls.push_back("coming"); }
    void closeAllAndDestroy() override { calls.push_back("closeAll"); }
    void closeAllButFinish() override { calls.push_back("closeButFinish"); }

    bool showing = false;
    std::vector<std::string> calls;
};

using RecordingPrompts = qx::testing::IconFirstPrompts;

class RecordingNotifications final : public ITourneyNotifications {
public:
    bool hasOnGameTourney(int tableId) const override {
        return std::find(onGame.begin(), onGame.end(), tableId) != onGame.end();
    }
    // Removes every entry equal to the id, and does nothing when there is none.
    void removeOnGameTourney(int tableId) override { std::erase(onGame, tableId); }
    // Appends without looking for duplicates. If a service announces one table twice, onGame holds
    // the id twice and the test sees it; the caller has to ask hasOnGameTourney first.
    void addOnGameTourney(const TourneyNotificationContract& record) override {
        onGame.push_back(static_cast<int>(record.tableId));
    }
    void addKnockOutPlayer(const std::shared_ptr<UserBaseModel>& user, double bonus) override {
        // The cast drops the fraction, so a bonus of 300.0 is written as "300", without the
        // decimals std::to_string gives a double. The user must not be null.
        knockouts.push_back(user->globalUserId() + " " + std::to_string(static_cast<int>(bonus)));
    }
    std::vector<int> onGame;
    std::vector<std::string> knockouts;
};

class FakeCurrencies final : public ICurrencyService {
public:
    std::shared_ptr<Currency> getCurrency(std::int32_t, double) const override { return nullptr; }
    // Only currency 0 has a balance; any other id gives 0. A test lowers chips to make the user
    // too poor.
    double getMyCurrencyAmount(std::int32_t id) const override { return id == 0 ? chips : 0; }
    // The responder is dropped unanswered, so code that waits for this reply never goes on.
    void getUserCurrencies(const std::string&, double, std::shared_ptr<server::IResponder>) override {}
    void subscribeOnGameCurrency() override {}
    double chips = 1'000'000;
};

class FakeCamera final : public table::ICameraService {
public:
    std::string permissionStatus() const override { return permission; }
    bool isCameraAvailable() const override {
        // Counted in a const method, hence the mutable field; a test can tell whether the camera
        // was asked at all.
        ++availabilityAsked;
        return available;
    }
    std::string description() const override { return "fake"; }
    // The answer is held, not given: the test calls pending when the user is meant to decide. A
    // second request replaces the first one's answer.
    void requestPermission(PermissionAnswer answer) override { pending = std::move(answer); }
    std::string permission = GRANTED;
    PermissionAnswer pending;
    bool available = true;
    mutable int availabilityAsked = 0;
};

// The fake broker client; it notes each request's method and body as it leaves.
using NamingClient = server::testing::FakeProviderClient;

// The tourney feature over the real providers, whose requests stop at a fake client;
// the test answers as the server would. The server clock starts at kNow.
class TourneyFixture {
public:
    // Milliseconds, like the other times here: now() + 20000 is 20 seconds later.
    static constexpr double kNow = 1'700'000'000'000;

    // Declared first, so it is built before and destroyed after the members that are constructed
    // with it.
    runtime::ManualRuntime runtime{10};
    inject::Injector injector;
    std::shared_ptr<QXEventDispatcher> bus = std::make_shared<QXEventDispatcher>();
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    std::shared_ptr<CurrentDateTimeUtil> clock =
        std::make_shared<CurrentDateTimeUtil>(runtime, [](std::string_view) {});
    NamingClient client;
    std::shared_ptr<server::GameProvider> game = std::make_shared<server::GameProvider>(runtime);
    std::shared_ptr<server::PokerUserProvider> pokerUser =
        std::make_shared<server::PokerUserProvider>(runtime);
    std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
    std::shared_ptr<RecordingPrompts> prompts = std::make_shared<RecordingPrompts>();
    std::shared_ptr<RecordingNotifications> notifications = std::make_shared<RecordingNotifications>();
    std::shared_ptr<FakeCurrencies> currencies = std::make_shared<FakeCurrencies>();
    std::shared_ptr<FakeCamera> camera = std::make_shared<FakeCamera>();
    std::shared_ptr<locale::LocaleUtil> texts = std::make_shared<locale::LocaleUtil>();
    // The keeper must stand above the two command maps, and the bus and injector above them all,
    // because members are built in the order of declaration and the maps take these by reference.
    inject::CommandKeeper keeper{runtime};
    inject::CommandMap commands{*bus, injector, keeper};
    inject::DirectCommandMap direct{injector, keeper};
    // Every application event of registration, with what it carries.
    std::vector<std::string> announced;
    // The table model of each enter-game event, in the order the events were dispatched.
    std::vector<std::shared_ptr<table::TableModel>> entered;

    TourneyFixture() {
        client.attach(*game);
        client.attach(*pokerUser);
        // Ties the server clock to the runtime: without this connection, advancing the runtime
        // would not tick the clock.
        runtime.frame().connect([this](std::int64_t) { clock->updateTimeTick(); });
        clock->setServerUTCDateTime(kNow);
        injector.map<IQXEventDispatcher>().toValue(bus);
        injector.map<logging::ILogger>().toValue(log);
        // The runtime is a member, not a heap object, so the pointer gets a deleter that does
        // nothing. It must not be used after the fixture is gone.
        injector.map<runtime::IRuntime>().toValue(std::shared_ptr<runtime::IRuntime>(&runtime, [](auto*) {}));
        injector.map<CurrentDateTimeUtil>().toValue(clock);
        injector.map<server::IGameProvider>().toValue(game);
        injector.map<server::IPokerUserProvider>().toValue(pokerUser);
        injector.map<ITourneyPopups>().toValue(popups);
        injector.map<theme::IPromptManager>().toValue(prompts);
        injector.map<ITourneyNotifications>().toValue(notifications);
        injector.map<ICurrencyService>().toValue(currencies);
        injector.map<table::ICameraService>().toValue(camera);
        injector.map<locale::ILocaleUtil>().toValue(texts);
        injector.map<inject::CommandMap>().toValue(commands);
        injector.map<inject::DirectCommandMap>().toValue(direct);
        injector.map<table::ITableService>().toValue(std::make_shared<table::TableService>(game));
        // The factory gets a maker that runs later, on demand, and captures this; it is therefore
        // good only as long as the fixture lives.
        injector.map<table::ITableFactory>().toValue(std::make_shared<table::TableFactory>(
            [this] { return std::make_unique<TourneyTableModel>(clockSource()); }));
        injector.map<UserApplicationModel>().toSingleton();
        mapUserRegistry(injector);
        injector.getInstance<UserApplicationModel>()->setGlobalUserId("me-guid");
        // Comes after the mappings above, so that the fakes and providers are already in the
        // injector when the feature adds its own services.
        mapFeatureServices(injector, commands);
        // Each text has its own first word, so a test can tell from the finished message which tag
        // was chosen.
        texts->setStringByTag("popups.tourneyInfo.registerError.sameError", "failed {0}");
        texts->setStringByTag("popups.tourneyInfo.registerError.REGISTRATION_FINISH", "closed {0}");
        texts->setStringByTag("popups.tourneyInfo.registerError.ALREADY_REGISTER", "already {0}");
        texts->setStringByTag("popups.quickGame.sng.beforeBeginningNotification", "starts in {0}");
        for (const char* type :
             {TourneyEvent::ON_SNG_REGISTER_COMPLETE, TourneyEvent::ON_SNG_REGISTER_ERROR,
              TourneyEvent::ON_SNG_DEREGISTER_COMPLETE, TourneyEvent::ON_SNG_DEREGISTER_ERROR}) {
            // Keeps just the type text, which is enough to check which outcomes were announced and
            // in what order.
            bus->addEventListener(type, [this](events::Event& e) { announced.push_back(e.type()); });
        }
        bus->addEventListener(table::EnterGameEvent::ENTER_GAME, [this](events::Event& e) {
            // Events of another class under the same name are skipped instead of being cast
            // blindly.
            if (auto* enter = dynamic_cast<table::EnterGameEvent*>(&e)) {
                entered.push_back(enter->tablePayload().tableModel);
            }
        });
    }

    TourneyClockSource clockSource() {
        // The lambda holds its own shared pointer to the clock, but the runtime goes in as a bare
        // address and has to outlive whatever uses the source.
        return {&runtime, [c = clock] { return c->getServerDateTime(); }};
    }
    std::shared_ptr<SnGTourneyGameService> service() { return injector.getInstance<SnGTourneyGameService>(); }
    std::shared_ptr<TourneyService> tourneyService() { return injector.getInstance<TourneyService>(); }
    double now() const { return clock->getServerDateTime(); }

    // A valid single-table tourney, open for registration with 3 of 9 places taken. Tests change
    // one or two fields to reach the case they need.
    static table::TableContract record(int id = 11, const std::string& kind = "CLASSIC", bool video = false) {
        table::TableContract r;
        r.id = id;
        r.name = "Sit " + std::to_string(id);
        r.minBlind = 10;
        r.minDeposit = 200;
        r.pokerType = "HOLDEM";
        r.gameType = "SIT_N_GO";
        r.video = video;
        r.placesCount = 9;
        r.usersCount = 3;
        r.tourneyStatus = "REGISTRATION";
        r.sngType = kind;
        r.prizes = "50,30,20";
        return r;
    }
    // Each call makes a new, separate model, even for the same record. An invalid record makes
    // init throw, so no model is returned.
    std::shared_ptr<TourneyTableModel> table(const table::TableContract& r = record()) {
        auto model = std::make_shared<TourneyTableModel>(clockSource());
        model->init(r);
        return model;
    }
    static std::shared_ptr<table::ITableModel> asTable(const std::shared_ptr<TourneyTableModel>& model) {
        // Shares ownership with model but points at self(), so the interface pointer keeps the
        // whole tourney model alive and no second owner arises.
        return std::shared_ptr<table::ITableModel>(model, model->self());
    }

    // The method names of the requests sent so far.
    const std::vector<std::string>& methods() const { return client.methods; }
    server::Provider& providerOf(const server::IRequest& r) {
        if (r.destination() == "game_provider") {
            return *game;
        }
        // Any destination other than "game_provider" ends up here, so a further provider would
        // need a branch of its own.
        return *pokerUser;
    }
    // Index 0 is the first request ever sent, and a negative index is the latest one, whatever its
    // value. At least one request must have been sent before a negative index is used; a positive
    // one out of range throws.
    void answer(int index, const std::string& body, std::optional<std::string> status = "ok") {
        const auto& r = index < 0 ? client.sent.back() : client.sent.at(static_cast<std::size_t>(index));
        providerOf(*r).onMessage(server::testing::replyTo(*r, std::move(status)), body, std::nullopt);
    }
    // Takes a JSON value and sends its text. A test with a raw body has to pass a std::string to
    // reach the overload above.
    void answer(int index, const nlohmann::json& body) { answer(index, body.dump()); }
    void answerError(int index) { answer(index, R"({"error":"bad"})", "error"); }
    void pushUser(int key, const nlohmann::json& body) {
        pokerUser->onMessage(server::testing::push(key), body.dump(), std::nullopt);
    }
    // Delivers a message that answers no request. The topic names the channel for pushes that are
    // told apart by it, such as "GameTable_17".
    void pushGame(int key, const nlohmann::json& body, std::optional<std::string> topic = std::nullopt) {
        game->onMessage(server::testing::push(key), body.dump(), topic);
    }

    // A registration the server accepted.
    std::shared_ptr<TourneyTableModel> registered(int id = 11) {
        auto model = table(record(id));
        service()->registerTourney(asTable(model));
        // Relies on the registration being the last request sent, hence -1. The model is returned
        // only after the reply has been handed to the provider.
        answer(-1, nlohmann::json{{"status", "OK"}});
        return model;
    }
};

}  // namespace qx::tourney::test
