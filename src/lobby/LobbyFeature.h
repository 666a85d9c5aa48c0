#pragma once

namespace qx::inject {
class MediatorMap;
}

namespace qx::lobby {

// The lobby's views and their mediators.
void mapLobbyMediators(inject::MediatorMap& mediators);

}  // namespace qx::lobby
