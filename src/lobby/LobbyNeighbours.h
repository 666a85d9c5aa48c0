#pragma once

// What the lobby asks of the shell and of the features above it or not built in this
// tree: each under the name its owner gives it; the shell backs them.

#include <functional>
#include <memory>
#include <string>

#include "platform/async/Promise.h"
#include "platform/inject/Injector.h"

namespace qx::ui {
class IAssetManager;
}

namespace qx::lobby {

using StepDone = std::function<void(bool success)>;

// A service that only a run with a server can make (the player's data, balances): none
// in a run without one, so the lobby still stands there.
template <class T>
std::shared_ptr<T> serverService(inject::Injector& injector) {
    try {
        return injector.tryGetInstance<T>();
    } catch (const inject::InjectionError&) {
        return nullptr;
    }
}

// The textures of the lobby's views: the main set and the lobby set, at the device's
// scale (the shell's asset managers).
struct LobbyAssets {
    const ui::IAssetManager* main = nullptr;
    const ui::IAssetManager* lobby = nullptr;
    double scaleFactor = 1;
};

// The lobby asset set (lobbyAssetManager of AssetUtil): one shared load until it fails
// or the set is disposed.
class ILobbyAssetManager {
public:
    virtual ~ILobbyAssetManager() = default;
    virtual async::Promise<void> load() = 0;
};

// The screens of the main view container (the shell's).
class IMainViewContainer {
public:
    virtual ~IMainViewContainer() = default;
    virtual bool hasLobbyView() const = 0;
};

// Start-up's path for assets that do not load: the message and the restart.
class IAssetsLoadErrorPath {
public:
    virtual ~IAssetsLoadErrorPath() = default;
    virtual void assetsLoadError() = 0;
};

// The daily bonus of BonusService (getBonusByType("DAILY").isBonusAvailable).
class IBonusService {
public:
    virtual ~IBonusService() = default;
    virtual bool isDailyBonusAvailable() const = 0;
};

// The first lobby popups' three commands; `done` is called once.
class IShowDailyBonusCommand {
public:
    virtual ~IShowDailyBonusCommand() = default;
    virtual void showDailyBonus(StepDone done) = 0;
};
class IShowPopupBenefitOfferWallCommand {
public:
    virtual ~IShowPopupBenefitOfferWallCommand() = default;
    virtual void showPopupBenefitOfferWall(StepDone done) = 0;
};
class IShowPopupBenefitCommand {
public:
    virtual ~IShowPopupBenefitCommand() = default;
    virtual void showPopupBenefit(StepDone done) = 0;
};

// The mini-games popup (GamePopup).
class IGamePopup {
public:
    virtual ~IGamePopup() = default;
    virtual void showGamePopup() = 0;
};

// The sit-and-go popups the lobby opens (PopupSnGGameView, PopupQuickTourneyView, and
// PopupTourneyInfo for a listed tourney table).
class ITourneyPopups {
public:
    virtual ~ITourneyPopups() = default;
    virtual void showPopupSnGGameView() = 0;
    virtual void showPopupQuickTourneyView() = 0;
    virtual void showPopupTourneyInfo(int tableId) = 0;
};

// The click feedback of SoundService: "Sound_Click" and a 50 ms vibration.
class IClickFeedback {
public:
    virtual ~IClickFeedback() = default;
    virtual void vibroClick() = 0;
};

}  // namespace qx::lobby
