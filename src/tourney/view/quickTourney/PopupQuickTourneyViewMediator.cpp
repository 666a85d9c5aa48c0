/*
 * Ties the sit-and-go finder popup to the services behind it. It keeps the deposit range in step
 * with the stake slider and the icon strip in step with the ticked boxes, and turns the form into
 * a request for the tourney list popup. The form's choices are not stored here: showLevel(),
 * criteria() and open() read the controls afresh, so the list gets the form as it stands when a
 * button is pressed.
 */
#include "tourney/view/quickTourney/PopupQuickTourneyViewMediator.h"

#include <algorithm>
#include <cctype>

#include "core/events/DataEvent.h"
#include "core/locale/ILocaleUtil.h"
#include "lobby/view/LobbyFormatters.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "platform/ui/lists/ListCollection.h"
#include "table/session/blinds/IGameInfoService.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/rooms/RoomService.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "tourney/view/gameTables/PopupTourneyGameTablesView.h"

namespace qx::tourney {

PopupQuickTourneyViewMediator::PopupQuickTourneyViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      popups_(injector.getInstance<theme::PopupManager>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()),
      rooms_(injector.getInstance<table::RoomService>()),
      criteria_(injector.getInstance<table::ITableCriteriaFactory>()),
      blinds_(injector.getInstance<table::IGameInfoService>()) {}

// The amount formatter is handed over before setRoomTypes() and before the slider listener can
// run, because the view writes its deposits with it.
void PopupQuickTourneyViewMediator::initialize() {
    view().setAmounts(lobby::formattersOf(injector()).amounts);
    addViewListener(view(), PopupQuickTourneyView::ON_SLIDER_ROOM_TYPE_CHANGE,
                    [this](events::Event&) { showLevel(); });
    addViewListener(view(), PopupQuickTourneyView::ON_CHECK_TOURNEY_TYPE_CHANGE,
                    [this](events::Event& event) {
                        // The cast relies on this event name being dispatched as a DataEvent. One
                        // whose payload is not a string is dropped.
                        const auto* type = static_cast<DataEvent&>(event).data().get<std::string>();
                        if (!type) {
                            return;
                        }
                        // The box's present state decides, not the event, so one event serves both
                        // ticking and unticking. A kind without a box falls to the removal branch.
                        const ui::Check* box = view().tourneyTypeCheck(*type);
                        if (box && box->isSelected()) {
                            view().addIcon(PopupQuickTourneyView::iconOf(*type));
                        } else {
                            view().removeIcon(PopupQuickTourneyView::iconOf(*type));
                        }
                    });
    addViewListener(view(), PopupQuickTourneyView::ON_BUTTON_SELECT_TRIGGERED,
                    [this](events::Event&) { open(false); });
    addViewListener(view(), PopupQuickTourneyView::ON_BUTTON_ACTUAL_TRIGGERED,
                    [this](events::Event&) { open(true); });
    addViewListener(view(), theme::HeaderPanel::CLOSE,
                    [this](events::Event&) { popups_->closePopup(&view()); });
    view().setTitle(locale_->getPhrase("popups.quickGame.tables.tourneys"));
    view().setRoomTypes();
    // Brings the strip in line with the boxes as they stand at opening, since the listener above
    // acts only on later changes.
    for (const char* type : PopupQuickTourneyView::boxOrder()) {
        const ui::Check* box = view().tourneyTypeCheck(type);
        if (box && box->isSelected()) {
            view().addIcon(PopupQuickTourneyView::iconOf(type));
        } else {
            view().removeIcon(PopupQuickTourneyView::iconOf(type));
        }
    }
}

// The cast cuts the fraction, so a slider value of 2.9 looks up id 2. An id that matches no room
// type falls back to SMALL, which leaves a usable level for the stake lookup. criteria() and
// open() read the slider the same way, and the three must agree or the list would differ from the
// range on show.
void PopupQuickTourneyViewMediator::showLevel() {
    const auto level =
        table::room_type::getTypeById(static_cast<std::int32_t>(view().roomTypeSlider().value()))
            .value_or(table::RoomType::SMALL);
    const auto& amounts = blinds_->stakeLevels().level(level);
    view().setSelectedRoomType(std::string(table::room_type::value(level)), amounts.minDeposit,
                               amounts.maxDeposit);
}

table::TableCriteria PopupQuickTourneyViewMediator::criteria() const {
    // Poker type 0 asks for hold'em and any other value for Omaha. With the toggle off the
    // criteria ask for tables without video, not for either sort.
    table::TableCriteria made = criteria_->createCriteria(
        view().pokerType() == 0 ? table::PokerType::HOLDEM : table::PokerType::OMAHA,
        table::GameType::SIT_N_GO,
        view().videoToggle().isSelected() ? table::VideoType::IS_VIDEO : table::VideoType::NOT_VIDEO,
        table::TableType::ANY, table::PlaceType::ANY);
    const auto level =
        table::room_type::getTypeById(static_cast<std::int32_t>(view().roomTypeSlider().value()))
            .value_or(table::RoomType::SMALL);
    // The upper end of the shown range.
    made.setAmount(blinds_->stakeLevels().level(level).maxDeposit);
    // The id and the amount come from the same level, so they must be changed together.
    made.setIdRoomType(table::room_type::id(level));
    return made;
}

void PopupQuickTourneyViewMediator::open(bool actual) {
    TourneyTablesData data;
    data.roomModel = rooms_->getRoomByName(table::RoomService::ROOM_SNG);
    data.tableCriteria = criteria();
    data.isActual = actual;
    // For the other button these two fields keep their defaults, while the criteria still carry
    // the slider's level.
    if (!actual) {
        data.roomType =
            table::room_type::getTypeById(static_cast<std::int32_t>(view().roomTypeSlider().value()))
                .value_or(table::RoomType::SMALL);
        data.tourneyTypes = view().tickedTypes();
    }
    // The data is moved into the call, so it has to be complete by here. This popup is not closed.
    popups_->showPopup(theme::PopupClass::of<PopupTourneyGameTablesView>(), std::move(data));
}

}  // namespace qx::tourney
