#pragma once

#include "platform/async/Promise.h"

namespace qx {

// An asynchronous job: execute() starts it and gives its promise.
// The market's store managers will consume each purchase with one of these.
template <class T = void>
class Task {
public:
    virtual ~Task() = default;
    virtual async::Promise<T> execute() = 0;
};

}  // namespace qx
