#pragma once

#include "platform/inject/InjectFwd.h"

namespace qx::chat {

// Maps the chat's services under their own interfaces and the lower folders' ones, the
// chat events' commands and the mediators of the chat pages and their popups. What the
// chat needs from the folders above it (ChatNeighbours.h) and the run's formatters
// (locale::LocaleFormatters) it reads from the injector, which the shell maps.
void mapFeature(inject::Injector& injector);

}  // namespace qx::chat
