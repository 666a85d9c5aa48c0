/*
 * Fetches the dispatcher and logger from the injector, and runs initialize() only on the first
 * onInjected() call.
 */
#include "app/base/Model.h"

namespace qx {

Model::Model(inject::Injector& injector)
    : injector_(injector),
      eventDispatcher_(injector.getInstance<IQXEventDispatcher>()),
      logger_(injector.getInstance<logging::ILogger>()) {}

Model::~Model() = default;

void Model::onInjected() {
    if (!initialized_) {
        initialized_ = true;
        initialize();
    }
}

}  // namespace qx
