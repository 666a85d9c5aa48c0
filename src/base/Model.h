#pragma once

#include <memory>

#include "base/ITheme.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/events/QXEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"

namespace qx {

// The base of every model. A model is an event dispatcher of its own: an event sent
// on it reaches only its own listeners, not the application-wide dispatcher. It
// receives the injector, the application-wide dispatcher and the logger of its
// concrete class; initialize() runs once after that, destroy() when its owner ends it.
// Make models through the injector (a mapping or instantiate<M>()).
class Model : public QXEventDispatcher {
public:
    explicit Model(inject::Injector& injector);
    ~Model() override;

    // The injector's after-injection hook.
    void onInjected();

    virtual void initialize() {}
    // Releases listeners, timers and server listeners in subclasses.
    virtual void destroy() {}

protected:
    inject::Injector& injector() const { return injector_; }
    IQXEventDispatcher& eventDispatcher() const { return *eventDispatcher_; }
    logging::ILogger& logger() const { return *logger_; }

private:
    inject::Injector& injector_;
    std::shared_ptr<IQXEventDispatcher> eventDispatcher_;
    logging::LoggerPtr logger_;
    bool initialized_ = false;
};

// The model of the application shell; one for the whole run. It makes the theme with
// the mapped ThemeFactory and initialises it at once, before any asset is loaded.
class ApplicationModel : public Model {
public:
    explicit ApplicationModel(inject::Injector& injector);
    ~ApplicationModel() override;

    ITheme& theme() const { return *theme_; }

private:
    std::unique_ptr<ITheme> theme_;
};

}  // namespace qx
