/*
 * Lets a table session's entry points lead back to the profile popup. A request that names the
 * user profile and carries entry values is answered here; other requests go on to the lobby
 * service with their data.
 */
#include "app/wiring/ProfileWiring.h"

#include <memory>
#include <optional>
#include <string>

#include "lobby/service/LobbyService.h"
#include "platform/inject/Injector.h"
#include "platform/inject/MediatorMap.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Stage.h"
#include "profile/ProfileFeature.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "resources/AssetUtil.h"
#include "rewards/view/gifts/PopupReceivedGiftView.h"
#include "table/scene/seat/SeatPopups.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/teardown/EntryPointValues.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserBaseModel.h"

namespace qx::app {

namespace {

// A null user shows nothing. The test comes before the move that empties the pointer.
void showProfile(theme::PopupManager& popups, std::shared_ptr<UserBaseModel> user,
                 std::optional<std::string> page = std::nullopt) {
    if (user) {
        popups.showPopup(theme::PopupClass::of<profile::PopupUserProfile>(),
                         profile::UserProfilePopupData{std::move(user), std::move(page)});
    }
}

// The popup an entry came from: the profile popup here, the lobby's by the lobby.
class ProfileEntryPointPopups final : public table::IEntryPointPopups {
public:
    // Both services are resolved on construction, so they must be mapped before the first request
    // for IEntryPointPopups.
    explicit ProfileEntryPointPopups(inject::Injector& injector)
        : lobby_(injector.getInstance<lobby::LobbyService>()),
          popups_(injector.getInstance<theme::PopupManager>()) {}
    void showPopup(const std::string& popupClass, EventData data) override {
        const auto* values = data.get<table::EntryPointValues>();
        // Both conditions count: a profile request with other data still goes to the lobby. Since
        // values points into data, data is moved only on the path that no longer reads values.
        if (popupClass == table::EntryPopups::USER_PROFILE && values) {
            showProfile(*popups_, values->user, values->openPage);
            return;
        }
        lobby_->showPopup(popupClass, std::move(data));
    }

private:
    std::shared_ptr<lobby::LobbyService> lobby_;
    std::shared_ptr<theme::PopupManager> popups_;
};

}  // namespace

void mapProfileWiring(inject::Injector& injector) {
    profile::mapFeature(injector);
    injector.remap<table::IEntryPointPopups>().toSingleton<ProfileEntryPointPopups>();
}

}  // namespace qx::app
