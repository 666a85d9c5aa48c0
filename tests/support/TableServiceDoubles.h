#pragma once

// Server sides of the table session for tests that only need some of them: a game
// service that does nothing unless a test overrides it, and a fixed blinds list.

#include <memory>
#include <string>
#include <vector>

#include "table/session/blinds/IGameInfoService.h"
#include "table/session/game/IGameService.h"

namespace qx::testing {

class QuietGameService : public table::IGameService {
public:
    void getCurrentGame(std::int32_t, Responder, double) override {}
    void getTablePlayers(std::int32_t, Responder, double) override {}
    void getGamePots(std::int32_t, Responder, double) override {}
    void subscribeOnGameTopic(std::int32_t, Responder) override {}
    void unSubscribeOnGameTopic(std::int32_t) override {}
    // The listener is not kept, so its lifetime stays with the caller and the matching remove call
    // has nothing to undo.
    void addGameUpdateListener(std::int32_t, const std::shared_ptr<table::IGameUpdateListener>&) override {}
    void removeGameUpdateListener(std::int32_t, const table::IGameUpdateListener*) override {}
    void addPlayerUpdateListener(std::int32_t,
                                 const std::shared_ptr<table::IGamePlayerUpdateListener>&) override {}
    void removePlayerUpdateListener(std::int32_t, const table::IGamePlayerUpdateListener*) override {}
    void addPlayerCardsUpdateListener(
        const std::shared_ptr<table::IGamePlayerCardsUpdateListener>&) override {}
    void addChipsTipListener(const std::shared_ptr<table::IGameTipsSendListener>&) override {}
    void addPlayerVideoBannedListener() override {}
    void removeGameListeners(const table::PokerGameModel&) override {}
    void subscribeOnRoomUpdate(const std::string&, const std::string&, const std::string&) override {}
    void unSubscribeOnTable(const std::string&, const std::string&, const std::string&) override {}
    void addTableUpdateListener(const void*, TableUpdateHandler) override {}
    void removeTableUpdateHandler(const void*) override {}
};

// Blinds 50 to 2000 at every stake level: SMALL's deposits 4000 (min and mid) to 40000.
class FixedBlinds final : public table::IGameInfoService {
public:
    FixedBlinds() {
        levels_.fill({table::BlindModel(50), table::BlindModel(100), table::BlindModel(200),
                      table::BlindModel(500), table::BlindModel(1000), table::BlindModel(2000)});
    }
    std::shared_ptr<server::IRequest> getTableBlinds(std::shared_ptr<server::IResponder>) override {
        // There is no request to hold here, and the responder hears neither a result nor a
        // failure.
        return nullptr;
    }
    void setBlindsConfigModel(const std::vector<table::BlindModel>&) override {}
    // True from construction, even when getTableBlinds was never called.
    bool blindsAvailable() const override { return true; }
    const table::StakeLevels& stakeLevels() const override { return levels_; }
    const std::vector<table::BlindModel>& blinds() const override { return blinds_; }

private:
    table::StakeLevels levels_;
    // Stays empty, because setBlindsConfigModel drops its list; the fixed values are in levels_
    // alone.
    std::vector<table::BlindModel> blinds_;
};

}  // namespace qx::testing
