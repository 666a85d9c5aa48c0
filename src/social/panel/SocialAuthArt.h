#pragma once

#include <optional>
#include <string>

#include "platform/scene/Geometry.h"
#include "platform/ui/NativeDisplayObject.h"

namespace qx::social {

// The sign-in panel's own art, drawn as vector shapes at whatever size it is turned
// into a texture: the panel shows before any atlas is loaded.
class SocialAuthArt {
public:
    enum class Face { Guest, VK, Facebook, Google, Odnoklassniki };

    // The dark strip behind the caption, fading out at both ends.
    static ui::NativeDisplayObject captionStrip();
    // A button face; aspect is width over height (the guest button is wider).
    static ui::NativeDisplayObject face(Face face, double aspect = 1);
    // The figure above the guest and local test labels.
    static ui::NativeDisplayObject guestIcon();
    // The web dialog's cancel button: a filled square with a black cross whose line
    // is strokeShare of the side.
    static ui::NativeDisplayObject cancelCross(double strokeShare);
    // The colours of the panel behind the web sign-in dialog: plain quads, it is large.
    static scene::Color dialogFill();
    static scene::Color dialogRim();
    // Three quarters of a ring, turned while a page loads.
    static ui::NativeDisplayObject loadingMark();
    // The face of a realm; none for a realm without one.
    static std::optional<Face> faceOf(const std::string& realm);
};

}  // namespace qx::social
