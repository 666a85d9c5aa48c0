/*
 * Takes a model's shared services from the injector on construction and leaves its set-up to a
 * hook run afterwards, while the shell's model builds its theme at once.
 */
#include "base/Model.h"

#include <stdexcept>

namespace qx {

Model::Model(inject::Injector& injector)
    : injector_(injector),
      eventDispatcher_(injector.getInstance<IQXEventDispatcher>()),
      logger_(injector.getInstance<logging::ILogger>()) {}

Model::~Model() = default;

void Model::onInjected() {
    if (!initialized_) {
        // Set first, so a nested call cannot initialise twice.
        initialized_ = true;
        initialize();
    }
}

ApplicationModel::ApplicationModel(inject::Injector& injector) : Model(injector) {
    const auto factory = injector.getInstance<ThemeFactory>();
    theme_ = (*factory)();
    if (!theme_) {
        throw std::logic_error("The theme factory made no theme");
    }
    theme_->initialize();
}

ApplicationModel::~ApplicationModel() = default;

}  // namespace qx
