#include "app/wiring/ProfileWiring.h"

#include "core/locale/ILocaleUtil.h"
#include "lobby/LobbyService.h"
#include "platform/inject/MediatorMap.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Stage.h"
#include "profile/ProfileFeature.h"
#include "profile/service/IOutsidePopups.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "resources/AssetUtil.h"
#include "rewards/gifts/PopupReceivedGiftView.h"
#include "table/scene/seat/SeatPopups.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/teardown/EntryPointValues.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserBaseModel.h"

namespace qx::app {

using inject::Injector;

namespace {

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
    explicit ProfileEntryPointPopups(inject::Injector& injector)
        : lobby_(injector.getInstance<lobby::LobbyService>()),
          popups_(injector.getInstance<theme::PopupManager>()) {}
    void showPopup(const std::string& popupClass, EventData data) override {
        const auto* values = data.get<table::EntryPointValues>();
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

// The market through the seats' opener; a received gift in the rewards' popup.
class ProfileNeighbours final : public profile::IProfileNeighbours {
public:
    explicit ProfileNeighbours(inject::Injector& injector)
        : seats_(injector.getInstance<table::scene::ISeatPopups>()),
          popups_(injector.getInstance<theme::PopupManager>()) {}
    void showMarket(const std::string& page, std::optional<int> exchange) override {
        seats_->showMarket(page, exchange);
    }
    void showReceivedGift(const std::shared_ptr<UserGiftItemModel>& gift,
                          const std::shared_ptr<UserBaseModel>& owner) override {
        popups_->showPopup(theme::PopupClass::of<PopupReceivedGiftView>(), ReceivedGiftData{gift, owner});
    }

private:
    std::shared_ptr<table::scene::ISeatPopups> seats_;
    std::shared_ptr<theme::PopupManager> popups_;
};

}  // namespace

void mapProfileWiring(inject::Injector& injector, inject::MediatorMap& mediators) {
    // The shell's parts of the services, read once the first profile view shows.
    profile::mapProfileViews(injector, mediators, [](Injector& i, profile::ProfileServices& services) {
        const auto assets = i.getInstance<resources::AssetUtil>();
        const auto texts = i.getInstance<locale::ILocaleUtil>();
        services.assets = assets.get();
        services.avatars.assets = assets.get();
        services.avatars.textures = assets.get();
        services.avatars.juggler = i.getInstance<motion::Juggler>().get();
        services.avatars.runtime = i.getInstance<runtime::IRuntime>().get();
        services.avatars.phrase = [texts](const std::string& key) { return texts->getPhrase(key); };
        services.avatars.logger =
            i.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(video::AvatarEnvironment)));
        services.avatars.stageHeight = qx::scene::Stage::kLogicalHeight;
    });
    injector.remap<table::IEntryPointPopups>().toSingleton<ProfileEntryPointPopups>();
    injector.map<profile::IProfileNeighbours>().toSingleton<ProfileNeighbours>();
}

}  // namespace qx::app
