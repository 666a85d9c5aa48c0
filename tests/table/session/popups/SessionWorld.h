/*
 * Builds a whole table session in memory, so that a test can drive it with touches, bus events and
 * decoded player pushes, then read back what was sent, shown or recorded. The constructor fills
 * the injector first, then creates the model, announces it on the bus and only then starts the
 * mediators, so what the injector builds finds its dependencies mapped. Requests pass from the
 * provider to the fake client, where a test checks them by name and answers the latest by hand.
 * Time on the manual runtime is moved by validate() or by the test itself.
 */
#pragma once

// One joined table on the theme's stage: the game model (remembered as "create_game"),
// the popup manager with the session's popups mediated, the real player-action service
// over the game provider whose requests stop at a fake client, and recording fakes of
// the market, the chips owned, the rebuy setting and the toasts.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/ApplicationEvent.h"
#include "core/locale/LocaleUtil.h"
#include "core/time/DelayedCall.h"
#include "core/utils/Random.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/MediatorMap.h"
#include "platform/inject/RelaxedEventMap.h"
#include "server/FakeProviderClient.h"
#include "server/providers/GameProvider.h"
#include "support/RecordingPrompts.h"
#include "table/model/TableFixture.h"
#include "table/session/actions/PlayerActionService.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/away/AwayCommands.h"
#include "table/session/popups/BuyInData.h"
#include "table/session/popups/PopupBuyInView.h"
#include "table/session/popups/PopupBuyInViewMediator.h"
#include "table/session/popups/PopupRebuyView.h"
#include "table/session/popups/PopupRebuyViewMediator.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupWorld.h"

namespace qx::table::session_test {

class RecordingMarket final : public IMarketView {
public:
    std::vector<std::string> pages;
    void show(const std::string& page) override { pages.push_back(page); }
};

class FakeCurrencies final : public IOwnCurrencies {
public:
    std::map<int, double> amounts;
    // An id that was never set reads as 0, so a test fills in only the currencies it needs.
    double getCurrencyAmountById(int id) const override {
        const auto it = amounts.find(id);
        return it == amounts.end() ? 0 : it->second;
    }
    sigc::connection addUpdateCurrencyListener(std::function<void(int)> listener) override {
        return updated.connect(std::move(listener));
    }
    // The amount is stored before the signal goes out, so a listener that reads the currency back
    // sees the new value. Writing to amounts directly changes the balance without telling
    // listeners.
    void set(int id, double amount) {
        amounts[id] = amount;
        updated.emit(id);
    }
    sigc::signal<void(int)> updated;
};

class FakeRebuySetting final : public IRebuySetting {
public:
    bool value = true;
    std::vector<bool> announced;
    bool rebuyOn() const override { return value; }
    // Notes changes only. Starting from true, the calls true, false, false, true leave announced
    // as {false, true}.
    void setRebuyOn(bool v) override {
        if (v != value) {
            value = v;
            announced.push_back(v);
        }
    }
};

using RecordingPrompts = qx::testing::RecordingPrompts;

// A table with a deposit range of its own.
class StakeTable final : public test::FakeTable {
public:
    // The overrides read these at each call, so a test can change the range even after the table
    // was handed to the model.
    double minimum = 160, maximum = 800;
    double minDeposit() const override { return minimum; }
    double maxDeposit() const override { return maximum; }
};

// The fake broker client; it notes each request's method and body as it leaves.
using NamingClient = server::testing::FakeProviderClient;

class SessionWorld {
public:
    theme::testing::PopupWorld w{true};
    // A reference into the world that w holds, so w has to stay declared above it: members are
    // initialised in declaration order.
    runtime::ManualRuntime& runtime = w.world->runtime;
    inject::Injector injector;
    std::shared_ptr<QXEventDispatcher> bus = std::make_shared<QXEventDispatcher>();
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    std::shared_ptr<locale::LocaleUtil> texts = std::make_shared<locale::LocaleUtil>();
    std::shared_ptr<inject::RelaxedEventMap> remembered = std::make_shared<inject::RelaxedEventMap>(*bus);
    NamingClient client;
    std::shared_ptr<server::GameProvider> provider = std::make_shared<server::GameProvider>(runtime);
    std::shared_ptr<RecordingMarket> market = std::make_shared<RecordingMarket>();
    std::shared_ptr<FakeCurrencies> currencies = std::make_shared<FakeCurrencies>();
    std::shared_ptr<FakeRebuySetting> setting = std::make_shared<FakeRebuySetting>();
    std::shared_ptr<RecordingPrompts> prompts = std::make_shared<RecordingPrompts>();
    std::shared_ptr<test::FakeUsers> users = std::make_shared<test::FakeUsers>();
    std::shared_ptr<StakeTable> table = std::make_shared<StakeTable>();
    // Shared by both command maps below, which take it by reference, so it must be constructed
    // before them.
    inject::CommandKeeper keeper{runtime};
    inject::CommandMap commands{*bus, injector, keeper};
    inject::DirectCommandMap direct{injector, keeper};
    std::unique_ptr<inject::MediatorMap> mediators;
    PokerGameModelPtr model;
    // Amounts from the ON_BUY_IN events, in the order the bus delivered them.
    std::vector<double> buyIns;

    SessionWorld() {
        client.attach(*provider);
        auto environment = w.environment();
        // Set first, because the manager is constructed from this environment on the next line.
        environment.locale = texts.get();
        w.manager = std::make_unique<theme::PopupManager>(environment);
        w.manager->setRoot(w.layer);
        injector.map<IQXEventDispatcher>().toValue(bus);
        // The same dispatcher is mapped under both interfaces, so a listener added through one
        // hears what is sent through the other.
        injector.map<events::IEventDispatcher>().toValue(
            std::static_pointer_cast<events::IEventDispatcher>(bus));
        // The deleter does nothing because the object is owned elsewhere; an ordinary one would
        // delete a member when the last pointer goes. The manager, the command maps and the key
        // dispatcher are wrapped the same way below, so none of these pointers may be used once
        // this world is gone.
        injector.map<runtime::IRuntime>().toValue(std::shared_ptr<runtime::IRuntime>(&runtime, [](auto*) {}));
        injector.map<inject::RelaxedEventMap>().toValue(remembered);
        injector.map<logging::ILogger>().toValue(log);
        injector.map<locale::ILocaleUtil>().toValue(texts);
        injector.map<theme::PopupManager>().toValue(
            std::shared_ptr<theme::PopupManager>(w.manager.get(), [](auto*) {}));
        injector.map<IMarketView>().toValue(market);
        injector.map<IOwnCurrencies>().toValue(currencies);
        injector.map<IRebuySetting>().toValue(setting);
        injector.map<theme::IPromptManager>().toValue(prompts);
        injector.map<server::IGameProvider>().toValue(provider);
        injector.map<IPlayerActionService>().toValue(std::make_shared<PlayerActionService>(provider));
        injector.map<inject::CommandMap>().toValue(
            std::shared_ptr<inject::CommandMap>(&commands, [](auto*) {}));
        injector.map<inject::DirectCommandMap>().toValue(
            std::shared_ptr<inject::DirectCommandMap>(&direct, [](auto*) {}));
        // What the game model is made with.
        auto services = std::make_shared<test::FakeServices>();
        injector.map<ICardsFactory>().toValue(std::make_shared<CardsFactory>());
        injector.map<IPokerUserService>().toValue(users);
        // One object answers for both the hand flow and the currencies, so the two interfaces
        // share its state.
        injector.map<IHandFlowServices>().toValue(services);
        injector.map<ICurrencyService>().toValue(services);
        injector.map<IPotsFactory>().toValue(std::make_shared<PotsFactory>());
        injector.map<IDelayedCall>().toValue(std::make_shared<DelayedCall>(runtime));
        // A singleton, so the wrapper filled with the model below is the same one that later
        // consumers are given.
        injector.map<PokerGameModelWrapper>().toSingleton();
        // The fixed seed makes the draws repeat from run to run.
        injector.map<Random>().toValue(std::make_shared<Random>(7));
        injector.map<TipWishes>().toSingleton();
        injector.map<PriorityKeyDownEventDispatcher>().toValue(
            std::shared_ptr<PriorityKeyDownEventDispatcher>(w.keys.get(), [](auto*) {}));

        table->blind = 2;
        table->places = 9;
        // Has to come before the dispatch further down, since an event can only be remembered if
        // the map already knows of it when it passes.
        remembered->rememberEvent(ApplicationEvent::CREATE_GAME);
        model = injector.instantiate<PokerGameModel>();
        model->initGame(table, false);
        // Filled before the event goes out, so a listener that looks the model up through the
        // wrapper finds it there.
        injector.getInstance<PokerGameModelWrapper>()->setPokerGameModel(model);
        bus->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::CREATE_GAME, model);

        mediators = std::make_unique<inject::MediatorMap>(injector, runtime);
        mediators->map<PopupBuyInView>().toMediator<PopupBuyInViewMediator>();
        mediators->map<PopupRebuyView>().toMediator<PopupRebuyViewMediator>();
        // Observing starts after both views are mapped, so a popup that reaches the stage later
        // finds its mediator.
        mediators->observe(w.world->stage);
        bus->addEventListener(GameEvent::ON_BUY_IN,
                              [this](events::Event& e) { buyIns.push_back(dataOf<BuyInData>(e)->amount); });
    }
    // Popups close while the mediators still observe, so that these can be released along with
    // their views, and the model goes last. A test may have destroyed the model already without
    // resetting the pointer, so destroy() has to bear a second call.
    ~SessionWorld() {
        w.manager->closeAll(true);
        mediators->stopObserving();
        if (model) {
            model->destroy();
        }
    }

    // Two passes around one time step: the first lays out what is pending, the step lets timed
    // work run, and the second lays out what that work changed.
    void validate() {
        w.world->toolkit->validateNow();
        runtime.advance(16);
        w.world->toolkit->validateNow();
    }
    // Touches the middle of the node: one of 100 by 40 is hit at its local point (50, 20). Size
    // and position are read here, so the node must be laid out beforehand.
    void tap(::qx::scene::Node& node) {
        const ::qx::scene::Point at = node.localToGlobal({node.width() / 2, node.height() / 2});
        w.world->stage.processTouch(3, ::qx::scene::TouchPhase::Began, at, 0);
        w.world->stage.processTouch(3, ::qx::scene::TouchPhase::Ended, at, 10);
    }
    template <class V>
    V* popup() const {
        // Null when the manager has no such popup, and also when the one it returns is of another
        // type.
        return dynamic_cast<V*>(w.manager->getPopup(theme::PopupClass::of<V>()));
    }
    template <class V>
    V& open(EventData data = {}) {
        // For popups that are on show as soon as they are asked for, since the result of the
        // lookup is dereferenced below.
        w.manager->showPopup(theme::PopupClass::of<V>(), std::move(data));
        validate();
        return *popup<V>();
    }

    // A player push for the seat: a status, or none to free it.
    void seat(int index, const std::string& guid, int status, double balance = 480) {
        nlohmann::json player = {
            {"guid", guid}, {"index", index}, {"status", status}, {"action", 0}, {"balance", balance}};
        if (guid.empty()) {
            player["guid"] = nullptr;
        }
        records::DecodeReport report;
        const auto update = records::decode<UpdatePokerPlayerContract>({{"player", player}}, report);
        ASSERT_TRUE(update.has_value());
        model->onPlayerUpdate(&*update);
    }

    // The method names of the requests sent so far.
    const std::vector<std::string>& methods() const { return client.methods; }
    // Answers the latest request, so at least one must have been sent. The body is the same for
    // success and error: the status alone tells them apart.
    void answerLast(std::optional<std::string> status = "ok") {
        provider->onMessage(server::testing::replyTo(*client.sent.back(), std::move(status)), "{\"ok\":1}",
                            std::nullopt);
    }
};

}  // namespace qx::table::session_test
