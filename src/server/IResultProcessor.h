#pragma once

#include "server/Result.h"

namespace qx::server {

// Turns the parsed result into what the result callbacks receive; what it
// throws fails the operation with error 6 and the exception's message.
class IResultProcessor {
public:
    virtual ~IResultProcessor() = default;
    virtual Result apply(const Result& value) = 0;
};

}  // namespace qx::server
