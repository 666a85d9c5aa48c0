/*
 * Ties one seat's view to the game model: model events become calls on the view, and the view's
 * taps become bus events, popups or prompts. Binding a game subscribes to the game, the place and
 * the view, then catches up with whoever already sits there. Each seated player gets a separate
 * set of listeners, built by initPlayer and dropped by clearPlayer, so a change of player leaves
 * the game subscriptions alone. Much of the logic turns on whether the player is the signed-in
 * user, who alone sees the combination hint, the chip wallet and the time alarm. Most services are
 * optional, and a missing one skips its step.
 */
#include "table/scene/seat/PlaceViewMediator.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "device/SettingEvent.h"
#include "table/model/events/PokerGameEvent.h"
#include "table/model/events/TableEvents.h"
#include "table/model/game/PokerGameModel.h"
#include "table/model/players/PlaceModel.h"
#include "table/model/players/PokerPlayerCodes.h"
#include "table/scene/common/SceneEvent.h"
#include "table/scene/seat/PlaceView.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/seat/TakePlaceData.h"
#include "users/UserEvent.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserProfileModel.h"
#include "video/avatar/AvatarMenuItems.h"
#include "video/service/LocalisedPrompt.h"

namespace qx::table::scene {
namespace {

// Compared with the model's current round to choose between the two turn times.
constexpr const char* SHOWDOWN = "SHOWDOWN";

}  // namespace

PlaceViewMediator::PlaceViewMediator(PlaceView& view, Services services)
    : view_(view), s_(std::move(services)) {}

PlaceViewMediator::~PlaceViewMediator() {
    // After destroy no subscription calls back. A camera permission answer may still be under way,
    // and it is stopped by its weak pointer to alive_.
    destroy();
    *alive_ = false;
}

bool PlaceViewMediator::isOwn(const std::string& globalUserId) const {
    // Without a user service no player counts as the own one.
    return s_.users && s_.users->isApplicationGlobalUserId(globalUserId);
}

bool PlaceViewMediator::isOwnPlayer() const {
    return player_ && isOwn(player_->globalUserId());
}

void PlaceViewMediator::bindGame(std::shared_ptr<PokerGameModel> model) {
    // A mediator binds once: a second model is ignored, and since destroy keeps model_ set,
    // binding after it does nothing either.
    if (model_ || !model) {
        return;
    }
    model_ = std::move(model);
    // Points into the model, which model_ keeps alive; destroy sets it to null to mark the
    // mediator as finished.
    place_ = &model_->getPlaceByIndex(view_.index());

    auto onGame = [this](std::string_view type, std::function<void(events::Event&)> handler) {
        gameListeners_.emplace_back(*model_, type, std::move(handler));
    };
    onGame(PokerGameEvent::BEFORE_GAME, [this](events::Event&) {
        view_.clearCards();
        view_.hideLossState();
        // The last hand's combination must not be named beside the new hand's cards, and
        // the new hand's is heard only once its cards are dealt: heard during the deal it
        // would fade out the cards still flying in.
        comboKey_.clear();
        newCombination_.reset();
    });
    onGame(PokerGameEvent::AFTER_GAME, [this](events::Event&) { view_.clearCards(); });
    onGame(PlaceEvent::TAKE_PLACE, [this](events::Event& e) {
        if (const auto* place = dynamic_cast<PlaceEvent*>(&e)) {
            onTakePlace(place->globalUserId());
        }
    });
    // Kept apart from the other game listeners so that LEAVE_GAME can drop this one alone.
    freePlace_ = events::ScopedListener(*model_, PlaceEvent::FREE_PLACE, [this](events::Event& e) {
        if (const auto* place = dynamic_cast<PlaceEvent*>(&e)) {
            onFreePlace(place->globalUserId());
        }
    });
    onGame(GameModelEvent::ROUND_COMPLETE, [this](events::Event&) {
        // Once the round ends, the word for the fold gives way to the player's name.
        if (player_ && player_->action() == PokerPlayerAction::FOLD) {
            view_.showNickName();
        }
    });
    onGame(PokerGameEvent::REFUND_CARDS_TO_DECK, [this](events::Event&) {
        // An empty seat has no cards to hand back, but its combination name is forgotten all the
        // same.
        if (player_) {
            view_.refundCards();
            newCombination_.reset();
        }
        comboKey_.clear();
    });
    onGame(PokerGameEvent::COLLECT_BETS, [this](events::Event&) { view_.collectBet(); });

    // Without layout points the binding goes on, but the view is never initialised here, so the
    // seat shows no chair and no chip flights.
    if (const auto& at = view_.layoutPoints()) {
        view_.init(at->croupier, at->dealer, at->seat, at->sight, at->bet, at->chair,
                   model_->pocketCardsCount());
    } else if (s_.logger) {
        s_.logger->warn("seat {0}: no table layout given", std::to_string(view_.index()));
    }

    auto onPlace = [this](std::string_view type, std::function<void(events::Event&)> handler) {
        placeListeners_.emplace_back(*place_, type, std::move(handler));
    };
    onPlace(PlaceModel::ON_RESERVED, [this](events::Event&) {
        // The player is filled in before the view shows the change, so the seat does not appear
        // with the previous player's data.
        initPlayer();
        view_.showReserved();
    });
    onPlace(PlaceModel::ON_TAKE, [this](events::Event&) {
        initPlayer();
        view_.showPlayer();
    });
    onPlace(PlaceModel::ON_FREE, [this](events::Event&) {
        // Only cards and player are cleared here. Whether a sit button appears is decided in
        // onFreePlace, which also knows who left.
        view_.dropCards();
        view_.clearOpenCards();
        clearPlayer();
    });
    onPlace(PlaceModel::ON_UPDATE_DEALER,
            [this](events::Event&) { place_->isDealer() ? view_.showAsDealer() : view_.showAsNoDealer(); });
    if (s_.bus) {
        bus_.add(*s_.bus, GameEvent::SEND_TIPS, [this](events::Event& e) {
            const auto* tips = dataOf<SendTipsData>(e);
            // The event goes to every seat's mediator, so the index picks the one whose chips fly.
            // The amount shown is the model's minimum blind.
            if (player_ && tips && tips->index == view_.index()) {
                view_.showTips(model_->minBlind());
            }
        });
    }

    // Tournament seats get no sit button, so a later showFree only hides their player there.
    if (!model_->isTourney()) {
        view_.initSitButton();
        view_.showFree();
        viewListeners_.emplace_back(view_, PlaceView::ON_SIT_BUTTON_TRIGGERED,
                                    [this](events::Event&) { onSitTriggered(); });
    }

    // Heard before a seated player is caught up with: the cards already held are dealt at
    // once, and the own ones open on that completion.
    viewListeners_.emplace_back(view_, PocketView::ON_CARDS_DISTRIBUTION_COMPLETE, [this](events::Event& e) {
        const auto* done = dynamic_cast<DistributeCompleteEvent*>(&e);
        // An event of another class counts as not animated.
        onDistributionComplete(done && done->data().animate);
    });
    if (place_->isBusy()) {
        initPlayer();
        if (player_->status() == PokerPlayerStatus::RESERVED) {
            view_.showReserved();
        } else {
            view_.showPlayer();
        }
        // A seat made again mid-hand (the window took another shape) names the own hand
        // at once: the last announcement went to the seat it replaces.
        if (newCombination_.active()) {
            if (const auto combination = model_->ownCombination()) {
                showCombination(*combination);
            }
        }
    }
    // Likewise the dealer chip, which otherwise waits for the next hand's dealer.
    if (place_->isDealer()) {
        view_.showAsDealer();
    }

    viewListeners_.emplace_back(view_, AvatarProgressView::ON_PROGRESS_TIME_ALERT, [this](events::Event&) {
        // The ring runs at every active seat, but only the user's own turn ticks and vibrates.
        if (isOwnPlayer()) {
            if (s_.sounds) {
                s_.sounds->playSound(SOUND_TIK_TAK, TIK_TAK_LOOPS);
            }
            if (s_.vibrate) {
                s_.vibrate(ALERT_VIBRATE_MS);
            }
        }
    });
    viewListeners_.emplace_back(view_, PlaceView::AVATAR_BUTTON_TRIGGERED, [this](events::Event& e) {
        if (const auto* chosen = dynamic_cast<AvatarButtonEvent*>(&e)) {
            onAvatarButton(chosen->item().name);
        }
    });
    if (s_.bus) {
        // From here on, players leaving no longer switch this seat between its free and normal
        // look.
        bus_.add(*s_.bus, ApplicationEvent::LEAVE_GAME, [this](events::Event&) { freePlace_.reset(); });
        bus_.add(*s_.bus, ApplicationEvent::ON_LANGUAGE_CHANGED, [this](events::Event&) {
            view_.updateLocale();
            // The hint's text was translated when it was shown, so it has to be looked up again
            // from its key.
            updateHint();
        });
    }
    view_.updateLocale();
    if (s_.popupEvents) {
        // An open avatar menu gives way to any popup that opens.
        popupOpen_.add(*s_.popupEvents, "open", [this](events::Event&) { view_.hideAvatarMenu(); });
    }
}

// May run twice, as the destructor calls it too. The player goes before the place, and listeners
// are dropped while the model they listen to is still held.
void PlaceViewMediator::destroy() {
    currency_.disconnect();
    popupOpen_.clear();
    clearPlayer();
    gameListeners_.clear();
    freePlace_.reset();
    newCombination_.reset();
    placeListeners_.clear();
    viewListeners_.clear();
    bus_.clear();
    place_ = nullptr;
}

void PlaceViewMediator::onTakePlace(const std::string& globalUserId) {
    // The event reaches all seats: when the user sits down anywhere, the free ones lose their sit
    // button.
    if (place_->isFree() && isOwn(globalUserId)) {
        view_.showNormal();
    }
}

void PlaceViewMediator::onFreePlace(const std::string& globalUserId) {
    // When the user stands up, every free seat offers its button again. When someone else leaves,
    // the freed seat offers one only if the user is not sitting at this table.
    if (isOwn(globalUserId)) {
        view_.clearCombo();
        if (place_->isFree()) {
            view_.showFree();
        }
    } else if (place_->isFree()) {
        if (model_->mePokerPlayerIsSitting()) {
            view_.showNormal();
        } else {
            view_.showFree();
        }
    }
}

void PlaceViewMediator::prompt(const std::string& key, const char* icon,
                               std::vector<std::string> parameters) {
    if (s_.prompts && s_.texts) {
        video::showLocalisedPrompt(*s_.prompts, *s_.texts, key, icon, parameters);
    }
}

void PlaceViewMediator::onSitTriggered() {
    if (!s_.bus) {
        return;
    }
    // A video table asks for a working camera first; elsewhere the request to sit goes out at
    // once.
    if (model_->videoTable()) {
        sitChecks();
        return;
    }
    s_.bus->dispatchEventClassWith<GameEvent>(GameEvent::ON_TAKE_PLACE, TakePlaceData{view_.index(), model_});
}

// The checks run from camera to permission, availability, ban and connection, and the first that
// fails ends the attempt with its own prompt. Only when all pass is the seat asked for.
void PlaceViewMediator::sitChecks() {
    if (!s_.camera) {
        prompt(NO_CAMERA_PROMPT, ICON_WARNING);
        return;
    }
    if (s_.camera->permissionStatus() != ICameraService::GRANTED) {
        try {
            // The answer may come after the mediator is gone, so the callback holds a weak pointer
            // beside this. It must be tested first, because reading place_ already goes through
            // this.
            s_.camera->requestPermission(
                [this, alive = std::weak_ptr<bool>(alive_)](const std::string& status) {
                    if (alive.expired() || !place_) {
                        return;
                    }
                    if (status == ICameraService::GRANTED) {
                        // Starts over from the top, so the remaining checks still apply after the
                        // permission is given.
                        sitChecks();
                    } else {
                        prompt(PERMISSION_PROMPT, ICON_INFO);
                    }
                });
        } catch (const std::exception& error) {
            // A device without camera support: the attempt ends with the no-camera prompt.
            if (s_.logger) {
                s_.logger->warn("camera permission: {0}", error.what());
            }
            prompt(NO_CAMERA_PROMPT, ICON_WARNING);
        }
        return;
    }
    if (!s_.camera->isCameraAvailable()) {
        prompt(NO_CAMERA_PROMPT, ICON_WARNING);
        return;
    }
    // Without a formatter the ban's end is shown as raw milliseconds, and without texts the reason
    // shows as its key.
    if (const auto ban = s_.me ? s_.me->videoBoardBan() : std::nullopt) {
        prompt(BAN_PROMPT, ICON_WARNING,
               {s_.shortDateTime ? s_.shortDateTime(ban->tillDateMs) : std::to_string(ban->tillDateMs),
                s_.text ? s_.text(BAN_REASON_PREFIX + ban->banReasonTag)
                        : BAN_REASON_PREFIX + ban->banReasonTag});
        return;
    }
    const double roundTrip = s_.keepAliveMean ? s_.keepAliveMean() : std::nan("");
    // NaN stands for no measured round trip and does not keep the user from sitting.
    if (!std::isnan(roundTrip) && roundTrip > MAX_SIT_ROUND_TRIP_MS) {
        prompt(CONNECTION_PROMPT, ICON_WARNING);
        return;
    }
    s_.bus->dispatchEventClassWith<GameEvent>(GameEvent::ON_TAKE_PLACE, TakePlaceData{view_.index(), model_});
}

void PlaceViewMediator::initPlayer() {
    // A place is often reserved and then taken, which brings two calls for one player. Without
    // this the listeners would double and each bet or card would be handled twice.
    clearPlayer();
    player_ = place_->pokerPlayerModel();
    if (!player_) {
        return;
    }
    user_ = std::dynamic_pointer_cast<UserBaseModel>(player_->userModel());
    if (user_ && user_->profile().isAvatarModelReady()) {
        showUser();
    } else if (user_) {
        // Both listeners are added before the request, so a result that arrives during the call is
        // not missed.
        userHeard_.add(*user_, UserEvent::ON_GET_USER_AVATAR_MODEL_RESULT,
                       [this](events::Event&) { showUser(); });
        userHeard_.add(*user_, UserEvent::ON_GET_USER_AVATAR_MODEL_ERROR,
                       [this](events::Event&) { dropUserListeners(); });
        user_->getAvatarModel();
    }
    if (s_.mediateAvatar) {
        s_.mediateAvatar(view_.avatar());
    }

    // The current state is shown without animation, as nothing has just happened. updateAction
    // comes after updateAway because it ends by choosing the final word: an away player who is
    // waiting still reads as away.
    updateAway();
    updateBet(false);
    view_.updateBalance(player_->balance(), false);
    view_.setCommonBalanceAmount(player_->commonBalance());
    updateAction(false);
    updateActive();
    // Cards dealt before this mediator listened are put down at once, with no delay.
    for (int card : player_->cards()) {
        view_.takeCard(card, 0, false);
    }

    // Subscribed after the catch-up. The handlers use player_ unchecked, which holds because
    // clearPlayer drops them before it resets the player.
    auto onPlayer = [this](std::string_view type, std::function<void(events::Event&)> handler) {
        playerListeners_.emplace_back(*player_, type, std::move(handler));
    };
    onPlayer(PokerPlayerEvent::UPDATE_AWAY_STATUS, [this](events::Event&) {
        updateHint();
        updateAway();
    });
    onPlayer(PokerPlayerEvent::UPDATE_BET, [this](events::Event&) { updateBet(true); });
    onPlayer(PokerPlayerEvent::UPDATE_BALANCE,
             [this](events::Event&) { view_.updateBalance(player_->balance(), true); });
    onPlayer(PokerPlayerEvent::UPDATE_COMMON_BALANCE,
             [this](events::Event&) { view_.setCommonBalanceAmount(player_->commonBalance()); });
    onPlayer(PokerPlayerEvent::UPDATE_ACTION, [this](events::Event&) {
        updateHint();
        updateAction(true);
    });
    onPlayer(PokerPlayerEvent::UPDATE_ACTIVE, [this](events::Event&) { updateActive(); });
    onPlayer(PokerPlayerEvent::DISTRIBUTE_POCKET_CARDS, [this](events::Event& e) {
        if (const auto* deal = dataOf<DistributePocketCardsData>(e)) {
            view_.takeCard(deal->card, deal->delay, deal->animate);
        }
    });

    const bool own = isOwnPlayer();
    view_.initAvatarMenuButtons(video::AvatarMenuItems::forSeat(own, model_->videoTable()));
    if (own) {
        if (s_.bus) {
            comboSetting_.add(*s_.bus, device::SettingEvent::ON_COMBO_ON_SETTING_CHANGE,
                              [this](events::Event&) { applyComboSetting(); });
        }
        applyComboSetting();
        // Called again for the same user, this drops the earlier listener before a new one is
        // added.
        currency_.disconnect();
        if (s_.currencies) {
            currency_ = s_.currencies->addUpdateCurrencyListener([this](int currencyId) {
                if (currencyId == IOwnCurrencies::CHIPS) {
                    ownChips();
                }
            });
        }
        view_.setShowBalance(true);
        // Replaces the common balance taken from the player model above with the user's chips from
        // the wallet.
        ownChips();
    } else {
        // clearPlayer leaves this connection standing. If the user sat here before, a wallet
        // change would otherwise write the user's chips on the new player's avatar.
        currency_.disconnect();
        view_.setShowBalance(true);
    }
}

void PlaceViewMediator::ownChips() {
    if (s_.currencies) {
        view_.setCommonBalanceAmount(s_.currencies->getCurrencyAmountById(IOwnCurrencies::CHIPS));
    }
}

void PlaceViewMediator::showUser() {
    // One result is enough, so the pair of listeners goes as soon as it is used.
    dropUserListeners();
    view_.setUserModel(user_);
    // Chosen again after the user model is set, so the strip ends up with the current action or
    // name.
    actionWord();
}

void PlaceViewMediator::dropUserListeners() {
    userHeard_.clear();
}

void PlaceViewMediator::clearPlayer() {
    dropUserListeners();
    // Listeners go before the player they are bound to.
    playerListeners_.clear();
    comboSetting_.clear();
    user_.reset();
    player_.reset();
}

void PlaceViewMediator::updateAway() {
    // The action view is hidden in both cases, since an away mark or a name takes its place.
    view_.hideActionView();
    if (player_->isAway()) {
        view_.showAway();
        view_.showActionTextByTag(AWAY_KEY);
    } else {
        view_.back();
        view_.showNickName();
    }
}

void PlaceViewMediator::updateAction(bool animate) {
    const int action = player_->action();
    const bool own = isOwnPlayer();
    if (action == PokerPlayerAction::FOLD || action == PokerPlayerAction::MUCK) {
        view_.dropCards();
        if (own) {
            view_.clearCombo();
        }
    } else if (action == PokerPlayerAction::SHOW) {
        // The user's own cards are already open since the deal ended, so a live show only plays
        // the sound. When catching up, or for another player, the cards are opened.
        if (own && animate) {
            if (s_.sounds) {
                s_.sounds->playSound(SOUND_OPEN_CARDS);
            }
        } else {
            view_.showCards(player_->cards(), animate);
        }
    } else if (action == PokerPlayerAction::CHECK && animate && s_.sounds) {
        s_.sounds->playSound(SOUND_CHECK);
    }
    actionWord();
}

void PlaceViewMediator::actionWord() {
    if (!player_) {
        return;
    }
    const int action = player_->action();
    // Without a current action the strip shows the away word or the name. This includes a fold
    // from an earlier round: a player who folded before the flop reads as folded in that round and
    // by name in the next.
    if (action == PokerPlayerAction::WAITING || !PokerPlayerAction::isValid(action) ||
        player_->hasFoldedInAnEarlierRound()) {
        if (player_->isAway()) {
            view_.showActionTextByTag(AWAY_KEY);
            view_.hideActionView();
        } else {
            view_.showNickName();
        }
        return;
    }
    view_.showActionTextByTag(STATUS_PREFIX + std::string(PokerPlayerAction::getActionNameById(action)));
    view_.showActionView(PokerPlayerAction::getActionColorById(action));
}

void PlaceViewMediator::updateActive() {
    // An away player gets no running timer even when the turn is theirs.
    if (player_->isActive() && !player_->isAway()) {
        view_.setActive(model_->currentRound() == SHOWDOWN ? model_->actionShowdownTimeInSeconds()
                                                           : model_->actionRegularTimeInSeconds());
    } else {
        view_.setNoActive();
    }
}

void PlaceViewMediator::updateBet(bool animate) {
    // A bet of 0 does not clear the stack. The chips stay until COLLECT_BETS sends them to the
    // croupier, so a reset of the bet does not make them vanish.
    if (player_->bet() != 0) {
        view_.showBet(player_->bet(), animate);
    }
}

void PlaceViewMediator::onDistributionComplete(bool animate) {
    // A player who folded or left while the cards were flying has them dropped on arrival.
    if (place_ && place_->isBusy() && player_ && player_->action() != PokerPlayerAction::FOLD) {
        if (isOwnPlayer()) {
            view_.showCards(player_->cards(), animate);
            // Only the own seat listens, and only from now on. The assignment replaces a listener
            // from an earlier deal, so a combination is not shown twice.
            newCombination_ =
                events::ScopedListener(*model_, PokerGameEvent::NEW_COMBINATION, [this](events::Event& e) {
                    if (const auto* combination = dataOf<NewCombinationData>(e)) {
                        showCombination(*combination);
                    }
                });
        }
    } else {
        view_.dropCards();
    }
}

void PlaceViewMediator::showCombination(const NewCombinationData& combination) {
    if (!isOwnPlayer()) {
        return;
    }
    // The cards are lit even if the hint is switched off; updateHint then decides about the name
    // alone.
    view_.showComboBackLight(combination.cards);
    comboKey_ = combination.nameTag;
    updateHint();
}

void PlaceViewMediator::applyComboSetting() {
    if (isOwnPlayer()) {
        // Without a setting to ask, the hint counts as switched on.
        view_.setComboVisible(!s_.comboOn || s_.comboOn());
        updateHint();
    }
}

void PlaceViewMediator::updateHint() {
    // The hint is for the user's own live hand: away or folded hides it. With no key yet, the view
    // is left as it is, and the name follows once showCombination has stored one.
    if (isOwnPlayer() && !player_->isAway() && player_->action() != PokerPlayerAction::FOLD) {
        const bool comboOn = !s_.comboOn || s_.comboOn();
        if (!comboOn) {
            view_.hideCombo();
        } else if (!comboKey_.empty()) {
            view_.showCombo(s_.text ? s_.text(comboKey_) : comboKey_);
        }
        return;
    }
    view_.hideCombo();
}

void PlaceViewMediator::onAvatarButton(const std::string& name) {
    using Items = video::AvatarMenuItems;
    // May be null if the player has left while the menu was open.
    const auto user = player_ ? player_->userModel() : nullptr;
    if (name == Items::SHOW_PROFILE) {
        if (s_.popups) {
            s_.popups->showUserProfile(user);
        }
    } else if (name == Items::OPEN_MARKET) {
        if (s_.track) {
            s_.track(OPEN_MARKET_EVENT);
        }
        if (s_.popups) {
            s_.popups->showMarket(ISeatPopups::MARKET_CHIPS, std::nullopt);
        }
    } else if (name == Items::OPEN_REBUY) {
        if (s_.popups) {
            s_.popups->showRebuy();
        }
    } else if (name == Items::SEND_GIFT) {
        if (s_.popups) {
            s_.popups->showGiftsShop(user);
        }
    } else if (name == Items::SEND_RESPECT) {
        // With no respects left, or no profile to send them from, the tap opens the exchange
        // market instead.
        if (s_.me && s_.me->availableRespectsAmount() > 0) {
            s_.me->sendRespect(user);
        } else if (s_.popups) {
            s_.popups->showMarket(ISeatPopups::MARKET_EXCHANGE, ISeatPopups::EXCHANGE_RESPECTS);
        }
    } else if (name == Items::CLAIM_VIDEO) {
        claimVideo();
    } else if (name == Items::PRIVATE_MESSAGE) {
        if (s_.bus) {
            s_.bus->dispatchEventWith(OPEN_PRIVATE_CHAT_POPUP, PrivateChatData{user});
        }
    } else {
        // An unknown name means the menu and this chain no longer match, and it is thrown rather
        // than ignored.
        throw std::invalid_argument("avatar button type is invalid " + name);
    }
}

void PlaceViewMediator::claimVideo() {
    // On a seat without video the cast gives null and the claim quietly ends, as it does when
    // there is no picture, player or popup service.
    auto* seat = dynamic_cast<VideoPlaceView*>(&view_);
    const auto* video = seat ? seat->videoAvatar().claimVideoData() : nullptr;
    if (!video || !video->hasPicture() || !player_ || !s_.popups) {
        return;
    }
    // The picture as the seat shows it now, at the video's own size.
    s_.popups->showClaimVideo(player_->globalUserId(), model_->tableId(), video->bitmap());
}

}  // namespace qx::table::scene
