/*
 * Turns compiler type information and JSON values into readable type names. getClassName shortens
 * the result of qualifiedName, while describeJson works from the kind stored in the value.
 */
#include "core/utils/TypeUtil.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace qx {

std::string TypeUtil::qualifiedName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must be released with free,
    // not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string TypeUtil::getClassName(const std::type_info& type) {
    const std::string full = qualifiedName(type);
    // The last "::" outside template arguments ends the namespaces.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            // For "qx::Box<qx::Item>" start becomes 4; the inner "::" lies at depth 1 and is
            // passed over, which leaves "Box<qx::Item>".
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

std::string TypeUtil::describeJson(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return std::string(NULL_NAME);
        case nlohmann::json::value_t::boolean:
            return std::string(BOOLEAN);
        case nlohmann::json::value_t::string:
            return std::string(STRING);
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            // The value decides, not the stored kind: 3.0 gives "int", while 2147483648 and 2.5
            // give "Number".
            return isInt32(value.get<double>()) ? std::string(INT) : std::string(NUMBER);
        case nlohmann::json::value_t::array:
            return "Array";
        default:
            return "Object";
    }
}

}  // namespace qx
