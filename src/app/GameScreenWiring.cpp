/*
 * Maps what the table's views need into the injector, then lets the seat and panel mappings
 * register their mediators. The seat services are not built here: a factory gathers the user
 * service, popups, own user, texts and logger from the same injector when they are asked for. The
 * mappings it draws on must therefore still stand at that time.
 */
#include "app/GameScreenWiring.h"

#include "app/standin/ChatUserService.h"
#include "app/standin/GameScreenPopups.h"
#include "app/standin/SeatOwnUser.h"
#include "app/standin/SeatPopups.h"
#include "core/locale/ILocaleUtil.h"
#include "core/logging/ILogger.h"
#include "platform/inject/MediatorMap.h"
#include "table/model/players/IPokerUserService.h"
#include "table/scene/panel/PanelMappings.h"
#include "table/scene/seat/SeatMediators.h"

namespace qx::app {

void mapGameScreenWiring(inject::Injector& injector, inject::MediatorMap& mediators) {
    injector.map<table::scene::IGameScreenPopups>().toSingleton<GameScreenPopups>();
    injector.map<table::scene::IChatUserService>().toSingleton<ChatUserService>();
    injector.map<table::scene::ISeatPopups>().toSingleton<SeatPopups>();
    injector.map<table::scene::ISeatOwnUser>().toSingleton<SeatOwnUser>();
    // Made when the first seat shows: the user service stands by then. Every pointee
    // is a singleton of the run, so the value may be made anew for each seat.
    injector.map<table::scene::SeatMediatorServices>().toFactory([](inject::Injector& i) {
        // The lookup may find nothing, unlike the getInstance calls below; users is then null.
        auto services = std::make_shared<table::scene::SeatMediatorServices>();
        auto& seat = services->seat;
        seat.users = i.tryGetInstance<table::IPokerUserService>().get();
        // Only a bare pointer is kept, so the singleton mapping is what keeps the object alive.
        seat.popups = i.getInstance<table::scene::ISeatPopups>().get();
        seat.me = i.getInstance<table::scene::ISeatOwnUser>().get();
        seat.text = [texts = i.getInstance<locale::ILocaleUtil>()](const std::string& key) {
            return texts->getPhrase(key);
        };
        seat.logger = i.getInstance<logging::ILogger>();
        auto popups = i.getInstance<table::scene::IGameScreenPopups>();
        // Holds the popups by shared pointer and asks for the count on each call.
        services->video.popupsCount = [popups] { return popups->popupsCount(); };
        return services;
    });
    table::scene::mapSeatMediators(mediators);
    table::scene::mapPanelViews(injector, mediators);
}

}  // namespace qx::app
