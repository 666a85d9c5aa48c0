/*
 * Turns the buy-in popup's event into one callback: ask() drops an earlier wait, subscribes and
 * opens the popup, and the first event unsubscribes and passes the amount on.
 */
#include "table/session/popups/BuyInAnswer.h"

#include <utility>

#include "core/events/EventDataOf.h"
#include "core/events/IQXEventDispatcher.h"
#include "table/model/events/TableEvents.h"
#include "table/session/popups/BuyInData.h"
#include "table/session/popups/PopupBuyInView.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"

namespace qx::table {

BuyInAnswer::BuyInAnswer(std::shared_ptr<IQXEventDispatcher> bus, std::shared_ptr<theme::PopupManager> popups)
    : bus_(std::move(bus)), popups_(std::move(popups)) {}

BuyInAnswer::~BuyInAnswer() {
    stop();
}

void BuyInAnswer::ask(EventData popupData, std::function<void(double amount)> onAnswer) {
    stop();
    // An open instance answers as it closes: that answer is not this one's.
    popups_->closeByClass(theme::PopupClass::of<PopupBuyInView>());
    // Subscribed before the popup opens, so an answer given during the opening is not missed.
    listener_ = bus_->addEventListener(GameEvent::ON_BUY_IN, [this, onAnswer](events::Event& e) {
        const auto* data = dataOf<BuyInData>(e);
        stop();
        // Missing data counts as a decline.
        onAnswer(data ? data->amount : 0);
    });
    popups_->showPopup(theme::PopupClass::of<PopupBuyInView>(), std::move(popupData));
}

// Zero means nothing is pending, so repeated calls do nothing.
void BuyInAnswer::stop() {
    if (listener_ != 0) {
        bus_->removeEventListener(GameEvent::ON_BUY_IN, listener_);
        listener_ = 0;
    }
}

}  // namespace qx::table
