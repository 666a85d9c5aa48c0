/*
 * Converts between AMF0 bytes and Amf0Value trees, and prints those trees as JSON-like text.
 * decodeAmf0() runs a Reader over the input until it is used up; Reader::value() picks a branch by
 * the marker byte and calls itself for nested values, and the first failure fills the shared
 * Amf0Error and unwinds through false returns. encodeAmf0() is the mirror image, recursing through
 * putProperties() for objects. Some kinds are folded together on reading, so decoding and encoding
 * again keeps the values but not always the same bytes.
 */
#include "platform/rtmp/Amf0.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace qx::rtmp {

namespace {

// The byte in front of a value that tells its kind. kObjectEnd is the exception: it closes a
// property list after an empty key, and value() refuses it anywhere else.
enum Marker : std::uint8_t {
    kNumber = 0x00,
    kBoolean = 0x01,
    kString = 0x02,
    kObject = 0x03,
    kNull = 0x05,
    kUndefined = 0x06,
    kEcmaArray = 0x08,
    kObjectEnd = 0x09,
    kStrictArray = 0x0A,
    kDate = 0x0B,
    kLongString = 0x0C,
    kUnsupported = 0x0D,
    kXmlDocument = 0x0F,
    kTypedObject = 0x10,
};

// A cursor over the input. pos_ never passes the end, because the primitive readers call need()
// before they move it. After a false return the caller must stop, as part of a value may have been
// consumed.
class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, Amf0Error& error) : bytes_(bytes), error_(error) {}

    bool atEnd() const { return pos_ >= bytes_.size(); }

    // Reads one value, marker included, and assigns out only on success. decodeAmf0() starts at
    // depth 1 and each object or array adds one for its contents.
    bool value(Amf0Value& out, int depth) {
        // Bounds the recursion, so deeply nested input ends in an error instead of using up the
        // stack.
        if (depth > kAmf0MaxDepth) {
            return fail("nesting deeper than 32");
        }
        std::uint8_t marker = 0;
        if (!u8(marker)) {
            return false;
        }
        switch (marker) {
            case kNumber: {
                double d = 0;
                if (!f64(d)) {
                    return false;
                }
                out = Amf0Value::number(d);
                return true;
            }
            case kBoolean: {
                std::uint8_t b = 0;
                if (!u8(b)) {
                    return false;
                }
                // Any nonzero byte is true; the encoder writes it back as 1.
                out = Amf0Value::boolean(b != 0);
                return true;
            }
            case kString:
            case kLongString:
            // All three become a plain String, so the original marker is lost: encodeAmf0() later
            // chooses between short and long by length alone.
            case kXmlDocument: {
                std::string text;
                if (!(marker == kString ? shortString(text) : longString(text))) {
                    return false;
                }
                out = Amf0Value::string(std::move(text));
                return true;
            }
            case kObject:
            case kEcmaArray:
            case kTypedObject: {
                if (marker == kEcmaArray) {
                    std::uint32_t ignoredCount = 0;  // a hint only; the end marker ends it
                    if (!u32(ignoredCount)) {
                        return false;
                    }
                } else if (marker == kTypedObject) {
                    // The class name is read only to get past it; a typed object ends up as an
                    // ordinary Object.
                    std::string className;
                    if (!shortString(className)) {
                        return false;
                    }
                }
                std::vector<Amf0Value::Property> properties;
                if (!propertiesUntilEnd(properties, depth)) {
                    return false;
                }
                out = marker == kEcmaArray ? Amf0Value::ecmaArray(std::move(properties))
                                           : Amf0Value::object(std::move(properties));
                return true;
            }
            case kNull:
                out = Amf0Value::null();
                return true;
            case kUndefined:
            case kUnsupported:
                // Both markers give the same default value, so they cannot be told apart
                // afterwards.
                out = Amf0Value();
                return true;
            case kStrictArray: {
                std::uint32_t count = 0;
                if (!u32(count)) {
                    return false;
                }
                // Every element takes at least one byte: refuse a count the body cannot hold
                // before reserving anything.
                if (count > bytes_.size() - pos_) {
                    return fail("strict array longer than its body");
                }
                std::vector<Amf0Value> elements;
                elements.reserve(count);
                for (std::uint32_t i = 0; i < count; ++i) {
                    Amf0Value element;
                    if (!value(element, depth + 1)) {
                        return false;
                    }
                    elements.push_back(std::move(element));
                }
                out = Amf0Value::strictArray(std::move(elements));
                return true;
            }
            case kDate: {
                double ms = 0;
                // Read to move past its two bytes, then dropped; the encoder writes 0 in its
                // place.
                std::uint16_t timeZone = 0;
                if (!f64(ms) || !u16(timeZone)) {
                    return false;
                }
                out = Amf0Value::date(ms);
                return true;
            }
            default:
                // Without knowing the kind its length is unknown too, so decoding cannot skip
                // ahead and has to fail.
                return fail("unsupported marker " + std::to_string(marker));
        }
    }

private:
    // Reads key and value pairs up to the bytes 00 00 09, an empty key followed by kObjectEnd.
    // Duplicate keys are all kept, in wire order. Input that stops before the end marker fails as
    // truncated.
    bool propertiesUntilEnd(std::vector<Amf0Value::Property>& properties, int depth) {
        for (;;) {
            std::string key;
            if (!shortString(key)) {
                return false;
            }
            // An empty key alone does not end the list: when another marker follows, it is a
            // property whose name is empty.
            if (key.empty() && pos_ < bytes_.size() && bytes_[pos_] == kObjectEnd) {
                ++pos_;
                return true;
            }
            Amf0Value v;
            if (!value(v, depth + 1)) {
                return false;
            }
            properties.emplace_back(std::move(key), std::move(v));
        }
    }

    bool need(std::size_t n) {
        // Compares against what is left rather than adding n to pos_, so a huge length from the
        // wire cannot overflow the sum.
        if (bytes_.size() - pos_ < n) {
            return fail("truncated value");
        }
        return true;
    }
    bool u8(std::uint8_t& v) {
        if (!need(1)) {
            return false;
        }
        v = bytes_[pos_++];
        return true;
    }
    bool u16(std::uint16_t& v) {
        if (!need(2)) {
            return false;
        }
        // Big-endian: 01 2C gives 1 * 256 + 44 = 300.
        v = static_cast<std::uint16_t>(bytes_[pos_] << 8 | bytes_[pos_ + 1]);
        pos_ += 2;
        return true;
    }
    bool u32(std::uint32_t& v) {
        if (!need(4)) {
            return false;
        }
        // The casts come before the shifts because a byte promotes to int, where a top byte of
        // 0x80 or more would reach the sign bit.
        v = static_cast<std::uint32_t>(bytes_[pos_]) << 24 |
            static_cast<std::uint32_t>(bytes_[pos_ + 1]) << 16 |
            static_cast<std::uint32_t>(bytes_[pos_ + 2]) << 8 | bytes_[pos_ + 3];
        pos_ += 4;
        return true;
    }
    bool f64(double& v) {
        if (!need(8)) {
            return false;
        }
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) {
            // Gathers the eight bytes high end first, whatever the host's byte order: 3F F0 and
            // six zero bytes give 1.0.
            bits = bits << 8 | bytes_[pos_ + i];
        }
        pos_ += 8;
        v = std::bit_cast<double>(bits);
        return true;
    }
    bool text(std::size_t length, std::string& out) {
        if (!need(length)) {
            return false;
        }
        // Copies the bytes as they are, with no check that they are valid UTF-8; zero bytes stay
        // in the string.
        out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return true;
    }
    bool shortString(std::string& out) {
        std::uint16_t length = 0;
        return u16(length) && text(length, out);
    }
    bool longString(std::string& out) {
        std::uint32_t length = 0;
        return u32(length) && text(length, out);
    }
    bool fail(std::string message) {
        // For a truncated field this is where the field starts, as need() fails before pos_ moves.
        // For an unsupported marker it is the byte just after it.
        error_.offset = pos_;
        error_.message = std::move(message);
        return false;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    Amf0Error& error_;
};

void putU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // High byte first, to match Reader::u32(): 300 goes out as 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}
void putF64(std::vector<std::uint8_t>& out, double d) {
    const auto bits = std::bit_cast<std::uint64_t>(d);
    for (int shift = 56; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}
void putKey(std::vector<std::uint8_t>& out, const std::string& key) {
    // Keys are short strings on the wire; longer ones cannot be sent and are cut.
    const auto length = static_cast<std::uint16_t>(std::min<std::size_t>(key.size(), 0xFFFF));
    putU16(out, length);
    // The same cut length is used for the prefix and the bytes; if they differed, the reader would
    // lose its place for the rest of the message. The cut counts bytes, so it can split a UTF-8
    // character.
    out.insert(out.end(), key.begin(), key.begin() + length);
}
void putProperties(std::vector<std::uint8_t>& out, const std::vector<Amf0Value::Property>& properties) {
    for (const auto& [key, value] : properties) {
        putKey(out, key);
        encodeAmf0(out, value);
    }
    // An empty key and then the end marker, the three bytes propertiesUntilEnd() looks for. An
    // object without properties is just these after its marker.
    putU16(out, 0);
    out.push_back(kObjectEnd);
}

void appendEscaped(std::string& out, const std::string& text) {
    out.push_back('"');
    // Unsigned, so bytes from 0x80 up do not compare as below 0x20; UTF-8 text passes through
    // unchanged.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
        } else if (c < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    out.push_back('"');
}

// Whole numbers below 1e15 print without fraction or exponent, so 5.0 gives "5". Others get 17
// significant digits, enough to tell any two doubles apart, at the price of 0.1 showing as
// 0.10000000000000001.
void appendNumber(std::string& out, double d) {
    if (std::isnan(d)) {
        out += "NaN";
        return;
    }
    char buffer[32];
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15) {
        std::snprintf(buffer, sizeof buffer, "%.0f", d);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.17g", d);
    }
    out += buffer;
}

// Appends v and what it holds. The result resembles JSON but need not parse as such, since
// undefined and NaN appear as bare words. A Date looks like a Number, and an EcmaArray like an
// Object.
void appendValue(std::string& out, const Amf0Value& v) {
    switch (v.type()) {
        case Amf0Value::Type::Number:
        case Amf0Value::Type::Date:
            appendNumber(out, v.asNumber());
            break;
        case Amf0Value::Type::Boolean:
            out += v.asBoolean() ? "true" : "false";
            break;
        case Amf0Value::Type::String:
            appendEscaped(out, v.asString());
            break;
        case Amf0Value::Type::Null:
            out += "null";
            break;
        case Amf0Value::Type::Undefined:
            out += "undefined";
            break;
        case Amf0Value::Type::Object:
        case Amf0Value::Type::EcmaArray: {
            out.push_back('{');
            bool first = true;
            for (const auto& [key, value] : v.properties()) {
                if (!first) {
                    out.push_back(',');
                }
                first = false;
                appendEscaped(out, key);
                out.push_back(':');
                appendValue(out, value);
            }
            out.push_back('}');
            break;
        }
        case Amf0Value::Type::StrictArray: {
            out.push_back('[');
            bool first = true;
            for (const auto& element : v.elements()) {
                if (!first) {
                    out.push_back(',');
                }
                first = false;
                appendValue(out, element);
            }
            out.push_back(']');
            break;
        }
    }
}

}  // namespace

Amf0Value Amf0Value::number(double value) {
    Amf0Value v;
    v.type_ = Type::Number;
    v.number_ = value;
    return v;
}
Amf0Value Amf0Value::boolean(bool value) {
    Amf0Value v;
    v.type_ = Type::Boolean;
    v.boolean_ = value;
    return v;
}
Amf0Value Amf0Value::string(std::string value) {
    Amf0Value v;
    v.type_ = Type::String;
    v.text_ = std::move(value);
    return v;
}
Amf0Value Amf0Value::null() {
    Amf0Value v;
    v.type_ = Type::Null;
    return v;
}
Amf0Value Amf0Value::object(std::vector<Property> properties) {
    Amf0Value v;
    v.type_ = Type::Object;
    v.properties_ = std::move(properties);
    return v;
}
Amf0Value Amf0Value::ecmaArray(std::vector<Property> properties) {
    // Built as an object and then retyped: the two hold the same data and differ in their marker
    // and the count written ahead of the properties.
    Amf0Value v = object(std::move(properties));
    v.type_ = Type::EcmaArray;
    return v;
}
Amf0Value Amf0Value::strictArray(std::vector<Amf0Value> elements) {
    Amf0Value v;
    v.type_ = Type::StrictArray;
    v.elements_ = std::move(elements);
    return v;
}
Amf0Value Amf0Value::date(double millisecondsSinceEpoch) {
    Amf0Value v;
    v.type_ = Type::Date;
    // Shares number_ with Number, so asNumber() serves both in the encoder and the printer; type_
    // alone tells them apart.
    v.number_ = millisecondsSinceEpoch;
    return v;
}

// Returns the first property of that name, or null if there is none; with duplicates from the wire
// the later ones are not reachable here. The pointer leads into properties_, so a set() that adds
// a property can leave it dangling.
const Amf0Value* Amf0Value::get(std::string_view key) const {
    for (const auto& [name, value] : properties_) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

std::string Amf0Value::getString(std::string_view key) const {
    const Amf0Value* v = get(key);
    // A missing key, a value of another type and a string that is really empty all give the same
    // empty result; use get() where the difference matters.
    return v && v->isString() ? v->asString() : std::string();
}

// Replaces the first property of that name in place, keeping its position, or appends a new one.
// type_ is left alone, so the properties are encoded and printed only if the value is an Object or
// EcmaArray. Returns *this for chained calls.
Amf0Value& Amf0Value::set(std::string key, Amf0Value value) {
    for (auto& [name, existing] : properties_) {
        if (name == key) {
            existing = std::move(value);
            return *this;
        }
    }
    properties_.emplace_back(std::move(key), std::move(value));
    return *this;
}

std::string Amf0Value::toString() const {
    std::string out;
    appendValue(out, *this);
    return out;
}

bool operator==(const Amf0Value& a, const Amf0Value& b) {
    // An Object and an EcmaArray with equal properties therefore differ, as do a Date and a Number
    // of the same value.
    if (a.type_ != b.type_) {
        return false;
    }
    switch (a.type_) {
        case Amf0Value::Type::Number:
        case Amf0Value::Type::Date:
            // Bitwise, so NaN equals itself and a round trip compares equal.
            return std::bit_cast<std::uint64_t>(a.number_) == std::bit_cast<std::uint64_t>(b.number_);
        case Amf0Value::Type::Boolean:
            return a.boolean_ == b.boolean_;
        case Amf0Value::Type::String:
            return a.text_ == b.text_;
        case Amf0Value::Type::Object:
        case Amf0Value::Type::EcmaArray:
            // Order counts: the same pairs in another order are not equal.
            return a.properties_ == b.properties_;
        case Amf0Value::Type::StrictArray:
            return a.elements_ == b.elements_;
        case Amf0Value::Type::Null:
        case Amf0Value::Type::Undefined:
            return true;
    }
    return false;
}

// Appends the values found to out without clearing it. On failure those decoded before the bad one
// stay there, and error tells where and why; on success error is not touched. Empty input succeeds
// and adds nothing.
bool decodeAmf0(std::span<const std::uint8_t> bytes, std::vector<Amf0Value>& out, Amf0Error& error) {
    Reader reader(bytes, error);
    while (!reader.atEnd()) {
        Amf0Value v;
        if (!reader.value(v, 1)) {
            return false;
        }
        out.push_back(std::move(v));
    }
    return true;
}

// Appends one value, marker first. The string "hi" becomes 02 00 02 68 69, and an object whose
// property a is null becomes 03 00 01 61 05 00 00 09.
void encodeAmf0(std::vector<std::uint8_t>& out, const Amf0Value& value) {
    switch (value.type()) {
        case Amf0Value::Type::Number:
            out.push_back(kNumber);
            putF64(out, value.asNumber());
            break;
        case Amf0Value::Type::Boolean:
            out.push_back(kBoolean);
            out.push_back(value.asBoolean() ? 1 : 0);
            break;
        case Amf0Value::Type::String: {
            const std::string& s = value.asString();
            // The short form's length has 16 bits: 65535 bytes still fit, and 65536 need
            // kLongString with its 32-bit length.
            if (s.size() <= 0xFFFF) {
                out.push_back(kString);
                putU16(out, static_cast<std::uint16_t>(s.size()));
            } else {
                out.push_back(kLongString);
                putU32(out, static_cast<std::uint32_t>(s.size()));
            }
            out.insert(out.end(), s.begin(), s.end());
            break;
        }
        case Amf0Value::Type::Object:
            out.push_back(kObject);
            putProperties(out, value.properties());
            break;
        case Amf0Value::Type::EcmaArray:
            out.push_back(kEcmaArray);
            // The count precedes the properties but does not end them; putProperties() still
            // writes the end marker, which the reader relies on.
            putU32(out, static_cast<std::uint32_t>(value.properties().size()));
            putProperties(out, value.properties());
            break;
        case Amf0Value::Type::StrictArray:
            out.push_back(kStrictArray);
            // Here the count is the only thing that ends the list, so it must match the number of
            // elements written.
            putU32(out, static_cast<std::uint32_t>(value.elements().size()));
            for (const auto& element : value.elements()) {
                encodeAmf0(out, element);
            }
            break;
        case Amf0Value::Type::Date:
            out.push_back(kDate);
            putF64(out, value.asNumber());
            putU16(out, 0);
            break;
        case Amf0Value::Type::Null:
            out.push_back(kNull);
            break;
        case Amf0Value::Type::Undefined:
            out.push_back(kUndefined);
            break;
    }
}

// Writes the values back to back with no count or separator, the form decodeAmf0() reads until its
// input ends.
std::vector<std::uint8_t> encodeAmf0(const std::vector<Amf0Value>& values) {
    std::vector<std::uint8_t> out;
    for (const auto& v : values) {
        encodeAmf0(out, v);
    }
    return out;
}

}  // namespace qx::rtmp
