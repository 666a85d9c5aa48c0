#pragma once

#include <stdexcept>
#include <string>

namespace qx {

// The base of the system's own errors: a message and a numeric id.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message = {}, int id = 0) : std::runtime_error(message), errorID_(id) {}

    int errorID() const noexcept { return errorID_; }
    std::string message() const { return what(); }

private:
    int errorID_;
};

// The user closed something (a rewarded video, a sign-in dialog): a cancel, not a failure.
class CloseError : public Error {
public:
    explicit CloseError(const std::string& message = {}, int id = 0) : Error(message, id) {}
};

// An enumeration (a fixed set of instances made once) was instantiated from
// outside, or asked for a value it does not have.
class EnumError : public Error {
public:
    static constexpr const char* INSTANTIATE_STRING = "Enum cannot be instantiated";
    static constexpr const char* NOT_FOUND_STRING = "Enum not found";

    explicit EnumError(const std::string& message = {}, int id = 0) : Error(message, id) {}
};

// A second instance of a class that may have only one.
class SingletonError : public Error {
public:
    explicit SingletonError(const std::string& message = "Cannot instantiate singleton class", int id = 0)
        : Error(message, id) {}
};

// An instance of a class that offers only class-wide operations.
class AbstractClassError : public Error {
public:
    explicit AbstractClassError(const std::string& message = "Cannot instantiate abstract class", int id = 0)
        : Error(message, id) {}
};

}  // namespace qx
