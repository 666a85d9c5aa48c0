/*
 * Serves the style functions with text formats, textures and asset managers, and maps control
 * classes and recipes to names and style slots. The getters read state that the theme, a friend of
 * StyleKit, fills in, so formats must be built and sets loaded before a style asks for them; a
 * missing one is an exception instead of a null result. A bound row's texture comes from the kept
 * ones first, then by name from the row's set. The name tables depend on the order of their enums.
 */
#include "theme/StyleKit.h"

#include <stdexcept>
#include <string>

#include "platform/ui/controls/Callout.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/NumericStepper.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TabBar.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "platform/ui/lists/ListItemRenderer.h"
#include "platform/ui/lists/PickerList.h"
#include "platform/ui/lists/ScrollBar.h"
#include "platform/ui/lists/Scroller.h"
#include "theme/ThemeAssets.h"
#include "theme/controls/CrossLineLabel.h"
#include "theme/controls/GoodLuckButton.h"
#include "theme/controls/MarketTopToggleButton.h"
#include "theme/controls/MiniGamesToggleButton.h"
#include "theme/controls/VipToggleButton.h"
#include "theme/controls/miniGames/CurrencyContainer.h"

namespace qx::theme {

// Returns a reference into the kit's own array, so it is valid as long as the kit lives. Callers
// that can do without the format should ask hasFormat first.
const ui::TextFormatPtr& StyleKit::format(Format f) const {
    const auto& built = formats_[std::size_t(f)];
    if (!built) {
        // The message gives the enum's number, since formats have no name table here as recipes
        // do.
        throw std::logic_error("The text format " + std::to_string(int(f)) + " is not built");
    }
    return built;
}

// The quiet lookup behind isLoaded and assets: null means the set is not loaded, and the caller
// decides whether that is an error.
ui::IAssetManager* StyleKit::manager(AssetSet set) const {
    switch (set) {
        case AssetSet::Main:
            return main_;
        case AssetSet::Lobby:
            return lobby_;
        case AssetSet::MiniGames:
            return miniGames_;
    }
    // Reached just for a value outside the three sets, which then counts as not loaded.
    return nullptr;
}

ui::IAssetManager& StyleKit::assets(AssetSet set) const {
    ui::IAssetManager* m = manager(set);
    if (!m) {
        throw std::logic_error("The asset set of this style is not loaded");
    }
    return *m;
}

std::shared_ptr<scene::Texture> StyleKit::texture(AssetSet set, std::string_view name) const {
    // Comes before the fallback, so a lobby row throws while the lobby is not loaded, even if the
    // main set has the texture.
    ui::IAssetManager& m = assets(set);
    // The lobby's own texture wins when both sets have the name. The main set is asked after a
    // miss in the lobby, so a name absent from both ends in the main manager's error. A MiniGames
    // row has no such fallback.
    if (set == AssetSet::Lobby && main_ && !m.getTexture(name)) {
        return requireTexture(*main_, name);
    }
    return requireTexture(m, name);
}

// The index is the position in the row's textures and must be below 6, the size of kept; it is not
// checked.
std::shared_ptr<scene::Texture> StyleKit::texture(const BoundRow& bound, std::size_t index) const {
    // The slot points to one of the theme's shared pointers, so a texture the theme replaces later
    // is seen here without binding the row again. With no slot, the name is looked up on each
    // call.
    if (const auto* kept = bound.kept[index]) {
        return *kept;
    }
    return texture(bound.row->set, bound.row->textures[index]);
}

std::string_view controlClassName(ControlClass c) {
    static constexpr std::string_view names[] = {
        "Label",
        "CrossLineLabel",
        "Button",
        "ToggleButton",
        "TabBar",
        "MarketTopToggleButton",
        "VipToggleButton",
        "TextInput",
        "Slider",
        "Radio",
        "Check",
        "ScrollContainer",
        "SimpleScrollBar",
        "ProgressBar",
        "ToggleSwitch",
        "Callout",
        "PickerList",
        "DefaultListItemRenderer",
        "LayoutGroupListItemRenderer",
        "MiniGamesCurrencyContainer",
        "NumericStepper",
        "GoodLuckButton",
        "MiniGamesToggleButton",
    };
    // Checks the number of names but not their order: a new enumerator needs its name at the same
    // position, or later classes get the wrong one. Count itself has no name and must not be
    // passed.
    static_assert(std::size(names) == std::size_t(ControlClass::Count));
    return names[std::size_t(c)];
}

// The views point at literals and stay valid for the whole run. The order must follow Recipe one
// to one, as the value is the index.
std::string_view recipeName(Recipe r) {
    static constexpr std::string_view names[] = {
        "LabelBitmap",
        "LabelBitmapWhole",
        "LabelBitmapWrapped",
        "LabelBitmapOnRed",
        "LabelVector",
        "LabelAutomat",
        "CrossLineVector",
        "CrossLineBitmap",
        "ButtonDefault",
        "ButtonAction",
        "ButtonPopupStyle",
        "ButtonScale9",
        "ButtonText",
        "ButtonPicture",
        "ButtonProfileView",
        "ButtonSocial",
        "ButtonPlateIcon",
        "ButtonGiftReceived",
        "ButtonCalloutCustom",
        "ButtonCalloutItem",
        "ButtonInfoIcon",
        "ButtonIconOnHitArea",
        "ButtonSmile",
        "ButtonChatSend",
        "ButtonNotification",
        "ButtonTopPanel",
        "ButtonSidePanel",
        "ButtonTableSit",
        "ButtonTableSitReserved",
        "LabelAddOn",
        "ButtonPreloader",
        "SliderThumbStrip",
        "SliderPartScale9",
        "GameTypeThumb",
        "GameTypeTrack",
        "InvisibleTrack",
        "ButtonStateTextures",
        "LobbyGameTypeLabel",
        "LobbyRewarded",
        "LobbyBottomBar",
        "TogglePartition",
        "ToggleActionGraySolid",
        "ToggleSidePanelText",
        "ToggleProfileView",
        "ToggleSmilePanel",
        "ToggleBlackLeaf",
        "ToggleDefaultTab",
        "MarketTopTabLabels",
        "VipTabLabels",
        "TabBarMarketTop",
        "TabBarMarketVip",
        "TabBarMiniGames",
        "TextInputDefault",
        "TextInputOneLine",
        "TextInputMultiline",
        "TextInputAccountSettings",
        "SliderCustomList",
        "SliderGameTypeSelect",
        "SliderGameType",
        "SliderBet",
        "SliderDefaultHorizontal",
        "ToggleIcons",
        "ToggleIconsMiddleSize",
        "CheckRateUs",
        "RadioExchange",
        "RadioNewExchange",
        "ScrollContainerDefault",
        "ScrollBarVertical",
        "ScrollBarHorizontal",
        "ProgressBarDefault",
        "ToggleSwitchDefault",
        "CalloutDefault",
        "PickerListDefault",
        "PickerRowDefault",
        "PickerRowLayoutGroup",
        "MiniGamesCurrency",
        "MiniGamesStepper",
        "GoodLuck",
        "MiniGamesToggleDefault",
    };
    static_assert(std::size(names) == std::size_t(Recipe::Count));
    return names[std::size_t(r)];
}

// Picks the slot with a switch instead of a table, so the order of ControlClass does not matter
// here as it does in controlClassName.
const ui::StyleSlot& slotOf(ControlClass c) {
    switch (c) {
        case ControlClass::Label:
            return ui::Label::classStyleSlot();
        case ControlClass::CrossLineLabel:
            return CrossLineLabel::classStyleSlot();
        case ControlClass::Button:
            return ui::Button::classStyleSlot();
        case ControlClass::ToggleButton:
            return ui::ToggleButton::classStyleSlot();
        case ControlClass::TabBar:
            return ui::TabBar::classStyleSlot();
        case ControlClass::MarketTopToggleButton:
            return MarketTopToggleButton::classStyleSlot();
        case ControlClass::VipToggleButton:
            return VipToggleButton::classStyleSlot();
        case ControlClass::TextInput:
            return ui::TextInput::classStyleSlot();
        case ControlClass::Slider:
            return ui::Slider::classStyleSlot();
        case ControlClass::Radio:
            return ui::Radio::classStyleSlot();
        case ControlClass::Check:
            return ui::Check::classStyleSlot();
        case ControlClass::ScrollContainer:
            return ui::ScrollContainer::classStyleSlot();
        case ControlClass::SimpleScrollBar:
            return ui::SimpleScrollBar::classStyleSlot();
        case ControlClass::ProgressBar:
            return ui::ProgressBar::classStyleSlot();
        case ControlClass::ToggleSwitch:
            return ui::ToggleSwitch::classStyleSlot();
        case ControlClass::Callout:
            return ui::Callout::classStyleSlot();
        case ControlClass::PickerList:
            return ui::PickerList::classStyleSlot();
        case ControlClass::DefaultListItemRenderer:
            return ui::DefaultListItemRenderer::classStyleSlot();
        case ControlClass::LayoutGroupListItemRenderer:
            return ui::LayoutGroupListItemRenderer::classStyleSlot();
        case ControlClass::MiniGamesCurrencyContainer:
            return miniGames::CurrencyContainer::classStyleSlot();
        case ControlClass::NumericStepper:
            return ui::NumericStepper::classStyleSlot();
        case ControlClass::GoodLuckButton:
            return GoodLuckButton::classStyleSlot();
        case ControlClass::MiniGamesToggleButton:
            return MiniGamesToggleButton::classStyleSlot();
        // Count is listed so that the switch covers the whole enum without a default, which lets
        // compilers warn about a class added later.
        case ControlClass::Count:
            break;
    }
    throw std::logic_error("no control class");
}

}  // namespace qx::theme
