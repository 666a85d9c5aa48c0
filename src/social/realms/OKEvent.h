#pragma once

#include "social/realms/KitAnswerEvent.h"

namespace qx::social {

// The Odnoklassniki managers' answers; a failure carries the extension's text or the
// error code.
class OKEvent : public KitAnswerEvent<OKEvent> {
public:
    using KitAnswerEvent::KitAnswerEvent;
};

}  // namespace qx::social
