#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace qx::ui {

// A free list of objects of one type, filled up front to a capacity. get() hands
// out the oldest free object, or makes a new one when none is free; set() puts one
// back at the end. The pool does not know which objects are out: callers that could
// return an object twice ask contains() first.
template <class T>
class Pool {
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    // Objects made by T's default constructor.
    explicit Pool(std::size_t capacity) requires std::is_default_constructible_v<T>
        : Pool(capacity, [] { return std::make_unique<T>(); }) {}
    // Objects made by factory (which may make any type derived from T).
    Pool(std::size_t capacity, Factory factory) : factory_(std::move(factory)) {
        if (!factory_) {
            throw std::invalid_argument("Pool: no factory");
        }
        for (std::size_t i = 0; i < capacity; ++i) {
            free_.push_back(make());
        }
    }
    // Objects made by T's constructor with copies of args.
    template <class... Args>
    static Pool withArguments(std::size_t capacity, Args... args) {
        return Pool(capacity, [args...] { return std::make_unique<T>(args...); });
    }

    std::unique_ptr<T> get() {
        if (free_.empty()) {
            return make();
        }
        auto object = std::move(free_.front());
        free_.pop_front();
        return object;
    }
    // Nothing happens for no object.
    void set(std::unique_ptr<T> object) {
        if (object) {
            free_.push_back(std::move(object));
        }
    }
    bool contains(const T* object) const {
        return object && std::any_of(free_.begin(), free_.end(),
                                     [object](const std::unique_ptr<T>& p) { return p.get() == object; });
    }
    // Drops every free object; the pool stays usable.
    void clear() { free_.clear(); }
    void destroy() {
        clear();
        free_.shrink_to_fit();
    }
    std::size_t length() const { return free_.size(); }
    // Logs each object the pool makes itself.
    void setDebug(bool debug) { debug_ = debug; }

private:
    std::unique_ptr<T> make() {
        auto object = factory_();
        if (!object) {
            // Handing out nothing would only fail later, far from the cause.
            throw std::runtime_error("Pool: the factory made no object");
        }
        if (debug_) {
            std::clog << "[Pool]: create new instance\n";
        }
        return object;
    }

    Factory factory_;
    std::deque<std::unique_ptr<T>> free_;
    bool debug_ = false;
};

}  // namespace qx::ui
