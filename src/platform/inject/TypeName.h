#pragma once

#include <string>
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

// "a::b::Name" -> "Name"; template arguments stay as they are.
std::string withoutNamespace(const std::string& name);

}  // namespace qx::inject
