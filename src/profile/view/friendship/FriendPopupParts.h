#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/popups/PopupEnvironment.h"

namespace qx::profile {

// The parts the add-friend and remove-friend popups share.
std::unique_ptr<ui::LayoutGroup> makeFriendPopupColumn(double gap);
std::unique_ptr<ui::Label> makeFriendPopupText(double width);
std::unique_ptr<ui::Button> makeFriendPopupButton(double width);

// The phrase of key (with value in it, if any), the key itself without a locale.
std::string friendPopupPhrase(const theme::PopupEnvironment& environment, const char* key,
                              const std::string& value = {});

// The text over the button, centred in the main panel; the button dispatches event.
template <class Popup>
void buildFriendPopup(Popup& popup, const theme::PopupEnvironment& environment, ui::Label*& text,
                      ui::Button*& button, const char* event) {
    constexpr double kFriendPopupGapShp = 6;
    constexpr double kFriendPopupTextShare = 0.9;
    constexpr double kFriendPopupButtonShare = 0.4;
    auto column = makeFriendPopupColumn(environment.shp(kFriendPopupGapShp));
    column->setLayoutData(popup.centerLayoutData());
    auto& added = popup.addChildToMain(std::move(column));
    text = &added.addChild(makeFriendPopupText(popup.mainPanelWidth() * kFriendPopupTextShare));
    button = &added.addChild(makeFriendPopupButton(popup.mainPanelWidth() * kFriendPopupButtonShare));
    button->triggered().connect([&popup, event] {
        events::Event e{event};
        popup.dispatchEvent(e);
    });
}

}  // namespace qx::profile
