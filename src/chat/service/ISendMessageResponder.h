#pragma once

#include <optional>
#include <string>

#include "users/records/UserContracts.h"

namespace qx::chat {

// A sending page: told when a message has passed the checks, before it is sent, and
// when the send has failed, with the text and the addressee that did not go.
class ISendMessageResponder {
public:
    virtual ~ISendMessageResponder() = default;
    virtual void messageSendSuccess() = 0;
    virtual void messageSendFailed(const std::string& message,
                                   const std::optional<UserBasicContract>& receiver) = 0;
};

}  // namespace qx::chat
