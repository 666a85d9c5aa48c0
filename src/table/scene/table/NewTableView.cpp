/*
 * Builds and runs the drawn table. The constructor lays down empty layers, and init fills them
 * from a layout: croupier, menu, speech label, pot plate, board and seats, then the reward and
 * refund behaviours that move chips between them. Calls that need those parts test for them and do
 * nothing before init. The container owns the drawn children, the raw pointers here merely refer
 * to them, and dispose lets go of both in a fixed order.
 */
#include "table/scene/table/NewTableView.h"

#include <numbers>
#include <utility>

#include "platform/scene/Image.h"
#include "platform/ui/layout/Scale3LayoutGroup.h"

namespace qx::table::scene {
namespace {

constexpr const char* SPEECH_STYLE = "theme_style_avatar_nick_name_label";
// -7π/6 is -210 degrees, the same direction as 150 degrees.
constexpr double CROUPIER_MENU_START = -7 * std::numbers::pi / 6;

}  // namespace

// The order of addChild is the drawing order, back to front. unit_ is read from services_ because
// the parameter has already been moved from, which relies on services_ being declared before
// unit_.
NewTableView::NewTableView(TableViewServices services)
    : services_(std::move(services)), unit_(services_.seats.shp(1)) {
    chairs_ = &addChild(std::make_unique<qx::scene::Container>());
    info_ = &addChild(std::make_unique<TableInfoView>(services_.tablePicture(), services_.seats.assets,
                                                      services_.phrase, unit_));
    boardLayer_ = &addChild(std::make_unique<qx::scene::Container>());
    flyingChips_ = &addChild(std::make_unique<qx::scene::Container>());
    placesLayer_ = &addChild(std::make_unique<qx::scene::Container>());
    pocketCards_ = &addChild(std::make_unique<qx::scene::Container>());
    dealerChips_ = &addChild(std::make_unique<qx::scene::Container>());
}

// The listeners go first, so nothing the menu does while hiding can call back into a view that is
// being destroyed.
NewTableView::~NewTableView() {
    listeners_.clear();
    if (croupierMenu_) {
        croupierMenu_->hide();
    }
}

void NewTableView::init(const MetaTable& layout, const std::string& tableName) {
    if (initialised_) {
        return;
    }
    initialised_ = true;
    // A copy, so the caller's layout need not outlive the call.
    layout_ = std::make_unique<const MetaTable>(layout);
    auto& seats = services_.seats;
    auto& assets = seats.assets;
    const qx::scene::Point croupierPoint = layout.croupierPointPosition();

    // The croupier: his armchair at the back, turned to face the players.
    const double chairSide = 16 * unit_;
    auto armchair = std::make_unique<qx::scene::Image>(assets.getTexture("armchair"));
    armchair->setSize(chairSide, chairSide);
    // The pivot is the picture's centre, so the half turn below spins the chair in place and
    // setPosition places its middle.
    armchair->setPivot(chairSide / 2, chairSide / 2);
    armchair->setPosition(croupierPoint.x, croupierPoint.y + 2 * unit_);
    armchair->setRotation(std::numbers::pi);
    chairs_->addChildAt(std::move(armchair), 0);

    auto croupier = std::make_unique<qx::scene::Image>(assets.getTexture("croupier"));
    const double h = CROUPIER_HEIGHT_SHP * unit_;
    // The width follows the picture's proportions: with a unit of 2 the height is 64, and a 400 by
    // 800 picture gives a width of 32. A picture without a height falls back to a square instead
    // of dividing by zero.
    const double w =
        croupier->intrinsicHeight() > 0 ? h * croupier->intrinsicWidth() / croupier->intrinsicHeight() : h;
    croupier->setSize(w, h);
    croupier->setPivot(w / 2, h / 2);
    const qx::scene::Point sprite = layout.croupierSpritePosition();
    croupier->setPosition(sprite.x, sprite.y);
    croupier->setTouchable(true);
    croupier_ = &addChild(std::move(croupier));
    croupierMenu_ = std::make_unique<video::AvatarMenu>(seats.toolkit, assets, seats.keys);
    croupierMenu_->setTarget(croupier_);
    croupierMenu_->setStartAngle(CROUPIER_MENU_START);
    croupierMenu_->setDefaultButtonSize(PlaceView::MENU_BUTTON_SIZE);
    // The menu's choice is sent on as the table's own event, so listeners outside need not know
    // the menu.
    listeners_.emplace_back(*croupierMenu_, video::AvatarMenu::TRIGGERED, [this](events::Event& e) {
        if (const auto* chosen = dynamic_cast<video::AvatarMenuEvent*>(&e)) {
            AvatarButtonEvent event(CROUPIER_BUTTON_TRIGGERED, chosen->item());
            dispatchEvent(event);
        }
    });

    auto speech = std::make_unique<ui::Label>();
    speech->setStyleNames({SPEECH_STYLE});
    auto bubble = assets.getScale3LayoutGroup("croupierSpeechHint");
    bubble->setWidth(1);
    speech->setBackgroundSkin(std::move(bubble));
    speech->setHeight(5 * unit_);
    speech->setPaddingLeft(2.7 * unit_);
    speech->setPaddingRight(2 * unit_);
    speech->setPaddingTop(0.2 * unit_);
    speech->setPosition(sprite.x + 5 * unit_, sprite.y - 10 * unit_);
    // The label is not a child yet: speechOff_ owns it until the first speech is shown.
    speechOff_ = std::move(speech);

    // A tenth of the felt's height: a picture 500 high gives a plate of 50.
    const double plateHeight = 0.1 * info_->tablePicture().height();
    CroupierBanksView::Services plate{seats.toolkit, services_.runtime,    seats.tweens,
                                      seats.assets,  services_.plateChips, &seats.chips};
    banks_ = &addChild(std::make_unique<CroupierBanksView>(plate, plateHeight, croupierPoint));
    banks_->setPosition(croupierPoint.x, croupierPoint.y + 10);

    // The croupier and the plate were added after these layers and would cover them. Moving the
    // layers to the end one by one puts them in front and keeps their order among themselves, with
    // the dealer chips topmost.
    for (auto* layer : {boardLayer_, flyingChips_, placesLayer_, pocketCards_, dealerChips_}) {
        setChildIndex(*layer, numChildren() - 1);
    }
    board_ = &boardLayer_->addChild(std::make_unique<BoardCardsComponent>(
        BoardCardsComponent::Services{seats.metrics, seats.tweens, seats.cards, &seats.sounds}, croupierPoint,
        layout.deckPosition()));

    const RewardBehaviour::Services chips{seats.chips, seats.tweens, &seats.sounds};
    reward_ = std::make_unique<RewardBehaviour>(*flyingChips_, board_, banks_, croupierPoint, chips);
    // The seats do not exist yet, so the behaviour gets a lookup instead of a list. An index past
    // the last seat gives null, as does every index once dispose has emptied places_.
    reward_->setPlaces([this](std::size_t index) -> IPlaceView* {
        return index < places_.size() ? places_[index] : nullptr;
    });
    listeners_.emplace_back(*reward_, RewardBehaviour::WIN_COMBO, [this](events::Event& e) {
        const auto* win = dynamic_cast<WinComboEvent*>(&e);
        if (!win || win->data().comboNameTag.empty()) {
            return;
        }
        // Without a phrase service the tag itself is spoken.
        showCroupierSpeech(services_.phrase ? services_.phrase(win->data().comboNameTag, {})
                                            : win->data().comboNameTag);
        // SPEECH_SECONDS of 4 becomes 4000 milliseconds. If the speech was refused because the
        // application is not in front, the timer still runs and hideCroupierSpeech finds nothing
        // to take down.
        speechTimer_ = runtime::ScopedTimer(services_.runtime,
                                            services_.runtime.setTimeout(std::int64_t(SPEECH_SECONDS * 1000),
                                                                         [this] { hideCroupierSpeech(); }));
    });
    refund_ = std::make_unique<RefundChipsBehaviour>(banks_, *flyingChips_, chips);

    const auto& points = layout.seatPositions();
    for (int i = 0; i < layout.placesCount(); ++i) {
        std::unique_ptr<PlaceView> made;
        if (layout.video()) {
            made = std::make_unique<VideoPlaceView>(i, *pocketCards_, *flyingChips_, *dealerChips_, *chairs_,
                                                    seats, layout.isVIP());
        } else {
            made =
                std::make_unique<PlaceView>(i, *pocketCards_, *flyingChips_, *dealerChips_, *chairs_, seats);
        }
        // Before it joins the table: on the stage its logic starts at once.
        made->setLayoutPoints(layout.seatPointsOf(static_cast<std::size_t>(i)));
        auto& place = placesLayer_->addChild(std::move(made));
        place.setPlaceCount(layout.placesCount());
        place.setPosition(points[i].x, points[i].y);
        // Seats are pushed in layout order, so an index into places_ is the seat index; the
        // mediator relies on this for refunds and rewards.
        places_.push_back(&place);
    }
    info_->setName(tableName);
    events::Event initialized{std::string(INITIALIZED)};
    dispatchEvent(initialized);
}

// Without the behaviour, before init or after dispose, nothing is shown and complete is not
// called.
void NewTableView::reward(const std::vector<RewardModelPtr>& rewards, std::function<void()> complete) {
    if (reward_) {
        reward_->reward(rewards, std::move(complete));
    }
}

void NewTableView::refund(const PotContract& pot, qx::scene::Point seatPoint, int potsLength) {
    if (refund_) {
        refund_->refund(pot, seatPoint, potsLength);
    }
}

// Chips of awards and refunds are cleared as well as the seats' own bets, so the next game starts
// from an empty felt.
void NewTableView::afterEndGame() {
    if (reward_) {
        reward_->clear();
    }
    if (refund_) {
        refund_->clear();
    }
    for (auto* place : places_) {
        place->clearBet();
    }
}

void NewTableView::changeVipStatus(bool isVip) {
    for (auto* place : places_) {
        // Plain seats fail the cast and are left alone, so a table without video is unchanged. The
        // kept layout goes on reporting the VIP flag it was made with.
        if (auto* video = dynamic_cast<VideoPlaceView*>(place)) {
            video->setVipVideo(isVip);
            if (video->avatar().userModel()) {
                video->updateSizeVideoAvatar();
            }
        }
    }
}

// The items are not stored here, so a list given before init is lost and has to be given again.
void NewTableView::croupierAvatarMenu(std::vector<video::AvatarMenuItem> items) {
    if (croupierMenu_) {
        croupierMenu_->setDataProvider(std::move(items));
    }
}

const ui::Label* NewTableView::speech() const {
    return speechOn_;
}

// The label moves between two holders: speechOff_ owns it while hidden, and speechOn_ points to it
// while it is a child. A message that arrives during a speech replaces the text of the same label.
void NewTableView::showCroupierSpeech(const std::string& message) {
    if (services_.isApplicationActive && !services_.isApplicationActive()) {
        return;
    }
    if (!speechOn_) {
        if (!speechOff_) {
            return;  // before init
        }
        speechOn_ = &addChild(std::move(speechOff_));
    }
    speechOn_->setText(message);
    speechOn_->validate();
    setChildIndex(*speechOn_, numChildren() - 1);
}

void NewTableView::hideCroupierSpeech() {
    if (!speechOn_) {
        return;
    }
    speechOn_->setText("");
    auto taken = removeChild(*speechOn_);
    // removeChild hands back ownership as the base type; the cast is sound because the child
    // removed is the label speechOn_ pointed to.
    speechOff_.reset(static_cast<ui::Label*>(taken.release()));
    speechOn_ = nullptr;
}

void NewTableView::hideCroupierButton() {
    if (croupierMenu_) {
        croupierMenu_->hide();
    }
}

void NewTableView::hideCroupierBanksCallOut() {
    if (banks_) {
        banks_->hideCallOut();
    }
}

// Order matters here. The timer and the listeners go before the objects they call or listen to,
// and the seats are disposed of while their views still exist. The two behaviours work on the
// plate and the chip layer, so they are destroyed before either is taken away.
void NewTableView::dispose() {
    speechTimer_.clear();
    hideCroupierButton();
    listeners_.clear();
    for (auto* place : places_) {
        place->dispose();
    }
    places_.clear();
    reward_.reset();
    refund_.reset();
    if (banks_) {
        banks_->dispose();
        banks_ = nullptr;
    }
    board_ = nullptr;
    removeChildren();
    info_ = nullptr;
}

}  // namespace qx::table::scene
