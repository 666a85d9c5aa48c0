// The outside headers that nearly every library file includes, compiled once per build
// (QX_PCH): the common part of the standard library and libsigc++'s signals. A header that
// only some files use (the JSON library, streams, files) stays out: brought into every file,
// what it instantiates costs those that do not use it more than its parsing saves the others.
// Qt stays out too: it belongs to the platform layers that link it. Every file still includes
// what it uses; the builds without QX_PCH check that.
#pragma once

#include <sigc++/connection.h>
#include <sigc++/signal.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
