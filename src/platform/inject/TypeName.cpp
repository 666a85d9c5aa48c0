/*
 * Turns type_info names into readable ones through the C++ ABI demangler, for both type_info and
 * type_index, and cuts namespaces off such names.
 */
#include "platform/inject/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace qx::inject {

std::string typeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns malloc'd memory, so it must go back through free, not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    // A name that cannot be demangled comes back as the raw one.
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string typeName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// Moves start past each "::" found outside brackets: for "a::b::Name<x::Y>" start goes 0, 3, 6,
// and the "::" at depth 1 is passed over.
std::string withoutNamespace(const std::string& name) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return name.substr(start);
}

}  // namespace qx::inject
