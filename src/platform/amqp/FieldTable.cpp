#include "platform/amqp/FieldTable.h"

#include <bit>
#include <type_traits>

#include "platform/amqp/Wire.h"

namespace qx::amqp {

const char* toString(CodecErrc code) {
    switch (code) {
        case CodecErrc::Truncated:
            return "truncated";
        case CodecErrc::BadFrameEnd:
            return "bad frame end";
        case CodecErrc::UnknownFrameType:
            return "unknown frame type";
        case CodecErrc::FrameTooLarge:
            return "frame too large";
        case CodecErrc::UnknownMethod:
            return "unknown method";
        case CodecErrc::UnknownFieldType:
            return "unknown field type";
        case CodecErrc::NestingTooDeep:
            return "nesting too deep";
        case CodecErrc::TrailingBytes:
            return "trailing bytes";
        case CodecErrc::BadContentHeader:
            return "bad content header";
        case CodecErrc::ValueTooLong:
            return "value too long";
    }
    return "codec error";
}

FieldTable::FieldTable(std::initializer_list<Entry> entries) : entries_(entries) {}

void FieldTable::set(std::string name, FieldValue value) {
    if (FieldValue* existing = find(name)) {
        *existing = std::move(value);
        return;
    }
    entries_.emplace_back(std::move(name), std::move(value));
}

void FieldTable::append(std::string name, FieldValue value) {
    entries_.emplace_back(std::move(name), std::move(value));
}

const FieldValue* FieldTable::find(std::string_view name) const {
    for (const auto& [key, value] : entries_) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

FieldValue* FieldTable::find(std::string_view name) {
    for (auto& [key, value] : entries_) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

bool FieldTable::erase(std::string_view name) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == name) {
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

bool FieldTable::operator==(const FieldTable& other) const {
    return entries_ == other.entries_;
}

std::optional<std::int64_t> FieldValue::toInteger() const {
    return std::visit(
        [](const auto& v) -> std::optional<std::int64_t> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                return static_cast<std::int64_t>(v);
            } else {
                return std::nullopt;
            }
        },
        value);
}

char FieldValue::typeCode() const {
    static constexpr char kCodes[] = {'V', 't', 'b', 'B', 's', 'u', 'I', 'i', 'l',
                                      'f', 'd', 'D', 'S', 'A', 'T', 'F', 'x'};
    static_assert(sizeof(kCodes) == std::variant_size_v<Variant>);
    return kCodes[value.index()];
}

namespace codec {
namespace {

void writeValue(wire::Writer& out, const FieldValue& field);
FieldValue readValue(wire::Reader& in, int depth);

void writeArray(wire::Writer& out, const FieldArray& array) {
    const std::size_t at = out.size();
    out.u32(0);
    for (const FieldValue& item : array) {
        writeValue(out, item);
    }
    out.patchU32(at, static_cast<std::uint32_t>(out.size() - at - 4));
}

void writeValue(wire::Writer& out, const FieldValue& field) {
    out.u8(static_cast<std::uint8_t>(field.typeCode()));
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Void>) {
            } else if constexpr (std::is_same_v<T, bool>) {
                out.u8(v ? 1 : 0);
            } else if constexpr (std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::uint8_t>) {
                out.u8(static_cast<std::uint8_t>(v));
            } else if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t>) {
                out.u16(static_cast<std::uint16_t>(v));
            } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t>) {
                out.u32(static_cast<std::uint32_t>(v));
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                out.u64(static_cast<std::uint64_t>(v));
            } else if constexpr (std::is_same_v<T, float>) {
                out.u32(std::bit_cast<std::uint32_t>(v));
            } else if constexpr (std::is_same_v<T, double>) {
                out.u64(std::bit_cast<std::uint64_t>(v));
            } else if constexpr (std::is_same_v<T, Decimal>) {
                out.u8(v.scale);
                out.u32(v.value);
            } else if constexpr (std::is_same_v<T, std::string>) {
                out.longString(v);
            } else if constexpr (std::is_same_v<T, FieldArray>) {
                writeArray(out, v);
            } else if constexpr (std::is_same_v<T, Timestamp>) {
                out.u64(v.seconds);
            } else if constexpr (std::is_same_v<T, FieldTable>) {
                writeTable(out, v);
            } else if constexpr (std::is_same_v<T, ByteArray>) {
                out.longString(v.bytes);
            }
        },
        field.value);
}

FieldValue readValue(wire::Reader& in, int depth) {
    const char code = static_cast<char>(in.u8());
    switch (code) {
        case 'V':
            return Void{};
        case 't':
            return in.u8() != 0;
        case 'b':
            return static_cast<std::int8_t>(in.u8());
        case 'B':
            return in.u8();
        case 's':
            return static_cast<std::int16_t>(in.u16());
        case 'u':
            return in.u16();
        case 'I':
            return static_cast<std::int32_t>(in.u32());
        case 'i':
            return in.u32();
        case 'l':
            return static_cast<std::int64_t>(in.u64());
        case 'f':
            return std::bit_cast<float>(in.u32());
        case 'd':
            return std::bit_cast<double>(in.u64());
        case 'D': {
            Decimal d;
            d.scale = in.u8();
            d.value = in.u32();
            return d;
        }
        case 'S':
            return in.longString();
        case 'A': {
            if (depth >= kMaxNesting) {
                throw CodecException(CodecErrc::NestingTooDeep, "field arrays nested too deep");
            }
            const std::uint32_t size = in.u32();
            wire::Reader items(in.take(size));
            FieldArray array;
            while (!items.atEnd()) {
                array.push_back(readValue(items, depth + 1));
            }
            return array;
        }
        case 'T':
            return Timestamp{in.u64()};
        case 'F':
            return readTable(in, depth + 1);
        case 'x':
            return ByteArray{in.longString()};
        default:
            break;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(code);
    throw CodecException(CodecErrc::UnknownFieldType,
                         std::string("unknown field type 0x") + kHex[byte >> 4] + kHex[byte & 0x0F]);
}

}  // namespace

void writeTableEntries(wire::Writer& out, const FieldTable& table) {
    for (const auto& [name, value] : table) {
        out.shortString(name);
        writeValue(out, value);
    }
}

void writeTable(wire::Writer& out, const FieldTable& table) {
    const std::size_t at = out.size();
    out.u32(0);
    writeTableEntries(out, table);
    out.patchU32(at, static_cast<std::uint32_t>(out.size() - at - 4));
}

FieldTable readTable(wire::Reader& in, int depth) {
    if (depth > kMaxNesting) {
        throw CodecException(CodecErrc::NestingTooDeep, "field tables nested too deep");
    }
    const std::uint32_t size = in.u32();
    wire::Reader entries(in.take(size));
    FieldTable table;
    while (!entries.atEnd()) {
        std::string name = entries.shortString();
        FieldValue value = readValue(entries, depth);
        table.append(std::move(name), std::move(value));
    }
    return table;
}

}  // namespace codec
}  // namespace qx::amqp
