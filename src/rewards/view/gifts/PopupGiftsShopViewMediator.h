#pragma once

#include <memory>

#include "platform/inject/Mediator.h"
#include "rewards/view/gifts/GiftPopupServices.h"
#include "rewards/view/gifts/GiftShopViewListItemRenderer.h"
#include "rewards/view/gifts/PopupGiftsShopView.h"

namespace qx {
class UserBaseModel;
}  // namespace qx
namespace qx::theme {
class PopupManager;
}

namespace qx::rewards {

// {user} or {user: none, tableId} the shop is opened with.
struct GiftsShopData {
    std::shared_ptr<UserBaseModel> user;
    std::int32_t tableId = 0;
};

// The gift shop over the popups open before it, hidden while it shows: for the user, or
// with none for the players of the table.
void showGiftsShopPopup(theme::PopupManager& popups, std::shared_ptr<UserBaseModel> user, int tableId = 0);

// Fills the shop from the catalogue, follows its tabs, loads each tile's picture and
// opens the send popup for the receiver, or for the table without one.
class PopupGiftsShopViewMediator final : public inject::ViewMediator<PopupGiftsShopView> {
public:
    explicit PopupGiftsShopViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    void onCommit(const GiftTileCommit& commit);

    GiftPopupServices s_;
    std::shared_ptr<UserBaseModel> receiver_;
};

}  // namespace qx::rewards
