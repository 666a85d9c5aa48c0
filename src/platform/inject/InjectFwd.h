#pragma once

// The frame's maps and injector, for headers that only name them.
namespace qx::inject {
class CommandMap;
class DirectCommandMap;
class Injector;
class MediatorMap;
class RelaxedEventMap;
}  // namespace qx::inject
