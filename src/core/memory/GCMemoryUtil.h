#pragma once

#include <sigc++/connection.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/memory/IGCLogger.h"
#include "core/utils/TypeUtil.h"
#include "platform/runtime/IRuntime.h"

namespace qx {

// A developer's tool for finding objects that are not released: it watches
// shared objects under a label without keeping them alive and reports, every 2
// seconds and after callGC(), each label whose objects are all gone:
//
//     memory.track(model, "lobbyModel");
//     ...  "collect: [lobbyModel]"
//
// Objects go as soon as nothing holds them, so a requested collection is the
// wait of one frame and 40 ms, then the check. An ordinary object: the context
// owns the one of the run; each tracker watches only what it was given.
class GCMemoryUtil {
public:
    static constexpr std::int64_t CHECK_PERIOD_MS = 2000;
    static constexpr std::int64_t SETTLE_MS = 40;

    // Starts the periodic check.
    GCMemoryUtil(runtime::IRuntime& runtime, std::ostream& debugOutput);
    explicit GCMemoryUtil(runtime::IRuntime& runtime);
    ~GCMemoryUtil();
    GCMemoryUtil(const GCMemoryUtil&) = delete;
    GCMemoryUtil& operator=(const GCMemoryUtil&) = delete;

    // Without a logger the messages go to the debug output.
    void setLogger(std::shared_ptr<IGCLogger> logger) { logger_ = std::move(logger); }

    template <class T>
    void track(const std::shared_ptr<T>& object, std::string label = {}) {
        if (!object) {
            log("object is null: [" + label + "] => null");
            return;
        }
        const std::string text = describe(*object);
        trackWeak(object, label.empty() ? text : std::move(label), text);
    }

    void callGC();
    void log(std::string_view message);

    // Tracked objects that are still alive.
    std::size_t aliveCount() const;

private:
    struct Tracked {
        std::weak_ptr<const void> object;
        std::string label;
    };

    template <class T>
    static std::string describe(const T& object) {
        if constexpr (requires {
                          { object.toString() } -> std::convertible_to<std::string>;
                      }) {
            return object.toString();
        } else {
            return "[object " + TypeUtil::getClassName(typeid(object)) + "]";
        }
    }

    void trackWeak(std::weak_ptr<const void> object, std::string label, const std::string& text);
    void check();

    runtime::IRuntime& runtime_;
    std::ostream& debugOutput_;
    std::shared_ptr<IGCLogger> logger_;
    std::vector<Tracked> tracked_;
    std::vector<std::string> labels_;
    runtime::ScopedTimer checkTimer_;
    runtime::ScopedTimer settleTimer_;
    sigc::connection frame_;
    int frameCounter_ = 0;
};

}  // namespace qx
