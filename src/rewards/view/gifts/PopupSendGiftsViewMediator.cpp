/*
 * Runs the popup that sends one gift to everybody else at the table. initialize picks up the
 * current game and the gift, and onSend checks that the gift is available, builds a record and
 * makes the request. The answer comes back through callbacks that may outlive the popup: they hold
 * the table and this opening by weak pointers. The table's local copy is handled apart from the
 * popup, so it is made even if the popup has been closed meanwhile.
 */
#include "rewards/view/gifts/PopupSendGiftsViewMediator.h"

#include "base/ApplicationEvent.h"
#include "core/locale/ILocaleUtil.h"
#include "core/time/Date.h"
#include "core/time/TimeUtil.h"
#include "device/Analytics.h"
#include "rewards/model/gifts/GiftRecords.h"
#include "rewards/model/gifts/GiftSendRecords.h"
#include "rewards/service/gifts/GiftsService.h"
#include "rewards/view/gifts/GiftPopupSteps.h"
#include "server/IResponder.h"
#include "table/model/game/PokerGameModel.h"
#include "table/session/actions/SessionNeighbours.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::rewards {

PopupSendGiftsViewMediator::PopupSendGiftsViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      s_(*injector.getInstance<GiftPopupServices>()),
      picture_([this](const std::shared_ptr<scene::Texture>& texture) { view().setImage(texture); }) {}

void PopupSendGiftsViewMediator::initialize() {
    auto& v = view();
    // The table being played: the game remembered since it was entered.
    addRelaxedListener(ApplicationEvent::CREATE_GAME, [this](events::Event& e) {
        if (game_) {
            return;  // a game made later does not change where this popup sends
        }
        if (const auto* game =
                static_cast<QXEvent&>(e).data().get<std::shared_ptr<table::PokerGameModel>>()) {
            game_ = *game;
        }
    });
    addViewListener(v, PopupSendGiftsView::ON_BUTTON_SEND_GIFTS_TRIGGERED,
                    [this](events::Event&) { onSend(); });
    addViewListener(v, "close", [this](events::Event&) { s_.popups->closePopup(&view()); });
    if (const auto* data = v.data().get<SendGiftPopupData>()) {
        gift_ = data->gift;
    }
    if (!gift_) {
        return;
    }
    // A pooled view closed while its send waited: this opening waits for nothing.
    v.setSending(false);
    giftPopup::showGift(v, *gift_, s_, picture_);
    updateButton();
    currency_ =
        s_.me->addUpdateCurrencyListener([this](const std::shared_ptr<Currency>&) { updateButton(); });
    v.setMessageListCollection();
}

// Dereferences gift_, so it may run only between the gift check in initialize and destroy, which
// disconnects the currency listener before dropping the gift.
void PopupSendGiftsViewMediator::updateButton() {
    giftPopup::showButton(view(), *gift_, s_);
}

void PopupSendGiftsViewMediator::showMarket() {
    giftPopup::showMarket(*gift_, s_);
}

void PopupSendGiftsViewMediator::onSend() {
    // The button's tap is listened to even when the popup opened without a gift, hence the first
    // test; the second turns away a tap while a request is out.
    if (!gift_ || sending_) {
        return;
    }
    if (!GiftAffordability::isGiftAvailable(*gift_, *s_.me)) {
        showMarket();
        return;
    }
    // Logged before the table check, so the event marks an attempt with an available gift, not a
    // finished send.
    if (s_.analytics) {
        s_.analytics->logEventWith("send_gift_all", {{"item_name", gift_->caption()}});
    }
    if (!game_) {
        return;  // no table to address
    }
    // The request below takes only message and visibility from this record. The id and the two
    // dates set next serve the copy given to the table's players.
    auto record =
        s_.gifts->getUserGiftItemModelFactory(*gift_, view().getSelectedVisibility(), view().getMessage());
    record->setId(s_.gifts->amountGiftsToAllPlayers());
    // The device's clock, not the server's.
    const Date now = dateFromMilliseconds(runtime().wallClockMilliseconds());
    record->creationDate = TimeUtil::formatBasicDateTimeIntoISO8601(now);
    // Counted from the same now as creationDate: for a gift shown 24 hours the two lie 86,400,000
    // milliseconds apart.
    record->displayTill = TimeUtil::formatBasicDateTimeIntoISO8601(
        now + std::chrono::milliseconds(static_cast<std::int64_t>(
                  TimeUtil::getMillisecondsFromHours(gift_->displayDurationHours()))));
    // Set before the request goes out, so that an answer arriving during the call finds the flag
    // to clear.
    sending_ = true;
    view().setSending(true);
    std::weak_ptr<bool> alive = alive_;
    std::weak_ptr<table::PokerGameModel> game = game_;
    // Common end of each answer. It captures this, which may be used only once alive has proved
    // that the opening still exists. The button is freed first, then the popup closes, the market
    // opens, or with both flags false the popup simply stays for another try.
    auto done = [this, alive](bool closeIt, bool market) {
        if (alive.expired()) {
            return;
        }
        sending_ = false;
        view().setSending(false);
        if (closeIt) {
            s_.popups->closePopup(&view());
        } else if (market) {
            showMarket();
        }
    };
    s_.gifts->sendGiftsPlayersAtTable(
        game_->tableId(), gift_->presentId(), record->message, record->visibility,
        server::Responder::make(
            [done, game, record](const server::Result& r) {
                const auto* reply = r.get<GiftsSendPlayersAtTableContract>();
                // A reply of another type counts as an empty answer, which matches none of the
                // words below and leaves the popup open without the market.
                const std::string answer = reply ? reply->error : std::string();
                if (answer == "ok" || answer == "noreceivers") {
                    // Only to the table it was sent to, while it is still entered.
                    if (const auto table = game.lock()) {
                        table->sendGiftAllPlayersAtTableWithOutMePlayer(record);
                    }
                    done(true, false);
                } else {
                    done(false, answer == "nomoney");
                }
            },
            [done](const server::OperationError&) { done(false, false); }, [done] { done(false, false); }));
}

void PopupSendGiftsViewMediator::destroy() {
    *alive_ = false;
    // This is the only lasting strong reference, so dropping it expires the weak pointers held by
    // waiting callbacks, and done returns before touching the mediator.
    alive_.reset();
    picture_.release(s_);
    currency_.disconnect();
    gift_.reset();
    game_.reset();
}

}  // namespace qx::rewards
