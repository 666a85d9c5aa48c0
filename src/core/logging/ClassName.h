#pragma once

#include <string_view>

#include "platform/inject/TypeName.h"

namespace qx::logging {

namespace detail {

using inject::withoutNamespace;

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
