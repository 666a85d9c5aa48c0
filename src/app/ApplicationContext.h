#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/root/ScreenSetup.h"
#include "app/root/ViewPort.h"
#include "app/startup/InitApplicationErrorData.h"
#include "base/ApplicationProperties.h"
#include "core/events/QXEventDispatcher.h"
#include "core/locale/DeviceService.h"
#include "core/locale/LocaleUtil.h"
#include "core/logging/LocaleLogManager.h"
#include "core/logging/LoggingSetup.h"
#include "core/memory/GCMemoryUtil.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "device/DeviceActivation.h"
#include "platform/inject/Context.h"
#include "platform/inject/ScopedConnection.h"
#include "platform/motion/Juggler.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/NativeTextInput.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/text/FontRegistry.h"

namespace qx::device {
class IErrorTracker;
}

namespace qx::app {

class SceneRoot;

// The one context of the run: the screen watcher, the dependency-injection context
// with the shared dispatcher and the configurations, the scene with SceneRoot as its
// root, the viewport, the activation notices and the per-frame clock tick.
class ApplicationContext : public sigc::trackable {
public:
    struct Options {
        PropertiesSource properties;
        std::string storedLanguage;
        std::string versionNumber = "1.0.0";
        // Maps the server's transport and steps (mapServerWiring); applied after the
        // configurations. Without it a start-up step throws: nothing is mapped under it.
        std::function<void(inject::Injector&)> server;
        // The platform's native text fields, which the themed inputs edit through on
        // Android and iOS; elsewhere (or without it) they keep the toolkit's editor.
        std::shared_ptr<sdk::INativeTextInput> nativeTextInput;
    };

    // The stage and the screen source must outlive the context; console takes the
    // console log lines.
    ApplicationContext(runtime::IRuntime& runtime, scene::Stage& stage, IScreenSource* screen,
                       std::ostream& console, Options options);
    ~ApplicationContext();
    ApplicationContext(const ApplicationContext&) = delete;
    ApplicationContext& operator=(const ApplicationContext&) = delete;

    // One FATAL line "trackUncaughtError. type: {0}, data: {1}".
    void trackUncaughtError(const std::string& text, const std::string& data);

    int LONG_IPHONE_INDENT() const { return viewPort_.longIPhoneIndent; }
    const ViewPort& viewPort() const { return viewPort_; }
    bool isLongIPhone() const;
    SceneRoot& sceneRoot() const { return *root_; }
    inject::Context& context() { return *context_; }
    QXEventDispatcher& dispatcher() { return dispatcher_; }
    logging::LocaleLogManager& logBuffer() { return logBuffer_; }
    ScreenSetup& screenSetup() { return *screen_; }
    motion::Juggler& juggler() { return juggler_; }
    ui::Toolkit& toolkit() { return *toolkit_; }
    GCMemoryUtil& memory() { return memory_; }

private:
    void onRootCreated();
    void updateViewPort();
    void onActivate();
    void onDeactivate();

    runtime::IRuntime& runtime_;
    scene::Stage& stage_;
    std::unique_ptr<ScreenSetup> screen_;
    // The crash tracker of the managers' configuration; the loggers' error target reports
    // to it once it is mapped.
    std::shared_ptr<device::IErrorTracker> errorTracker_;
    logging::LocaleLogManager logBuffer_;
    logging::LoggingSetup logging_;
    // The memory tracker of the run, made with the logging.
    GCMemoryUtil memory_;
    QXEventDispatcher dispatcher_;
    // Made in the body once the juggler exists; goes after the context (see the destructor).
    std::unique_ptr<ui::Toolkit> toolkit_;
    std::unique_ptr<inject::Context> context_;
    ui::FontRegistry fonts_;
    std::shared_ptr<locale::LocaleUtil> texts_;
    std::shared_ptr<locale::DeviceService> device_;
    std::shared_ptr<ApplicationProperties> properties_;
    CurrentDateTimeUtil clock_;
    motion::Juggler juggler_;
    // Sound and vibration through the activation notices; goes before the context.
    std::unique_ptr<device::DeviceActivation> activation_;
    logging::LoggerPtr logger_;
    SceneRoot* root_ = nullptr;
    bool initApplication_ = false;
    ViewPort viewPort_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // The runtime may outlive the context (a new run on the same loop).
    inject::ScopedConnection frameTick_;
};

}  // namespace qx::app
