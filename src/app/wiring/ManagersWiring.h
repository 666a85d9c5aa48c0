#pragma once

#include "platform/inject/Injector.h"

namespace qx::app {

// The platform's managers, each chosen by the platform facts through its factory: the
// device-status manager (IMobileStatusManager), the analytics tracker (IAnalyticsTracker)
// and the crash tracker (IErrorTracker). The desktop gets DevMobileStatusManager,
// DevAnalytics and NullErrorTracker; Android and iOS their own, over the kits the run
// maps (sdk::IFirebaseKit, sdk::IFirebaseAnalyticsKit, sdk::ICrashlyticsKit, and on
// Android device::KorvelExtensionProvider or an sdk::INativeExtensionFactory). Both
// trackers are made now; the status manager on its first request, since the desktop's
// probe of the servers reads the properties that the start-up loads, and the platform's
// network information and URL opener come with the run's server wiring. A run without
// the platform's network information (the shell alone, in tests) has no status manager:
// asking for one gives none.
void mapManagers(inject::Injector& injector);

}  // namespace qx::app
