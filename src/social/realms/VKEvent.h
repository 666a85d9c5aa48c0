#pragma once

#include "social/realms/KitAnswerEvent.h"

namespace qx::social {

// The VK managers' answers; a failure or a kit's cancel carries its text.
class VKEvent : public KitAnswerEvent<VKEvent> {
public:
    using KitAnswerEvent::KitAnswerEvent;
};

}  // namespace qx::social
