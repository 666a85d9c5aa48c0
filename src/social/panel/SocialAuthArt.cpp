/*
 * Draws the sign-in faces, icons and marks in code, without image files. Shapes are functions
 * giving the signed distance from a point to their edge; a shape with a colour makes a layer, and
 * drawing wraps a list of layers into a display object that paints them bottom first. The painting
 * maps each target pixel back into drawing units, so edges are smoothed at the size they appear on
 * the target. faceOf picks the face for a realm, and face builds its tile and mark.
 */
#include "social/panel/SocialAuthArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/scene/Bitmap.h"
#include "social/model/SocialModel.h"

namespace qx::social {

namespace {

using scene::Color;
using scene::Point;

// The faces' colours: the networks' own, and the game's for the guest.
namespace palette {
constexpr Color kGuestFill = Color::rgb(0x2E7D4F);
constexpr Color kGuestRim = Color::rgb(0xCFE8C9);
constexpr Color kVK = Color::rgb(0x4C75A3);
constexpr Color kFacebook = Color::rgb(0x3B5998);
constexpr Color kOdnoklassniki = Color::rgb(0xEE8208);
constexpr Color kGoogleFace = Color::rgb(0xFFFFFF);
constexpr Color kGoogleRim = Color::rgb(0xD5D8DC);
constexpr Color kGoogleBlue = Color::rgb(0x4285F4);
constexpr Color kGoogleRed = Color::rgb(0xEA4335);
constexpr Color kGoogleYellow = Color::rgb(0xFBBC05);
constexpr Color kGoogleGreen = Color::rgb(0x34A853);
constexpr Color kMark = Color::rgb(0xFFFFFF);
// argb carries its alpha in the top byte: 0xA0 is 160 of 255, and captionStrip lowers it further
// towards the ends.
constexpr Color kStrip = Color::argb(0xA0000000);
constexpr Color kDialogFill = Color::argb(0xEE14222E);
constexpr Color kDialogRim = Color::rgb(0x6BD1FF);
constexpr Color kCancelFill = Color::rgb(0xFFFFFF);
constexpr Color kCancelCross = Color::rgb(0x000000);
}  // namespace palette

// The faces are drawn on a box 100 units high.
constexpr double kUnit = 100;
constexpr double kCorner = 16;
constexpr double kStroke = 9;
// Four per side means 16 samples for an edge pixel.
constexpr int kSamples = 4;  // per side of a pixel
constexpr double kDeg = std::numbers::pi / 180;

// Signed distance to a shape: negative inside.
using Distance = std::function<double(Point)>;

struct Layer {
    Distance shape;
    std::function<Color(Point)> colour;
};

Layer filled(Distance shape, Color colour) {
    return {std::move(shape), [colour](Point) { return colour; }};
}

// A 100 by 100 box with radius 16 gives -50 at its centre (-34 - 16) and about 6.6 at its corner
// point (hypot(16, 16) - 16), so the corner lies outside the rounding.
Distance roundRect(double x, double y, double w, double h, double r) {
    return [=](Point p) {
        const double qx = std::abs(p.x - (x + w / 2)) - (w / 2 - r);
        const double qy = std::abs(p.y - (y + h / 2)) - (h / 2 - r);
        return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
    };
}

Distance disc(double cx, double cy, double r) {
    return [=](Point p) { return std::hypot(p.x - cx, p.y - cy) - r; };
}

// t is the nearest point along the line, held to 0..1 so that the ends come out round. a and b
// must differ, since their squared length is the divisor.
Distance segment(Point a, Point b, double width) {
    return [=](Point p) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)) - width / 2;
    };
}

// A ring between two angles in degrees, clockwise on screen (y points down), cut
// square at its ends.
Distance arc(double cx, double cy, double r, double width, double from, double to) {
    // A line of zero width across the ring: its distance is never negative, so it caps the sweep
    // without adding area.
    auto end = [=](double degrees) {
        const Point u{std::cos(degrees * kDeg), std::sin(degrees * kDeg)};
        return segment({cx + u.x * (r - width / 2), cy + u.y * (r - width / 2)},
                       {cx + u.x * (r + width / 2), cy + u.y * (r + width / 2)}, 0);
    };
    const Distance first = end(from), last = end(to);
    return [=](Point p) {
        // atan2 returns -180 to 180; the shift brings it to 0 to 360, the range in which from and
        // to are compared. Straight up is -90 and becomes 270. A sweep across 0 therefore has to
        // be split in two.
        double angle = std::atan2(p.y - cy, p.x - cx) / kDeg;
        if (angle < 0) {
            angle += 360;
        }
        if (angle < from || angle > to) {
            return std::min(first(p), last(p));
        }
        return std::abs(std::hypot(p.x - cx, p.y - cy) - r) - width / 2;
    };
}

// Straight-alpha "over".
Color over(Color top, Color below) {
    // White with alpha 128 over opaque black gives 128 in each channel and alpha 255. The a <= 0
    // exit avoids dividing by zero when both colours are clear.
    const double ta = top.a / 255.0, ba = below.a / 255.0;
    const double a = ta + ba * (1 - ta);
    if (a <= 0) {
        return Color::transparent();
    }
    auto mix = [&](std::uint8_t t, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround((t * ta + b * ba * (1 - ta)) / a));
    };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b),
            static_cast<std::uint8_t>(std::lround(a * 255))};
}

// Paints the layers, bottom first, with a few samples per pixel for smooth edges.
ui::NativeDisplayObject drawing(double width, double height, std::vector<Layer> layers) {
    // The paint function outlives this call, so it shares ownership of the layers; copies of it
    // share one list.
    auto shared = std::make_shared<const std::vector<Layer>>(std::move(layers));
    return ui::NativeDisplayObject(
        width, height,
        [width, height, shared](scene::Bitmap& target, const scene::Matrix& m,
                                std::optional<scene::Rect> clip) {
            scene::Rect box = m.mapRect({0, 0, width, height});
            // Cut to the target and the clip; if nothing is left, the loops below do not run.
            double left = std::max(0.0, box.x), top = std::max(0.0, box.y);
            double right = std::min<double>(target.width(), box.right());
            double bottom = std::min<double>(target.height(), box.bottom());
            if (clip) {
                left = std::max(left, clip->x), top = std::max(top, clip->y);
                right = std::min(right, clip->right()), bottom = std::min(bottom, clip->bottom());
            }
            const scene::Matrix back = m.inverted();
            // Target pixels per drawing unit: a pixel whose centre lies farther than
            // this from every edge is one colour and needs one sample.
            const double perUnit = m.maxScale();
            auto colourAt = [&](Point at) {
                Color sample = Color::transparent();
                for (const Layer& layer : *shared) {
                    if (layer.shape(at) <= 0) {
                        sample = over(layer.colour(at), sample);
                    }
                }
                return sample;
            };
            auto nearEdge = [&](Point at) {
                for (const Layer& layer : *shared) {
                    // Half a pixel's diagonal is about 0.71, just under this limit, so an edge
                    // that touches only a corner of the pixel still counts. At 2 pixels per unit
                    // the limit is 0.375 units.
                    if (std::abs(layer.shape(at)) * perUnit < 0.75) {
                        return true;
                    }
                }
                return false;
            };
            for (int py = static_cast<int>(std::floor(top)); py < static_cast<int>(std::ceil(bottom)); ++py) {
                for (int px = static_cast<int>(std::floor(left)); px < static_cast<int>(std::ceil(right));
                     ++px) {
                    // Weighted by alpha, so that clear samples thin the pixel without pulling its
                    // colour towards black.
                    double r = 0, g = 0, b = 0, a = 0;  // premultiplied sums
                    const Point centre = back.map({px + 0.5, py + 0.5});
                    // A pixel centred outside the drawing may still overlap it, so it gets the
                    // full sampling.
                    const bool inside =
                        centre.x >= 0 && centre.y >= 0 && centre.x <= width && centre.y <= height;
                    const int samples = inside && !nearEdge(centre) ? 1 : kSamples;
                    for (int sy = 0; sy < samples; ++sy) {
                        for (int sx = 0; sx < samples; ++sx) {
                            const Point at =
                                samples == 1
                                    ? centre
                                    : back.map({px + (sx + 0.5) / samples, py + (sy + 0.5) / samples});
                            // Skipped samples still count in n below, which is how the outer
                            // border fades.
                            if (at.x < 0 || at.y < 0 || at.x > width || at.y > height) {
                                continue;
                            }
                            const Color sample = colourAt(at);
                            const double alpha = sample.a / 255.0;
                            r += sample.r * alpha, g += sample.g * alpha, b += sample.b * alpha, a += alpha;
                        }
                    }
                    if (a <= 0) {
                        continue;
                    }
                    const double n = samples * samples;
                    // With 8 of 16 samples opaque, r / a keeps the full colour and a / n gives
                    // alpha 128.
                    const Color mean{static_cast<std::uint8_t>(std::lround(r / a)),
                                     static_cast<std::uint8_t>(std::lround(g / a)),
                                     static_cast<std::uint8_t>(std::lround(b / a)),
                                     static_cast<std::uint8_t>(std::lround(a / n * 255))};
                    target.setPixel(px, py, over(mean, target.pixel(px, py)));
                }
            }
        });
}

// A rounded square (or wider box) in one colour with a thin rim.
std::vector<Layer> tile(double w, Color fill, Color rim) {
    // The rim is a full tile under a fill inset by 3 units; the inner radius shrinks by the same
    // 3, which keeps the rim even around the corners. With equal colours no rim shows.
    return {filled(roundRect(0, 0, w, kUnit, kCorner), rim),
            filled(roundRect(3, 3, w - 6, kUnit - 6, kCorner - 3), fill)};
}

// Each shape becomes a layer of its own, so a translucent colour would build up where shapes
// overlap; the callers pass opaque ones.
void add(std::vector<Layer>& layers, std::initializer_list<Distance> shapes, Color colour) {
    for (const Distance& shape : shapes) {
        layers.push_back(filled(shape, colour));
    }
}

}  // namespace

ui::NativeDisplayObject SocialAuthArt::captionStrip() {
    constexpr double kWidth = 160, kHeight = 10, kFade = 30;
    Layer strip{roundRect(0, 0, kWidth, kHeight, 0), [](Point p) {
                    // At 15 units from either end the alpha is 160 * 15 / 30 = 80; from 30 to 130
                    // it is the full 160.
                    const double edge = std::min(p.x, kWidth - p.x);
                    Color c = palette::kStrip;
                    c.a = static_cast<std::uint8_t>(c.a * std::clamp(edge / kFade, 0.0, 1.0));
                    return c;
                }};
    return drawing(kWidth, kHeight, {strip});
}

ui::NativeDisplayObject SocialAuthArt::guestIcon() {
    constexpr double kSize = 40;
    std::vector<Layer> layers;
    add(layers, {disc(20, 12, 8), roundRect(6, 23, 28, 17, 9)}, palette::kMark);
    return drawing(kSize, kSize, std::move(layers));
}

ui::NativeDisplayObject SocialAuthArt::cancelCross(double strokeShare) {
    // strokeShare is a share of the box side: 0.1 makes strokes 10 units wide.
    const double stroke = strokeShare * kUnit;
    std::vector<Layer> layers{filled(roundRect(0, 0, kUnit, kUnit, 0), palette::kCancelFill)};
    add(layers, {segment({20, 20}, {80, 80}, stroke), segment({80, 20}, {20, 80}, stroke)},
        palette::kCancelCross);
    return drawing(kUnit, kUnit, std::move(layers));
}

scene::Color SocialAuthArt::dialogFill() {
    return palette::kDialogFill;
}

scene::Color SocialAuthArt::dialogRim() {
    return palette::kDialogRim;
}

ui::NativeDisplayObject SocialAuthArt::loadingMark() {
    // Three quarters of a ring; as y points down, the open quarter is the upper right.
    return drawing(kUnit, kUnit, {filled(arc(50, 50, 40, 14, 0, 270), palette::kMark)});
}

ui::NativeDisplayObject SocialAuthArt::face(Face face, double aspect) {
    // aspect widens the tile only: 1.5 gives 150 units, while the marks keep their coordinates
    // within the left 100.
    const double w = kUnit * aspect;
    const Color mark = palette::kMark;
    std::vector<Layer> layers;
    switch (face) {
        case Face::Guest:
            layers = tile(w, palette::kGuestFill, palette::kGuestRim);
            break;
        case Face::VK:
            layers = tile(w, palette::kVK, palette::kVK);
            add(layers,
                {segment({20, 33}, {31, 67}, kStroke), segment({31, 67}, {42, 33}, kStroke),
                 segment({55, 33}, {55, 67}, kStroke), segment({56, 52}, {78, 33}, kStroke),
                 segment({60, 49}, {80, 67}, kStroke)},
                mark);
            break;
        case Face::Facebook:
            layers = tile(w, palette::kFacebook, palette::kFacebook);
            // The stem ends at (52, 40), where the arc begins at 180 degrees; the arc ends at (68,
            // 24), where the top bar takes over.
            add(layers,
                {segment({52, 84}, {52, 40}, kStroke + 2), arc(68, 40, 16, kStroke + 2, 180, 270),
                 segment({68, 24}, {75, 24}, kStroke + 2), segment({40, 53}, {68, 53}, kStroke)},
                mark);
            break;
        case Face::Google:
            layers = tile(w, palette::kGoogleFace, palette::kGoogleRim);
            // The sweeps meet at 45, 135 and 200 degrees; 318 to 360 stays open above the bar,
            // which runs from the centre to the ring.
            add(layers, {arc(50, 50, 22, kStroke + 1, 0, 45), segment({50, 50}, {71, 50}, kStroke)},
                palette::kGoogleBlue);
            add(layers, {arc(50, 50, 22, kStroke + 1, 45, 135)}, palette::kGoogleGreen);
            add(layers, {arc(50, 50, 22, kStroke + 1, 135, 200)}, palette::kGoogleYellow);
            add(layers, {arc(50, 50, 22, kStroke + 1, 200, 318)}, palette::kGoogleRed);
            break;
        case Face::Odnoklassniki:
            layers = tile(w, palette::kOdnoklassniki, palette::kOdnoklassniki);
            // A sweep of 0 to 360 is a closed ring, since no angle falls outside it.
            add(layers,
                {arc(50, 31, 11, kStroke, 0, 360), segment({34, 52}, {50, 60}, kStroke),
                 segment({50, 60}, {66, 52}, kStroke), segment({50, 60}, {37, 79}, kStroke),
                 segment({50, 60}, {63, 79}, kStroke)},
                mark);
            break;
    }
    return drawing(w, kUnit, std::move(layers));
}

// Two realms share the guest face; a realm without a face yields nullopt, which the caller has to
// handle.
std::optional<SocialAuthArt::Face> SocialAuthArt::faceOf(const std::string& realm) {
    if (realm == SocialModel::GUEST || realm == SocialModel::LOCAL_MOBILE) {
        return Face::Guest;
    }
    if (realm == SocialModel::VK_MOBILE) {
        return Face::VK;
    }
    if (realm == SocialModel::FB_MOBILE) {
        return Face::Facebook;
    }
    if (realm == SocialModel::GOOGLE_PLAY) {
        return Face::Google;
    }
    if (realm == SocialModel::OK_MOBILE) {
        return Face::Odnoklassniki;
    }
    return std::nullopt;
}

}  // namespace qx::social
