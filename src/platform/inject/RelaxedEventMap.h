#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/events/EventDispatcher.h"

namespace qx::inject {

// Remembered events: for a type marked as remembered, the last event dispatched on the
// dispatcher is kept (as a copy of its own class, since pooled events are cleared after
// their dispatch) and handed at once to every relaxed listener mapped later, until the
// mark is dropped.
class RelaxedEventMap {
public:
    explicit RelaxedEventMap(events::IEventDispatcher& dispatcher);
    ~RelaxedEventMap();
    RelaxedEventMap(const RelaxedEventMap&) = delete;
    RelaxedEventMap& operator=(const RelaxedEventMap&) = delete;

    // From now on the last event of the type is kept.
    void rememberEvent(const std::string& type);
    // Drops the mark and the kept event: later listeners receive nothing until the type
    // is remembered again and dispatched.
    void forgetEvent(const std::string& type);
    bool isRemembered(std::string_view type) const;
    // The kept event of the type, or nullptr.
    events::Event* rememberedEvent(std::string_view type) const;

    // Calls the listener at once with the kept event of the type, if any, then with
    // every new event of the type.
    events::ListenerId mapRelaxedListener(const std::string& type, events::Listener listener,
                                          int priority = 0);
    void unmapRelaxedListener(const std::string& type, events::ListenerId id);

private:
    struct Remembered {
        events::ListenerId keeper = 0;
        std::unique_ptr<events::Event> last;
    };

    events::IEventDispatcher& dispatcher_;
    std::unordered_map<std::string, Remembered> remembered_;
};

}  // namespace qx::inject
