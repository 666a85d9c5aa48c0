/*
 * Draws one place at the table and passes its taps on, without deciding anything about the game.
 * The player view stacks a dark frame, the timer ring and the avatar, and the seat swaps that view
 * with a sit button as callers ask for a free, reserved, normal or taken place. Cards, chips,
 * dealer mark and chair live on layers shared with the table, so they are put there and taken off
 * separately from the seat itself. Events from the cards, the ring and the avatar menu are sent
 * out again from the seat, which leaves its owner one object to listen to. The chip flights exist
 * only after init has been given the table points.
 */
#include "table/scene/seat/PlaceView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "table/scene/chips/ChipsFactory.h"

namespace qx::table::scene {
namespace {

// A square picture turning about its centre.
std::unique_ptr<qx::scene::Image> centredSquare(const ui::IAssetManager& assets, const char* texture,
                                                double side) {
    auto picture = std::make_unique<qx::scene::Image>(assets.getTexture(texture));
    picture->setSize(side, side);
    // With the pivot in the middle, a later setPosition names the picture's centre and setRotation
    // turns it on the spot: a side of 160 puts the pivot at 80, 80.
    picture->setPivot(side / 2, side / 2);
    return picture;
}

}  // namespace

// The kind is matched against the two video names, and whatever else comes in gets the square
// avatar. The services are kept by reference, so they must outlive the view.
PokerPlayerView::PokerPlayerView(const PlaceViewServices& services, const std::string& kind)
    : services_(services), ring_(services.ring, services.juggler, services.sounds) {
    std::unique_ptr<video::GameAvatar> avatar;
    if (kind == AVATAR_TYPE_VIDEO || kind == AVATAR_TYPE_VIP_VIDEO) {
        const bool vip = kind == AVATAR_TYPE_VIP_VIDEO;
        avatar = std::make_unique<video::VideoAvatar>(
            services.avatars, services.shp(vip ? VIP_VIDEO_AVATAR_WIDTH_SHP : VIDEO_AVATAR_WIDTH_SHP),
            services.shp(vip ? VIP_VIDEO_AVATAR_HEIGHT_SHP : VIDEO_AVATAR_HEIGHT_SHP));
    } else {
        const double side = services.shp(AVATAR_SIZE_SHP);
        avatar = std::make_unique<video::GameAvatar>(services.avatars, side, side);
    }
    // The size has to be known before makeDarkFrame, which reads both fields. The frame is added
    // ahead of the avatar and so lies under it.
    width_ = avatar->fullWidth();
    height_ = avatar->fullHeight();
    darkFrame_ = &addChild(makeDarkFrame());
    avatar->setTouchable(true);
    avatar_ = &addChild(std::move(avatar));
}

std::unique_ptr<qx::scene::Image> PokerPlayerView::makeDarkFrame() const {
    auto frame = services_.underRing(width_, height_);
    // One shp up and to the left of the avatar's corner.
    frame->setPosition(-services_.shp(1), -services_.shp(1));
    return frame;
}

// The cast is the check of the kind: a square avatar gives null and ends in the exception.
void PokerPlayerView::setVideoAvailable(bool available) {
    auto* video = dynamic_cast<video::VideoAvatar*>(avatar_);
    if (!video) {
        throw std::logic_error("videoAvailable only for VideoAvatar");
    }
    video->setAvailable(available);
}

void PokerPlayerView::changeSizeBg() {
    // Taken before the fields are overwritten, because it needs the old size as well as the new
    // one: a width going from 190 to 240 gives dx = -25.
    const double dx = (width_ - avatar_->fullWidth()) / 2, dy = (height_ - avatar_->fullHeight()) / 2;
    avatar_->setPosition(dx, dy);
    width_ = avatar_->fullWidth();
    height_ = avatar_->fullHeight();
    // The slot is read before the removal, so the new frame goes in at the same depth. The frame
    // cannot simply be resized here: underRing makes a picture for one given size.
    const std::size_t at = childIndex(*darkFrame_);
    removeChild(*darkFrame_);
    auto frame = makeDarkFrame();
    frame->setPosition(frame->x() + dx, frame->y() + dy);
    darkFrame_ = &addChildAt(std::move(frame), std::min(at, numChildren()));
    // The order matters: clearBg makes the following setTarget build the ring's pictures for the
    // new size.
    ring_.clearBg(avatar_);
    ring_.setTarget(*avatar_);
}

// The body runs before the members and the container base are destroyed, so the ring is put away
// while the avatar it frames still exists.
PokerPlayerView::~PokerPlayerView() {
    ring_.dispose();
}

void PokerPlayerView::setActive(double seconds) {
    // The target is set on each turn, so the ring is framed on the current avatar before its time
    // is set and it starts.
    ring_.setTarget(*avatar_).setTime(seconds).on();
    // Dark frame, ring, avatar: the draining ring uncovers the frame.
    setChildIndex(*darkFrame_, 0);
}

// Leaves the view ready for another player: the timer stops, and the user and the away mark go
// from the avatar.
void PokerPlayerView::clear() {
    ring_.off();
    avatar_->disposeUser();
    avatar_->removeAwayView();
}

// The layers and services are held by reference and must outlive the seat. The player view is
// built here already, because the ring's alert has to be listened to from the start.
PlaceView::PlaceView(int index, qx::scene::Container& pocketCards, qx::scene::Container& chips,
                     qx::scene::Container& dealers, qx::scene::Container& chairs,
                     const PlaceViewServices& services, std::string avatarKind)
    : index_(index),
      pocketLayer_(pocketCards),
      chipsLayer_(chips),
      dealerLayer_(dealers),
      chairsLayer_(chairs),
      services_(services),
      avatarKind_(std::move(avatarKind)),
      stack_([&services] {
          return services.chips.createStackOfChips({0, 0});
      }),
      player_([this] { return makePlayerView(); }),
      menu_(services.toolkit, services.assets, services.keys) {
    stack_.addTo(chipsLayer_);
    auto pocket = std::make_unique<PocketView>(
        pocketLayer_, PocketView::Services{services.cards, services.tweens, &services.sounds,
                                           services.metrics, services.assets, services.logger});
    pocket_ = &addChild(std::move(pocket));
    listeners_.emplace_back(*pocket_, PocketView::ON_CARDS_DISTRIBUTION_COMPLETE, [this](events::Event& e) {
        // A clone is sent on, keeping the event's own type and data, so listeners on the seat use
        // the same event name as those on the cards.
        auto copy = e.clone();
        dispatchEvent(*copy);
    });
    auto& player = player_.get();
    // The player turns about the middle of its view, so the avatar is centred on the point where
    // the view is placed: 190 by 156 gives 95, 78.
    player.setPivot(player.viewWidth() / 2, player.viewHeight() / 2);
    listeners_.emplace_back(player.ring(), AvatarProgressView::ON_PROGRESS_TIME_ALERT,
                            [this](events::Event& e) {
                                auto copy = e.clone();
                                dispatchEvent(*copy);
                            });
    listeners_.emplace_back(menu_, video::AvatarMenu::TRIGGERED, [this](events::Event& e) {
        // The menu's choice is wrapped in the seat's own event type; an event of another class is
        // dropped.
        if (const auto* chosen = dynamic_cast<video::AvatarMenuEvent*>(&e)) {
            AvatarButtonEvent event(AVATAR_BUTTON_TRIGGERED, chosen->item());
            dispatchEvent(event);
        }
    });
}

PlaceView::~PlaceView() {
    // The handlers capture this, so they are cut off before anything they reach is torn down.
    sitTap_.disconnect();
    listeners_.clear();
    menu_.hide();
}

std::unique_ptr<PokerPlayerView> PlaceView::makePlayerView() {
    return std::make_unique<PokerPlayerView>(services_, avatarKind_);
}

qx::scene::Point PlaceView::openCardsPosition() const {
    // Uses peek, which may give null; the width then counts as 0. With an avatar 100 wide and a
    // card 40 wide, x is 50 - 20 = 30, and for the second of nine seats -10 - 20 = -30.
    const double avatarWidth = player_.peek() ? player_.peek()->avatar().avatarWidth() : 0;
    const double w = services_.metrics.handOpenCardWidth(), h = services_.metrics.handOpenCardHeight();
    // At nine places the second seat sits at the table's right edge: its cards go inwards.
    const double x = (placeCount_ == 9 && index_ == 1 ? -avatarWidth / 10 : avatarWidth / 2) - w / 2;
    return {x, -h / 2 + services_.shp(1)};
}

double PlaceView::chairRotation(qx::scene::Point chair, qx::scene::Point sight) {
    const double dx = chair.x - sight.x, dy = chair.y - sight.y;
    // On the same point there is no direction to face, so the chair stays unturned.
    if (dx == 0 && dy == 0) {
        return 0;
    }
    // Level points are handled apart, to keep dy = 0 out of the division. A chair 100 to the right
    // of the sight point gets -pi/2, one 100 to the left pi/2.
    double r = dy == 0 ? (dx > 0 ? -std::numbers::pi / 2 : std::numbers::pi / 2) : -std::atan(dx / dy);
    // The arctangent covers only half a turn, so a chair with the smaller y gets the other half.
    // For dx = 100, dy = -100 it gives pi/4, and pi/4 - pi = -3pi/4 faces the sight point.
    if (sight.y > chair.y) {
        r -= std::numbers::pi;
    }
    return r;
}

void PlaceView::init(qx::scene::Point croupier, qx::scene::Point dealer, qx::scene::Point seat,
                     qx::scene::Point sight, qx::scene::Point bet, qx::scene::Point chair,
                     std::size_t pocketCards) {
    seat_ = seat;
    sight_ = sight;
    chairPoint_ = chair;
    dealer_ = dealer;
    const auto& avatar = player_.get().avatar();
    // Cards land off the avatar's corner: a seat at 300, 400 with an avatar of 100 by 120 gives
    // 340, 460.
    const qx::scene::Point dealt{seat.x + 0.4 * avatar.avatarWidth(), seat.y + 0.5 * avatar.avatarHeight()};
    pocket_->init(croupier, dealt, openCardsPosition(), pocketCards);

    auto& stack = stack_.get();
    // Needed again although the constructor did it: dispose takes the stack off its layer, and a
    // new init brings it back.
    stack_.addTo(chipsLayer_);
    stack.setPosition(bet.x, bet.y);
    // Compared with the seat node's own x, not with the seat point, so the node has to be placed
    // before init is called.
    stack.setChipAlign(bet.x < x() ? StackOfChips::Align::Right : StackOfChips::Align::Left);
    auto flights = [&](qx::scene::Point from, qx::scene::Point to) {
        return SeatChipFlights{chipsLayer_,      stack, from, to, services_.chips, services_.tweens,
                               &services_.sounds};
    };
    // The three flights share one stack and differ in their ends: bets go from seat to bet point,
    // collected chips from bet point to croupier, tips from seat straight to croupier.
    collect_.emplace(flights(bet, croupier));
    bet_.emplace(flights(seat, bet));
    tips_.emplace(flights(seat, croupier));

    const double side = services_.shp(CHAIR_SHP);
    auto& assets = services_.assets;
    // The side is captured by value because the maker is stored and outlives this call.
    chair_.emplace([&assets, side] { return centredSquare(assets, "armchair", side); });
    auto& picture = chair_->get();
    picture.setPosition(chair.x, chair.y);
    picture.setRotation(chairRotation(chair, sight));
    chair_->addTo(chairsLayer_, 0);
}

// Until this is called there is no sit button, and the methods that show or hide it skip that
// part.
void PlaceView::initSitButton() {
    const double side = services_.shp(SIT_BUTTON_SHP);
    sitButton_.emplace([side] {
        auto button = std::make_unique<ui::Button>();
        button->setStyleNames({SIT_STYLE});
        button->setSize(side, side);
        // Moved by half its side to centre it on the seat's origin: a side of 140 gives -70, -70.
        button->setPosition(-side / 2, -side / 2);
        return button;
    });
}

bool PlaceView::sitButtonShown() const {
    const auto* button = sitButton_ ? sitButton_->peek() : nullptr;
    return button && button->parent() == this;
}

bool PlaceView::playerShown() const {
    return player_.peek() && player_.peek()->parent() == this;
}

void PlaceView::listenToSitButton(bool listen) {
    // Cutting the old connection first keeps a repeated showFree from announcing one tap twice.
    sitTap_.disconnect();
    if (listen && sitButton_) {
        sitTap_ = sitButton_->get().triggered().connect([this] {
            events::Event event(ON_SIT_BUTTON_TRIGGERED);
            dispatchEvent(event);
        });
    }
}

void PlaceView::showSitButton() {
    if (sitButton_ && !sitButtonShown()) {
        sitButton_->addTo(*this, 0);
    }
}

void PlaceView::hideSitButton() {
    if (sitButton_) {
        sitTap_.disconnect();
        sitButton_->removeFromParent();
    }
}

void PlaceView::showFree() {
    if (sitButton_) {
        listenToSitButton(true);
        sitButton_->get().removeStyleName(SIT_RESERVED_STYLE);
        setSitLabelLocaleTag(SIT_FREE_KEY);
        showSitButton();
    }
    // Runs without a sit button too, so a seat that has none still loses its player.
    hidePlayer();
}

// Unlike showFree it leaves a shown player in place, and the button no longer answers taps.
void PlaceView::showReserved() {
    if (sitButton_) {
        listenToSitButton(false);
        sitButton_->get().addStyleName(SIT_RESERVED_STYLE);
        setSitLabelLocaleTag(SIT_RESERVED_KEY);
        showSitButton();
    }
}

void PlaceView::showNormal() {
    hideSitButton();
    hidePlayer();
}

void PlaceView::showPlayer() {
    if (!playerShown()) {
        player_.addTo(*this);
    }
    // The open cards lie over the avatar.
    setChildIndex(*pocket_, numChildren() - 1);
    hideSitButton();
}

void PlaceView::hidePlayer() {
    // A view that is not shown is left alone, so user data set on it beforehand survives.
    if (playerShown()) {
        player_.get().clear();
        player_.removeFromParent();
    }
}

void PlaceView::setUserModel(std::shared_ptr<UserBaseModel> user) {
    avatar().updateUser(std::move(user));
}
void PlaceView::updateBalance(double balance, bool animate) {
    avatar().updateBalance(balance, animate);
}
void PlaceView::setShowBalance(bool show) {
    avatar().setShowBalance(show);
}
void PlaceView::setCommonBalanceAmount(double amount) {
    avatar().setCommonAmount(amount);
}
void PlaceView::showNickName() {
    avatar().showNickName();
    avatar().hideActionView();
}
void PlaceView::showActionTextByTag(const std::string& key) {
    avatar().showActionTextByTag(key);
}
void PlaceView::showActionView(std::uint32_t color) {
    avatar().showActionView(color);
}
void PlaceView::hideActionView() {
    avatar().hideActionView();
}
void PlaceView::showAway() {
    avatar().showAwayViewBg();
}
void PlaceView::back() {
    avatar().removeAwayView();
}
void PlaceView::showLossState() {
    avatar().showLossState();
}
void PlaceView::hideLossState() {
    avatar().hideLossState();
}
void PlaceView::setActive(double seconds) {
    // Whole seconds only: 14.8 becomes 14.
    player_.get().setActive(std::trunc(seconds));
}
void PlaceView::setNoActive() {
    player_.get().setNoActive();
}
video::GameAvatar& PlaceView::avatar() {
    return player_.get().avatar();
}

void PlaceView::showBet(double amount, bool animate) {
    // Before init there are no flights, and the bet is silently not shown.
    if (bet_) {
        bet_->bet(amount, animate);
    }
}

void PlaceView::showTips(double amount) {
    if (tips_) {
        tips_->tips(amount);
    }
}

void PlaceView::collectBet() {
    // Seats without chips on the table are passed over, so the call may go to every seat at the
    // end of a round.
    if (collect_ && stack_.peek() && stack_.peek()->hasChips()) {
        collect_->collect();
    }
}

void PlaceView::clearBet() {
    stack_.get().clear();
}

void PlaceView::showAsDealer() {
    if (!dealerChip_) {
        const double side = services_.metrics.dealerChipSize();
        auto& assets = services_.assets;
        dealerChip_.emplace([&assets, side] { return centredSquare(assets, "dealerChip", side); });
    }
    // Placed at each showing, since a later init may have moved the dealer point while the chip is
    // kept.
    dealerChip_->get().setPosition(dealer_.x, dealer_.y);
    dealerChip_->addTo(dealerLayer_);
}

void PlaceView::showAsNoDealer() {
    if (dealerChip_) {
        dealerChip_->removeFromParent();
    }
}

void PlaceView::initAvatarMenuButtons(std::vector<video::AvatarMenuItem> items) {
    menu_.setDataProvider(std::move(items));
    menu_.setTarget(&avatar());
    menu_.setDefaultButtonSize(MENU_BUTTON_SIZE);
}

void PlaceView::updateLocale() {
    if (sitButton_) {
        sitButton_->get().setLabel(services_.avatars.text(sitLabelKey_));
    }
    avatar().updateLocale();
}

void PlaceView::setSitLabelLocaleTag(std::string key) {
    sitLabelKey_ = std::move(key);
    // The new key only takes effect through updateLocale, which also refreshes the avatar's texts.
    updateLocale();
}

// Clears the table layers of this seat's things. The listeners stay connected until the
// destructor.
void PlaceView::dispose() {
    menu_.hide();
    if (bet_) {
        bet_->clear();
    }
    stack_.removeFromParent();
    pocket_->clear();
    if (chair_) {
        chair_->removeFromParent();
    }
    showAsNoDealer();
}

VideoPlaceView::VideoPlaceView(int index, qx::scene::Container& pocketCards, qx::scene::Container& chips,
                               qx::scene::Container& dealers, qx::scene::Container& chairs,
                               const PlaceViewServices& services, bool vipVideo)
    : PlaceView(index, pocketCards, chips, dealers, chairs, services,
                vipVideo ? PokerPlayerView::AVATAR_TYPE_VIP_VIDEO : PokerPlayerView::AVATAR_TYPE_VIDEO),
      vipVideo_(vipVideo) {}

void VideoPlaceView::updateSizeVideoAvatar() {
    auto& avatar = videoAvatar();
    const auto& services = avatar.environment();
    avatar.changeSizeVideoAvatar(services.shp(vipVideo_ ? PokerPlayerView::VIP_VIDEO_AVATAR_WIDTH_SHP
                                                        : PokerPlayerView::VIDEO_AVATAR_WIDTH_SHP),
                                 services.shp(vipVideo_ ? PokerPlayerView::VIP_VIDEO_AVATAR_HEIGHT_SHP
                                                        : PokerPlayerView::VIDEO_AVATAR_HEIGHT_SHP));
    // The avatar must have its new size by now, as changeSizeBg reads it to fit the frame and the
    // ring.
    player().changeSizeBg();
    avatar.hideVipIcon();
    avatar.updateVipIcon();
    // The open cards are placed by the avatar's width, so their point is worked out last.
    pocket().setPositionOpenCards(openCardsPosition());
}

}  // namespace qx::table::scene
