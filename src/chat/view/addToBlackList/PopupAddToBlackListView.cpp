/*
 * Builds the black list question: a wrapped label above two buttons, all children of the popup's
 * main panel. The constructor lays everything out once from the panel's size, and setNickname()
 * later fills in the text. The buttons decide nothing themselves; each press becomes an event
 * dispatched from this view.
 */
#include "chat/view/addToBlackList/PopupAddToBlackListView.h"

#include "core/locale/ILocaleUtil.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "theme/popups/HeaderPanel.h"

namespace qx::chat {

namespace {
constexpr const char* kLabelStyle = "theme_style_black_list_description_label";
constexpr double kLabelShare = 0.9;
constexpr double kButtonShp = 25;
constexpr const char* kMainLabel = "popups.addToBlackList.mainLabel";
}  // namespace

PopupAddToBlackListView::PopupAddToBlackListView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
    // Read after setSize(), since the positions below are all worked out from these two measures.
    const double w = mainPanelWidth(), h = mainPanelHeight();
    // Without a locale the key itself is shown. The lambda borrows the environment and is used
    // only inside this constructor.
    const auto phrase = [&](const char* key) {
        return environment.locale ? environment.locale->getPhrase(key) : std::string(key);
    };
    auto label = std::make_unique<ui::Label>();
    label->setStyleName(kLabelStyle);
    label->setWordWrap(true);
    label->setWidth(w * kLabelShare);
    // Half of the remaining width goes on each side: for w = 100 the label is 90 wide and starts
    // at 5.
    label->setPosition(w * (1 - kLabelShare) / 2, h * 0.2);
    label_ = &addChildToMain(std::move(label));

    const double buttonWidth = environment.shp(kButtonShp);
    // The side margin comes from the panel's height. With w = 300, h = 150 and buttons 80 wide,
    // the first stands at 50 and the second at 300 - 50 - 80 = 170, leaving 50 on both sides.
    const double side = h / 3;
    auto ok = std::make_unique<ui::Button>();
    ok->setStyleName("theme_style_name_button_action");
    ok->setLabel(phrase("popups.addToBlackList.ok"));
    ok->setWidth(buttonWidth);
    ok->setPosition(side, h - environment.shp(12));
    ok->triggered().connect([this] {
        // Only reports the choice; this handler neither changes the black list nor closes the
        // popup.
        events::Event e{ON_BUTTON_OK_TRIGGERED};
        dispatchEvent(e);
    });
    ok_ = &addChildToMain(std::move(ok));
    auto cancel = std::make_unique<ui::Button>();
    cancel->setStyleName("theme_style_name_button_action_red");
    cancel->setLabel(phrase("popups.addToBlackList.cancel"));
    cancel->setWidth(buttonWidth);
    cancel->setPosition(w - side - buttonWidth, h - environment.shp(12));
    cancel->triggered().connect([this] {
        // Cancelling sends the header panel's close event, so a listener handles both in one way.
        events::Event e{theme::HeaderPanel::CLOSE};
        dispatchEvent(e);
    });
    cancel_ = &addChildToMain(std::move(cancel));
}

PopupAddToBlackListView::~PopupAddToBlackListView() = default;

void PopupAddToBlackListView::setNickname(const std::string& nickname) {
    // The label has no text until this is called. Without a locale the bare key appears, without
    // the nickname.
    label_->setText(environment().locale ? environment().locale->getPhrase(kMainLabel, nickname)
                                         : std::string(kMainLabel));
}

}  // namespace qx::chat
