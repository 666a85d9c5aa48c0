#pragma once

#include <memory>

namespace qx {
class UserBaseModel;
}
namespace qx::inject {
class Injector;
}
namespace qx::theme {
class PopupManager;
}

namespace qx::app {

// The rewards' services (and the avatars' respect stars), with inert neighbours where
// the features above are not built yet. Run by the service configuration.
void mapRewardsWiring(inject::Injector& injector);

// What needs the server: the configuration loads of the start-up under their step
// names (each behind its guard), the bonuses of the user-data step, the subscriptions
// that step makes, and the rewards' commands.
void mapRewardsSteps(inject::Injector& injector);

// The gift shop over the popups open before it, hidden while it shows: for the user, or
// with none for the players of the table.
void showGiftsShopPopup(theme::PopupManager& popups, std::shared_ptr<UserBaseModel> user, int tableId = 0);

}  // namespace qx::app
