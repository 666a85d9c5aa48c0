/*
 * Encodes and decodes single AMF 3 values. encodeAmf3() writes a marker byte and then the body for
 * the variant's current type; decodeAmf3() builds a Reader that switches on the marker and reads
 * the matching body. Lengths, integers and object headers share the variable-length U29 form. The
 * writer puts strings and traits inline, while the reader also resolves references to ones met
 * earlier. Externalisable objects are created through the registry by alias and then read their
 * own content from the same input.
 */
#include "platform/storage/Amf3.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace qx::storage {

namespace {

enum Marker : std::uint8_t {
    kUndefined = 0x00,
    kNull = 0x01,
    kFalse = 0x02,
    kTrue = 0x03,
    kInteger = 0x04,
    kDouble = 0x05,
    kString = 0x06,
    kObject = 0x0A,
};

// U29: 7 bits per byte with a continuation bit, the fourth byte whole.
void writeU29(DataOutput& out, std::uint32_t value) {
    // Keeps the low 29 bits, which is how a negative integer fits: -1 becomes 0x1FFFFFFF and is
    // written as FF FF FF FF.
    value &= 0x1FFFFFFF;
    if (value < 0x80) {
        out.writeByte(static_cast<std::uint8_t>(value));
    } else if (value < 0x4000) {
        // The high group goes first, with the continuation bit set: 300 is written as 82 2C.
        out.writeByte(static_cast<std::uint8_t>((value >> 7) | 0x80));
        out.writeByte(static_cast<std::uint8_t>(value & 0x7F));
    } else if (value < 0x200000) {
        out.writeByte(static_cast<std::uint8_t>((value >> 14) | 0x80));
        out.writeByte(static_cast<std::uint8_t>(((value >> 7) & 0x7F) | 0x80));
        out.writeByte(static_cast<std::uint8_t>(value & 0x7F));
    } else {
        // The last byte carries 8 bits here, so the shifts are 22, 15 and 8 and not multiples of
        // 7.
        out.writeByte(static_cast<std::uint8_t>((value >> 22) | 0x80));
        out.writeByte(static_cast<std::uint8_t>(((value >> 15) & 0x7F) | 0x80));
        out.writeByte(static_cast<std::uint8_t>(((value >> 8) & 0x7F) | 0x80));
        out.writeByte(static_cast<std::uint8_t>(value & 0xFF));
    }
}

// Undoes writeU29(): 82 2C gives (2 << 7) | 0x2C = 300. Three bytes with the continuation bit set
// mean that a fourth follows, taken whole.
std::uint32_t readU29(DataInput& in) {
    std::uint32_t value = 0;
    for (int i = 0; i < 3; ++i) {
        const std::uint8_t b = in.readByte();
        value = (value << 7) | (b & 0x7F);
        if ((b & 0x80) == 0) {
            return value;
        }
    }
    return (value << 8) | in.readByte();
}

void writeStringBody(DataOutput& out, const std::string& text) {
    // The length shares its U29 with a flag bit, which leaves 28 bits for it.
    if (text.size() > 0x0FFFFFFF) {
        throw std::length_error("text too long for AMF 3");
    }
    // The low bit 1 marks inline text and not a reference: 5 bytes of text give the header 11.
    writeU29(out, (static_cast<std::uint32_t>(text.size()) << 1) | 1);
    out.writeBytes(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Holds the state of one decoding run: the input position and the tables of strings and traits
// that later references index. The bytes and the registry are only borrowed and must outlive it.
class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, const Amf3ClassRegistry& classes)
        : in_(bytes), classes_(classes) {}

    Amf3Value value() {
        const std::uint8_t marker = in_.readByte();
        switch (marker) {
            case kUndefined:
                return Amf3Undefined{};
            case kNull:
                return Amf3Null{};
            case kFalse:
                return false;
            case kTrue:
                return true;
            case kInteger: {
                const std::uint32_t raw = readU29(in_);
                // Sign-extend from 29 bits.
                const auto signedValue = static_cast<std::int32_t>(raw << 3) >> 3;
                // For raw 0x1FFFFFFF the left shift gives 0xFFFFFFF8, and shifting back with the
                // sign gives -1.
                return signedValue;
            }
            case kDouble:
                return in_.readDouble();
            case kString:
                return string();
            case kObject:
                return object();
            default:
                throw DecodeError("unsupported AMF 3 marker " + std::to_string(marker));
        }
    }

private:
    std::string string() {
        const std::uint32_t header = readU29(in_);
        // A clear low bit means that the rest is an index into the strings read so far; otherwise
        // the rest is a byte length.
        if ((header & 1) == 0) {
            const std::uint32_t index = header >> 1;
            if (index >= strings_.size()) {
                throw DecodeError("AMF 3 string reference out of range");
            }
            return strings_[index];
        }
        std::string text = in_.readUTFBytes(header >> 1);
        // AMF 3 does not enter the empty string in its reference table; adding it would shift the
        // index of each later string.
        if (!text.empty()) {
            strings_.push_back(text);
        }
        return text;
    }

    std::shared_ptr<IExternalizable> object() {
        const std::uint32_t header = readU29(in_);
        if ((header & 1) == 0) {
            throw DecodeError("AMF 3 object references are not supported here");
        }
        std::string alias;
        // Bit 1 clear refers to traits seen before, with the index above it. Bit 2 marks
        // externalisable traits, so the header 7 means that everything is inline.
        if ((header & 2) == 0) {
            const std::uint32_t index = header >> 2;
            if (index >= traits_.size()) {
                throw DecodeError("AMF 3 traits reference out of range");
            }
            alias = traits_[index];
        } else {
            if ((header & 4) == 0) {
                throw DecodeError("only externalisable AMF 3 objects are supported");
            }
            // The alias is read as an ordinary string, so it also enters the string table and may
            // itself be a reference.
            alias = string();
            traits_.push_back(alias);
        }
        auto instance = classes_.create(alias);
        if (!instance) {
            throw DecodeError("no class registered for the alias '" + alias + "'");
        }
        // The object reads from the shared input and must consume exactly what its writeExternal()
        // wrote, or whatever follows is read from the wrong place.
        instance->readExternal(in_);
        return instance;
    }

    DataInput in_;
    const Amf3ClassRegistry& classes_;
    std::vector<std::string> strings_;
    std::vector<std::string> traits_;
};

}  // namespace

// An unknown alias gives null, which Reader turns into a DecodeError.
std::shared_ptr<IExternalizable> Amf3ClassRegistry::create(const std::string& alias) const {
    const auto it = factories_.find(alias);
    return it == factories_.end() ? nullptr : it->second();
}

Bytes encodeAmf3(const Amf3Value& value) {
    DataOutput out;
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Amf3Undefined>) {
                out.writeByte(kUndefined);
            } else if constexpr (std::is_same_v<T, Amf3Null>) {
                out.writeByte(kNull);
            } else if constexpr (std::is_same_v<T, bool>) {
                out.writeByte(v ? kTrue : kFalse);
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                // 268435455 still goes as an integer, while 268435456 goes as a double and is
                // therefore decoded as a double, not as an int32.
                if (v >= kAmf3IntMin && v <= kAmf3IntMax) {
                    out.writeByte(kInteger);
                    writeU29(out, static_cast<std::uint32_t>(v));
                } else {
                    out.writeByte(kDouble);
                    out.writeDouble(static_cast<double>(v));
                }
            } else if constexpr (std::is_same_v<T, double>) {
                out.writeByte(kDouble);
                out.writeDouble(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                out.writeByte(kString);
                writeStringBody(out, v);
            } else {
                if (!v) {
                    throw std::invalid_argument("an AMF 3 object value needs an object");
                }
                out.writeByte(kObject);
                writeU29(out, 0x07);  // inline object, inline traits, externalisable
                writeStringBody(out, v->externalAlias());
                v->writeExternal(out);
            }
        },
        value);
    return out.take();
}

Amf3Value decodeAmf3(std::span<const std::uint8_t> bytes, const Amf3ClassRegistry& classes) {
    // A new Reader for each call: the reference tables start empty and indices do not carry over
    // from one value to the next.
    Reader reader(bytes, classes);
    return reader.value();
}

}  // namespace qx::storage
