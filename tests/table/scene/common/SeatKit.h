/*
 * Builds, from one scene world, everything a seat view needs in order to be made and drawn in a
 * test. Two free functions make pictures out of the atlas: the ring's frame and the table. The
 * kit's constructor fills the video services first, then the avatars' environment that points at
 * them, and last the seat services that take both along with the world's factories, tweens and
 * sounds. The kit holds pointers into the world and into itself, so the world has to outlive it
 * and it has to stay where it was built.
 */
#pragma once

// What the seat views and the drawn table need beyond the scene's world: the avatars'
// environment and the seat services over the world's atlas, clocks and factories.

#include <functional>
#include <map>
#include <string>

#include "core/logging/NullLogger.h"
#include "platform/ui/SceneAssetManager.h"
#include "table/scene/common/SceneFixture.h"
#include "table/scene/seat/PlaceView.h"
#include "video/avatar/FrameRateSensor.h"
#include "video/avatar/VideoFrame.h"
#include "video/avatar/VideoFrameRenderController.h"

namespace qx::table::scene::testing {

// The ring's frame as the asset service makes it: the picture framing by the 2 % margin.
inline std::unique_ptr<qx::scene::Image> ringFrame(ui::IAssetManager& assets, double w, double h) {
    auto picture = assets.getScale9Image("avatarProgressBg");
    // A box of 100 by 82 gets a frame of 106.4 by 88.4; the same 6.4 is handed on as the margin of
    // the ring's art below.
    picture->setSize(w + 6.4, h + 6.4);
    return picture;
}

// The table picture as the asset service builds it: two mirrored halves.
inline std::unique_ptr<qx::scene::Container> tablePicture(ui::IAssetManager& assets, double width,
                                                          double height) {
    auto table = std::make_unique<qx::scene::Container>();
    auto half = assets.getTexture("table_half");
    auto& left = table->addChild(std::make_unique<qx::scene::Image>(half));
    left.setSize(width / 2, height);
    auto& right = table->addChild(std::make_unique<qx::scene::Image>(half));
    right.setSize(width / 2, height);
    // A scale of -1 flips the half about its own left edge, so it now reaches leftwards from its
    // x. Moved to x = width it covers the right side: at width 400 it runs from 400 back to 200.
    right.setScaleX(-1);
    right.setX(width);
    return table;
}

struct SeatKit {
    explicit SeatKit(SceneWorld& world, std::function<std::string(const std::string&)> phrase = {})
        : sensor(world.theme.runtime), controller(world.theme.runtime) {
        video.runtime = &world.theme.runtime;
        video.sensor = &sensor;
        video.controller = &controller;
        video.logger = logging::NullLogger::shared();
        auto& assets = world.assets();
        avatars.assets = &assets;
        // The cast is to a reference, so a world with another kind of asset manager throws
        // std::bad_cast here instead of leaving a null pointer.
        avatars.textures = &dynamic_cast<ui::SceneAssetManager&>(assets).assets();
        avatars.juggler = &world.theme.juggler;
        avatars.runtime = &world.theme.runtime;
        avatars.logger = logging::NullLogger::shared();
        avatars.phrase = std::move(phrase);
        avatars.video = &video;
        // Made last, when avatars and video are complete. The lambdas capture a reference by
        // reference, which binds them to the asset manager itself, so they stay usable after the
        // constructor returns.
        services = std::make_unique<PlaceViewServices>(PlaceViewServices{
            *world.theme.toolkit, avatars, assets, world.metrics, world.tweens, world.factory, world.chips,
            world.juggler, world.sounds,
            AvatarProgressArt{6.4, [&assets](double w, double h) { return ringFrame(assets, w, h); },
                              [&assets] { return assets.getTexture("avatarProgressMask"); }},
            [&assets](double w, double h) {
                auto picture = ringFrame(assets, w, h);
                picture->setTint(qx::scene::Color::rgb(0x2B2E30));
                return picture;
            },
            nullptr, logging::NullLogger::shared()});
    }
    video::FrameRateSensor sensor;
    video::VideoFrameRenderController controller;
    video::VideoFrameServices video;
    video::AvatarEnvironment avatars;
    // Declared after what it is built from: members are destroyed in reverse order, so the
    // services go before the avatars' environment, the controller and the sensor.
    std::unique_ptr<PlaceViewServices> services;
};

}  // namespace qx::table::scene::testing
