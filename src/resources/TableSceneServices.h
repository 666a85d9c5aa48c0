#pragma once

#include <memory>

#include "platform/scene/Mesh.h"

namespace qx::resources {

// The table metrics, measured once from the main atlas (the table scene implements it).
class IGameObjectDescriptor {
public:
    virtual ~IGameObjectDescriptor() = default;
    // Later calls do nothing.
    virtual void init() = 0;
};

// The pools of drawable cards and card models (the table scene implements it).
class ICardsFactory {
public:
    virtual ~ICardsFactory() = default;
    virtual void init(IGameObjectDescriptor& descriptor) = 0;
};

// Card pictures kept for reuse (the table scene implements it).
class ICardMeshBatchKeeper {
public:
    virtual ~ICardMeshBatchKeeper() = default;
    // A stored batch of the value, else a new one; the first call fixes how many are kept.
    virtual std::unique_ptr<scene::Mesh> getCardBatch(int value, int limit) = 0;
    virtual void returnCardBatch(int value, std::unique_ptr<scene::Mesh> batch) = 0;
};

}  // namespace qx::resources
