/*
 * Draws a tab shaped as a circle segment and sets a label running up it, in one of two looks that
 * mirror each other. The picture is painted once, in the constructor; switching looks only sets a
 * flag, changes the text and flips the picture. Changes of look, of language and of the label's
 * size all end in applyLook(), which places both children anew.
 */
#include "lobby/view/middle/LobbyWebCamButton.h"

#include <algorithm>
#include <cmath>

#include "core/locale/ILocaleUtil.h"
#include "platform/scene/Image.h"
#include "platform/scene/Texture.h"
#include "platform/ui/controls/Label.h"
#include "theme/ThemeConstants.h"

namespace qx::lobby {

// Both sizes must be at least 1, as the width is a divisor; the constructor sees to that. For 20
// by 80 the half chord is 40 and the radius (1600 + 400) / 40 = 50, with the centre at (50, 40).
// The corner (20, 0) is then 30 and 40 away from it, exactly 50.
scene::Bitmap LobbyWebCamButton::drawSegment(int pixelWidth, int pixelHeight) {
    scene::Bitmap bitmap(pixelWidth, pixelHeight, scene::Color::transparent());
    const double w = pixelWidth, halfChord = pixelHeight / 2.0;
    // The circle through both ends of the chord (the right edge) and the left edge's middle.
    const double radius = (halfChord * halfChord + w * w) / (2 * w);
    const double cx = radius, cy = halfChord;
    const double rim = std::max(1.0, w * 0.06);
    const scene::Color fill = scene::Color::rgb(theme::WEB_CAM_BUTTON_FILL_COLOR),
                       edge = scene::Color::rgb(theme::WEB_CAM_BUTTON_EDGE_COLOR);
    for (int y = 0; y < pixelHeight; ++y) {
        for (int x = 0; x < pixelWidth; ++x) {
            int inside = 0, onRim = 0;
            // Four samples a pixel, at a quarter and three quarters of its width and height,
            // smooth the curved edge.
            for (int s = 0; s < 4; ++s) {
                const double px = x + 0.25 + 0.5 * (s % 2), py = y + 0.25 + 0.5 * (s / 2);
                const double d = std::hypot(px - cx, py - cy);
                if (d <= radius) {
                    ++inside;
                    onRim += d > radius - rim ? 1 : 0;
                }
            }
            // Leaves the pixel transparent and keeps the division below from having a zero
            // divisor.
            if (inside == 0) {
                continue;
            }
            // Coverage goes into the alpha alone, the rim's share into the colour. With two
            // samples inside and one of them on the rim, the colour is halfway between fill and
            // edge and the alpha is 115; a fully covered pixel gets 230, so the tab stays slightly
            // see-through.
            const double t = double(onRim) / inside;
            auto mix = [t](std::uint8_t a, std::uint8_t b) {
                return static_cast<std::uint8_t>(a + (b - a) * t);
            };
            const auto alpha = static_cast<std::uint8_t>(std::lround(230.0 * inside / 4));
            bitmap.setPixel(x, y, {mix(fill.r, edge.r), mix(fill.g, edge.g), mix(fill.b, edge.b), alpha});
        }
    }
    return bitmap;
}

LobbyWebCamButton::LobbyWebCamButton(double scaleFactor, const locale::ILocaleUtil* locale)
    : locale_(locale) {
    const int pw = std::max(1, static_cast<int>(std::lround(WIDTH * scaleFactor)));
    const int ph = std::max(1, static_cast<int>(std::lround(HEIGHT * scaleFactor)));
    // The bitmap is drawn in device pixels and the picture then set to the unscaled size, so it
    // stays sharp at higher scale factors.
    auto picture =
        std::make_unique<scene::Image>(scene::Texture::fromBitmap(drawSegment(pw, ph), scaleFactor));
    picture->setSize(WIDTH, HEIGHT);
    picture_ = &addChild(std::move(picture));
    auto label = std::make_unique<ui::Label>();
    label->setStyleName(LABEL_STYLE);
    label->setTouchable(false);
    label->setRotation(-M_PI / 2);
    label_ = &addChild(std::move(label));
    // The label's place depends on its measured size, so it is worked out again when that changes.
    // applyLook() only moves the label and does not resize it.
    label_->resized().connect([this] { applyLook(); });
    // Must come last: it reaches applyLook(), which uses both picture_ and label_.
    setWebCamButton();
}

LobbyWebCamButton::~LobbyWebCamButton() = default;

void LobbyWebCamButton::setWebCamButton() {
    lobbyLook_ = false;
    updateLocale();
}

void LobbyWebCamButton::setLobbyButton() {
    lobbyLook_ = true;
    updateLocale();
}

void LobbyWebCamButton::updateLocale() {
    const char* key = lobbyLook_ ? LOBBY_KEY : WEB_CAM_KEY;
    label_->setText(locale_ ? locale_->getPhrase(key) : std::string(key));
    applyLook();
}

void LobbyWebCamButton::applyLook() {
    // A scale of -1 flips the picture about its left edge, out to the left of the tab; moving it
    // by WIDTH brings it back into place.
    picture_->setScaleX(lobbyLook_ ? -1 : 1);
    picture_->setX(lobbyLook_ ? WIDTH : 0);
    // Turned a quarter anticlockwise: its width runs up the tab, centred on the bulge.
    const double textWidth = label_->actualWidth(), textHeight = label_->actualHeight();
    // The shift of 8 percent goes towards the bulge, left in the usual look and right in the
    // mirrored one.
    label_->setX((WIDTH - textHeight) / 2 + (lobbyLook_ ? WIDTH * 0.08 : -WIDTH * 0.08));
    // The turned text starts at its lower end: in a tab 80 high, a text 50 long gets y 65 and runs
    // up to 15.
    label_->setY((HEIGHT + textWidth) / 2);
}

}  // namespace qx::lobby
