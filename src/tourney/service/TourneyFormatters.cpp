/*
 * Looks up the formatters mapped in the injector and falls back to the shared ones, returning a
 * copy.
 */
#include "tourney/service/TourneyFormatters.h"

#include "platform/inject/Injector.h"

namespace qx::tourney {

locale::LocaleFormatters formattersOf(inject::Injector& injector) {
    const auto mapped = injector.tryGetInstance<locale::LocaleFormatters>();
    return mapped ? *mapped : locale::LocaleFormatters::shared();
}

}  // namespace qx::tourney
