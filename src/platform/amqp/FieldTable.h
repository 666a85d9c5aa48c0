#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/amqp/CodecError.h"

namespace qx::amqp {

namespace wire {
class Reader;
class Writer;
}  // namespace wire

struct FieldValue;

// A field table keeps its entries in wire order, so a decoded table encodes back to
// the same bytes. Names are unique in practice; set() replaces, find() takes the first.
class FieldTable {
public:
    using Entry = std::pair<std::string, FieldValue>;

    FieldTable() = default;
    FieldTable(std::initializer_list<Entry> entries);

    void set(std::string name, FieldValue value);
    // Adds an entry at the end, as decoding does (wire order, duplicates kept).
    void append(std::string name, FieldValue value);
    const FieldValue* find(std::string_view name) const;
    FieldValue* find(std::string_view name);
    bool erase(std::string_view name);
    // Keeps the first entries only.
    void truncate(std::size_t size);

    // Defined below FieldValue, which they need complete.
    using const_iterator = std::vector<Entry>::const_iterator;
    using iterator = std::vector<Entry>::iterator;
    bool empty() const;
    std::size_t size() const;
    const_iterator begin() const;
    const_iterator end() const;
    iterator begin();
    iterator end();

    bool operator==(const FieldTable& other) const;

private:
    std::vector<Entry> entries_;
};

using FieldArray = std::vector<FieldValue>;

struct Decimal {
    std::uint8_t scale = 0;
    std::uint32_t value = 0;
    bool operator==(const Decimal&) const = default;
};

struct Timestamp {
    std::uint64_t seconds = 0;
    bool operator==(const Timestamp&) const = default;
};

struct ByteArray {
    std::string bytes;
    bool operator==(const ByteArray&) const = default;
};

struct Void {
    bool operator==(const Void&) const = default;
};

// One value of a field table or array. The type letters are those RabbitMQ and
// rabbitmq-c use (the 0-9-1 errata): t b B s u I i l f d D S A T F V x.
struct FieldValue {
    using Variant = std::variant<Void, bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
                                 std::int32_t, std::uint32_t, std::int64_t, float, double, Decimal,
                                 std::string, FieldArray, Timestamp, FieldTable, ByteArray>;
    Variant value;

    FieldValue() = default;
    template <class T>
    requires std::is_constructible_v<Variant, T&&> &&
        (!std::is_same_v<std::decay_t<T>, FieldValue>)&&(!std::is_same_v<std::decay_t<T>, const char*>)
            FieldValue(T&& v)
        : value(std::forward<T>(v)) {}                          // NOLINT: implicit by design
    FieldValue(const char* text) : value(std::string(text)) {}  // NOLINT

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(value);
    }
    template <class T>
    const T* get() const {
        return std::get_if<T>(&value);
    }
    // The value as a 64-bit integer when it is of an integer type.
    std::optional<std::int64_t> toInteger() const;
    // The type letter on the wire.
    char typeCode() const;

    bool operator==(const FieldValue& other) const { return value == other.value; }
};

inline bool FieldTable::empty() const {
    return entries_.empty();
}
inline std::size_t FieldTable::size() const {
    return entries_.size();
}
inline FieldTable::const_iterator FieldTable::begin() const {
    return entries_.begin();
}
inline FieldTable::const_iterator FieldTable::end() const {
    return entries_.end();
}
inline FieldTable::iterator FieldTable::begin() {
    return entries_.begin();
}
inline FieldTable::iterator FieldTable::end() {
    return entries_.end();
}

namespace codec {

inline constexpr int kMaxNesting = 32;

// A table as it appears in a method or header: a u32 length, then the entries.
void writeTable(wire::Writer& out, const FieldTable& table);
FieldTable readTable(wire::Reader& in, int depth = 0);
// The same into a table that exists: its entries are written over in place, so the
// storage of their names and texts serves again.
void readTable(wire::Reader& in, FieldTable& into, int depth = 0);
// The entries without the length prefix, as an AMQPLAIN response carries them.
void writeTableEntries(wire::Writer& out, const FieldTable& table);

}  // namespace codec

}  // namespace qx::amqp
