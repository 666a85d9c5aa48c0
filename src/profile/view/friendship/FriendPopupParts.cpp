/*
 * Makes the column, text and button that buildFriendPopup() puts together, and looks up their
 * phrases. The caller receives ownership of each part and attaches it to the popup.
 */
#include "profile/view/friendship/FriendPopupParts.h"

#include "core/locale/ILocaleUtil.h"
#include "platform/ui/layout/Layout.h"
#include "theme/popups/PopupLayouts.h"

namespace qx::profile {

std::unique_ptr<ui::LayoutGroup> makeFriendPopupColumn(double gap) {
    auto column = theme::makePopupColumn(gap);
    return column;
}

std::unique_ptr<ui::Label> makeFriendPopupText(double width) {
    auto label = std::make_unique<ui::Label>();
    label->setStyleName("theme_style_name_label_semilarge_centered");
    label->setWordWrap(true);
    label->setWidth(width);
    label->setMaxWidth(width);
    return label;
}

std::unique_ptr<ui::Button> makeFriendPopupButton(double width) {
    auto button = std::make_unique<ui::Button>();
    button->setStyleName("theme_style_name_button_action_green");
    button->setWidth(width);
    return button;
}

std::string friendPopupPhrase(const theme::PopupEnvironment& environment, const char* key,
                              const std::string& value) {
    if (!environment.locale) {
        return key;
    }
    // An empty value selects the lookup without a value. A caller that must pass a value on even
    // when it is empty calls getPhrase() itself, as PopupRemoveFriendView does.
    return value.empty() ? environment.locale->getPhrase(key) : environment.locale->getPhrase(key, value);
}

}  // namespace qx::profile
