#pragma once

#include <sigc++/connection.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/controls/Button.h"
#include "table/scene/cards/PocketView.h"
#include "table/scene/chips/ChipBehaviours.h"
#include "table/scene/chips/IPlaceView.h"
#include "table/scene/chips/StackOfChips.h"
#include "table/scene/common/HeldNode.h"
#include "table/scene/seat/AvatarProgressView.h"
#include "table/scene/seat/SeatPoints.h"
#include "video/avatar/AvatarMenu.h"
#include "video/avatar/GameAvatar.h"
#include "video/avatar/VideoAvatar.h"

namespace qx::table::scene {

class ChipsFactory;

// What the seats are drawn and animated with.
struct PlaceViewServices {
    ui::Toolkit& toolkit;
    const video::AvatarEnvironment& avatars;
    ui::IAssetManager& assets;
    const IGameObjectDescriptor& metrics;
    ITweenFactory& tweens;
    CardsFactory& cards;
    ChipsFactory& chips;
    motion::Juggler& juggler;
    ISoundEffects& sounds;
    AvatarProgressArt ring;
    // The dark frame under the ring for an avatar size (the asset service's tinted frame).
    std::function<std::unique_ptr<qx::scene::Image>(double width, double height)> underRing;
    PriorityKeyDownEventDispatcher* keys = nullptr;
    logging::LoggerPtr logger;
    double shp(double percent) const { return avatars.shp(percent); }
};

// The seated player: the avatar with its strips, the turn timer ring and the dark frame
// the ring uncovers as it drains. Sized to the avatar.
class PokerPlayerView final : public qx::scene::Container {
public:
    static constexpr const char* AVATAR_TYPE_GAME = "avatar_type_game";
    static constexpr const char* AVATAR_TYPE_VIDEO = "avatar_type_video";
    static constexpr const char* AVATAR_TYPE_VIP_VIDEO = "avatar_type_vip_video";
    static constexpr double AVATAR_SIZE_SHP = 15.6;
    static constexpr double VIDEO_AVATAR_WIDTH_SHP = 19;
    static constexpr double VIDEO_AVATAR_HEIGHT_SHP = 15.6;
    static constexpr double VIP_VIDEO_AVATAR_WIDTH_SHP = 24.15;
    static constexpr double VIP_VIDEO_AVATAR_HEIGHT_SHP = 18.11;

    explicit PokerPlayerView(const PlaceViewServices& services, const std::string& kind = AVATAR_TYPE_GAME);
    ~PokerPlayerView() override;

    video::GameAvatar& avatar() const { return *avatar_; }
    AvatarProgressView& ring() { return ring_; }
    const qx::scene::Image& darkFrame() const { return *darkFrame_; }
    double viewWidth() const { return width_; }
    double viewHeight() const { return height_; }

    void setActive(double seconds);
    void setNoActive() { ring_.off(); }
    void clear();
    // std::logic_error "videoAvailable only for VideoAvatar" on a table avatar.
    void setVideoAvailable(bool available);
    // After the video avatar took a new size: the view, its dark frame and the ring follow.
    void changeSizeBg();

private:
    std::unique_ptr<qx::scene::Image> makeDarkFrame() const;

    const PlaceViewServices& services_;
    video::GameAvatar* avatar_ = nullptr;
    qx::scene::Image* darkFrame_ = nullptr;
    AvatarProgressView ring_;
    double width_ = 0, height_ = 0;
};

// The avatar menu's choice, as the seat announces it.
class AvatarButtonEvent final : public events::Event {
public:
    AvatarButtonEvent(std::string type, video::AvatarMenuItem item)
        : Event(std::move(type)), item_(std::move(item)) {}
    const video::AvatarMenuItem& item() const { return item_; }
    std::unique_ptr<events::Event> clone() const override {
        return std::make_unique<AvatarButtonEvent>(type(), item_);
    }

private:
    video::AvatarMenuItem item_;
};

// One place of the table: a sit button while free, else the seated player, with the
// player's pocket cards, bet stack, dealer mark and a chair facing the table. It shows
// what the seat logic asks for and announces taps.
class PlaceView : public qx::scene::Container, public events::EventDispatcher, public IPlaceView {
public:
    static constexpr const char* ON_SIT_BUTTON_TRIGGERED = "on_sit_button_triggered";
    static constexpr const char* AVATAR_BUTTON_TRIGGERED = "avatar_button_triggered";
    static constexpr const char* SIT_STYLE = "theme_style_name_button_table_sit";
    static constexpr const char* SIT_RESERVED_STYLE = "theme_style_name_button_table_sit_reserved";
    static constexpr const char* SIT_FREE_KEY = "view.place.sitButton.free";
    static constexpr const char* SIT_RESERVED_KEY = "view.place.sitButton.reserved";
    static constexpr double SIT_BUTTON_SHP = 14;
    static constexpr double CHAIR_SHP = 16;
    static constexpr double MENU_BUTTON_SIZE = 30;

    PlaceView(int index, qx::scene::Container& pocketCards, qx::scene::Container& chips,
              qx::scene::Container& dealers, qx::scene::Container& chairs, const PlaceViewServices& services)
        : PlaceView(index, pocketCards, chips, dealers, chairs, services, PokerPlayerView::AVATAR_TYPE_GAME) {
    }
    ~PlaceView() override;
    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<PlaceView>(); }

    void init(qx::scene::Point croupier, qx::scene::Point dealer, qx::scene::Point seat,
              qx::scene::Point sight, qx::scene::Point bet, qx::scene::Point chair, std::size_t pocketCards);
    void initSitButton();

    void showFree();
    void showReserved();
    void showNormal();
    void showPlayer();

    void setUserModel(std::shared_ptr<UserBaseModel> user);
    void updateBalance(double balance, bool animate);
    void setShowBalance(bool show);
    void setCommonBalanceAmount(double amount);
    void showNickName();
    void showActionTextByTag(const std::string& key);
    void showActionView(std::uint32_t color);
    void hideActionView();
    void showAway();
    void back();
    void showLossState();
    void hideLossState();
    void setActive(double seconds);
    void setNoActive();
    video::GameAvatar& avatar();

    void takeCard(int value, double delay, bool animate) { pocket_->take(value, delay, animate); }
    void dropCards() { pocket_->fold(); }
    void refundCards() { pocket_->refundCards(); }
    void showCards(std::span<const int> values, bool animate) { pocket_->open(values, animate); }
    void clearOpenCards() { pocket_->clearOpenCards(); }
    void showdown(std::span<const int> rewardCards, std::span<const int> comboCards) override {
        pocket_->showdown(rewardCards, comboCards);
    }
    void clearCards() { pocket_->clear(); }
    void showComboBackLight(std::span<const int> cards) { pocket_->showComboBackLight(cards); }
    void showCombo(const std::string& name) { pocket_->showCombo(name); }
    void hideCombo() { pocket_->hideCombo(); }
    void clearCombo() { pocket_->clearCombo(); }
    void setComboVisible(bool visible) { pocket_->setComboVisible(visible); }

    void showBet(double amount, bool animate);
    void showTips(double amount);
    void collectBet();
    void clearBet();

    void showAsDealer();
    void showAsNoDealer();

    void initAvatarMenuButtons(std::vector<video::AvatarMenuItem> items);
    void hideAvatarMenu() { menu_.hide(); }

    void updateLocale();
    void setSitLabelLocaleTag(std::string key);
    const std::string& sitLabelLocaleTag() const { return sitLabelKey_; }

    int index() const { return index_; }
    void setPlaceCount(int count) { placeCount_ = count; }
    // The seat's points on its table, handed over by the table view before the seat
    // joins it; the seat logic places the seat from them once it has its game.
    void setLayoutPoints(const SeatPoints& points) { layoutPoints_ = points; }
    const std::optional<SeatPoints>& layoutPoints() const { return layoutPoints_; }
    qx::scene::Point seatPoint() const override { return seat_; }
    void setLossState(bool loss) override { loss ? showLossState() : hideLossState(); }
    void dispose();

    // For the table view and tests.
    ui::Button* sitButton() const {
        return sitButton_ ? const_cast<ui::Button*>(sitButton_->peek()) : nullptr;
    }
    bool sitButtonShown() const;
    bool playerShown() const;
    const PokerPlayerView* playerView() const { return player_.peek(); }
    PocketView& pocket() const { return *pocket_; }
    const StackOfChips* stack() const { return stack_.peek(); }
    const qx::scene::Image* chair() const { return chair_ ? chair_->peek() : nullptr; }
    const qx::scene::Image* dealerChip() const { return dealerChip_ ? dealerChip_->peek() : nullptr; }
    video::AvatarMenu& menu() { return menu_; }
    qx::scene::Point openCardsPosition() const;

    // The chair's turn so that its top points at the sight point.
    static double chairRotation(qx::scene::Point chair, qx::scene::Point sight);

protected:
    // A seat whose player shows through an avatar of that kind.
    PlaceView(int index, qx::scene::Container& pocketCards, qx::scene::Container& chips,
              qx::scene::Container& dealers, qx::scene::Container& chairs, const PlaceViewServices& services,
              std::string avatarKind);
    PokerPlayerView& player() { return player_.get(); }

private:
    std::unique_ptr<PokerPlayerView> makePlayerView();
    void hidePlayer();
    void showSitButton();
    void hideSitButton();
    void listenToSitButton(bool listen);

    int index_;
    int placeCount_ = 0;
    qx::scene::Container& pocketLayer_;
    qx::scene::Container& chipsLayer_;
    qx::scene::Container& dealerLayer_;
    qx::scene::Container& chairsLayer_;
    const PlaceViewServices& services_;
    std::string avatarKind_;
    HeldNode<StackOfChips> stack_;
    PocketView* pocket_ = nullptr;
    HeldNode<PokerPlayerView> player_;
    std::optional<HeldNode<ui::Button>> sitButton_;
    std::optional<HeldNode<qx::scene::Image>> chair_;
    std::optional<HeldNode<qx::scene::Image>> dealerChip_;
    std::optional<BetBehaviour> bet_;
    std::optional<CollectBehaviour> collect_;
    std::optional<TipsBehaviour> tips_;
    video::AvatarMenu menu_;
    std::string sitLabelKey_;
    std::optional<SeatPoints> layoutPoints_;
    qx::scene::Point seat_{}, sight_{}, chairPoint_{}, dealer_{};
    sigc::connection sitTap_;
    std::vector<events::ScopedListener> listeners_;
};

// The seat of a video table: its player shows through a video avatar, the large one
// while the signed-in user is VIP.
class VideoPlaceView final : public PlaceView {
public:
    VideoPlaceView(int index, qx::scene::Container& pocketCards, qx::scene::Container& chips,
                   qx::scene::Container& dealers, qx::scene::Container& chairs,
                   const PlaceViewServices& services, bool vipVideo);
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<VideoPlaceView, PlaceView>();
    }

    bool vipVideo() const { return vipVideo_; }
    void setVipVideo(bool vip) { vipVideo_ = vip; }
    // The video avatar takes the size of the current flag.
    void updateSizeVideoAvatar();
    void showLoadingBar() { videoAvatar().showLoadingBar(); }
    void hideLoadingBar() { videoAvatar().hideLoadingBar(); }
    void clearStream() { videoAvatar().clearStream(); }
    void showStream(const video::StreamRawData& stream) { videoAvatar().showDefaultStream(stream); }
    void setVideoAvailable(bool available) { player().setVideoAvailable(available); }
    video::VideoAvatar& videoAvatar() { return static_cast<video::VideoAvatar&>(avatar()); }

private:
    bool vipVideo_;
};

}  // namespace qx::table::scene
