#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/errors/Error.h"
#include "core/utils/Random.h"

namespace qx {

// Stepping through typed lists (room types, achievements). "None" is nullptr.
class VectorUtil {
public:
    VectorUtil() = delete;

    template <class T>
    static bool isValidIndex(std::int64_t index, const std::vector<T>& list) {
        return index >= 0 && index < static_cast<std::int64_t>(list.size());
    }

    // The element before index; at index 0 the first one when safe, else none.
    template <class T>
    static const T* getPrevByIndex(std::int64_t index, const std::vector<T>& list, bool safe = false) {
        check(index, list);
        if (index == 0) {
            return safe ? &list.front() : nullptr;
        }
        return &list[static_cast<std::size_t>(index - 1)];
    }
    // The element after index; at the last index the last one when safe, else none.
    template <class T>
    static const T* getNextByIndex(std::int64_t index, const std::vector<T>& list, bool safe = false) {
        check(index, list);
        if (index == static_cast<std::int64_t>(list.size()) - 1) {
            return safe ? &list.back() : nullptr;
        }
        return &list[static_cast<std::size_t>(index + 1)];
    }
    // As by index, from the first element equal to value.
    template <class T>
    static const T* getPrevByValue(const T& value, const std::vector<T>& list, bool safe = false) {
        return getPrevByIndex(indexOf(value, list), list, safe);
    }
    template <class T>
    static const T* getNextByValue(const T& value, const std::vector<T>& list, bool safe = false) {
        return getNextByIndex(indexOf(value, list), list, safe);
    }

    // A sort comparison that ignores its arguments: -1, 0 or 1, equally likely.
    // Meant for std::shuffle-like sorts of display order only.
    template <class T>
    static int shuffle(Random& random, const T&, const T&) {
        return static_cast<int>(random.getInt(-1, 1));
    }

    template <class T>
    static bool compare(const std::vector<T>& a, const std::vector<T>& b) {
        return a == b;
    }

private:
    template <class T>
    static std::int64_t indexOf(const T& value, const std::vector<T>& list) {
        auto it = std::find(list.begin(), list.end(), value);
        return it == list.end() ? -1 : static_cast<std::int64_t>(it - list.begin());
    }
    template <class T>
    static void check(std::int64_t index, const std::vector<T>& list) {
        if (!isValidIndex(index, list)) {
            throw Error("Index is not valid: " + std::to_string(index));
        }
    }
};

template <class T>
inline constexpr bool isVector = false;
template <class T, class A>
inline constexpr bool isVector<std::vector<T, A>> = true;

// Whether A is B or derives from it.
template <class A, class B>
inline constexpr bool isSubclassOf = std::is_same_v<A, B> || std::is_base_of_v<B, A>;

class DictionaryUtil {
public:
    DictionaryUtil() = delete;

    template <class Map>
    static std::vector<typename Map::key_type> getKeys(const Map& map) {
        std::vector<typename Map::key_type> keys;
        keys.reserve(map.size());
        for (const auto& entry : map) {
            keys.push_back(entry.first);
        }
        return keys;
    }
    template <class Map>
    static std::vector<typename Map::mapped_type> getValues(const Map& map) {
        std::vector<typename Map::mapped_type> values;
        values.reserve(map.size());
        for (const auto& entry : map) {
            values.push_back(entry.second);
        }
        return values;
    }
    // The number of keys, not counting a key "toString" when asked.
    template <class Map>
    static std::size_t getLength(const Map& map, bool ignoreToString = false) {
        if constexpr (std::is_convertible_v<typename Map::key_type, std::string_view>) {
            if (ignoreToString) {
                return map.size() - static_cast<std::size_t>(map.count("toString"));
            }
        }
        return map.size();
    }
};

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
