#pragma once

#include <functional>
#include <memory>

#include "platform/ui/Control.h"

namespace qx::theme {

// What the popup frame needs of its loading bar: a control that spins while started.
class ILoadingBar {
public:
    virtual ~ILoadingBar() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};

// Makes the frame's loading bar: a control that is also an ILoadingBar.
using LoadingBarFactory = std::function<std::unique_ptr<ui::Control>()>;

// A loading bar that shows nothing, for frames that are given no other.
class BlankLoadingBar : public ui::Control, public ILoadingBar {
public:
    void start() override { running_ = true; }
    void stop() override { running_ = false; }
    bool isRunning() const override { return running_; }

private:
    bool running_ = false;
};

}  // namespace qx::theme
