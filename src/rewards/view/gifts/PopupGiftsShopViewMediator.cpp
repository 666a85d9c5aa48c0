/*
 * Connects the gift shop to the catalogue, the image loader and the send popups. On initialize it
 * takes the receiver from the popup's data, adds its listeners, and only then creates the tabs and
 * fills the grid. From there events drive it: a tab brings another category, a tile's commit
 * starts a picture, and a tapped tile opens a send popup chosen by whether there is a receiver.
 */
#include "rewards/view/gifts/PopupGiftsShopViewMediator.h"

#include "core/events/QXEvent.h"
#include "core/locale/ILocaleUtil.h"
#include "core/utils/StringUtil.h"
#include "resources/ImageService.h"
#include "rewards/service/gifts/GiftsService.h"
#include "rewards/view/gifts/GiftShopViewListItemRenderer.h"
#include "rewards/view/gifts/PopupSendGiftView.h"
#include "rewards/view/gifts/PopupSendGiftsView.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserBaseModel.h"

namespace qx::rewards {

namespace {
constexpr std::size_t kTitleNickChars = 15;
}

PopupGiftsShopViewMediator::PopupGiftsShopViewMediator(inject::Injector& injector)
    : ViewMediator(injector), s_(*injector.getInstance<GiftPopupServices>()) {}

void PopupGiftsShopViewMediator::initialize() {
    auto& v = view();
    // Without such data receiver_ stays null, and the shop then works for all players of the
    // table.
    if (const auto* data = v.data().get<GiftsShopData>()) {
        receiver_ = data->user;
    }
    addViewListener(v, GiftShopViewListItemRenderer::ON_TRIGGERED, [this](events::Event& e) {
        // Tile events bubble up from the grid; they end here so that nothing further up handles
        // them too.
        e.stopPropagation();
        const auto* gift = static_cast<QXEvent&>(e).data().get<std::shared_ptr<const GiftItemModel>>();
        if (gift == nullptr) {
            return;
        }
        if (receiver_) {
            s_.popups->showPopup(theme::PopupClass::of<PopupSendGiftView>(),
                                 SendGiftPopupData{*gift, receiver_});
        } else {
            s_.popups->showPopup(theme::PopupClass::of<PopupSendGiftsView>(),
                                 SendGiftPopupData{*gift, nullptr});
        }
    });
    // Must be listening before setModel below, since tiles announce their commits once they get
    // gifts, and a missed commit would leave a tile without its picture.
    addViewListener(v, GiftShopViewListItemRenderer::ON_COMMIT_DATA, [this](events::Event& e) {
        e.stopPropagation();
        if (const auto* commit = static_cast<QXEvent&>(e).data().get<GiftTileCommit>()) {
            onCommit(*commit);
        }
    });
    addViewListener(v, PopupGiftsShopView::ON_CATEGORY_BUTTON_TRIGGERED, [this](events::Event& e) {
        if (const auto* choice = static_cast<QXEvent&>(e).data().get<GiftCategoryChoice>()) {
            view().setModel(s_.gifts->getGiftsByCategory(choice->categoryId));
        }
    });
    addViewListener(v, "close", [this](events::Event&) { s_.popups->closePopup(&view()); });

    // The nickname is cut for the title; without a receiver the caption names all players instead.
    v.setTitle(receiver_ ? s_.texts->getPhrase("popups.giftsMarketPopup.caption",
                                               truncate(receiver_->nickName(), kTitleNickChars))
                         : s_.texts->getPhrase("popups.giftsMarketPopup.captionAllPlayers"));
    const auto valid = s_.gifts->validGiftsCategory();
    v.createCategoryButtons(valid);
    // The grid shows the category of the selected tab; without a tab, the smallest one.
    if (!valid.empty()) {
        v.setModel(s_.gifts->getGiftsByCategory(valid.front()));
    } else if (!s_.gifts->giftsCategory().empty()) {
        // With no valid category but a catalogue that has some, the first of those is shown
        // without a tab; with neither, the grid is emptied.
        v.setModel(s_.gifts->getGiftsByCategory(s_.gifts->giftsCategory().front()));
    } else {
        v.setModel({});
    }
}

// Moves a tile from its previous gift to the next one; without an image service tiles get no
// pictures.
void PopupGiftsShopViewMediator::onCommit(const GiftTileCommit& commit) {
    if (!s_.images || commit.tile == nullptr) {
        return;
    }
    if (commit.prev) {
        // The address is rebuilt from the old gift just as it was for loading. Without the cancel,
        // a late picture could land on a tile that already shows another gift.
        s_.images->cancel(s_.smallGiftUrl(commit.prev->iconUrl()), *commit.tile);
        if (commit.tile->texture()) {
            s_.images->releaseTexture(commit.tile->texture());
        }
    }
    if (commit.data) {
        s_.images->load(s_.smallGiftUrl(commit.data->iconUrl()), *commit.tile);
    }
}

void PopupGiftsShopViewMediator::destroy() {
    receiver_.reset();
}

// The popup data takes over the user pointer; a null user opens the shop for the table.
void showGiftsShopPopup(theme::PopupManager& popups, std::shared_ptr<UserBaseModel> user, int tableId) {
    popups.showPopup(theme::PopupClass::of<PopupGiftsShopView>(), GiftsShopData{std::move(user), tableId},
                     true);
}

}  // namespace qx::rewards
