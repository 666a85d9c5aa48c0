#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/locale/LocaleFormatters.h"
#include "platform/inject/Mediator.h"
#include "rewards/model/ModelListener.h"
#include "rewards/model/bonus/BonusRecords.h"
#include "rewards/view/bonus/PopupDailyBonusView.h"

namespace qx {
class ICurrencyService;
namespace device {
class SoundService;
}
namespace locale {
class ILocaleUtil;
}
namespace theme {
class IPromptManager;
class PopupManager;
}  // namespace theme
namespace ui {
class IAssetManager;
}
}  // namespace qx

namespace qx::rewards {

class BonusService;
class DailyBonusModel;
class MiniGamesService;

// What the daily popup's mediator works with; the shell fills it.
struct DailyBonusPopupServices {
    std::shared_ptr<BonusService> bonuses;
    std::shared_ptr<theme::PopupManager> popups;
    std::shared_ptr<theme::IPromptManager> prompts;
    std::shared_ptr<locale::ILocaleUtil> texts;
    std::shared_ptr<device::SoundService> sounds;  // none: silent
    // The lobby's set, which holds the days' pictures.
    const ui::IAssetManager* lobbyAssets = nullptr;
    // The wheel of a wheel day: its model, its pictures (the mini-games set, loaded by
    // the opener) and the currencies its money prize is made of.
    std::shared_ptr<MiniGamesService> miniGames;
    const ui::IAssetManager* miniGamesAssets = nullptr;
    std::shared_ptr<ICurrencyService> currencies;
    // Frees the mini-games set when the popup goes, unless the mini-games popup uses it.
    std::function<void()> freeMiniGamesAssets;
    // The run's formatters, which follow the language (the wheel's prizes and win).
    locale::LocaleFormatters formatters;
};

// Fills the daily popup from the current daily model; Collect waits for the server's
// answer: the popup closes with the bonus sound once it is paid, and stays open with
// a toast when it is not.
class PopupDailyBonusViewMediator final : public inject::ViewMediator<PopupDailyBonusView> {
public:
    explicit PopupDailyBonusViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    void onCollect();
    void close();
    void showWheelPrize();

    DailyBonusPopupServices s_;
    // The model whose collection is awaited (a reconnect may replace the service's).
    std::shared_ptr<DailyBonusModel> collecting_;
    ModelListener collected_, failed_;
    // What the wheel paid, shown once it has faded out.
    std::optional<BonusContract> wheelPrize_;
};

}  // namespace qx::rewards
