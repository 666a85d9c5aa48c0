#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace qx::inject {

// The readable (demangled) name of a type, for error messages and logger sources.
std::string typeName(const std::type_info& type);
std::string typeName(std::type_index type);

template <class T>
std::string typeName() {
    return typeName(typeid(T));
}

// "a::b::Name<x::Y>" -> "Name<x::Y>": the namespace is dropped, template
// arguments stay as they are.
constexpr std::string_view withoutNamespace(std::string_view name) {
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
