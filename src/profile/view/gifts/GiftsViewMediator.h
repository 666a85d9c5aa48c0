#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/inject/Mediator.h"
#include "profile/view/gifts/GiftsView.h"

namespace qx::profile {

// Loads the player's gifts at each showing, the cells' pictures as they need them,
// and follows gifts that arrive or are deleted while shown.
class GiftsViewMediator final : public inject::ViewMediator<GiftsView> {
public:
    explicit GiftsViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    void onCommit(const GiftCommitData& data);
    void onTriggered(const GiftPtr& gift);
    void forget(GiftReceivedViewListItemRenderer& cell);

    std::shared_ptr<const ProfileServices> services_;
    std::shared_ptr<UserBaseModel> user_;
};

}  // namespace qx::profile
