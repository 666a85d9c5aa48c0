#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/runtime/IRuntime.h"

namespace qx::async {

// The reason of a rejection: any exception, kept as thrown.
using Error = std::exception_ptr;

// The message of an error, for logs and tests.
std::string describe(const Error& error);

template <class E, class... Args>
Error makeError(Args&&... args) {
    return std::make_exception_ptr(E(std::forward<Args>(args)...));
}

class TimeoutError : public std::runtime_error {
public:
    explicit TimeoutError(std::int64_t ms)
        : std::runtime_error("timed out after " + std::to_string(ms) + " ms") {}
};

// How a settled promise calls its callbacks: on the next turn of the runtime's
// loop (the default), or at once inside the settling call when the caller asks.
enum class Dispatch { Posted, Synchronous };

template <class T>
class Promise;
template <class T>
class Deferred;

namespace detail {

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

enum class Status { Pending, Resolved, Rejected };

// Callbacks take the state as an argument instead of holding it, so a promise
// that never settles is freed with its last handle rather than kept by a cycle.
template <class T>
struct State : std::enable_shared_from_this<State<T>> {
    using Callback = std::function<void(const State&)>;

    runtime::IRuntime* runtime = nullptr;
    Dispatch dispatch = Dispatch::Posted;
    Status status = Status::Pending;
    std::optional<Stored<T>> value;
    Error error;
    std::vector<Callback> callbacks;

    // Calls back now or on the next loop turn, as the state was asked to.
    void schedule(Callback callback) {
        if (dispatch == Dispatch::Synchronous || runtime == nullptr) {
            callback(*this);
        } else {
            runtime->post(
                [self = this->shared_from_this(), callback = std::move(callback)] { callback(*self); });
        }
    }

    void settled() {
        auto pending = std::move(callbacks);
        callbacks.clear();
        for (auto& callback : pending) {
            schedule(std::move(callback));
        }
    }

    void whenSettled(Callback callback) {
        if (status == Status::Pending) {
            callbacks.push_back(std::move(callback));
        } else {
            schedule(std::move(callback));
        }
    }
};

template <class T>
struct IsPromise : std::false_type {};
template <class T>
struct IsPromise<Promise<T>> : std::true_type {};

// The value type a callback's result settles the next promise with.
template <class R>
struct Settles {
    using type = R;
};
template <class T>
struct Settles<Promise<T>> {
    using type = T;
};

}  // namespace detail

// The producing side: settles its promise once; later settles are ignored and
// reported by the return value.
template <class T>
class Deferred {
public:
    explicit Deferred(runtime::IRuntime& runtime, Dispatch dispatch = Dispatch::Posted)
        : state_(std::make_shared<detail::State<T>>()) {
        state_->runtime = &runtime;
        state_->dispatch = dispatch;
    }
    // A deferred whose callbacks always run inside the settling call.
    static Deferred synchronous() { return Deferred(nullptr); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool resolve(U value) {
        if (state_->status != detail::Status::Pending) {
            return false;
        }
        state_->status = detail::Status::Resolved;
        state_->value.emplace(std::move(value));
        state_->settled();
        return true;
    }

    template <class U = T>
    requires std::is_void_v<U>
    bool resolve() {
        if (state_->status != detail::Status::Pending) {
            return false;
        }
        state_->status = detail::Status::Resolved;
        state_->value.emplace();
        state_->settled();
        return true;
    }

    bool reject(Error error) {
        if (state_->status != detail::Status::Pending) {
            return false;
        }
        state_->status = detail::Status::Rejected;
        state_->error = error ? std::move(error) : makeError<std::runtime_error>("rejected");
        state_->settled();
        return true;
    }
    template <class E>
    requires std::is_base_of_v<std::exception, E>
    bool reject(const E& error) { return reject(std::make_exception_ptr(error)); }

    Promise<T> promise() const { return Promise<T>(state_); }
    bool isPending() const { return state_->status == detail::Status::Pending; }

private:
    explicit Deferred(std::nullptr_t) : state_(std::make_shared<detail::State<T>>()) {
        state_->dispatch = Dispatch::Synchronous;
    }
    template <class>
    friend class Promise;
    explicit Deferred(std::shared_ptr<detail::State<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::State<T>> state_;
};

// The consuming side. Copies share one state.
template <class T>
class Promise {
public:
    bool isPending() const { return state_->status == detail::Status::Pending; }
    bool isResolved() const { return state_->status == detail::Status::Resolved; }
    bool isRejected() const { return state_->status == detail::Status::Rejected; }

    // The value of a resolved promise; throws the error of a rejected one.
    const detail::Stored<T>& value() const {
        if (isRejected()) {
            std::rethrow_exception(state_->error);
        }
        if (!isResolved()) {
            throw std::logic_error("Promise::value: still pending");
        }
        return *state_->value;
    }
    Error error() const { return state_->error; }
    // Whether both are copies of one promise.
    bool isSameAs(const Promise& other) const { return state_ == other.state_; }

    // Runs f with the value once resolved; the returned promise settles with f's
    // result (a returned promise is followed), or with the error f threw, or with
    // this promise's rejection. Its own callbacks run a turn after f (see derived()).
    template <class F>
    auto then(F f) const {
        using R = decltype(invokeWithValue(f, std::declval<const detail::Stored<T>&>()));
        using Next = typename detail::Settles<R>::type;
        auto next = derived<Next>();
        state_->whenSettled([next, f = std::move(f)](const detail::State<T>& state) mutable {
            if (state.status == detail::Status::Rejected) {
                next.reject(state.error);
                return;
            }
            try {
                if constexpr (detail::IsPromise<R>::value) {
                    R inner = invokeWithValue(f, *state.value);
                    inner.forward(next);
                } else if constexpr (std::is_void_v<R>) {
                    invokeWithValue(f, *state.value);
                    next.resolve();
                } else {
                    next.resolve(invokeWithValue(f, *state.value));
                }
            } catch (...) {
                next.reject(std::current_exception());
            }
        });
        return next.promise();
    }

    // Runs f with the error once rejected. Returns this promise for chaining.
    const Promise& fail(std::function<void(const Error&)> f) const {
        state_->whenSettled([f = std::move(f)](const detail::State<T>& state) {
            if (state.status == detail::Status::Rejected) {
                f(state.error);
            }
        });
        return *this;
    }

    // Runs f once settled, either way.
    const Promise& always(std::function<void()> f) const {
        state_->whenSettled([f = std::move(f)](const detail::State<T>&) { f(); });
        return *this;
    }

    // A promise that follows this one but is rejected with TimeoutError when
    // this one has not settled within ms.
    Promise timeout(std::int64_t ms) const {
        runtime::IRuntime* runtime = state_->runtime;
        if (runtime == nullptr) {
            throw std::logic_error("Promise::timeout needs a runtime");
        }
        auto next = derived<T>();
        const runtime::TimerId timer =
            runtime->setTimeout(ms, [next, ms]() mutable { next.reject(makeError<TimeoutError>(ms)); });
        state_->whenSettled([next, runtime, timer](const detail::State<T>& state) mutable {
            runtime->clearTimer(timer);
            settleLike(next, state);
        });
        return next.promise();
    }

    // Settles the other deferred as this promise settles.
    void forward(Deferred<T> target) const {
        state_->whenSettled([target](const detail::State<T>& state) mutable { settleLike(target, state); });
    }

    static Promise resolved(runtime::IRuntime& runtime, detail::Stored<T> value = {}) {
        Deferred<T> d(runtime);
        settleResolved(d, value);
        return d.promise();
    }
    static Promise rejected(runtime::IRuntime& runtime, Error error) {
        Deferred<T> d(runtime);
        d.reject(std::move(error));
        return d.promise();
    }

private:
    template <class>
    friend class Deferred;
    template <class>
    friend class Promise;
    explicit Promise(std::shared_ptr<detail::State<T>> state) : state_(std::move(state)) {}

    template <class U>
    Deferred<U> derived() const {
        auto state = std::make_shared<detail::State<U>>();
        state->runtime = state_->runtime;
        // Dispatched as its source is: with the posted default, each link of a
        // then() chain costs one turn of the loop, since the derived promise's
        // callbacks are posted like any other's. That keeps the rule that no
        // callback runs inside the call that added it, even on a settled link.
        state->dispatch = state_->dispatch;
        return Deferred<U>(std::move(state));
    }

    template <class F, class V>
    static decltype(auto) invokeWithValue(F& f, const V& value) {
        if constexpr (std::is_void_v<T>) {
            return f();
        } else {
            return f(value);
        }
    }

    static void settleLike(Deferred<T>& d, const detail::State<T>& state) {
        if (state.status == detail::Status::Resolved) {
            settleResolved(d, *state.value);
        } else {
            d.reject(state.error);
        }
    }

    template <class U>
    static void settleResolved(Deferred<U>& d, const detail::Stored<U>& value) {
        if constexpr (std::is_void_v<U>) {
            d.resolve();
        } else {
            d.resolve(value);
        }
    }

    std::shared_ptr<detail::State<T>> state_;
};

// Resolves when every promise has resolved, rejects with the first rejection.
Promise<void> whenAll(runtime::IRuntime& runtime, const std::vector<Promise<void>>& promises);

}  // namespace qx::async
