/*
 * Draws one collection as a row: an info button and title on top, square item cells below, and an
 * exchange button that can be added underneath. setModel fills the names and amounts, and the
 * pictures come later through setTexture, which finds its cell by item name. Touches leave the row
 * as events, with the item's name where one applies. The info callout lives outside the row, so
 * the row tracks whether it still exists and closes it when the model changes, the info button is
 * hidden or the row is destroyed.
 */
#include "profile/view/collections/CollectionViewListItemRenderer.h"

#include "core/events/EventDataOf.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Touch.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Callout.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/collections/CollectionInfoContent.h"
#include "profile/view/collections/PopupCollectionItemView.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/ExtendedButton.h"
#include "theme/controls/ImageContainer.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptIcon.h"
#include "users/UserEvent.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"
#include "users/rewards/CollectionModel.h"
#include "users/rewards/UserRewardsModels.h"

namespace qx::profile {

namespace {
constexpr double kRowStageHeight = 320;
constexpr double rowShp(double percent) {
    return kRowStageHeight / 100 * percent;
}
// Opacity of an item the player does not have; collected ones are drawn at 1.
constexpr double kFaint = 0.3;
constexpr double kCellPictureShare = 0.95;
constexpr double kDisabledAlpha = 0.5;
}  // namespace

CollectionItemView::CollectionItemView(const ProfileServices& services, double width, double height) {
    setSize(width, height);
    auto background = services.assets->getScale9Image("marketPopup_offerBackground");
    background->setSize(width, height);
    addChild(std::move(background));
    auto picture = std::make_unique<theme::ImageContainer>(*services.assets);
    picture->setSize(width * kCellPictureShare, height * kCellPictureShare);
    // Centers the picture in the cell: a cell 100 wide holds a picture of 95 with a margin of 2.5
    // on each side.
    picture->setPosition(width * (1 - kCellPictureShare) / 2, height * (1 - kCellPictureShare) / 2);
    picture->setTouchable(false);
    picture_ = &addChild(std::move(picture));
    auto amount = std::make_unique<ui::Label>();
    amount->setStyleName("theme_style_name_label_semilarge");
    // The amount is placed by anchors and not by a position, so it stays at the bottom right
    // corner whatever the length of its text.
    auto place = std::make_shared<ui::AnchorLayoutData>();
    place->right = 2;
    place->bottom = 0;
    amount->setLayoutData(place);
    amount->setTouchable(false);
    amount_ = &addChild(std::move(amount));
    setLayout(std::make_shared<ui::AnchorLayout>());
}

// An amount of 3 reads x3 at full opacity, while 0 leaves the text empty and the picture faint.
void CollectionItemView::setAmount(std::uint32_t amount) {
    amount_->setText(amount > 0 ? "x" + std::to_string(amount) : std::string());
    picture_->setImageAlpha(amount > 0 ? 1 : kFaint);
}

// The opacity is passed with the texture, since a picture can arrive after setAmount() has run.
void CollectionItemView::setTexture(const std::shared_ptr<scene::Texture>& texture, bool isCollected) {
    picture_->setTexture(texture, isCollected ? 1 : kFaint);
}

void CollectionItemView::clear() {
    amount_->setText("");
    picture_->removeImage();
}

CollectionViewListItemRenderer::CollectionViewListItemRenderer(
    std::shared_ptr<const ProfileServices> services, double width, double height)
    : services_(std::move(services)), baseHeight_(height) {
    setSize(width, height);
    // The upper third holds the info button and title, and the cells are squares as high as the
    // rest: a height of 90 gives a band of 30 and cells of 60.
    const double band = height / 3;
    auto info = std::make_unique<theme::ExtendedButton>();
    info->setStyleName("theme_style_name_button_collections_info");
    info->setSize(band, band);
    info->triggered().connect([this] {
        raise(INFO_TRIGGERED);
        showInfoCallout();
    });
    info_ = &addChild(std::move(info));
    auto title = std::make_unique<ui::Label>();
    title->setStyleName("theme_style_name_label_semilarge");
    title->setPosition(band + 4, band / 2 - 7);
    title->setTouchable(false);
    title_ = &addChild(std::move(title));
    const double side = height - band;
    // The spare width is shared equally among the cells, half of each share on either side, so the
    // first and last cells are half a gap away from the row's edges.
    const double gap = (width - ITEMS_IN_COLLECTION * side) / ITEMS_IN_COLLECTION;
    for (int i = 0; i < ITEMS_IN_COLLECTION; ++i) {
        auto cell = std::make_unique<CollectionItemView>(*services_, side, side);
        cell->setPosition(gap / 2 + i * (side + gap), band);
        cells_[i] = &addChild(std::move(cell));
        cells_[i]->touched().connect([this, i](scene::TouchEvent& e) {
            if (e.touch().phase == scene::TouchPhase::Ended) {
                // The name is read at the moment of the touch because setModel() changes it. A
                // cell without an item raises the event with an empty name.
                raise(ITEM_TRIGGERED, cells_[i]->name);
            }
        });
    }
}

CollectionViewListItemRenderer::~CollectionViewListItemRenderer() {
    // The callout is shown through the toolkit and would otherwise stay open, with a stage handler
    // that still points to this row.
    hideInfoCallout();
    if (provider() != nullptr) {
        // The provider is disposed before gone_ is told, so whoever listens there hears of the row
        // after its provider has ended.
        provider()->dispose();
    }
    if (gone_) {
        gone_(this);
    }
}

void CollectionViewListItemRenderer::raise(const char* type, std::string name) {
    DataEvent event(type, EventData(std::move(name)));
    dispatchEvent(event);
}

// Left empty because the row is filled through setModel() and the other setters, not from the list
// item's data.
void CollectionViewListItemRenderer::commitData() {}

void CollectionViewListItemRenderer::setModel(const CollectionModel& collection) {
    // An open callout shows the previous collection's reward, so it is closed before reward_
    // changes.
    hideInfoCallout();
    reward_ = collection.currency;
    title_->setText(services_->phrase(collection.nameLocaleId));
    const auto& items = collection.items();
    for (int i = 0; i < ITEMS_IN_COLLECTION; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Cells beyond the collection's items stay empty.
        cells_[i]->name = index < items.size() ? items[index]->name() : std::string();
        // clear() blanks the amount label, so it has to run before setAmount() below.
        cells_[i]->clear();
        cells_[i]->picture().loadingBar().hide();
        cells_[i]->setAmount(index < items.size() ? items[index]->amount() : 0);
        // A loading bar appears just where an item awaits its picture; spare cells had theirs
        // hidden above.
        if (index < items.size()) {
            cells_[i]->picture().showLoadingBar();
        }
    }
}

// Gives the picture to the first cell with this name. A picture whose name matches no cell, for
// instance one that arrives after the row got another collection, is dropped.
void CollectionViewListItemRenderer::setTexture(const std::shared_ptr<scene::Texture>& texture,
                                                const std::string& name, bool isCollected) {
    for (auto* cell : cells_) {
        // Spare cells have an empty name, so without this check an unnamed picture would land in
        // one of them.
        if (!name.empty() && cell->name == name) {
            cell->setTexture(texture, isCollected);
            return;
        }
    }
}

// Refreshes the amounts of the cells whose names match and leaves the pictures' textures in place.
// Items that have no cell here are passed over.
void CollectionViewListItemRenderer::updateCollectionItems(
    const std::vector<std::shared_ptr<CollectionItemModel>>& items) {
    for (const auto& item : items) {
        for (auto* cell : cells_) {
            if (cell->name == item->name()) {
                cell->setAmount(item->amount());
            }
        }
    }
}

void CollectionViewListItemRenderer::addExchangeButton() {
    // A second button would cover the first and take over its pointer, so an existing one is kept.
    if (exchange_) {
        return;
    }
    const double bandHeight = rowShp(BUTTON_BAND_SHP);
    auto button = std::make_unique<theme::ExtendedButton>();
    button->setStyleName("theme_style_name_button_action_thin");
    button->setLabel(services_->phrase("popups.userProfilePopup.collections.exchange"));
    const double width = rowShp(BUTTON_WIDTH_SHP);
    button->setSize(width, bandHeight * 0.9);
    // Placed right below the original row, centered across it; the height is then extended by the
    // whole band, of which the button fills 90%.
    button->setPosition((this->width() - width) / 2, baseHeight_);
    button->triggered().connect([this] { raise(EXCHANGE_TRIGGERED); });
    exchange_ = &addChild(std::move(button));
    setHeight(baseHeight_ + bandHeight);
}

void CollectionViewListItemRenderer::removeExchangeButton() {
    if (exchange_) {
        (void)removeChild(*exchange_);
        exchange_ = nullptr;
    }
    // The height returns to the stored base and is not reduced by the band, so calling this
    // without a button changes nothing.
    setHeight(baseHeight_);
}

void CollectionViewListItemRenderer::enableExchangeButton() {
    if (exchange_) {
        exchange_->setAlpha(1);
        exchange_->setEnabled(true);
    }
}

// Dims the button and blocks it together, so its look agrees with its state;
// enableExchangeButton() reverts both. Neither does anything when the button is absent.
void CollectionViewListItemRenderer::disableExchangeButton() {
    if (exchange_) {
        exchange_->setAlpha(kDisabledAlpha);
        exchange_->setEnabled(false);
    }
}

void CollectionViewListItemRenderer::showInfoCallout() {
    // Closes an earlier callout first, so the row has at most one open and one stage handler
    // connected.
    hideInfoCallout();
    ui::Toolkit* toolkit = this->toolkit();
    if (!toolkit || !info_->visible()) {
        return;
    }
    // Built anew for each showing, because setExchangeCost() may remove the amount widget for
    // good.
    auto content = std::make_unique<CollectionInfoContent>(
        *services_->assets, services_->phrase("popups.userProfilePopup.collections.exchangeCost"));
    content->setExchangeCost(reward_);
    auto& callout = ui::Callout::show(*toolkit, std::move(content), *info_, ui::Callout::kRight);
    callout.setStyleNames({"style_name_callout"});
    callout_ = &callout;
    // callout_ is a plain pointer to an object the row does not own, so this token is checked
    // before the pointer is used.
    calloutAlive_ = callout.lifetime();
    // Listens on the whole stage, since a touch that should close the callout can start anywhere,
    // even outside this row.
    touchOutside_ = toolkit->stage().touched().connect([this](scene::TouchEvent& e) {
        if (e.touch().phase != scene::TouchPhase::Began || !callout_ || calloutAlive_.expired()) {
            return;
        }
        // A touch on a node within the callout has the callout among its parents and leaves it
        // open.
        for (const scene::Node* n = e.target(); n; n = n->parent()) {
            if (n == callout_) {
                return;
            }
        }
        hideInfoCallout();
    });
}

// May be called at any time, with or without an open callout. The expiry check keeps close() from
// being called on a callout that has already been destroyed elsewhere.
void CollectionViewListItemRenderer::hideInfoCallout() {
    touchOutside_.disconnect();
    if (callout_ && !calloutAlive_.expired()) {
        callout_->close();
    }
    callout_ = nullptr;
    calloutAlive_.reset();
}

// Gives null when no callout is open or the tracked one is gone, and also when its content is of
// another type.
const CollectionInfoContent* CollectionViewListItemRenderer::infoCallout() const {
    if (!callout_ || calloutAlive_.expired()) {
        return nullptr;
    }
    return dynamic_cast<const CollectionInfoContent*>(callout_->content());
}

void CollectionViewListItemRenderer::showInfoButton() {
    info_->setVisible(true);
}

void CollectionViewListItemRenderer::hideInfoButton() {
    // The callout is attached to the info button, so it is closed before the button disappears.
    hideInfoCallout();
    info_->setVisible(false);
}

}  // namespace qx::profile
