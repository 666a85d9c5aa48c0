#pragma once

#include <string>

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::scene {
class Node;
}

namespace qx::theme {

class PopupClass;
struct TabItem;

// Sends the event on the node when the node announces events, then, for a bubbling
// event, on each ancestor that announces events, until a listener stops it.
void announce(scene::Node& origin, events::Event& event);
// A plain event of that type.
void announce(scene::Node& origin, const std::string& type, bool bubbles = false);

// A layout group that announces events of its own (the popup frame's parts).
class AnnouncingGroup : public ui::LayoutGroup, public events::EventDispatcher {
public:
    AnnouncingGroup() = default;
    ~AnnouncingGroup() override;
};

// "open" and "close" of the popup manager: the class that was shown or closed.
class PopupManagerEvent : public events::Event {
public:
    PopupManagerEvent(std::string type, const PopupClass& clazz)
        : events::Event(std::move(type)), clazz_(clazz) {}
    const PopupClass& popupClass() const { return clazz_; }
    std::unique_ptr<events::Event> clone() const override {
        return std::make_unique<PopupManagerEvent>(type(), clazz_);
    }

private:
    const PopupClass& clazz_;
};

// The choice of a side tab: the event is named by the item's type and carries the item.
class TabItemEvent : public events::Event {
public:
    TabItemEvent(std::string type, const TabItem& item) : events::Event(std::move(type), true), item_(item) {}
    const TabItem& item() const { return item_; }
    std::unique_ptr<events::Event> clone() const override {
        return std::make_unique<TabItemEvent>(type(), item_);
    }

private:
    const TabItem& item_;
};

}  // namespace qx::theme
