/*
 * Carries an event from a scene node up through its ancestors by following parent links. Nodes
 * that are not dispatchers are passed over when the event bubbles; otherwise only the origin is
 * tried.
 */
#include "theme/popups/ViewEvents.h"

#include "platform/scene/Container.h"

namespace qx::theme {

void announce(scene::Node& origin, events::Event& event) {
    const bool bubbles = event.bubbles();
    for (scene::Node* node = &origin; node; node = node->parent()) {
        if (auto* dispatcher = dynamic_cast<events::IEventDispatcher*>(node)) {
            dispatcher->dispatchEvent(event);
            if (!bubbles || event.isPropagationStopped()) {
                return;
            }
        } else if (!bubbles) {
            return;
        }
    }
}

void announce(scene::Node& origin, const std::string& type, bool bubbles) {
    events::Event event(type, bubbles);
    announce(origin, event);
}

AnnouncingGroup::~AnnouncingGroup() = default;

}  // namespace qx::theme
