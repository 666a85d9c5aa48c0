/*
 * Shows one user's picture in a fixed-size box, with a generated placeholder and a spinner
 * standing in until a texture is set. The constructor builds the tree: the box holds the cropped
 * picture and the spinner, and the optional frame sits beside the box. The tree owns these nodes,
 * and the raw pointers only reach into it. setAvatar, setEmptyAvatar and clear switch between the
 * states, while updateUser only stores the user and sends CHANGE. Placeholders are shared by size
 * through the asset manager.
 */
#include "video/avatar/Avatar.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/motion/Juggler.h"
#include "platform/scene/AssetManager.h"
#include "platform/scene/Bitmap.h"
#include "platform/ui/IAssetManager.h"
#include "theme/controls/LoadingBar.h"
#include "users/profile/UserBaseModel.h"

namespace qx::video {

namespace {

// The empty-avatar drawing: a head and shoulders on a dark ground, each pixel
// sampled four times so the edges are smooth at every scale.
scene::Bitmap emptyAvatarDrawing(int width, int height) {
    scene::Bitmap bitmap(width, height);
    const double w = width, h = height, side = std::min(w, h);
    const double headX = w / 2, headY = h * 0.4, headR = side * 0.2;
    // The body ellipse is centred just below the bottom edge, so only its upper part shows. At 100
    // by 100 the head spans y 20 to 60 and the body starts at 64.
    const double bodyX = w / 2, bodyY = h * 1.02, bodyRx = w * 0.36, bodyRy = h * 0.38;
    const scene::Color top = scene::Color::rgb(0x3A4756), bottom = scene::Color::rgb(0x232B34);
    const scene::Color figure = scene::Color::rgb(0x8A98A8);
    for (int y = 0; y < height; ++y) {
        // Runs from 0 on the first row to 1 on the last; the check avoids dividing by zero for a
        // bitmap one pixel high.
        const double t = h > 1 ? y / (h - 1) : 0;
        scene::Color ground;
        ground.r = static_cast<std::uint8_t>(top.r + (bottom.r - top.r) * t);
        ground.g = static_cast<std::uint8_t>(top.g + (bottom.g - top.g) * t);
        ground.b = static_cast<std::uint8_t>(top.b + (bottom.b - top.b) * t);
        for (int x = 0; x < width; ++x) {
            int inside = 0;
            for (int s = 0; s < 4; ++s) {
                // The four samples sit at the quarter points of the pixel: offsets 0.25 and 0.75
                // across, then the same one half pixel lower.
                const double px = x + 0.25 + 0.5 * (s % 2), py = y + 0.25 + 0.5 * (s / 2);
                const double hx = (px - headX) / headR, hy = (py - headY) / headR;
                const double bx = (px - bodyX) / bodyRx, by = (py - bodyY) / bodyRy;
                if (hx * hx + hy * hy <= 1 || bx * bx + by * by <= 1) {
                    ++inside;
                }
            }
            auto mix = [inside](std::uint8_t g, std::uint8_t f) {
                // Blends by the share of samples inside: 0 gives the ground, 4 the figure, 2 their
                // mean. The sum is computed as int, so it cannot overflow a byte before the
                // division.
                return static_cast<std::uint8_t>((g * (4 - inside) + f * inside) / 4);
            };
            bitmap.setPixel(x, y,
                            {mix(ground.r, figure.r), mix(ground.g, figure.g), mix(ground.b, figure.b), 255});
        }
    }
    return bitmap;
}

}  // namespace

Avatar::Avatar(const AvatarEnvironment& environment, double avatarWidth, double avatarHeight)
    : Avatar(environment, avatarWidth, avatarHeight, true) {}

Avatar::Avatar(const AvatarEnvironment& environment, double avatarWidth, double avatarHeight, bool framed)
    : environment_(environment), avatarWidth_(avatarWidth), avatarHeight_(avatarHeight) {
    box_ = &addChild(std::make_unique<scene::Container>());
    clip_ = &box_->addChild(std::make_unique<scene::Container>());
    // The crop leaves the border strip free on each side: a 50 by 50 avatar shows its picture from
    // 2.5 to 47.5.
    setMaskRect({BORDER_SIZE, BORDER_SIZE, avatarWidth - 2 * BORDER_SIZE, avatarHeight - 2 * BORDER_SIZE});
    picture_ = &clip_->addChild(std::make_unique<scene::Image>());
    spinner_ = &box_->addChild(std::make_unique<theme::LoadingBar>(*environment_.assets));
    spinner_->setSize(avatarWidth / SPINNER_PART);
    placeSpinner();
    // The placeholder has to be taken first, because showPlaceholder shows whatever placeholder_
    // holds.
    takePlaceholderOfSize(avatarWidth, avatarHeight);
    showPlaceholder();
    if (framed) {
        frame_ = &addChild(environment_.assets->getScale9Image("avatar_border"));
        // During construction fullWidth and fullHeight resolve to Avatar's own versions, so a
        // subclass that overrides them has to call fitFrame again.
        fitFrame();
    }
    spinner_->show();
}

Avatar::~Avatar() = default;

void Avatar::updateUser(std::shared_ptr<UserBaseModel> user) {
    if (!user) {
        throw std::invalid_argument(NULL_USER);
    }
    // Stored before the event so that listeners already find the new user in userModel(). The
    // event is sent even when the same user is set again.
    user_ = std::move(user);
    events::Event event(CHANGE);
    dispatchEvent(event);
}

void Avatar::disposeUser() {
    user_.reset();
}

void Avatar::setAvatar(std::shared_ptr<scene::Texture> texture) {
    hideLoadingBar();
    showTexture(texture);
}

void Avatar::setEmptyAvatar() {
    hideLoadingBar();
    showPlaceholder();
}

void Avatar::showLoadingBar() {
    spinner_->show();
}

void Avatar::hideLoadingBar() {
    spinner_->hide();
}

void Avatar::clear() {
    showLoadingBar();
    showPlaceholder();
}

void Avatar::dispose() {
    // Only tweens registered on the avatar itself are ended here. The placeholder is left alone,
    // since other avatars of that size may show it.
    if (environment_.juggler) {
        environment_.juggler->killTweensOf(this);
    }
    hideLoadingBar();
    removeAllListeners();
    disposeUser();
}

std::string Avatar::numberText(double value) {
    // The shortest text of a double takes at most 24 characters, so the conversion cannot run out
    // of room. to_chars writes no terminator, hence the string is cut at result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Avatar::placeholderKey(double width, double height) {
    return PLACEHOLDER_KEY + numberText(width) + "_" + numberText(height);
}

std::shared_ptr<scene::Texture> Avatar::placeholderTexture(const AvatarEnvironment& environment, double width,
                                                           double height) {
    const std::string key = placeholderKey(width, height);
    // The lookup goes through assets and the registration below through textures; both must lead
    // to the same store for the drawing to be reused.
    if (auto known = environment.assets->getTexture(key)) {
        return known;
    }
    const double scale = environment.assets->scaleFactor();
    // The key uses stage units but the bitmap uses pixels: 49.92 at scale 2 gives 100 pixels. At
    // least one pixel is kept for tiny sizes.
    const int pixelWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
    const int pixelHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
    auto texture = scene::Texture::fromBitmap(emptyAvatarDrawing(pixelWidth, pixelHeight), scale);
    // Without a texture store the placeholder still works, but it is not registered for the next
    // caller.
    if (environment.textures) {
        environment.textures->addTexture(key, texture);
    }
    return texture;
}

void Avatar::setMaskRect(scene::Rect rect) {
    clip_->setClipRect(rect);
}

void Avatar::showTexture(const std::shared_ptr<scene::Texture>& texture) {
    picture_->setTexture(texture);
    // The size must follow the new texture before centring. A picture 120 wide in an avatar 100
    // wide lands at x = -10, and the mask crops the overhang.
    picture_->readjustSize();
    picture_->setPosition((avatarWidth_ - picture_->intrinsicWidth()) / 2,
                          (avatarHeight_ - picture_->intrinsicHeight()) / 2);
}

void Avatar::showPlaceholder() {
    if (picture_->texture() != placeholder_) {
        showTexture(placeholder_);
    }
}

void Avatar::fitFrame() {
    if (frame_) {
        frame_->setSize(fullWidth(), fullHeight());
    }
}

void Avatar::placeSpinner() {
    // Must match the size given to the spinner in the constructor: for a width of 76 the side is
    // 20 and x is 28.
    const double side = avatarWidth_ / SPINNER_PART;
    spinner_->setPosition((avatarWidth_ - side) / 2, (avatarHeight_ - side) / 2);
}

void Avatar::takePlaceholderOfSize(double width, double height) {
    // Replaces only the stored texture; the picture changes when showPlaceholder is next called.
    placeholder_ = placeholderTexture(environment_, width, height);
}

}  // namespace qx::video
