#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/locale/PhraseValue.h"
#include "platform/ui/UiFwd.h"
#include "theme/popups/BasePopupView.h"

namespace qx::theme {

// The frame of the session's notices: modal, sized in percent of the stage height, its
// title and texts taken from the locale, one button that announces BUTTON_OK_TRIGGERED
// on the popup. The content is built once, in onCreate.
class NoticePopupView : public BasePopupView {
public:
    static constexpr const char* BUTTON_OK_TRIGGERED = "button_ok_triggered";
    static constexpr const char* BUTTON_STYLE = "theme_style_name_button_action";

    NoticePopupView(const PopupEnvironment& environment, double widthShp, double heightShp,
                    std::string titleKey);
    ~NoticePopupView() override;

    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<NoticePopupView, BasePopupView, BasePopup>();
    }

    void onCreate() override;

    // The notice's own button (nullptr before onCreate).
    ui::Button* button() const { return button_; }

protected:
    virtual void createContent() = 0;

    // The text of the key; the key itself when the popup was made without texts.
    std::string text(std::string_view key, const locale::PhraseValues& values = {}) const;
    // A wrapped text of the style, width wide.
    static std::unique_ptr<ui::Label> makeText(std::string content, const std::string& style, double width);
    // The notice's button, widthShp wide; made once.
    std::unique_ptr<ui::Button> makeButton(std::string_view labelKey, double widthShp);
    static std::shared_ptr<ui::AnchorLayoutData> anchor();

private:
    std::string titleKey_;
    ui::Button* button_ = nullptr;
};

}  // namespace qx::theme
