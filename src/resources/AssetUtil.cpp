/*
 * Holds the main asset manager together with three named ones it owns, and builds the pictures
 * that several screens share. Each named manager gets a loader that runs its set's command, which
 * receives the deferred to settle and the manager to fill. The scale factor and the loggers are
 * passed on to all four managers. The table and avatar pictures are sized from the stage, so
 * setStageSize has to run before they are asked for; card batches likewise need a keeper to be set
 * first.
 */
#include "resources/AssetUtil.h"

#include <charconv>
#include <stdexcept>

#include "platform/inject/DirectCommandMap.h"
#include "platform/scene/AtlasBuilder.h"
#include "platform/scene/Renderer.h"
#include "platform/ui/ViewUtil.h"
#include "resources/ScreenAssetSets.h"
#include "resources/TableSceneServices.h"

namespace qx::resources {

namespace {

// Runs the set's loading command with the load's deferred and the manager.
template <class C>
DefaultAssetManager::Loader loaderOf() {
    return [](inject::DirectCommandMap& map, std::shared_ptr<async::Deferred<void>> deferred,
              DefaultAssetManager& manager) {
        // The manager travels in a shared_ptr with an empty owner: it points at the manager but
        // counts no references, so releasing the payload never deletes it. The manager therefore
        // has to outlive the command.
        map.map<C>()
            .template withPayload<async::Deferred<void>>(std::move(deferred))
            .template withPayload<DefaultAssetManager>(
                std::shared_ptr<DefaultAssetManager>(std::shared_ptr<void>(), &manager))
            .execute();
    };
}

// Without a format argument to_chars writes the shortest text that reads back as the same double,
// so 0.5 gives "0.5" and 1.0 gives "1". It writes no terminating zero, hence the end taken from
// result.ptr; 32 characters hold any double in this form.
std::string shortest(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

AssetUtil::AssetUtil(runtime::IRuntime& runtime)
    : DefaultAssetManager(runtime),
      lobby_(std::make_unique<DefaultAssetManager>(runtime, loaderOf<LoadLobbyAssetsCommand>(), "lobby")),
      miniGames_(std::make_unique<DefaultAssetManager>(runtime, loaderOf<LoadMiniGamesAssetsCommand>(),
                                                       "miniGames")),
      market_(std::make_unique<DefaultAssetManager>(runtime, loaderOf<LoadMarketAssetsCommand>(), "market")) {
}

AssetUtil::~AssetUtil() = default;

void AssetUtil::setScaleFactor(double factor) {
    DefaultAssetManager::setScaleFactor(factor);
    lobby_->setScaleFactor(factor);
    miniGames_->setScaleFactor(factor);
    market_->setScaleFactor(factor);
}

void AssetUtil::setLoggers(logging::LoggerPtr main, logging::LoggerPtr lobby, logging::LoggerPtr miniGames,
                           logging::LoggerPtr market) {
    setLogger(std::move(main));
    lobby_->setLogger(std::move(lobby));
    miniGames_->setLogger(std::move(miniGames));
    market_->setLogger(std::move(market));
}

// Nothing is checked here: 0 stands for "not set yet" and makes the getters below throw at first
// use, rather than let a picture be built with no size.
void AssetUtil::setStageSize(double width, double height) {
    stageWidth_ = width;
    stageHeight_ = height;
}

double AssetUtil::stageWidth() const {
    if (stageWidth_ == 0) {
        throw std::logic_error("Stage width is 0");
    }
    return stageWidth_;
}

double AssetUtil::stageHeight() const {
    if (stageHeight_ == 0) {
        throw std::logic_error("Stage height is 0");
    }
    return stageHeight_;
}

// A scale of 0.5 gives "QXIconMc_0.5". Equal scales give equal text, which is what lets
// getQXIconAvatarImage find its earlier drawing again.
std::string AssetUtil::iconKey(double scale) {
    return std::string(ICON_KEY) + "_" + shortest(scale);
}

// The first call for a scale needs ICON_TEXTURE to be loaded; later calls take the finished
// texture from this manager by its key. Each call returns a new Image over that shared texture, so
// callers can move or tint theirs freely.
std::unique_ptr<scene::Image> AssetUtil::getQXIconAvatarImage(double scale) {
    const std::string key = iconKey(scale);
    std::shared_ptr<scene::Texture> icon = getTexture(key);
    if (!icon) {
        // Drawn at the requested scale into an atlas of this manager's density, once.
        const std::shared_ptr<scene::Texture> source = requireTexture(ICON_TEXTURE);
        scene::Image drawing(source);
        scene::Renderer renderer;
        const double density = scaleFactor();
        scene::AtlasBuilder builder(density);
        builder.add("asset_00000",
                    renderer.drawToTexture(drawing, source->width() * scale, source->height() * scale,
                                           density, scene::Matrix::scaling(scale, scale)));
        icon = builder.build()->region("asset_00000");
        addTexture(key, icon);
    }
    auto image = std::make_unique<scene::Image>(icon);
    // Cancels the density the icon was drawn with: at a scale factor of 2 the image is shown at
    // 0.5.
    image->setScale(1.0 / scaleFactor());
    return image;
}

std::unique_ptr<scene::Image> AssetUtil::getBackGroundItemImage() const {
    return getScale9Image("marketPopup_offerBackground");
}

std::shared_ptr<scene::Texture> AssetUtil::getLocaleTextures(std::string_view locale) const {
    return getTexture(LOCALE_ICON_PREFIX + std::string(locale));
}

// Texture names carry the realm in lower case, so "Guest" looks up "settingsSocialIcon_guest".
// Only A to Z are changed; other bytes pass as they are. The locale lookup above keeps the case it
// is given.
std::shared_ptr<scene::Texture> AssetUtil::getRealmTextures(std::string_view realm) const {
    std::string name(realm);
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return getTexture(REALM_ICON_PREFIX + name);
}

std::unique_ptr<scene::Container> AssetUtil::createSpriteFromHorizontalHalfTexture(
    double width, double height, std::string_view textureName) const {
    const std::shared_ptr<scene::Texture> half = requireTexture(textureName);
    auto first = std::make_unique<scene::Image>(half);
    auto second = std::make_unique<scene::Image>(half);
    // Each half is scaled to cover a box of half the width and the full height while keeping its
    // proportions, so the result can be larger than the size asked for.
    ui::ViewUtil::scale(*first, width / 2, height, ui::ViewUtil::SCALE_PROPORTIONAL_OUTSIDE);
    ui::ViewUtil::scale(*second, width / 2, height, ui::ViewUtil::SCALE_PROPORTIONAL_OUTSIDE);
    // Mirrored, it runs leftwards from its x: one unit of overlap hides the seam.
    second->setX(first->width() + second->width() - 1);
    // The flip comes after the position, which is computed from the unmirrored widths. With halves
    // 100 wide, x is 199 and the mirrored one covers 199 down to 99, sharing the last unit of the
    // first.
    second->setScaleX(-second->scaleX());
    auto sprite = std::make_unique<scene::Container>();
    sprite->addChild(std::move(first));
    sprite->addChild(std::move(second));
    return sprite;
}

// On a stage of 480 by 320 this asks for 336 by 176, so each half fills a box of 168 by 176.
// Throws while the stage size is unset.
std::unique_ptr<scene::Container> AssetUtil::getTableImage() const {
    return createSpriteFromHorizontalHalfTexture(stageWidth() * 0.7, stageHeight() * 0.55, "table_half");
}

std::unique_ptr<scene::Mesh> AssetUtil::getCardBatch(int value, int limit) {
    if (!cardBatchKeeper_) {
        throw std::logic_error("no card batch keeper");
    }
    return cardBatchKeeper_->getCardBatch(value, limit);
}

// Unlike getCardBatch this does not throw without a keeper: the batch is simply destroyed when the
// parameter goes out of scope.
void AssetUtil::returnCardBatch(int value, std::unique_ptr<scene::Mesh> batch) {
    if (cardBatchKeeper_) {
        cardBatchKeeper_->returnCardBatch(value, std::move(batch));
    }
}

// The constant is a percentage of the stage height: 2 on a stage 320 high gives 6.4 units. The
// background adds this once to each dimension, so an avatar 60 wide gets one 66.4 wide.
double AssetUtil::avatarProgressPadding() const {
    return stageHeight() / 100 * AVATAR_PROGRESS_PADDING_SHP;
}

std::unique_ptr<scene::Image> AssetUtil::getAvatarProgressBg(double width, double height) const {
    auto image = getScale9Image("avatarProgressBg");
    image->setWidth(width + avatarProgressPadding());
    image->setHeight(height + avatarProgressPadding());
    return image;
}

// Takes the bare avatar size, since getAvatarProgressBg already adds the padding; adding it
// beforehand would count it twice.
std::unique_ptr<scene::Image> AssetUtil::getAvatarProgressUnderBg(double avatarWidth,
                                                                  double avatarHeight) const {
    auto image = getAvatarProgressBg(avatarWidth, avatarHeight);
    image->setTint(scene::Color::rgb(UNDER_BG_TINT));
    return image;
}

}  // namespace qx::resources
