/*
 * Builds the picture of one wall tile and decides when it counts as showing. The constructor
 * stacks header, video area, spinner, footer and menu anchor once; later calls change the texts,
 * the stream and the pause state. Frame ticks and scroll steps feed setShowing(), which dispatches
 * CHANGE_VISIBILITY_EVENT, and the listener answers through showStream() and clearStream(). Taps
 * and menu choices leave as events too, so no stream or table logic lives here.
 */
#include "lobby/view/middle/LobbyWebCamItemRenderer.h"

#include <algorithm>
#include <cmath>

#include "lobby/view/LobbyFormatters.h"
#include "platform/scene/Gestures.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/lists/List.h"
#include "theme/ThemeConstants.h"
#include "theme/controls/LoadingBar.h"
#include "video/avatar/AvatarMenu.h"
#include "video/avatar/AvatarMenuItems.h"
#include "video/avatar/VideoFrame.h"

namespace qx::lobby {

namespace {
// The redraw aspect of a pause change, beside the toolkit's own.
constexpr ui::Aspect kPauseAspect = static_cast<ui::Aspect>(1u << 20);
constexpr const char* kTableNameStyle = "theme_style_name_label_semilarge";
constexpr const char* kBlindStyle = "theme_style_name_label_semilarge_centered";
constexpr const char* kNickNameStyle = "theme_style_avatar_nick_name_label";
}  // namespace

LobbyWebCamItemRenderer::LobbyWebCamItemRenderer(const WebCamTileServices& services, double width,
                                                 double height)
    : services_(services), width_(width), height_(height) {
    setSize(width, height);
    setTouchesWholeArea(true);
    // The shares split the height into bands and the footer takes the rest: a height of 100 gives
    // a header of 15, a video area of 70 and a footer of 15.
    const double headerHeight = height * HEADER_SHARE, videoHeight = height * VIDEO_SHARE;
    const auto& assets = *services_.mainAssets;
    auto header = assets.getScale9Image("avatar_header_bg");
    header->setSize(width, headerHeight);
    addChild(std::move(header));
    auto name = std::make_unique<ui::Label>();
    name->setStyleName(kTableNameStyle);
    name->setMaxWidth(width * 2 / 3);
    tableName_ = &addChild(std::move(name));
    auto chips = std::make_unique<scene::Image>(assets.getTexture("chips"));
    const double side = headerHeight * 0.7;
    chips->setSize(side, side);
    chips_ = &addChild(std::move(chips));
    auto blind = std::make_unique<ui::Label>();
    blind->setStyleName(kBlindStyle);
    blind_ = &addChild(std::move(blind));
    // A label's width follows its text, so the header is placed again when either label reports a
    // new size. The handlers are connected once tableName_, blind_ and chips_ are all set, because
    // layoutHeader() uses all three.
    tableName_->resized().connect([this] { layoutHeader(); });
    blind_->resized().connect([this] { layoutHeader(); });

    auto ground = std::make_unique<scene::Quad>(width, videoHeight,
                                                scene::Color::rgb(theme::WEB_CAM_TILE_GROUND_COLOR));
    ground->setY(headerHeight);
    addChild(std::move(ground));
    if (services_.video) {
        auto frame = std::make_unique<video::VideoFrame>(*services_.video, width, videoHeight);
        frame->setY(headerHeight);
        frame_ = &addChild(std::move(frame));
    }
    auto loading = std::make_unique<theme::LoadingBar>(assets);
    const double spinner = std::min(width, videoHeight) * 0.35;
    loading->setSize(spinner);
    loading->setPosition((width - spinner) / 2, headerHeight + (videoHeight - spinner) / 2);
    loading_ = &addChild(std::move(loading));
    loading_->show();

    auto footer = assets.getScale9Image("avatar_footer_game_bg");
    footer->setSize(width, height - headerHeight - videoHeight);
    footer->setY(headerHeight + videoHeight);
    addChild(std::move(footer));
    auto nick = std::make_unique<ui::Label>();
    nick->setStyleName(kNickNameStyle);
    nick->setMaxWidth(width);
    nickname_ = &addChild(std::move(nick));
    nickname_->resized().connect([this] {
        const double footerTop = height_ * (HEADER_SHARE + VIDEO_SHARE);
        nickname_->setPosition((width_ - nickname_->actualWidth()) / 2,
                               footerTop + (height_ - footerTop - nickname_->actualHeight()) / 2);
    });

    // The menu rings a stand-in of the tile's size that takes no touches: the tile's own
    // gestures decide between a tap and the long press.
    auto anchor = std::make_unique<scene::Quad>(width, height, scene::Color::transparent());
    anchor->setTouchable(false);
    menuAnchor_ = &addChild(std::move(anchor));

    if (services_.runtime) {
        tap_ = std::make_unique<scene::TapGesture>(*this, *services_.runtime);
        // Both gestures share one limit, so a touch of 300 ms counts as a tap and one held for 900
        // ms opens the menu.
        tap_->maxDurationMs = LONG_PRESS_MS;
        tap_->recognized().connect([this](scene::Gesture&) {
            events::Event event(TRIGGERED);
            dispatchEvent(event);
        });
        press_ = std::make_unique<scene::LongPressGesture>(*this, *services_.runtime);
        press_->minPressDurationMs = LONG_PRESS_MS;
        press_->began().connect([this](scene::Gesture&) { openAvatarMenu(); });
        stageIn_ = addedToStage().connect([this] {
            // Dropping the old connection first keeps a single frame handler if the tile is added
            // again. showing_ can become true only through these frames, so a tile without a
            // runtime never reports itself as showing.
            frames_.disconnect();
            frames_ = services_.runtime->frame().connect([this](std::int64_t) { onFrame(); });
        });
        // Off the stage (recycled, or the lobby going) a tile plays nothing.
        stageOut_ = removedFromStage().connect([this] {
            // The frame handler goes first so that nothing turns the tile on again;
            // setShowing(false) then sends the event on which the listener stops the stream.
            frames_.disconnect();
            hideAvatarMenu();
            setShowing(false);
        });
    }
}

LobbyWebCamItemRenderer::~LobbyWebCamItemRenderer() {
    // The logic lets go while the tile is still whole.
    setProvider(nullptr);
    // A sigc::connection does not disconnect when it is destroyed, so these three, whose handlers
    // capture this, are cut by hand. The menu's listener is dropped before the menu itself.
    frames_.disconnect();
    stageIn_.disconnect();
    stageOut_.disconnect();
    scrolled_ = {};
    menuTriggered_ = {};
    menu_.reset();
}

// The blind sits against the right edge and the chips against the blind, so the chips move left as
// the amount grows. In a tile of 200 by 100 with a blind 40 wide, the pad is 3, the blind starts
// at 157 and the chips, 10.5 wide, at 145.
void LobbyWebCamItemRenderer::layoutHeader() {
    const double headerHeight = height_ * HEADER_SHARE;
    const double pad = headerHeight * 0.2;
    tableName_->setPosition(pad, (headerHeight - tableName_->actualHeight()) / 2);
    const double blindWidth = blind_->actualWidth();
    const double right = width_ - pad;
    blind_->setPosition(right - blindWidth, (headerHeight - blind_->actualHeight()) / 2);
    chips_->setPosition(right - blindWidth - chips_->width() - pad * 0.5,
                        (headerHeight - chips_->height()) / 2);
}

void LobbyWebCamItemRenderer::showStream(const video::StreamRawData& stream) {
    loading_->hide();
    if (frame_) {
        frame_->show(stream);
    }
}

void LobbyWebCamItemRenderer::clearStream() {
    loading_->show();
    if (frame_) {
        frame_->clearStream();
    }
}

void LobbyWebCamItemRenderer::setTableName(const std::string& text) {
    tableName_->setText(text);
}

void LobbyWebCamItemRenderer::setTableMinBlind(double amount) {
    blind_->setText(amount > 0 ? amountText(services_.amounts, amount, BLIND_DIGITS)
                               : amountText(services_.amounts, amount));
}

void LobbyWebCamItemRenderer::setNickName(const std::string& text) {
    nickname_->setText(text);
}

media::VideoDisplay* LobbyWebCamItemRenderer::claimVideoData() const {
    return frame_ ? frame_->video() : nullptr;
}

// Notes the state and asks for a redraw; draw() hands it to the frame, so several changes before
// one redraw arrive as the last one.
void LobbyWebCamItemRenderer::setPauseVideo(bool pause) {
    if (pause_ == pause) {
        return;
    }
    pause_ = pause;
    markStale(kPauseAspect);
}

void LobbyWebCamItemRenderer::draw() {
    if (isStale(kPauseAspect) && frame_) {
        frame_->setPause(pause_);
    }
    CustomListItemRenderer::draw();
}

void LobbyWebCamItemRenderer::setData(const ui::ListItem& item) {
    // A tile bound anew never keeps the menu of the player before.
    hideAvatarMenu();
    CustomListItemRenderer::setData(item);
}

// The menu is built on first use and kept. Without a toolkit nothing is built, and a later long
// press tries again.
void LobbyWebCamItemRenderer::openAvatarMenu() {
    if (!menu_) {
        ui::Toolkit* toolkit = attachedToolkit();
        if (!toolkit) {
            return;
        }
        menu_ = std::make_unique<video::AvatarMenu>(*toolkit, *services_.mainAssets, services_.keys);
        menu_->setTarget(menuAnchor_);
        menu_->setDefaultButtonSize(MENU_BUTTON_SIZE);
        menu_->setDataProvider(video::AvatarMenuItems::forWebcamWall());
        menuTriggered_ =
            events::ScopedListener(*menu_, video::AvatarMenu::TRIGGERED, [this](events::Event& e) {
                const auto* chosen = dynamic_cast<video::AvatarMenuEvent*>(&e);
                if (chosen) {
                    // The choice is sent on as the tile's own event, so listeners can attach to
                    // the tile before any menu exists.
                    video::AvatarMenuEvent event(AVATAR_BUTTON_TRIGGERED, chosen->item());
                    dispatchEvent(event);
                }
            });
    }
    menu_->show();
}

void LobbyWebCamItemRenderer::hideAvatarMenu() {
    if (menu_) {
        menu_->hide();
    }
}

bool LobbyWebCamItemRenderer::isVisibleInList() const {
    ui::List* list = owner();
    if (!list || !stage()) {
        return false;
    }
    const scene::Rect box = bounds(list);
    // The box is in the list's coordinates and only its horizontal place counts. For a tile 90
    // wide in a list 300 wide, x = -84 still shows and x = -86 does not; on the right 294 shows
    // and 295 does not.
    return box.x + box.width - VISIBLE_MARGIN > 0 && box.x + VISIBLE_MARGIN < list->actualWidth();
}

void LobbyWebCamItemRenderer::setOwner(ui::List* owner) {
    CustomListItemRenderer::setOwner(owner);
    scrolled_ = {};
    if (owner) {
        scrolled_ = owner->scrolled().connect([this] { onScroll(); });
    }
}

// The one place that can turn a tile on, and only while the list rests, so tiles passing by during
// a throw start no stream.
void LobbyWebCamItemRenderer::onFrame() {
    ui::List* list = owner();
    if (list && !list->isScrolling()) {
        setShowing(isVisibleInList());
    }
}

void LobbyWebCamItemRenderer::onScroll() {
    ui::List* list = owner();
    if (showing_ && list && list->isScrolling() && !isVisibleInList()) {
        setShowing(false);
    }
}

void LobbyWebCamItemRenderer::setShowing(bool showing) {
    if (showing_ == showing) {
        return;
    }
    // Stored before the event goes out, because the listener reads isShowing() while handling it.
    showing_ = showing;
    events::Event event(CHANGE_VISIBILITY_EVENT);
    dispatchEvent(event);
}

}  // namespace qx::lobby
