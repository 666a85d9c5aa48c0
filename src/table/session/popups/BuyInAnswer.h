#pragma once

#include <functional>
#include <memory>

#include "core/events/EventData.h"
#include "platform/events/EventDispatcher.h"

namespace qx {
class IQXEventDispatcher;
}
namespace qx::theme {
class PopupManager;
}

namespace qx::table {

// Waits for the buy-in popup's answer: listens for "on_buy_in", then opens the popup
// with the data given. The first answer stops the listening and reaches the callback;
// stop() (and the destructor) drop a pending one.
class BuyInAnswer {
public:
    BuyInAnswer(std::shared_ptr<IQXEventDispatcher> bus, std::shared_ptr<theme::PopupManager> popups);
    ~BuyInAnswer();
    BuyInAnswer(const BuyInAnswer&) = delete;
    BuyInAnswer& operator=(const BuyInAnswer&) = delete;

    void ask(EventData popupData, std::function<void(double amount)> onAnswer);
    void stop();

private:
    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<theme::PopupManager> popups_;
    events::ListenerId listener_ = 0;
};

}  // namespace qx::table
