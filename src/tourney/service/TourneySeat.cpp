/*
 * Gathers the services for entering the player's own sit-and-go table, then uses them to send the
 * entry. A video table is checked against the player's ban first, and the outcome is either a
 * warning prompt or an event on the bus.
 */
#include "tourney/service/TourneySeat.h"

#include "core/events/IQXEventDispatcher.h"
#include "core/format/DateTimeFormatter.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/inject/Injector.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/entry/EnterGameEvent.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PromptIcon.h"
#include "tourney/service/TourneyFormatters.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::tourney {

TourneySeatServices tourneySeatServicesOf(inject::Injector& injector) {
    return {
        injector.getInstance<IQXEventDispatcher>(),      injector.getInstance<table::ITableCriteriaFactory>(),
        injector.tryGetInstance<UserApplicationModel>(), injector.tryGetInstance<theme::IPromptManager>(),
        injector.getInstance<locale::ILocaleUtil>(),     formattersOf(injector).dates};
}

// Without the user model, the criteria factory or the bus nothing is shown or sent, and the result
// is false.
bool takeOwnTourneySeat(const TourneySeatServices& services, bool videoTable) {
    if (!services.me || !services.criteria || !services.bus) {
        return false;
    }
    // A ban that has no end date does not stop the entry here.
    if (videoTable && services.me->banVideoModel().tillDate && services.me->bannedForVideoBoard()) {
        // The prompt needs all three services. If one is missing, the entry is still refused, just
        // silently.
        if (services.prompts && services.locale && services.dates) {
            const BanVideoModel& ban = services.me->banVideoModel();
            const std::string end = services.dates->formatUTC(
                static_cast<std::int64_t>(toMilliseconds(*ban.tillDate)), "short", "short");
            // The tag completes the phrase key: "spam" would give
            // "view.chat.reasonsViolation.spam". With no tag the key ends at the dot.
            const std::string reason =
                services.locale->getPhrase("view.chat.reasonsViolation." + ban.banReasonTag.value_or(""));
            services.prompts->showPrompt(
                services.locale->getPhrase("prompt.videoBan.reasonBannedForVideoBoard", end, reason),
                theme::PromptIcon::ICON_WARNING);
        }
        return false;
    }
    // The table is not named: the criteria carry the player's own global id.
    auto criteria = std::make_shared<table::TableCriteria>(
        services.criteria->createCriteriaByGUID(services.me->globalUserId()));
    table::EnterGameEvent enter(table::EnterGameTablePayload::withCriteria(std::move(criteria), false, true));
    services.bus->dispatchEvent(enter);
    return true;
}

}  // namespace qx::tourney
