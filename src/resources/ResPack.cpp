/*
 * Serves files embedded in the binary through read-only views. A lookup walks a member table
 * linearly up to its null-named last entry and returns a span over the table's own bytes, so
 * nothing is copied and the caller frees nothing. Each pack is a function-local static, built on
 * first use and shared afterwards.
 */
#include "resources/ResPack.h"

#include <cstring>

#include "resources/PackTable.h"

namespace qx::resources {

ResPack::ResPack(const PackMember* members) : _members(members) {}

// The whole name must match, case included. An empty member still yields a span, of size 0, which
// is distinct from none.
std::optional<std::span<const std::uint8_t>> ResPack::get(std::string_view member) const {
    for (const PackMember* m = _members; m->name; ++m)
        if (member == m->name)
            return std::span<const std::uint8_t>(m->begin, size_t(m->end - m->begin));
    return std::nullopt;
}

std::vector<std::string> ResPack::memberNames() const {
    std::vector<std::string> out;
    for (const PackMember* m = _members; m->name; ++m)
        out.emplace_back(m->name);
    return out;
}

const ResPack& ResPack1x::pack() {
    static const ResPack p(generated::pack1x);
    return p;
}

const ResPack& ResPack2x::pack() {
    static const ResPack p(generated::pack2x);
    return p;
}

const ResPack& ResPack3x::pack() {
    static const ResPack p(generated::pack3x);
    return p;
}

const ResPack* packForScale(int scale) {
    switch (scale) {
        case 1:
            return &ResPack1x::pack();
        case 2:
            return &ResPack2x::pack();
        case 3:
            return &ResPack3x::pack();
        default:
            return nullptr;
    }
}

const ResPack& ResEmbedded::pack() {
    static const ResPack p(generated::embedded);
    return p;
}

// The length comes from the two pointers, so read the text by its size and not as a
// null-terminated string.
const std::string_view ResConfig::config(reinterpret_cast<const char*>(generated::config.begin),
                                         size_t(generated::config.end - generated::config.begin));

}  // namespace qx::resources
