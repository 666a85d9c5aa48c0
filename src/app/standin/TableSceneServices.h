#pragma once

#include "core/logging/ILogger.h"
#include "resources/TableSceneServices.h"

namespace qx::app {

// Inert card pools until the table scene builds its own.
class StandInCardsFactory final : public resources::ICardsFactory {
public:
    explicit StandInCardsFactory(logging::LoggerPtr logger) : logger_(std::move(logger)) {}
    void init(resources::IGameObjectDescriptor&) override { logger_->warn("stand-in: {0}", "CardsFactory"); }

private:
    logging::LoggerPtr logger_;
};

}  // namespace qx::app
