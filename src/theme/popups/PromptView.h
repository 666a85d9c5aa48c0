#pragma once

#include <sigc++/connection.h>

#include <string>

#include "platform/runtime/IRuntime.h"
#include "theme/popups/ViewEvents.h"

namespace qx::scene {
class Image;
}
namespace qx::ui {
class IAssetManager;
class Label;
}  // namespace qx::ui

namespace qx::theme {

// One toast: a background, an icon on the left and a word-wrapped text. It asks to be
// closed ("on_prompt_show_finished") when its close timer fires or a touch begins on it.
class PromptView : public AnnouncingGroup {
public:
    static constexpr const char* ON_PROMPT_SHOW_FINISHED = "on_prompt_show_finished";
    static constexpr std::int64_t AUTO_KILL_TIMER_DELAY = 5000;
    static constexpr double HEIGHT_SHP = 12;
    static constexpr double WIDTH_SHP = 105;
    static constexpr double ICON_SHP = 8;
    static constexpr double GAP_SHP = 2;
    static constexpr double INSET_SHP = 3;
    static constexpr const char* LABEL_STYLE = "theme_style_name_label_semilarge_centered";

    PromptView(const ui::IAssetManager& assets, runtime::IRuntime& runtime, double stageHeight);
    ~PromptView() override;

    // std::invalid_argument "Invalid prompt icon type!" for a kind that is not a PromptIcon.
    void setIconType(const std::string& kind);
    const std::string& iconType() const { return iconType_; }
    void setLabel(std::string text);
    const std::string& label() const;
    void startAutoKillTimer();
    void stopAutoKillTimer() { timer_.clear(); }
    bool hasAutoKillTimer() const { return timer_.active(); }
    void clear() { setLabel({}); }
    void setWidth(double w) override;

    scene::Image& icon() const { return *icon_; }
    ui::Label& textLabel() const { return *label_; }

private:
    void killPrompt();

    const ui::IAssetManager& assets_;
    runtime::IRuntime& runtime_;
    double unit_;  // one SHP
    scene::Image* icon_ = nullptr;
    ui::Label* label_ = nullptr;
    std::string iconType_;
    runtime::ScopedTimer timer_;
    sigc::connection touch_;
};

}  // namespace qx::theme
