#pragma once

#include <string_view>

namespace qx::logging {

namespace detail {

// "a::b::Name<x::Y>" -> "Name<x::Y>": the namespace is dropped, template
// arguments are kept as written.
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

template <class T>
constexpr std::string_view qualifiedName() {
#if defined(__clang__) || defined(__GNUC__)
    // "... qualifiedName() [with T = a::b::Name; std::string_view = ...]" (GCC)
    // "... qualifiedName() [T = a::b::Name]" (Clang)
    constexpr std::string_view pretty = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr auto begin = pretty.find(marker) + marker.size();
    constexpr auto end = pretty.find_first_of(";]", begin);
    return pretty.substr(begin, end - begin);
#else
#error "className needs __PRETTY_FUNCTION__"
#endif
}

}  // namespace detail

// The name of a class without its namespace, known at compile time: the name a
// class's logger writes as its source.
template <class T>
constexpr std::string_view className() {
    return detail::withoutNamespace(detail::qualifiedName<T>());
}

}  // namespace qx::logging
