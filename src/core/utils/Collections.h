#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

namespace qx {

// The notification queue will build each notification of its kinds with createInstance.
class ObjectUtil {
public:
    ObjectUtil() = delete;

    // The object's own field of that name, or nullptr (also for what is no object).
    static const nlohmann::json* getObjectProperty(const nlohmann::json* object, std::string_view name) {
        if (object == nullptr || !object->is_object()) {
            return nullptr;
        }
        auto it = object->find(name);
        return it == object->end() ? nullptr : &*it;
    }

    // A new T from 0 to 10 constructor arguments; more are refused when compiled.
    template <class T, class... Args>
    static std::unique_ptr<T> createInstance(Args&&... args) {
        static_assert(sizeof...(Args) <= 10,
                      "Unable to instantiate: unsupported number of constructor arguments");
        return std::make_unique<T>(std::forward<Args>(args)...);
    }
};

}  // namespace qx
