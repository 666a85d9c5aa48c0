#pragma once

#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"

namespace qx::app {

// Stand-in: approves (nothing tells it otherwise yet).
class IsSocialAuthGuard final : public inject::IGuard {
public:
    explicit IsSocialAuthGuard(inject::Injector&) {}
    bool approve() override { return true; }
};

}  // namespace qx::app
