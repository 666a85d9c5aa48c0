#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "core/errors/Error.h"
#include "platform/async/Promise.h"

namespace qx {

namespace detail {
template <class F>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};
}  // namespace detail

// A result callback and an error callback that an asynchronous adapter receives
// and calls when its work ends. Either may be missing; calling a missing one
// fails with "Callback must be not null". A callback takes no parameter or one
// (the data, or the error); one that takes more is refused when it is given.
template <class T>
class Handler {
public:
    static constexpr const char* NULL_CALLBACK = "Callback must be not null";

    Handler() = default;
    template <class R>
    explicit Handler(R&& result) : result_(adapt<const T&>(std::forward<R>(result))) {}
    template <class R, class E>
    Handler(R&& result, E&& error)
        : result_(adapt<const T&>(std::forward<R>(result))),
          error_(adapt<const async::Error&>(std::forward<E>(error))) {}

    void onResult(const T& data = T{}) const {
        if (!result_) {
            throw Error(NULL_CALLBACK);
        }
        result_(data);
    }
    void onError(const async::Error& error = nullptr) const {
        if (!error_) {
            throw Error(NULL_CALLBACK);
        }
        error_(error);
    }

    bool hasResult() const { return bool(result_); }
    bool hasError() const { return bool(error_); }

private:
    template <class A, class F>
    static std::function<void(A)> adapt(F&& f) {
        using Fn = std::decay_t<F>;
        if constexpr (std::is_same_v<Fn, std::nullptr_t>) {
            return {};
        } else {
            static_assert(std::is_invocable_v<Fn&> || std::is_invocable_v<Fn&, A>, "Invalid num arguments");
            if constexpr (detail::IsStdFunction<Fn>::value || std::is_pointer_v<Fn>) {
                if (!f) {
                    return {};
                }
            }
            if constexpr (std::is_invocable_v<Fn&, A>) {
                if constexpr (std::is_same_v<Fn, std::function<void(A)>>) {
                    return std::forward<F>(f);
                } else {
                    return [fn = std::forward<F>(f)](A value) mutable { fn(value); };
                }
            } else {
                return [fn = std::forward<F>(f)](A) mutable { fn(); };
            }
        }
    }

    std::function<void(const T&)> result_;
    std::function<void(const async::Error&)> error_;
};

}  // namespace qx
