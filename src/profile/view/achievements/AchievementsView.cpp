/*
 * Shows a player's achievements as a grid of tiles and loads their icons. The view creates tiles
 * through the list's factory and gives each a provider; the list's data reaches the provider,
 * which fills the tile, requests the icon and opens the zoom popup on a tap. The view's
 * setServices has to come before setAchievements, since it builds the list. Icons are borrowed
 * from the image service, so leaving the page, changing a tile's achievement and destroying a tile
 * each lead to the provider's release.
 */
#include "profile/view/achievements/AchievementsView.h"

#include "core/format/NumberFormatterUtil.h"
#include "platform/scene/Touch.h"
#include "platform/ui/GUIUtil.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Layout.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/achievements/PopupAchievementItemView.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/ImageContainer.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/UserEvent.h"
#include "users/profile/UserBaseModel.h"
#include "users/rewards/AchievementsBundle.h"

namespace qx::profile {

namespace {
constexpr double kAchievementsStageHeight = 320;
constexpr double kTileInset = 5;
constexpr double kTileBarHeight = 7;
constexpr int kProgressDigits = 10;
}  // namespace

std::shared_ptr<AchievementModel> shownLevelOf(const AchievementsBundle& bundle) {
    return bundle.isFinished() ? bundle.getLastLevelAchievement() : bundle.getCurrentLevelAchievement();
}

std::string progressTextOf(format::NumberFormatterUtil& numbers, double progress, double goal) {
    return numbers.formatNumberString(progress, kProgressDigits) + "/" +
           numbers.formatNumberString(goal, kProgressDigits);
}

AchievementsView::AchievementsView(double width, double height, EventData data)
    : BaseView(width, height, std::move(data)) {}

// Tiles still alive here are destroyed with the base class, after tiles_ is gone. Without dropping
// their callback first, they would remove themselves from a dead vector.
AchievementsView::~AchievementsView() {
    for (auto* tile : tiles_) {
        tile->setGone(nullptr);
    }
}

// Only the first call counts: it builds the list, and later calls leave the services and the list
// as they are.
void AchievementsView::setServices(std::shared_ptr<const ProfileServices> services) {
    if (services_) {
        return;
    }
    services_ = std::move(services);
    // 2 percent of the stage height: 320 / 100 * 2 = 6.4.
    const double gap = kAchievementsStageHeight / 100 * GAP_SHP;
    auto list = std::make_unique<theme::CustomList>();
    list->setSize(width(), height());
    auto layout = std::make_shared<ui::TiledRowsLayout>();
    layout->setGap(gap, gap);
    layout->setRequestedColumnCount(COLUMNS_IN_VIEW);
    list->setLayout(layout);
    list->setHorizontalScrollPolicy(ui::ScrollPolicy::Off);
    list_ = &addChild(std::move(list));
    // Tiles are half the list wide: the rows' helper factory would make them full width.
    list_->setItemRendererFactory([this, gap]() -> std::unique_ptr<ui::IListItemRenderer> {
        // Each tile gives up half the gap, so two tiles and one gap fill the row: a content width
        // of 400 gives 200 - 3.2 = 196.8, and 2 * 196.8 + 6.4 = 400.
        const double tileWidth = list_->contentWidth() / COLUMNS_IN_VIEW - gap / 2;
        const double tileHeight = (height() - gap) / ROWS_IN_VIEW;
        auto tile = std::make_unique<AchievementViewListItemRenderer>(services_, tileWidth, tileHeight);
        // tiles_ holds plain pointers, so a tile has to take itself out when it is destroyed.
        tile->setGone([this](AchievementViewListItemRenderer* gone) {
            tiles_.erase(std::remove(tiles_.begin(), tiles_.end(), gone), tiles_.end());
        });
        // Read when a tile is made, so a provider factory set later does not reach tiles that
        // already exist.
        if (factory_) {
            tile->setProvider(factory_->createItemRendererDataProvider());
        }
        tiles_.push_back(tile.get());
        return tile;
    });
}

void AchievementsView::setAchievements(const std::vector<BundlePtr>& bundles) {
    collection_ = ui::ListCollection::of(bundles);
    list_->setListCollection(collection_);
}

void AchievementsView::clear() {
    BaseView::clear();
    // Icons go back while the tiles still exist. The list is emptied only after this loop, because
    // a tile destroyed meanwhile would change tiles_ under the iteration.
    for (auto* tile : tiles_) {
        if (auto* provider = dynamic_cast<AchievementViewListItemRendererDataProvider*>(tile->provider())) {
            provider->release();
        }
        tile->clear();
    }
    collection_.reset();
    if (list_) {
        list_->setListCollection(nullptr);
    }
}

AchievementViewListItemRenderer::AchievementViewListItemRenderer(
    std::shared_ptr<const ProfileServices> services, double width, double height)
    : services_(std::move(services)) {
    setSize(width, height);
    const auto& assets = *services_->assets;
    setBackgroundSkin(assets.getScale9Image("marketPopup_offerBackground"));
    auto caption = std::make_unique<ui::Label>();
    caption->setStyleName("theme_style_name_label_semilarge_centered");
    caption->setPosition(kTileInset, kTileInset);
    caption->setWidth(width - 2 * kTileInset);
    caption->setTouchable(false);
    caption_ = &addChild(std::move(caption));
    const double bottom = height * 0.25;
    const double top = height * 0.16;
    auto picture = std::make_unique<theme::ImageContainer>(assets);
    // The picture is a square in the height left between the caption and the progress area: a tile
    // 150 high gives 150 - 24 - 37.5 - 5 = 83.5.
    const double side = height - top - bottom - kTileInset;
    picture->setPosition((width - side) / 2, top);
    picture->setSize(side, side);
    picture->setTouchable(false);
    picture_ = &addChild(std::move(picture));

    const double areaTop = height - bottom;
    auto label = std::make_unique<ui::Label>();
    label->setStyleName("theme_style_name_label_middle_blue");
    label->setPosition(2 * kTileInset, areaTop);
    label->setTouchable(false);
    progressLabel_ = &addChild(std::move(label));
    auto bar = std::make_unique<ui::ProgressBar>();
    bar->setPosition(2 * kTileInset, height - kTileBarHeight - 2 * kTileInset);
    bar->setSize(width - 4 * kTileInset, kTileBarHeight);
    bar->setTouchable(false);
    bar_ = &addChild(std::move(bar));
    auto complete = std::make_unique<ui::Label>();
    complete->setStyleName("theme_style_name_label_semi_large_gold");
    complete->setPosition(kTileInset, areaTop + kTileInset);
    complete->setWidth(width - 2 * kTileInset);
    complete->setTouchable(false);
    complete_ = &addChild(std::move(complete));
    // The tile only reports the tap; its provider listens and decides what to open, as it alone
    // holds the achievement.
    touched().connect([this](scene::TouchEvent& e) {
        if (e.touch().phase == scene::TouchPhase::Ended) {
            events::Event event{ON_ITEM_TRIGGERED};
            dispatchEvent(event);
        }
    });
    clear();
}

AchievementViewListItemRenderer::~AchievementViewListItemRenderer() {
    // The provider keeps a plain pointer to this tile and may still await an icon, so it is
    // disposed before the tile goes.
    if (provider() != nullptr) {
        provider()->dispose();
    }
    if (gone_) {
        gone_(this);
    }
}

void AchievementViewListItemRenderer::commitData() {
    // The provider clears and fills the tile; it runs first in the same pass.
}

// Writes text and progress only; the icon arrives separately through setTexture. Without a level
// to show, just the caption is blanked.
void AchievementViewListItemRenderer::setModel(const AchievementsBundle& bundle) {
    const auto level = shownLevelOf(bundle);
    if (!level) {
        caption_->setText("");
        return;
    }
    caption_->setText(services_->phrase(
        level->caption, ui::GUIUtil::arabicToRoman(static_cast<unsigned>(std::max(0, level->progressId)))));
    const bool finished = bundle.isFinished();
    // Visibility is set both ways because a tile is filled again with other achievements: one that
    // showed a finished bundle must get its bar back.
    complete_->setVisible(finished);
    bar_->setVisible(!finished);
    progressLabel_->setVisible(!finished);
    if (finished) {
        complete_->setText(services_->phrase("popups.achievementItem.complete"));
        return;
    }
    bar_->setMinimum(0);
    bar_->setMaximum(level->goalCount);
    bar_->setValue(bundle.progress());
    progressLabel_->setText(progressTextOf(*services_->numbers, bundle.progress(), level->goalCount));
}

void AchievementViewListItemRenderer::setTexture(const std::shared_ptr<scene::Texture>& texture) {
    picture_->setTexture(texture);
}

void AchievementViewListItemRenderer::clear() {
    picture_->removeImage();
    caption_->setText("");
    progressLabel_->setText("");
    complete_->setText("");
}

AchievementViewListItemRendererDataProvider::AchievementViewListItemRendererDataProvider(
    std::shared_ptr<const ProfileServices> services)
    : services_(std::move(services)) {}

AchievementViewListItemRendererDataProvider::~AchievementViewListItemRendererDataProvider() {
    dispose();
}

void AchievementViewListItemRendererDataProvider::setRenderer(ui::IListItemRenderer& renderer) {
    // A renderer of another type leaves tile_ null, and commitData then does nothing.
    tile_ = dynamic_cast<AchievementViewListItemRenderer*>(&renderer);
    if (!tile_) {
        return;
    }
    tap_.add(*tile_, AchievementViewListItemRenderer::ON_ITEM_TRIGGERED, [this](events::Event&) {
        // The bundle is read at the time of the tap, so one listener serves whichever achievement
        // the tile shows by then.
        if (bundle_ && services_->popups) {
            services_->popups->showPopup(theme::PopupClass::of<PopupAchievementItemView>(),
                                         AchievementItemData{bundle_});
        }
    });
}

// A non-empty url_ means a load is under way and is cancelled; a texture_ is one held and goes
// back. Both are cleared afterwards, so a second call finds nothing to return.
void AchievementViewListItemRendererDataProvider::release() {
    if (services_->images) {
        if (!url_.empty()) {
            services_->images->cancel(url_, *this);
        }
        if (texture_) {
            services_->images->releaseTexture(texture_);
        }
    }
    url_.clear();
    texture_.reset();
    bundle_.reset();
}

void AchievementViewListItemRendererDataProvider::commitData(const ui::ListItem& data) {
    const auto* item = data.get<BundlePtr>();
    if (!item || !*item || !tile_) {
        return;
    }
    // The same bundle again redraws (its progress may have moved) and keeps its icon.
    if (bundle_ == *item && (texture_ || !url_.empty())) {
        tile_->setModel(*bundle_);
        if (texture_) {
            tile_->setTexture(texture_);
        }
        return;
    }
    // Has to come before the new bundle is stored, because release also resets bundle_.
    release();
    bundle_ = *item;
    tile_->picture().removeImage();
    tile_->setModel(*bundle_);
    if (!services_->images) {
        return;
    }
    // Set before the load starts, so that release can cancel it by the same address. Without an
    // address builder, the bundle's own icon address is used unchanged.
    url_ = services_->pictures.smallAchievement ? services_->pictures.smallAchievement(bundle_->iconURL())
                                                : bundle_->iconURL();
    services_->images->load(url_, *this, {}, 0);
}

void AchievementViewListItemRendererDataProvider::onLoadImageComplete(
    const std::shared_ptr<scene::Texture>& texture, const resources::ImageRequestData&) {
    // The load is over, so release must no longer try to cancel it.
    url_.clear();
    // An icon still held is given back before its pointer is overwritten; otherwise it could no
    // longer be returned.
    if (texture_ && services_->images) {
        services_->images->releaseTexture(texture_);
    }
    texture_ = texture;
    if (tile_) {
        tile_->setTexture(texture);
    }
}

void AchievementViewListItemRendererDataProvider::onLoadImageError(const async::Error&,
                                                                   const resources::ImageRequestData&) {
    // Marks the load as ended, which lets the next commit of this bundle try again; the tile keeps
    // its texts and only loses the loading bar.
    url_.clear();
    if (tile_) {
        tile_->picture().loadingBar().hide();
    }
}

// Runs from the tile's destructor and again from the provider's own, so repeating it has to be
// harmless: by then there is no icon, listener or tile left.
void AchievementViewListItemRendererDataProvider::dispose() {
    release();
    tap_.clear();
    tile_ = nullptr;
}

}  // namespace qx::profile
