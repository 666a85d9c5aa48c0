#pragma once

#include <stdexcept>

namespace qx::table::scene {

// One instance of T at a time, owned by whoever made it (the context): getInstance()
// gives it while it lives; making another meanwhile fails.
template <class T>
class SingleInstance {
public:
    static T* getInstance() { return instance_; }

protected:
    SingleInstance() {
        if (instance_) {
            throw std::logic_error("Singleton... use getInstance()");
        }
        instance_ = static_cast<T*>(this);
    }
    ~SingleInstance() {
        if (instance_ == static_cast<T*>(this)) {
            instance_ = nullptr;
        }
    }
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

private:
    static inline T* instance_ = nullptr;
};

}  // namespace qx::table::scene
