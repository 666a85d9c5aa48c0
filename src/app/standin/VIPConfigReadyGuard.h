#pragma once

#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"

namespace qx::app {

// Stand-in: approves (nothing is loaded yet).
class VIPConfigReadyGuard final : public inject::IGuard {
public:
    explicit VIPConfigReadyGuard(inject::Injector&) {}
    bool approve() override { return true; }
};

}  // namespace qx::app
