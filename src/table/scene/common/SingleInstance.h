#pragma once

#include <stdexcept>

namespace qx::table::scene {

// One instance of T at a time, owned by whoever made it (the context): getInstance()
// gives it while it lives; making another meanwhile fails.
template <class T>
class SingleInstance {
public:
    static T* getInstance() { return static_cast<T*>(instance_); }

protected:
    SingleInstance() {
        if (instance_) {
            throw std::logic_error("Singleton... use getInstance()");
        }
        // Kept as the base: the derived part is not made yet.
        instance_ = this;
    }
    ~SingleInstance() {
        if (instance_ == this) {
            instance_ = nullptr;
        }
    }
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

private:
    static inline SingleInstance* instance_ = nullptr;
};

}  // namespace qx::table::scene
