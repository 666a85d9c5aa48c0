/*
 * Turns drawings and stage nodes into pixels, and adds small helpers for Roman numerals and points
 * on a circle. cropBitmap() paints its source once into a canvas and returns a drawing that
 * resamples that canvas through sample() and blends it with over(). drawToBitmapData() renders the
 * stage and copies out one node's rectangle, while getTextureFromNativeDO() paints an object
 * straight into a canvas of the texture's pixel size. The functions keep no state between calls;
 * only the canvas of a cropped drawing lives on, held by its paint function.
 */
#include "platform/ui/GUIUtil.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

#include "platform/scene/Node.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Stage.h"

namespace qx::ui {

namespace {

// A negative size counts as given; cropBitmap() then raises it to 0, which makes an empty drawing.
bool given(const std::optional<double>& size) {
    return size && *size != 0 && !std::isnan(*size);
}

// Straight-alpha "over": the drawing's pixel on top of the target's.
scene::Color over(scene::Color top, scene::Color under) {
    const double ta = top.a / 255.0, ua = under.a / 255.0;
    // The lower pixel counts only as far as the upper one lets it through. Red 255 at alpha 51
    // over opaque red 0 gives a = 0.2 + 1 * 0.8 = 1 and red 255 * 0.2 / 1 = 51.
    const double a = ta + ua * (1 - ta);
    // Two fully transparent pixels would otherwise lead to a division by zero in mix.
    if (a <= 0) {
        return scene::Color::transparent();
    }
    auto mix = [&](int t, int u) {
        return static_cast<std::uint8_t>(std::lround((t * ta + u * ua * (1 - ta)) / a));
    };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b),
            static_cast<std::uint8_t>(std::lround(a * 255))};
}

// The canvas at a point of its own space; transparent outside.
scene::Color sample(const scene::Bitmap& canvas, double x, double y, bool smoothing) {
    auto at = [&](int px, int py) {
        if (px < 0 || py < 0 || px >= canvas.width() || py >= canvas.height()) {
            return scene::Color::transparent();
        }
        return canvas.pixel(px, py);
    };
    if (!smoothing) {
        // floor, unlike a plain cast, sends -0.3 to pixel -1, which is outside, and not to pixel
        // 0.
        return at(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    }
    // Bilinear between the four pixel centres around the point, in premultiplied terms.
    const double fx = x - 0.5, fy = y - 0.5;
    // Pixel centres lie at half coordinates. x = 2.5 gives x0 = 2 and wx = 0, so column 2 counts
    // alone; x = 3 gives wx = 0.5, so columns 2 and 3 share equally.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const double wx = fx - x0, wy = fy - y0;
    double r = 0, g = 0, b = 0, a = 0;
    for (const auto& [px, py, w] :
         {std::tuple{x0, y0, (1 - wx) * (1 - wy)}, std::tuple{x0 + 1, y0, wx * (1 - wy)},
          std::tuple{x0, y0 + 1, (1 - wx) * wy}, std::tuple{x0 + 1, y0 + 1, wx * wy}}) {
        const scene::Color c = at(px, py);
        // Weighting colour by alpha keeps transparent neighbours from tinting the result. Pixels
        // outside the canvas add nothing, so the edges fade out instead of ending hard.
        const double ca = c.a / 255.0 * w;
        r += c.r * ca, g += c.g * ca, b += c.b * ca, a += ca;
    }
    if (a <= 0) {
        return scene::Color::transparent();
    }
    auto channel = [a](double v) {
        // Dividing by the summed alpha returns to straight alpha; the clamp keeps rounding errors
        // within a byte.
        return static_cast<std::uint8_t>(std::clamp(std::lround(v / a), 0L, 255L));
    };
    return {channel(r), channel(g), channel(b), static_cast<std::uint8_t>(std::lround(a * 255))};
}

}  // namespace

NativeDisplayObject GUIUtil::cropBitmap(const NativeDisplayObject& source, std::optional<double> width,
                                        std::optional<double> height, std::optional<scene::Matrix> matrix,
                                        std::optional<scene::Rect> clipRect, bool smoothing,
                                        BlendMode blendMode) {
    const int w = std::max(0, static_cast<int>(given(width) ? *width : source.width()));
    const int h = std::max(0, static_cast<int>(given(height) ? *height : source.height()));
    // Shared with the paint function below, which does not hold the source: later changes to the
    // source do not show in the result.
    auto canvas = std::make_shared<scene::Bitmap>(w, h, scene::Color::transparent());
    // Erasing from a fully transparent canvas leaves it transparent.
    if (blendMode == BlendMode::NORMAL && w > 0 && h > 0) {
        source.paint(*canvas, matrix.value_or(scene::Matrix{}), clipRect);
    }
    const bool empty = w == 0 || h == 0;
    return NativeDisplayObject(
        w, h,
        [canvas, smoothing, empty](scene::Bitmap& target, const scene::Matrix& m,
                                   std::optional<scene::Rect> clip) {
            if (empty) {
                return;
            }
            // For a rotated canvas this is only the bounding box. Target pixels in its corners map
            // back outside the canvas, where sample() gives transparent, so they stay untouched.
            scene::Rect area = m.mapRect(scene::Rect{0, 0, static_cast<double>(canvas->width()),
                                                     static_cast<double>(canvas->height())});
            if (clip) {
                const double left = std::max(area.x, clip->x), top = std::max(area.y, clip->y);
                const double right = std::min(area.right(), clip->right());
                const double bottom = std::min(area.bottom(), clip->bottom());
                area = {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
            }
            const scene::Matrix back = m.inverted();
            // Bounds are rounded outward to whole pixels and cut to the target, so pixel() and
            // setPixel() get coordinates inside it.
            const int x0 = std::max(0, static_cast<int>(std::floor(area.x)));
            const int y0 = std::max(0, static_cast<int>(std::floor(area.y)));
            const int x1 = std::min(target.width(), static_cast<int>(std::ceil(area.right())));
            const int y1 = std::min(target.height(), static_cast<int>(std::ceil(area.bottom())));
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    // Going from each target pixel centre back to the canvas leaves no gaps when
                    // the drawing is enlarged or rotated.
                    const scene::Point p = back.map({x + 0.5, y + 0.5});
                    const scene::Color c = sample(*canvas, p.x, p.y, smoothing);
                    if (c.a != 0) {
                        target.setPixel(x, y, over(c, target.pixel(x, y)));
                    }
                }
            }
        });
}

scene::Bitmap GUIUtil::drawToBitmapData(scene::Renderer& renderer, scene::Stage& stage,
                                        const scene::Node& node, double scaleFactor) {
    // Written as a negated comparison so that a NaN scale factor is turned away along with zero
    // and negative ones.
    if (node.stage() != &stage || !(scaleFactor > 0)) {
        return scene::Bitmap();
    }
    const scene::Rect bounds = node.bounds(&stage);
    // At scale 2, bounds from x = 1.2 to 4.2 become 2.4 to 8.4 and widen to columns 2 up to 9,
    // which is 7 pixels.
    const int left = static_cast<int>(std::floor(bounds.x * scaleFactor));
    const int top = static_cast<int>(std::floor(bounds.y * scaleFactor));
    const int right = static_cast<int>(std::ceil(bounds.right() * scaleFactor));
    const int bottom = static_cast<int>(std::ceil(bounds.bottom() * scaleFactor));
    if (right <= left || bottom <= top) {
        return scene::Bitmap();
    }
    scene::Bitmap picture(std::max(1, static_cast<int>(std::ceil(stage.stageWidth() * scaleFactor))),
                          std::max(1, static_cast<int>(std::ceil(stage.stageHeight() * scaleFactor))));
    // The stage is rendered as a whole, so the result also shows the background and other nodes
    // that overlap the rectangle.
    renderer.render(stage, picture, scaleFactor, stage.background());
    scene::Bitmap out(right - left, bottom - top, scene::Color::transparent());
    // Only the part on the picture is copied. With left = -3 the loop starts at x = 0 and writes
    // to column 3, leaving columns 0 to 2 transparent.
    for (int y = std::max(0, top); y < std::min(bottom, picture.height()); ++y) {
        for (int x = std::max(0, left); x < std::min(right, picture.width()); ++x) {
            out.setPixel(x - left, y - top, picture.pixel(x, y));
        }
    }
    return out;
}

std::shared_ptr<scene::Texture> GUIUtil::getTextureFromNativeDO(const NativeDisplayObject& object,
                                                                double width, double height,
                                                                double scaleFactor,
                                                                std::optional<scene::Matrix> matrix,
                                                                std::optional<scene::Rect> clipRect) {
    if (width == 0) {
        width = 1;
    }
    if (height == 0) {
        height = 1;
    }
    // An object without width or height gets scale 0 here instead of a division by zero. An object
    // 200 wide shown at width 100 and scale factor 2 gets 0.5 * 2 = 1 in all.
    const double sx = object.width() != 0 ? width / object.width() : 0;
    const double sy = object.height() != 0 ? height / object.height() : 0;
    const scene::Matrix m =
        scene::Matrix::scaling(sx * scaleFactor, sy * scaleFactor) * matrix.value_or(object.transform());
    // The canvas is measured in pixels, so the clip has to be scaled from stage units as well.
    if (clipRect) {
        clipRect = scene::Rect{clipRect->x * scaleFactor, clipRect->y * scaleFactor,
                               clipRect->width * scaleFactor, clipRect->height * scaleFactor};
    }
    // A small size can come out as 0 pixels, such as 0.3 units at scale 1; the canvas still gets
    // at least one.
    const int pw = std::max(1, static_cast<int>(width * scaleFactor));
    const int ph = std::max(1, static_cast<int>(std::lround(height * scaleFactor)));
    scene::Bitmap canvas(pw, ph, scene::Color::transparent());
    object.paint(canvas, m, clipRect);
    return scene::Texture::fromBitmap(canvas, scaleFactor);
}

// Each decimal digit picks its own string: 1994 gives one M, then 9 for CM, 9 for XC and 4 for IV,
// so MCMXCIV.
std::string GUIUtil::arabicToRoman(unsigned value) {
    static constexpr const char* units[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    static constexpr const char* tens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
    static constexpr const char* hundreds[] = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
    std::string out(value / 1000, 'M');
    out += hundreds[value / 100 % 10];
    out += tens[value / 10 % 10];
    out += units[value % 10];
    return out;
}

// The angle is in radians and the result is relative to the circle's centre: angle 0 gives the
// radius itself.
double GUIUtil::getXpositionOnCircle(double angle, double radius) {
    return std::cos(angle) * radius;
}
double GUIUtil::getYpositionOnCircle(double angle, double radius) {
    return std::sin(angle) * radius;
}

}  // namespace qx::ui
