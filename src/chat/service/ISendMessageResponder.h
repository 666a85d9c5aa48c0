#pragma once

namespace qx::chat {

// A sending page: told when a message has passed the checks, before it is sent.
class ISendMessageResponder {
public:
    virtual ~ISendMessageResponder() = default;
    virtual void messageSendSuccess() = 0;
};

}  // namespace qx::chat
