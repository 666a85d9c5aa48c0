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

namespace {
// Tables hold a handful of entries: room for them at once spares regrowing.
constexpr std::size_t kFirstCapacity = 8;
}  // namespace

void FieldTable::set(std::string name, FieldValue value) {
    if (FieldValue* existing = find(name)) {
        *existing = std::move(value);
        return;
    }
    append(std::move(name), std::move(value));
}

void FieldTable::append(std::string name, FieldValue value) {
    if (entries_.capacity() == 0) {
        entries_.reserve(kFirstCapacity);
    }
    entries_.emplace_back(std::move(name), std::move(value));
}

void FieldTable::truncate(std::size_t size) {
    if (size < entries_.size()) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(size), entries_.end());
    }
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
void readValue(wire::Reader& in, FieldValue& into, int depth);

// A text into the value when it holds one already, so its storage serves again.
template <class T>
T& holding(FieldValue& value) {
    if (T* held = std::get_if<T>(&value.value)) {
        return *held;
    }
    return value.value.template emplace<T>();
}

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

void readValue(wire::Reader& in, FieldValue& into, int depth) {
    const char code = static_cast<char>(in.u8());
    switch (code) {
        case 'V':
            into = Void{};
            return;
        case 't':
            into = in.u8() != 0;
            return;
        case 'b':
            into = static_cast<std::int8_t>(in.u8());
            return;
        case 'B':
            into = in.u8();
            return;
        case 's':
            into = static_cast<std::int16_t>(in.u16());
            return;
        case 'u':
            into = in.u16();
            return;
        case 'I':
            into = static_cast<std::int32_t>(in.u32());
            return;
        case 'i':
            into = in.u32();
            return;
        case 'l':
            into = static_cast<std::int64_t>(in.u64());
            return;
        case 'f':
            into = std::bit_cast<float>(in.u32());
            return;
        case 'd':
            into = std::bit_cast<double>(in.u64());
            return;
        case 'D': {
            Decimal d;
            d.scale = in.u8();
            d.value = in.u32();
            into = d;
            return;
        }
        case 'S':
            in.longString(holding<std::string>(into));
            return;
        case 'A': {
            if (depth >= kMaxNesting) {
                throw CodecException(CodecErrc::NestingTooDeep, "field arrays nested too deep");
            }
            const std::uint32_t size = in.u32();
            wire::Reader items(in.take(size));
            FieldArray array;
            while (!items.atEnd()) {
                readValue(items, array.emplace_back(), depth + 1);
            }
            into = std::move(array);
            return;
        }
        case 'T':
            into = Timestamp{in.u64()};
            return;
        case 'F':
            readTable(in, holding<FieldTable>(into), depth + 1);
            return;
        case 'x':
            in.longString(holding<ByteArray>(into).bytes);
            return;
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
    FieldTable table;
    readTable(in, table, depth);
    return table;
}

void readTable(wire::Reader& in, FieldTable& into, int depth) {
    if (depth > kMaxNesting) {
        throw CodecException(CodecErrc::NestingTooDeep, "field tables nested too deep");
    }
    const std::uint32_t size = in.u32();
    wire::Reader entries(in.take(size));
    std::size_t count = 0;
    for (; !entries.atEnd(); ++count) {
        if (count == into.size()) {
            into.append({}, {});
        }
        auto& [name, value] = *(into.begin() + static_cast<std::ptrdiff_t>(count));
        entries.shortString(name);
        readValue(entries, value, depth);
    }
    into.truncate(count);
}

}  // namespace codec
}  // namespace qx::amqp
