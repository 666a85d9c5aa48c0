#pragma once

#include "core/locale/LocaleFormatters.h"
#include "platform/inject/InjectFwd.h"

namespace qx::tourney {

// The formatters the shell maps for the run, whose locale follows the player's language;
// a run that maps none (the feature's own worlds) formats with the process's.
locale::LocaleFormatters formattersOf(inject::Injector& injector);

}  // namespace qx::tourney
