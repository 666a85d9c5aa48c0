#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qx::resources {

struct PackMember;

// Read access to one table of files embedded in the application.
class ResPack {
public:
    explicit ResPack(const PackMember* members);

    // The bytes of the member named "name$ext", or none.
    std::optional<std::span<const std::uint8_t>> get(std::string_view member) const;
    bool has(std::string_view member) const { return get(member).has_value(); }
    std::vector<std::string> memberNames() const;

private:
    const PackMember* _members;
};

// The three scale sets: the same 40 members each, fonts and atlases drawn for scale 1, 2 or 3.
class ResPack1x {
public:
    static const ResPack& pack();
    static std::optional<std::span<const std::uint8_t>> get(std::string_view member) {
        return pack().get(member);
    }
};

class ResPack2x {
public:
    static const ResPack& pack();
    static std::optional<std::span<const std::uint8_t>> get(std::string_view member) {
        return pack().get(member);
    }
};

class ResPack3x {
public:
    static const ResPack& pack();
    static std::optional<std::span<const std::uint8_t>> get(std::string_view member) {
        return pack().get(member);
    }
};

// The pack of a scale factor (1, 2 or 3); none for any other factor.
const ResPack* packForScale(int scale);

// Files embedded beside the packs: the sounds ("Sound_Click$wav") and the table layouts
// ("table_layouts$json").
class ResEmbedded {
public:
    static const ResPack& pack();
    static std::optional<std::span<const std::uint8_t>> get(std::string_view member) {
        return pack().get(member);
    }
};

// The resource configuration as UTF-8 JSON text.
class ResConfig {
public:
    static const std::string_view config;
};

}  // namespace qx::resources
