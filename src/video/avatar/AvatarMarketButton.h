#pragma once

#include <memory>

#include "platform/inject/ScopedConnection.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/controls/Button.h"

namespace qx::scene {
class Image;
}
namespace qx::motion {
class Juggler;
}

namespace qx::video {

// The menu's market button: a glare sweeps across it, again and again, while it is in
// the scene.
class AvatarMarketButton : public ui::Button {
public:
    static constexpr const char* GLARE = "avatarMenuBlick";
    static constexpr double RADIUS = 15;
    static constexpr double SWEEP_SECONDS = 2;

    AvatarMarketButton(const ui::IAssetManager& assets, motion::Juggler& juggler);
    ~AvatarMarketButton() override;

    scene::Image* glare() const { return glare_; }
    bool sweeping() const { return sweeping_; }

private:
    void sweep();

    motion::Juggler& juggler_;
    scene::Container* glareLayer_ = nullptr;
    scene::Image* glare_ = nullptr;
    bool sweeping_ = false;
    inject::ScopedConnection added_;
};

}  // namespace qx::video
