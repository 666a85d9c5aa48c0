/*
 * Gives the wheel's commands and popup one place for sending requests and for reaching the wheel
 * model they share. The service passes results to responders and does not write them into the
 * model itself.
 */
#pragma once

#include <memory>
#include <string>

#include "rewards/model/wheel/WheelOfFortuneModel.h"
#include "server/IResponder.h"
#include "server/providers/IPokerUserProvider.h"

namespace qx::rewards {

// The wheel of fortune's requests and its one model.
class MiniGamesService {
public:
    MiniGamesService(std::shared_ptr<server::IPokerUserProvider> provider,
                     std::shared_ptr<WheelOfFortuneModel> model)
        : provider_(std::move(provider)), model_(std::move(model)) {}

    void getWheelOfFortunePrizes(const std::string& type, std::shared_ptr<server::IResponder> responder,
                                 double timeOut);
    void wheelSpin(const std::string& type, std::shared_ptr<server::IResponder> responder, double timeOut);
    // Callers change this model themselves: a spin, for one, disables the free spin on it.
    const std::shared_ptr<WheelOfFortuneModel>& wheelOfFortuneModel() const { return model_; }

private:
    std::shared_ptr<server::IPokerUserProvider> provider_;
    std::shared_ptr<WheelOfFortuneModel> model_;
};

}  // namespace qx::rewards
