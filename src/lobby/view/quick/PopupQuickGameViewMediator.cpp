/*
 * Drives the quick game form: it restores the last criteria, keeps the deposits and the play
 * button in step with the slider and the player's chips, and starts the game. The slider sets
 * level_ through updateLevel(), and level_ gives the minimum deposit that both the button and
 * play() compare with. play() runs its checks in order, asking for camera permission if video is
 * chosen, and ends in enterGame(), which stores the criteria and dispatches the event.
 * selectTable() opens the list popup with wider criteria instead.
 */
#include "lobby/view/quick/PopupQuickGameViewMediator.h"

#include <algorithm>
#include <cmath>

#include "core/events/IQXEventDispatcher.h"
#include "core/format/NumberFormatterUtil.h"
#include "core/locale/ILocaleUtil.h"
#include "device/SettingName.h"
#include "device/SettingsManager.h"
#include "lobby/view/LobbyFormatters.h"
#include "lobby/view/quick/PopupQuickGameTablesView.h"
#include "lobby/view/quick/PopupQuickGameView.h"
#include "lobby/view/quick/QuickForm.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/lists/ListCollection.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/blinds/IGameInfoService.h"
#include "table/session/criteria/StoredTableCriteria.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/entry/EnterGameEvent.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/rooms/RoomModel.h"
#include "theme/popups/CustomSelectedStyleTabBar.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptIcon.h"
#include "theme/popups/ViewEvents.h"
#include "users/currency/ICurrencyService.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::lobby {

// Services fetched with tryGetInstance may be null, and their uses below check for that: without
// currencies_ the chips count as 0, and without camera_ video play ends in a prompt.
PopupQuickGameViewMediator::PopupQuickGameViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      bus_(injector.getInstance<IQXEventDispatcher>()),
      popups_(injector.getInstance<theme::PopupManager>()),
      prompts_(injector.tryGetInstance<theme::IPromptManager>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()),
      settings_(injector.tryGetInstance<device::SettingsManager>()),
      criteria_(injector.getInstance<table::ITableCriteriaFactory>()),
      blinds_(injector.getInstance<table::IGameInfoService>()),
      currencies_(injector.tryGetInstance<ICurrencyService>()),
      me_(injector.tryGetInstance<UserApplicationModel>()),
      market_(injector.tryGetInstance<table::IMarketView>()),
      camera_(injector.tryGetInstance<table::ICameraService>()) {}

PopupQuickGameViewMediator::~PopupQuickGameViewMediator() {
    currency_.disconnect();
}

void PopupQuickGameViewMediator::initialize() {
    view().setAmounts(formattersOf(injector()).amounts);
    if (const auto* values = view().data().get<table::EntryPointValues>()) {
        room_ = values->room;
    }
    // In a video room video is implied, so the form has no switch for it; getCriteria() sets video
    // by itself there.
    if (videoRoom()) {
        view().removeVideoGroup();
    } else {
        view().addVideoGroup();
    }
    view().setModel();
    addViewListener(view(), PopupQuickGameView::ON_BLIND_SLIDER_CHANGE,
                    [this](events::Event&) { updateLevel(); });
    addViewListener(view(), PopupQuickGameView::ON_PLAY_BUTTON_TRIGGERED, [this](events::Event&) { play(); });
    addViewListener(view(), PopupQuickGameView::ON_SELECT_TABLE_BUTTON_TRIGGERED,
                    [this](events::Event&) { selectTable(); });
    addViewListener(view(), theme::HeaderPanel::CLOSE,
                    [this](events::Event&) { popups_->closePopup(&view()); });
    view().setTitle(locale_->getPhrase("popups.quickGame.parameters.caption"));
    if (me_) {
        currency_ =
            me_->addUpdateCurrencyListener([this](const std::shared_ptr<Currency>&) { updatePlayButton(); });
    }
    // preset() may leave the slider where it is and so cause no event; the explicit updateLevel()
    // sets level_, the deposits and the button in any case. The order matters, as updateLevel()
    // reads the slider.
    preset();
    updateLevel();
}

// A permission answer may still be on its way: clearing the flag makes that callback return before
// it touches the view.
void PopupQuickGameViewMediator::destroy() {
    currency_.disconnect();
    *alive_ = false;
}

bool PopupQuickGameViewMediator::videoRoom() const {
    return room_ && room_->videoType();
}

// Without settings or stored criteria the form keeps its defaults.
void PopupQuickGameViewMediator::preset() {
    if (!settings_) {
        return;
    }
    const auto stored = settings_->getSettingValue(device::SettingName::LAST_TABLE_CRITERIA)
                            .objectAs<table::StoredTableCriteria>();
    if (!stored) {
        return;
    }
    const table::TableCriteria& criteria = stored->criteria();
    if (!videoRoom()) {
        view().setVideoType(criteria.isVideo());
    }
    view().setSits(criteria.is5sits(), criteria.is9sits());
    view().setSpeeds(criteria.isNormalType(), criteria.isFastType());
    // Slider values and room type ids are the same numbers; a stored id outside 1 to 4 is clamped
    // by the view.
    view().setSliderValue(criteria.idRoomType());
    // Variants other than holdem go to the second tab, which getCriteria() reads back as omaha.
    view().setPokerType(criteria.pokerType() == table::PokerType::HOLDEM ? 0 : 1);
}

void PopupQuickGameViewMediator::updateLevel() {
    // Slider value 2 gives the type with id 2; an id without a type falls back to SMALL, so level_
    // always names a level.
    level_ = table::room_type::getTypeById(static_cast<std::int32_t>(view().sliderValue()))
                 .value_or(table::RoomType::SMALL);
    const auto& level = blinds_->stakeLevels().level(level_);
    view().setSelectedRoomType(std::string(table::room_type::value(level_)), level.minDeposit,
                               level.maxDeposit);
    updatePlayButton();
}

double PopupQuickGameViewMediator::chips() const {
    return currencies_ ? currencies_->getMyCurrencyAmount(CHIPS) : 0;
}

double PopupQuickGameViewMediator::minDeposit() const {
    return blinds_->stakeLevels().level(level_).minDeposit;
}

void PopupQuickGameViewMediator::updatePlayButton() {
    // Exactly the minimum is enough: with a minimum of 500, 500 chips show play and 499 show buy.
    if (chips() >= minDeposit()) {
        view().showPlayButton();
    } else {
        view().showBuyButton();
    }
}

table::TableCriteria PopupQuickGameViewMediator::getCriteria() const {
    const bool video = videoRoom() || view().isVideoType();
    // Both boxes of a pair selected mean no preference, hence ANY; one selected gives its own
    // type. The view doesn't leave a pair empty, so the last branch stands for normal speed or
    // five seats.
    const bool bothSpeeds = view().isNormalType() && view().isFastType();
    const bool bothSeats = view().is5sits() && view().is9sits();
    table::TableCriteria criteria = criteria_->createCriteria(
        view().pokerType() == 0 ? table::PokerType::HOLDEM : table::PokerType::OMAHA,
        table::GameType::REGULAR, video ? table::VideoType::IS_VIDEO : table::VideoType::NOT_VIDEO,
        bothSpeeds ? table::TableType::ANY
                   : (view().isFastType() ? table::TableType::FAST : table::TableType::NORMAL),
        bothSeats ? table::PlaceType::ANY
                  : (view().is9sits() ? table::PlaceType::NINE : table::PlaceType::FIVE));
    // The amount sent is the middle deposit of the level; the minimum only decides whether the
    // player may play.
    criteria.setAmount(blinds_->stakeLevels().level(level_).midDeposit);
    criteria.setIdRoomType(static_cast<std::int32_t>(view().sliderValue()));
    return criteria;
}

void PopupQuickGameViewMediator::play() {
    // The same comparison as in updatePlayButton(), made again on the tap so that the action fits
    // the chips held now. Without a market view the tap does nothing.
    if (!(chips() >= minDeposit())) {
        if (market_) {
            market_->show(table::IMarketView::CHIPS_PAGE);
        }
        return;
    }
    // A game without video skips the camera and ban checks below.
    if (!videoRoom() && !view().isVideoType()) {
        enterGame();
        return;
    }
    const auto prompt = [this](const char* key, const char* icon) {
        if (prompts_) {
            prompts_->showPrompt(locale_->getPhrase(key), icon);
        }
    };
    if (!camera_) {
        prompt(NO_CAMERA, theme::PromptIcon::ICON_WARNING);
        return;
    }
    if (camera_->permissionStatus() != table::ICameraService::GRANTED) {
        // A tap while the permission request is open is dropped, so that only one runs at a time.
        if (askingCamera_) {
            return;
        }
        // Set before the request: a callback that ran inside the call would clear the flag, and
        // setting it afterwards would block later taps.
        askingCamera_ = true;
        // The callback may come after destroy() or after the mediator is gone: in the first case
        // the flag is false, in the second the weak pointer has expired. Members are used only
        // past that test.
        std::weak_ptr<bool> alive = alive_;
        try {
            camera_->requestPermission([this, alive, prompt](const std::string& status) {
                if (alive.expired() || !*alive.lock()) {
                    return;
                }
                askingCamera_ = false;
                if (status == table::ICameraService::GRANTED) {
                    // Starts over from the top, because the chips or the video choice may have
                    // changed while the request was open.
                    play();
                } else {
                    prompt(CAMERA_REFUSED, theme::PromptIcon::ICON_INFO);
                }
            });
        } catch (const std::exception&) {
            // A device without camera support: told as having no camera.
            askingCamera_ = false;
            prompt(NO_CAMERA, theme::PromptIcon::ICON_WARNING);
        }
        return;
    }
    if (!camera_->isCameraAvailable()) {
        prompt(NO_CAMERA, theme::PromptIcon::ICON_WARNING);
        return;
    }
    // The ban concerns only video play; without a user model it isn't tested.
    if (me_ && me_->bannedForVideoBoard()) {
        prompt(VIDEO_BAN, theme::PromptIcon::ICON_WARNING);
        return;
    }
    enterGame();
}

void PopupQuickGameViewMediator::enterGame() {
    const table::TableCriteria criteria = getCriteria();
    // Remembered for preset() at the next opening; selectTable() stores nothing.
    if (settings_) {
        settings_->setSetting(device::SettingName::LAST_TABLE_CRITERIA,
                              device::SettingValue(std::make_shared<table::StoredTableCriteria>(criteria)));
    }
    table::EnterGameEvent enter(
        table::EnterGameTablePayload::withCriteria(std::make_shared<table::TableCriteria>(criteria), true),
        table::EntryGamePointData{table::EntryPopups::QUICK_GAME,
                                  table::EntryPointValues{room_, criteria, nullptr, std::nullopt}});
    bus_->dispatchEvent(enter);
}

void PopupQuickGameViewMediator::selectTable() {
    table::TableCriteria criteria = getCriteria();
    // Keeps the variant, amount and room type but drops seats, speed and, outside a video room,
    // the video choice: with five seats and fast selected, the list still asks for ANY of both.
    table::TableCriteria wide =
        criteria_->createCriteria(criteria.pokerType(), table::GameType::REGULAR,
                                  videoRoom() ? table::VideoType::IS_VIDEO : table::VideoType::ANY,
                                  table::TableType::ANY, table::PlaceType::ANY);
    wide.setAmount(criteria.amount());
    wide.setIdRoomType(criteria.idRoomType());
    // PopupQuickGameTablesViewMediator reads the room and these criteria from the popup's data.
    popups_->showPopup(theme::PopupClass::of<PopupQuickGameTablesView>(),
                       table::EntryPointValues{room_, wide, nullptr, std::nullopt});
}

}  // namespace qx::lobby
