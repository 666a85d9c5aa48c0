#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>

#include "platform/storage/DataStream.h"

namespace qx::storage {

// An object that writes its own stored form (an AMF 3 object with externalisable
// traits: its alias as the class name, then whatever writeExternal writes).
class IExternalizable {
public:
    virtual ~IExternalizable() = default;
    // The name the class is registered under for typed serialisation.
    virtual std::string externalAlias() const = 0;
    virtual void writeExternal(DataOutput& output) const = 0;
    // Throws DecodeError (or another exception) when the form cannot be read.
    virtual void readExternal(DataInput& input) = 0;
};

struct Amf3Undefined {
    bool operator==(const Amf3Undefined&) const = default;
};
struct Amf3Null {
    bool operator==(const Amf3Null&) const = default;
};

// The values this codec knows: the scalars, texts and externalisable objects.
// An integer is AMF 3's 29-bit integer; a double is any other number.
using Amf3Value = std::variant<Amf3Undefined, Amf3Null, bool, std::int32_t, double, std::string,
                               std::shared_ptr<IExternalizable>>;

// Which classes may be read back, by alias; each factory makes an empty instance.
// Explicitly filled by whoever owns the class (no self-registration).
class Amf3ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<IExternalizable>()>;

    void registerClass(const std::string& alias, Factory factory) { factories_[alias] = std::move(factory); }
    std::shared_ptr<IExternalizable> create(const std::string& alias) const;
    bool has(const std::string& alias) const { return factories_.count(alias) != 0; }

private:
    std::map<std::string, Factory> factories_;
};

inline constexpr std::int32_t kAmf3IntMin = -(1 << 28);
inline constexpr std::int32_t kAmf3IntMax = (1 << 28) - 1;

// One value in the AMF 3 encoding. An integer outside the 29-bit range goes as a
// double, as the encoding requires. Throws std::invalid_argument for a null object.
Bytes encodeAmf3(const Amf3Value& value);

// One value from the first byte on; what follows it is not read. Throws
// DecodeError for bytes it cannot read (unknown marker, truncation, bad text,
// reference out of range, class without a registered factory).
Amf3Value decodeAmf3(std::span<const std::uint8_t> bytes, const Amf3ClassRegistry& classes);

}  // namespace qx::storage
