#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Container.h"
#include "platform/scene/Mesh.h"
#include "resources/DefaultAssetManager.h"

namespace qx::resources {

class ICardMeshBatchKeeper;

// The main asset manager, which every view reaches, with the three named managers of
// the screen sets ("lobby", "miniGames", "market") and the pictures several screens
// share. One instance for the run, mapped in the injector.
class AssetUtil final : public DefaultAssetManager {
public:
    static constexpr double AVATAR_PROGRESS_PADDING_SHP = 2;
    static constexpr const char* ICON_TEXTURE = "tableView_QX_icon";
    static constexpr const char* ICON_KEY = "QXIconMc";
    static constexpr std::uint32_t UNDER_BG_TINT = 0x2B2E30;
    static constexpr const char* LOCALE_ICON_PREFIX = "Locale_";
    static constexpr const char* REALM_ICON_PREFIX = "settingsSocialIcon_";

    explicit AssetUtil(runtime::IRuntime& runtime);
    ~AssetUtil() override;

    // Sets the factor here and on the three named managers.
    void setScaleFactor(double factor) override;
    // The logger of each manager.
    void setLoggers(logging::LoggerPtr main, logging::LoggerPtr lobby, logging::LoggerPtr miniGames,
                    logging::LoggerPtr market);
    // The logical stage, 320 units high (the scene root's size).
    void setStageSize(double width, double height);
    void setCardBatchKeeper(std::shared_ptr<ICardMeshBatchKeeper> keeper) {
        cardBatchKeeper_ = std::move(keeper);
    }

    DefaultAssetManager& lobbyAssetManager() { return *lobby_; }
    DefaultAssetManager& miniGamesAssetManager() { return *miniGames_; }
    DefaultAssetManager& marketAssetManager() { return *market_; }

    // The brand icon at `scale`, built once per scale and kept in this manager.
    std::unique_ptr<scene::Image> getQXIconAvatarImage(double scale);
    std::unique_ptr<scene::Image> getBackGroundItemImage() const;
    std::shared_ptr<scene::Texture> getLocaleTextures(std::string_view locale) const;
    std::shared_ptr<scene::Texture> getRealmTextures(std::string_view realm) const;
    // The texture and its mirror image side by side, meeting with one unit of overlap.
    std::unique_ptr<scene::Container> createSpriteFromHorizontalHalfTexture(
        double width, double height, std::string_view textureName) const;
    std::unique_ptr<scene::Container> getTableImage() const;
    std::unique_ptr<scene::Mesh> getCardBatch(int value, int limit = 1);
    void returnCardBatch(int value, std::unique_ptr<scene::Mesh> batch);
    double scaleCoefficient() const { return 1; }
    double avatarProgressPadding() const;
    std::unique_ptr<scene::Image> getAvatarProgressBg(double width, double height) const;
    std::unique_ptr<scene::Image> getAvatarProgressUnderBg(double avatarWidth, double avatarHeight) const;

    // Key of the brand icon texture at a scale.
    static std::string iconKey(double scale);

private:
    double stageWidth() const;
    double stageHeight() const;

    std::unique_ptr<DefaultAssetManager> lobby_;
    std::unique_ptr<DefaultAssetManager> miniGames_;
    std::unique_ptr<DefaultAssetManager> market_;
    std::shared_ptr<ICardMeshBatchKeeper> cardBatchKeeper_;
    double stageWidth_ = 0;
    double stageHeight_ = 0;
};

}  // namespace qx::resources
