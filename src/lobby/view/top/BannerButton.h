#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/controls/Button.h"

namespace qx::ui {
class IAssetManager;
}

namespace qx::lobby {

class BannerDescription;

// One offer of the carousel: background, text block, a tap raises "triggered" (the
// button's signal); drawn at 0.99 while held down.
class BannerButton final : public ui::Button {
public:
    static constexpr double SCALE_WHEN_DOWN = 0.99;
    static constexpr double WIDTH = 165;

    enum class Kind { OfferWall, DoubleAction, BenefitAction };

    BannerButton(Kind kind, double width, double height, const ui::IAssetManager& mainAssets,
                 const ui::IAssetManager& lobbyAssets);

    Kind kind() const { return kind_; }
    void setCaption(const std::string& text);
    void setInfo(const std::string& text);
    void setTimeUTC(std::int64_t milliseconds);
    bool isTimerAvailable() const { return kind_ == Kind::BenefitAction; }
    BannerDescription& description() const { return *description_; }

private:
    Kind kind_;
    BannerDescription* description_ = nullptr;
};

}  // namespace qx::lobby
