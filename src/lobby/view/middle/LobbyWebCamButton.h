#pragma once

#include <memory>
#include <string>

#include "platform/scene/Bitmap.h"
#include "platform/scene/Container.h"

namespace qx::locale {
class ILocaleUtil;
}
namespace qx::scene {
class Image;
}
namespace qx::ui {
class Label;
}

namespace qx::lobby {

// The wall's tab: a thin circular segment bulging to the left, painted at run time at
// the asset scale, with its label turned to read upwards. Closed it shows the picture as
// drawn, open the picture mirrored.
class LobbyWebCamButton final : public scene::Container {
public:
    static constexpr const char* WEB_CAM_KEY = "view.middleLobby.streams.webCamButton";
    static constexpr const char* LOBBY_KEY = "view.middleLobby.streams.lobbyButton";
    static constexpr const char* LABEL_STYLE = "theme_style_name_label_giant";
    // The picture's size in pixels of the 3x set; the same size in units at every scale
    // (the pixel figures read at 1x would stand taller than the stage).
    static constexpr double PIXEL_WIDTH_3X = 70;
    static constexpr double PIXEL_HEIGHT_3X = 426;
    static constexpr double WIDTH = PIXEL_WIDTH_3X / 3;
    static constexpr double HEIGHT = PIXEL_HEIGHT_3X / 3;

    LobbyWebCamButton(double scaleFactor, const locale::ILocaleUtil* locale);
    ~LobbyWebCamButton() override;

    void setWebCamButton();
    void setLobbyButton();
    void updateLocale();
    bool isLobbyLook() const { return lobbyLook_; }
    ui::Label& label() const { return *label_; }
    scene::Image& picture() const { return *picture_; }

    // The segment in a transparent bitmap of that many pixels, chord on the right.
    static scene::Bitmap drawSegment(int pixelWidth, int pixelHeight);

private:
    void applyLook();

    const locale::ILocaleUtil* locale_;
    scene::Image* picture_ = nullptr;
    ui::Label* label_ = nullptr;
    bool lobbyLook_ = false;
};

}  // namespace qx::lobby
