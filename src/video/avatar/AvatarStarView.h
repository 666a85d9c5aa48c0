#pragma once

#include <memory>

#include "platform/scene/Container.h"
#include "video/avatar/AvatarEnvironment.h"
#include "video/avatar/AvatarNeighbours.h"

namespace qx::scene {
class Image;
}

namespace qx::video {

// The respect star in the table avatar's top-right spot: invisible until its first star.
class AvatarStarView : public scene::Container {
public:
    static constexpr double STAR_SHP = 5;

    explicit AvatarStarView(const AvatarEnvironment& environment);
    ~AvatarStarView() override;

    // None changes nothing; a star shows its texture at the star's size.
    void updateRespectStar(const std::shared_ptr<RespectModel>& star);
    // Takes the star away; the visibility stays.
    void clear();
    double widthStar() const { return environment_.shp(STAR_SHP); }
    scene::Image* image() const { return image_; }

private:
    AvatarEnvironment environment_;
    scene::Image* image_ = nullptr;
};

}  // namespace qx::video
