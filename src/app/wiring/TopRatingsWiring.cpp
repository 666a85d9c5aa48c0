#include "app/wiring/TopRatingsWiring.h"

#include "app/standin/TopRatingsNeighbours.h"
#include "platform/inject/MediatorMap.h"
#include "users/top/PopupTopView.h"

namespace qx::app {

void mapTopRatingsWiring(inject::Injector& injector, inject::MediatorMap& mediators) {
    injector.map<IPopupManager>().toSingleton<TopRatingsPopups>();
    mediators.map<PopupTopView>().toMediator<PopupTopViewMediatorBinding>();
}

}  // namespace qx::app
