#pragma once

#include <utility>

#include "platform/async/Promise.h"

namespace qx {

// A deferred that remembers how it was settled. Only the first resolve or reject
// counts; later ones are ignored. Services keep one per job and read the flags:
// a repeatable job starts anew once the last one is completed, a one-time job
// only when the last one was rejected.
template <class T>
class CompleteDeferred {
public:
    explicit CompleteDeferred(runtime::IRuntime& runtime, async::Dispatch dispatch = async::Dispatch::Posted)
        : deferred_(runtime, dispatch) {}

    template <class U = T>
    requires(!std::is_void_v<U>) void resolve(U value) {
        if (completed_) {
            return;
        }
        mark(resolved_);
        deferred_.resolve(std::move(value));
    }
    template <class U = T>
    requires std::is_void_v<U>
    void resolve() {
        if (completed_) {
            return;
        }
        mark(resolved_);
        deferred_.resolve();
    }
    // Counts as resolved at once and then follows the promise's outcome.
    void resolve(const async::Promise<T>& promise) {
        if (completed_) {
            return;
        }
        mark(resolved_);
        promise.forward(deferred_);
    }

    void reject(async::Error reason) {
        if (completed_) {
            return;
        }
        mark(rejected_);
        deferred_.reject(std::move(reason));
    }
    template <class E>
    requires std::is_base_of_v<std::exception, E>
    void reject(const E& reason) { reject(std::make_exception_ptr(reason)); }

    bool isCompleted() const { return completed_; }
    bool isResolved() const { return resolved_; }
    bool isRejected() const { return rejected_; }
    async::Promise<T> promise() const { return deferred_.promise(); }

private:
    void mark(bool& outcome) {
        completed_ = true;
        outcome = true;
    }

    async::Deferred<T> deferred_;
    bool completed_ = false;
    bool resolved_ = false;
    bool rejected_ = false;
};

// Settles a deferred that may be gone: a late answer of the platform after its
// job was dropped is harmless. Takes anything pointer-like (raw, shared, unique).
class DeferredUtil {
public:
    DeferredUtil() = delete;

    template <class P, class... V>
    static void resolve(const P& deferred, V&&... value) {
        if (deferred) {
            deferred->resolve(std::forward<V>(value)...);
        }
    }
    template <class P, class E>
    static void reject(const P& deferred, E&& error) {
        if (deferred) {
            deferred->reject(std::forward<E>(error));
        }
    }
};

}  // namespace qx
