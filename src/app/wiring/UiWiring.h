#pragma once

#include "platform/inject/Injector.h"

namespace qx::app {

// The shared user interface of the run: the main asset manager (one instance), the
// popup manager and its notices, the toasts, and the sign-out the notices ask for.
// Models from ModelsConfig; services from ServiceConfig, after the key dispatcher.
void mapUiModels(inject::Injector& injector);
void mapUiServices(inject::Injector& injector);

// The steps over the inert ones (ServiceConfig, after them): the resources step (16)
// with what it takes (the resource folder under the runtime's data storage, the file
// worker, the locale files, the remote images on the mapped net::IHttpClient, made on
// first use, the theme it initialises, the player's settings in the device store,
// sound and vibration), and the reconnect's step that clears the popups.
void mapUiSteps(inject::Injector& injector);

// The asset scale set and the logical stage, after each change of the viewport.
void applyViewPort(inject::Injector& injector, int scaleSet, int stageWidth, int stageHeight);

// Closes and destroys every popup while what they were built with is still there.
void disposeUi(inject::Injector& injector);

}  // namespace qx::app
