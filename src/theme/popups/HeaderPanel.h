#pragma once

#include <sigc++/connection.h>

#include <string>

#include "theme/popups/ViewEvents.h"

namespace qx::scene {
class Image;
}
namespace qx::ui {
class Button;
class IAssetManager;
class Label;
}  // namespace qx::ui

namespace qx::theme {

// The popup frame's header: a band over its upper half, the exit button, the title
// centred over the whole width and a delimiter one header height from the right edge.
// While its exit listener is attached, a press of the exit button announces a bubbling
// "close", which the popup's mediator answers.
class HeaderPanel : public AnnouncingGroup {
public:
    static constexpr const char* CLOSE = "close";
    // The exit button's right edge from the header's right edge.
    static constexpr double EXIT_BUTTON_RIGHT = 10;

    HeaderPanel(const ui::IAssetManager& assets, double height);
    ~HeaderPanel() override;

    void setTitle(std::string text);
    const std::string& title() const;
    void clear() { setTitle({}); }
    void addButtonExitListener();
    void removeButtonExitListener();
    bool hasButtonExitListener() const { return exitConnection_.connected(); }

    ui::Button& exitButton() const { return *exit_; }
    ui::Label& titleLabel() const { return *title_; }
    scene::Image& delimiter() const { return *delimiter_; }
    ui::LayoutGroup& band() const { return *band_; }

protected:
    void draw() override;

private:
    ui::LayoutGroup* band_ = nullptr;
    ui::Button* exit_ = nullptr;
    ui::Label* title_ = nullptr;
    scene::Image* delimiter_ = nullptr;
    sigc::connection exitConnection_;
};

}  // namespace qx::theme
