#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qx::rtmp {

// One AMF0 value. Objects and ECMA arrays keep their properties in wire order, so a
// record read from a peer is logged and passed on as it came.
class Amf0Value {
public:
    enum class Type { Number, Boolean, String, Object, Null, Undefined, EcmaArray, StrictArray, Date };
    using Property = std::pair<std::string, Amf0Value>;

    Amf0Value() = default;  // undefined
    static Amf0Value number(double value);
    static Amf0Value boolean(bool value);
    static Amf0Value string(std::string value);
    static Amf0Value null();
    static Amf0Value object(std::vector<Property> properties = {});
    static Amf0Value ecmaArray(std::vector<Property> properties = {});
    static Amf0Value strictArray(std::vector<Amf0Value> elements = {});
    static Amf0Value date(double millisecondsSinceEpoch);

    Type type() const { return type_; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isBoolean() const { return type_ == Type::Boolean; }
    bool isString() const { return type_ == Type::String; }
    bool isNull() const { return type_ == Type::Null; }
    bool isUndefined() const { return type_ == Type::Undefined; }
    // Object or ECMA array: something with named properties.
    bool hasProperties() const { return type_ == Type::Object || type_ == Type::EcmaArray; }

    double asNumber() const { return number_; }
    bool asBoolean() const { return boolean_; }
    const std::string& asString() const { return text_; }
    const std::vector<Property>& properties() const { return properties_; }
    const std::vector<Amf0Value>& elements() const { return elements_; }

    // The first property of that name; nullptr when there is none or this has no properties.
    const Amf0Value* get(std::string_view key) const;
    // The text of a string property; empty when absent or not a string.
    std::string getString(std::string_view key) const;
    // Sets (replacing the first of that name) or appends a property.
    Amf0Value& set(std::string key, Amf0Value value);

    // A JSON-like rendering for log lines.
    std::string toString() const;

    friend bool operator==(const Amf0Value& a, const Amf0Value& b);

private:
    Type type_ = Type::Undefined;
    double number_ = 0;
    bool boolean_ = false;
    std::string text_;
    std::vector<Property> properties_;
    std::vector<Amf0Value> elements_;
};

// Nesting deeper than this is refused: a hostile peer cannot exhaust the stack.
inline constexpr int kAmf0MaxDepth = 32;

struct Amf0Error {
    std::size_t offset = 0;
    std::string message;
};

// Reads every value of an AMF0 body (a command or data message). Returns false with
// the error on malformed input; values read before the fault stay in out.
bool decodeAmf0(std::span<const std::uint8_t> bytes, std::vector<Amf0Value>& out, Amf0Error& error);

void encodeAmf0(std::vector<std::uint8_t>& out, const Amf0Value& value);
std::vector<std::uint8_t> encodeAmf0(const std::vector<Amf0Value>& values);

}  // namespace qx::rtmp
