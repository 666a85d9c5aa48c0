/*
 * Wraps one log argument of nearly any type as a kind tag plus a small union, so a log call can
 * pass mixed arguments as one plain array. The converting constructors pick the kind at compile
 * time; the reader switches on kind() and calls the matching accessor. Numbers and bools are
 * copied, while texts, JSON, errors and records are held by view or pointer.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/utils/StringUtil.h"

namespace qx::logging {

// One parameter of a log call. It only refers to the caller's value: a log call
// writes every target before it returns, so the value outlives the parameter.
// Records are turned into JSON only when the line is actually written.
class LogParam {
public:
    enum class Kind { Null, Bool, Signed, Unsigned, Real, Text, Json, Exception, ExceptionPtr, Record };

    LogParam(std::nullptr_t) : kind_(Kind::Null) {}
    LogParam(bool value) : kind_(Kind::Bool) { u_.b = value; }
    // Every signed width is widened to 64 bits without loss; bool is kept out so that it prints as
    // true or false. A char counts as an integer: 'A' is written as 65.
    template <class T>
    requires(std::is_integral_v<T>&& std::is_signed_v<T> && !std::is_same_v<T, bool>) LogParam(T value)
        : kind_(Kind::Signed) {
        u_.i = value;
    }
    template <class T>
    requires(std::is_integral_v<T>&& std::is_unsigned_v<T> && !std::is_same_v<T, bool>) LogParam(T value)
        : kind_(Kind::Unsigned) {
        u_.u = value;
    }
    // An enum is logged as its number, not its name: LogLevel::Warn gives 8.
    template <class T>
    requires std::is_enum_v<T> LogParam(T value) : LogParam(static_cast<std::underlying_type_t<T>>(value)) {}
    LogParam(double value) : kind_(Kind::Real) { u_.d = value; }
    LogParam(float value) : LogParam(StringUtil::widen(value)) {}
    LogParam(std::string_view text) : kind_(Kind::Text) { u_.text = text; }
    LogParam(const std::string& text) : LogParam(std::string_view(text)) {}
    // A string_view must not be built from a null pointer, so null becomes the text "null", of
    // kind Text rather than Null.
    LogParam(const char* text) : LogParam(text ? std::string_view(text) : std::string_view("null")) {}
    LogParam(const nlohmann::json& json) : kind_(Kind::Json) { u_.object = &json; }
    LogParam(const std::exception& error) : kind_(Kind::Exception) { u_.object = &error; }
    LogParam(const std::exception_ptr& error) : kind_(Kind::ExceptionPtr) { u_.object = &error; }

    // Any other value is written as its JSON text (through its to_json).
    template <class T>
    requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T> &&
             !std::is_convertible_v<const T&, std::string_view> && !std::is_base_of_v<std::exception, T> &&
             !std::is_same_v<T, std::exception_ptr> && !std::is_same_v<T, nlohmann::json> &&
             !std::is_pointer_v<T>) LogParam(const T& record)
        : kind_(Kind::Record), toJson_(&recordToJson<T>) {
        // The pointer loses its type here; toJson_, set in the same constructor, remembers it.
        u_.object = &record;
    }

    Kind kind() const { return kind_; }
    // Each accessor is valid only for its own kind: none of them checks, and reading another union
    // member is undefined.
    bool asBool() const { return u_.b; }
    std::int64_t asSigned() const { return u_.i; }
    std::uint64_t asUnsigned() const { return u_.u; }
    double asReal() const { return u_.d; }
    std::string_view asText() const { return u_.text; }
    const nlohmann::json& asJson() const { return *static_cast<const nlohmann::json*>(u_.object); }
    const std::exception& asException() const { return *static_cast<const std::exception*>(u_.object); }
    const std::exception_ptr& asExceptionPtr() const {
        return *static_cast<const std::exception_ptr*>(u_.object);
    }
    // Converts a record; may throw what its to_json throws.
    void recordJson(nlohmann::json& out) const { toJson_(u_.object, out); }

private:
    // One instance exists per record type, and it casts the pointer back to exactly the type it
    // was taken from. The assignment runs that type's to_json.
    template <class T>
    static void recordToJson(const void* object, nlohmann::json& out) {
        out = *static_cast<const T*>(object);
    }

    Kind kind_;
    // Holds one value at a time, and kind_ tells which. The constructor has to be written out
    // because string_view's own is not trivial, which would leave the union without a default one.
    union Value {
        bool b;
        std::int64_t i;
        std::uint64_t u;
        double d;
        std::string_view text;
        const void* object;
        Value() : text() {}
    } u_;
    // Set for kind Record only and null for the others, so recordJson must not be called on them.
    void (*toJson_)(const void*, nlohmann::json&) = nullptr;
};

}  // namespace qx::logging
