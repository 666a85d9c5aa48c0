#pragma once

namespace qx::resources {

// One embedded file: its member name ("name$ext") and its bytes [begin, end).
struct PackMember {
    const char* name;
    const unsigned char* begin;
    const unsigned char* end;
};

namespace generated {
// Tables written by tools/assetgen at build time; each list ends with an all-null entry.
extern const PackMember pack1x[];
extern const PackMember pack2x[];
extern const PackMember pack3x[];
extern const PackMember embedded[];
extern const PackMember config;
}  // namespace generated

}  // namespace qx::resources
