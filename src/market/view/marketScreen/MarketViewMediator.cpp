/*
 * Ties the market view to the services behind it. On start it sizes the view to the stage, hooks
 * up the two ways of closing, listens for page requests and writes the current balances into the
 * footer, then leaves further balance changes to listeners. The first page is opened last, when
 * all of this is in place. Both ways of closing go through close(), which puts the work off with a
 * timer.
 */
#include "market/view/marketScreen/MarketViewMediator.h"

#include "core/input/KeyboardEvent.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "market/model/MarketEvent.h"
#include "market/view/MarketViewServices.h"
#include "market/view/marketScreen/MarketScreen.h"
#include "platform/scene/Stage.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::market {

namespace {
// Currency ids, used for the first lookup and to sort the later updates; an update with another id
// leaves the footer as it is.
constexpr int kFooterChips = 0;
constexpr int kFooterCoins = 3;
}  // namespace

MarketViewMediator::MarketViewMediator(inject::Injector& injector)
    : inject::ViewMediator<MarketView>(injector), s_(injector.getInstance<MarketViewServices>()) {}

void MarketViewMediator::initialize() {
    // Without a stage the view keeps the size it has.
    if (const scene::Stage* stage = view().stage()) {
        view().setSize(stage->stageWidth(), stage->stageHeight());
    }
    track(view().closeTriggered().connect([this] { close(); }));
    addContextListener(MarketEvent::MARKET_PAGE_OPEN, [this](events::Event& e) {
        if (const auto* event = dynamic_cast<const MarketEvent*>(&e)) {
            if (const auto* page = event->dataAs<std::string>()) {
                view().openPage(*page);
            }
        }
    });
    if (s_->keys) {
        s_->keys->addEventListener(this, [this](KeyboardEvent& e) {
            // A press that another listener has already taken is left alone, and preventDefault()
            // below marks this one as taken in the same way.
            if (e.isDefaultPrevented() || !e.isBack()) {
                return;
            }
            e.preventDefault();
            close();
        });
    }
    if (const auto& me = s_->me) {
        view().updateAmountCurrency("chip_currency", me->getCurrencyAmountById(kFooterChips));
        view().updateAmountCurrency("coins_currency", me->getCurrencyAmountById(kFooterCoins));
        view().updateAmountCurrency("respect_currency", me->availableRespectsAmount());
        track(me->addUpdateCurrencyListener([this](const std::shared_ptr<qx::Currency>& currency) {
            if (!currency) {
                return;
            }
            if (currency->id == kFooterChips) {
                view().updateAmountCurrency("chip_currency", currency->amount);
            } else if (currency->id == kFooterCoins) {
                view().updateAmountCurrency("coins_currency", currency->amount);
            }
        }));
        // This notice carries no amount, so the balance is read again from the model.
        track(me->addUpdateAvailableRespectsListener(
            [this] { view().updateAmountCurrency("respect_currency", s_->me->availableRespectsAmount()); }));
    }
    view().openPage(view().firstPageOpened(), view().additionalData());
}

void MarketViewMediator::destroy() {
    if (s_->keys) {
        // The listener was added under this same pointer and captures it, so it must not outlive
        // the mediator.
        s_->keys->removeEventListener(this);
    }
    view().setCurrentView(nullptr);
}

void MarketViewMediator::close() {
    // Taking the market off the stage ends this mediator: not inside its own handler.
    setTimeout(0, [this] {
        // Looked up when the timer fires, not when close() is called: if the screen is gone by
        // then, nothing happens.
        if (const auto screen = injector().tryGetInstance<MarketScreen>()) {
            screen->close();
        }
    });
}

}  // namespace qx::market
