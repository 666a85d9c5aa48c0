#pragma once

#include "platform/inject/Context.h"
#include "platform/inject/Injector.h"
#include "platform/scene/Stage.h"

namespace qx::app {

// The configurations the context applies, in this order. Each maps the rows of its
// table whose class exists in this build (or is stood in), in table order.

// The runtime stage under the name "nativeStage", for whoever needs the platform's own display.
class ApplicationConfig final : public inject::IConfig {
public:
    ApplicationConfig(inject::Injector& injector, scene::Stage& stage) : injector_(injector), stage_(stage) {}
    void configure() override;

private:
    inject::Injector& injector_;
    scene::Stage& stage_;
};

// The event-to-command map.
class CommandsConfig final : public inject::IConfig {
public:
    explicit CommandsConfig(inject::Injector& injector) : injector_(injector) {}
    void configure() override;

private:
    inject::Injector& injector_;
};

class ModelsConfig final : public inject::IConfig {
public:
    explicit ModelsConfig(inject::Injector& injector) : injector_(injector) {}
    void configure() override;

private:
    inject::Injector& injector_;
};

class ServiceConfig final : public inject::IConfig {
public:
    explicit ServiceConfig(inject::Injector& injector) : injector_(injector) {}
    void configure() override;

private:
    inject::Injector& injector_;
};

// The platform's managers by the platform facts (mapManagers).
class ManagersConfig final : public inject::IConfig {
public:
    explicit ManagersConfig(inject::Injector& injector) : injector_(injector) {}
    void configure() override;

private:
    inject::Injector& injector_;
};

class MediatorsConfig final : public inject::IConfig {
public:
    explicit MediatorsConfig(inject::Injector& injector) : injector_(injector) {}
    void configure() override;

private:
    inject::Injector& injector_;
};

}  // namespace qx::app
