#pragma once

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/scene/Container.h"
#include "platform/scene/Quad.h"

namespace qx::app {

// Stand-in of the shared controls' turning indicator: a ring of dots of falling
// alpha, size x size, with its pivot in the centre.
class LoadingBar final : public scene::Container {
public:
    explicit LoadingBar(double size) : size_(size) {
        const double dot = size / 6, radius = size / 2 - dot / 2;
        for (int i = 0; i < 8; ++i) {
            const double angle = i * std::numbers::pi / 4;
            auto& d = addChild(std::make_unique<scene::Quad>(dot, dot, scene::Color::rgb(0xFFFFFF)));
            d.setPosition(size / 2 + radius * std::cos(angle) - dot / 2,
                          size / 2 + radius * std::sin(angle) - dot / 2);
            d.setAlpha(1.0 - i * 0.11);
        }
        setPivot(size / 2, size / 2);
    }
    double size() const { return size_; }
    void start() { running_ = true; }
    void stop() { running_ = false; }
    bool running() const { return running_; }

private:
    double size_;
    bool running_ = false;
};

}  // namespace qx::app
