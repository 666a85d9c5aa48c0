#pragma once

#include "core/events/EventData.h"

namespace qx::scene {
class Node;
}
namespace qx::events {
class EventDispatcher;
}

namespace qx::theme {

class PopupClass;

// What the popup manager needs of a popup.
class IPopup {
public:
    virtual ~IPopup() = default;

    virtual void onCreate() = 0;
    virtual void onStart() = 0;
    virtual void onStop() = 0;
    virtual void onCancel() = 0;
    virtual bool hidePrevPopups() const = 0;
    virtual void setHidePrevPopups(bool value) = 0;
    virtual bool isModal() const = 0;
    virtual bool isSimple() const = 0;
    virtual const EventData& data() const = 0;
    virtual void setData(EventData data) = 0;

    // The popup as a scene object (nullptr: it is none, and no layer takes it).
    virtual scene::Node* displayObject() = 0;
    // Where the popup announces its life-cycle events and its back-key cancel.
    virtual events::EventDispatcher& popupEvents() = 0;
    // Whether the popup is of the class or derives from it.
    virtual bool isInstanceOf(const PopupClass& clazz) const = 0;
    // The class the popup was made as (nullptr until a manager made it).
    virtual const PopupClass* popupClass() const = 0;
    virtual void setPopupClass(const PopupClass* clazz) = 0;
    // Releases the popup's content; the manager destroys it right after.
    virtual void dispose() = 0;
};

}  // namespace qx::theme
