#include "tourney/view/tourneyInfo/PopupTourneyInfo.h"

#include "core/events/IQXEventDispatcher.h"
#include "platform/inject/DirectCommandMap.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/TabButtonsCollectionDataDescriptor.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/view/tourneyInfo/TourneyInfoView.h"
#include "tourney/view/tourneyInfo/TourneyPlayersView.h"
#include "tourney/view/tourneyInfo/TourneyPrizesView.h"
#include "tourney/view/tourneyInfo/TourneyTablesView.h"

namespace qx::tourney {

PopupTourneyInfo::PopupTourneyInfo(const theme::PopupEnvironment& environment) : PopupMultiView(environment) {
    addSidePanel(true);
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
    // No tab has a title: switching pages keeps the tourney's name.
    addSideButtons(theme::TabButtonsCollectionDataDescriptor::collection({
        {.type = INFO,
         .styleName = "theme_style_name_tabbutton_tourney_info_partition_info",
         .clazz = &theme::PageClass::of<TourneyInfoView>()},
        {.type = PLAYERS,
         .styleName = "theme_style_name_tabbutton_tourney_info_partition_players",
         .clazz = &theme::PageClass::of<TourneyPlayersView>()},
        {.type = PRIZES,
         .styleName = "theme_style_name_tabbutton_tourney_info_partition_prizes",
         .clazz = &theme::PageClass::of<TourneyPrizesView>()},
        {.type = TABLES,
         .styleName = "theme_style_name_tabbutton_tourney_info_partition_tables",
         .clazz = &theme::PageClass::of<TourneyTablesView>()},
    }));
}

int PopupTourneyInfo::tabIndex(const std::string& type) {
    for (int i = 0; i < 4; ++i) {
        if (type == TAB_TYPES[i]) {
            return i;
        }
    }
    return -1;
}

}  // namespace qx::tourney
