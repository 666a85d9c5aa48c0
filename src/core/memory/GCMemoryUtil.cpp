/*
 * Keeps two separate records of what is tracked: weak references that drop out as their objects
 * die, and a list of labels that outlives them so a loss can still be named. check() compares the
 * two and logs the labels left without a live object. The periodic timer and callGC() both end in
 * check(), and messages leave through log().
 */
#include "core/memory/GCMemoryUtil.h"

#include <algorithm>
#include <iostream>
#include <unordered_set>

namespace qx {

GCMemoryUtil::GCMemoryUtil(runtime::IRuntime& runtime) : GCMemoryUtil(runtime, std::clog) {}

GCMemoryUtil::GCMemoryUtil(runtime::IRuntime& runtime, std::ostream& debugOutput)
    : runtime_(runtime), debugOutput_(debugOutput) {
    checkTimer_ = runtime::ScopedTimer(runtime_, runtime_.setInterval(CHECK_PERIOD_MS, [this] { check(); }));
}

GCMemoryUtil::~GCMemoryUtil() {
    // The frame slot captures this, and a sigc connection does not disconnect when it is
    // destroyed.
    frame_.disconnect();
}

void GCMemoryUtil::log(std::string_view message) {
    if (logger_) {
        logger_->log(message);
    } else {
        debugOutput_ << message << '\n';
    }
}

void GCMemoryUtil::trackWeak(std::weak_ptr<const void> object, std::string label, const std::string& text) {
    log("track: " + label + " => " + text);
    // The label is copied here because the next line moves it away.
    tracked_.push_back(Tracked{std::move(object), label});
    labels_.push_back(std::move(label));
}

std::size_t GCMemoryUtil::aliveCount() const {
    return static_cast<std::size_t>(std::count_if(tracked_.begin(), tracked_.end(),
                                                  [](const Tracked& t) { return !t.object.expired(); }));
}

void GCMemoryUtil::check() {
    std::erase_if(tracked_, [](const Tracked& t) { return t.object.expired(); });
    std::unordered_set<std::string> alive;
    for (const auto& t : tracked_) {
        alive.insert(t.label);
    }
    std::vector<std::string> kept;
    for (auto& label : labels_) {
        // Labels are matched by text: with two objects under "a" and one gone, both entries stay;
        // once the second goes, "collect: [a]" is logged twice.
        if (alive.contains(label)) {
            kept.push_back(std::move(label));
        } else {
            log("collect: [" + label + "]");
        }
    }
    labels_ = std::move(kept);
}

void GCMemoryUtil::callGC() {
    frameCounter_ = 0;
    log("start GC, count = " + std::to_string(aliveCount()));
    frame_ = runtime_.frame().connect([this](std::int64_t) {
        // Nothing to request of the runtime: released objects are gone already.
        ++frameCounter_;
        frame_.disconnect();
        settleTimer_ = runtime::ScopedTimer(runtime_, runtime_.setTimeout(SETTLE_MS, [this] {
            check();
            log("complete GC, count = " + std::to_string(aliveCount()));
        }));
    });
}

}  // namespace qx
