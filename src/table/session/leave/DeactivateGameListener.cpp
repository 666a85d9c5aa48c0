/*
 * Raises LEAVE_GAME once the application has stayed in the background for the set minutes. start()
 * hooks the runtime's two signals, deactivation arms a single timer and activation clears it. The
 * timer id is the shared state: while it is set, no further timer is armed.
 */
#include "table/session/leave/DeactivateGameListener.h"

#include <stdexcept>

#include "base/ApplicationEvent.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/utils/StringUtil.h"

namespace qx::table {

DeactivateGameListener::DeactivateGameListener(runtime::IRuntime& runtime,
                                               std::shared_ptr<IQXEventDispatcher> bus,
                                               logging::LoggerPtr log)
    : runtime_(runtime), bus_(std::move(bus)), log_(std::move(log)) {}

// The timer and both signal handlers hold a bare this, so they must be gone before the object is.
DeactivateGameListener::~DeactivateGameListener() {
    stop();
}

void DeactivateGameListener::start(double timeMinutes) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(timeMinutes > 0)) {
        throw std::invalid_argument("Invalid time minutes: " + StringUtil::numberText(timeMinutes));
    }
    minutes_ = timeMinutes;
    // A repeated start() changes the minutes without connecting the handlers twice; a timer
    // already counting keeps its old length.
    if (!activated_.connected()) {
        activated_ = runtime_.activated().connect([this] { onActivate(); });
    }
    if (!deactivated_.connected()) {
        deactivated_ = runtime_.deactivated().connect([this] { onDeactivate(); });
    }
}

void DeactivateGameListener::stop() {
    dropTimer();
    activated_.disconnect();
    deactivated_.disconnect();
}

void DeactivateGameListener::onDeactivate() {
    // A fired timer stays until the next activation: no second leave from one stay.
    if (timer_ != runtime::kNoTimer) {
        return;
    }
    // Minutes become milliseconds: the default 5 gives 300000.
    timer_ = runtime_.setTimeout(static_cast<std::int64_t>(minutes_ * 60000), [this] {
        log_->warn("goto lobby");
        bus_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::LEAVE_GAME);
    });
}

void DeactivateGameListener::onActivate() {
    dropTimer();
}

void DeactivateGameListener::dropTimer() {
    if (timer_ != runtime::kNoTimer) {
        runtime_.clearTimer(timer_);
        timer_ = runtime::kNoTimer;
    }
}

}  // namespace qx::table
