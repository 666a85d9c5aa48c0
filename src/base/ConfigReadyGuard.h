#pragma once

#include <memory>

#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"

namespace qx {

// Lets a start-up configuration load run only while its service has no configuration yet.
template <class Service>
class ConfigReadyGuard final : public inject::IGuard {
public:
    explicit ConfigReadyGuard(inject::Injector& injector) : service_(injector.getInstance<Service>()) {}
    bool approve() override { return !service_->configReady(); }

private:
    std::shared_ptr<Service> service_;
};

}  // namespace qx
