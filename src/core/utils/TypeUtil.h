#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace qx {

// Type names at run time. C++ gives no reflection, so the names come from the
// compiler's type information: demangled, and without namespaces for class names.
class TypeUtil {
public:
    static constexpr std::string_view UNDEFINED = "undefined";
    static constexpr std::string_view NULL_NAME = "null";
    static constexpr std::string_view STRING = "String";
    static constexpr std::string_view INT = "int";
    static constexpr std::string_view NUMBER = "Number";
    static constexpr std::string_view BOOLEAN = "Boolean";

    TypeUtil() = delete;

    // The full name, "qx::DataEvent".
    static std::string qualifiedName(const std::type_info& type);
    // The name without namespaces, "DataEvent"; template arguments are kept.
    static std::string getClassName(const std::type_info& type);
    static std::string getClassName(std::string_view text) { return std::string(text); }
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) static std::string
        getClassName(const T& value) {
        return getClassName(typeid(value));
    }

    // "int" for a whole number within 32 bits, "Number" for other numbers,
    // "Boolean", "String", "null" for nullptr, else the full class name.
    template <class T>
    static std::string getDescribeTypeName(const T& value) {
        using V = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<V, std::nullptr_t>) {
            return std::string(NULL_NAME);
        } else if constexpr (std::is_same_v<V, bool>) {
            return std::string(BOOLEAN);
        } else if constexpr (std::is_integral_v<V>) {
            const bool fits = std::cmp_greater_equal(value, std::numeric_limits<std::int32_t>::min()) &&
                              std::cmp_less_equal(value, std::numeric_limits<std::int32_t>::max());
            return std::string(fits ? INT : NUMBER);
        } else if constexpr (std::is_floating_point_v<V>) {
            return std::string(isInt32(static_cast<double>(value)) ? INT : NUMBER);
        } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
            return std::string(STRING);
        } else if constexpr (std::is_same_v<V, nlohmann::json>) {
            return describeJson(value);
        } else {
            return qualifiedName(typeid(value));
        }
    }

private:
    static bool isInt32(double v) {
        return std::isfinite(v) && v == std::trunc(v) && v >= -2147483648.0 && v <= 2147483647.0;
    }
    static std::string describeJson(const nlohmann::json& value);
};

}  // namespace qx
