#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>

#include "theme/TextFormats.h"

namespace qx::ui {
struct StyleSlot;
}

namespace qx::theme {

// The control classes that have a style registry.
enum class ControlClass : std::uint8_t {
    Label,
    CrossLineLabel,
    Button,
    ToggleButton,
    TabBar,
    MarketTopToggleButton,
    VipToggleButton,
    TextInput,
    Slider,
    Radio,
    Check,
    ScrollContainer,
    SimpleScrollBar,
    ProgressBar,
    ToggleSwitch,
    Callout,
    PickerList,
    DefaultListItemRenderer,
    LayoutGroupListItemRenderer,
    MiniGamesCurrencyContainer,
    NumericStepper,
    GoodLuckButton,
    MiniGamesToggleButton,
    Count,
};
std::string_view controlClassName(ControlClass c);
const ui::StyleSlot& slotOf(ControlClass c);

// The style functions: each reads the fields of its row that it names.
enum class Recipe : std::uint8_t {
    // Labels.
    LabelBitmap,         // format
    LabelBitmapWhole,    // format; no truncation
    LabelBitmapWrapped,  // format; words wrap
    LabelBitmapOnRed,    // format; a red quad behind the text
    LabelVector,         // format
    LabelAutomat,        // format from the mini-games font; the label stays touchable
    CrossLineVector,     // textures[0] the line
    CrossLineBitmap,     // textures[0] the line; format
    // Buttons.
    ButtonDefault,        // textures[0] state skin with the 40 % grid; format; press
    ButtonAction,         // textures[0] scale-9 skin; format; shp: a height that always holds
    ButtonPopupStyle,     // textures[0] state skin with the 40 % grid; format (wraps); shp height; press
    ButtonScale9,         // textures[0] scale-9 skin; format; press
    ButtonText,           // no skin, padding 5; format; press
    ButtonPicture,        // textures[0] picture skin; shp: width and height; format (when given); press
    ButtonProfileView,    // textures[0] plate, textures[1] icon; shp side if unset
    ButtonSocial,         // textures[0] plate, textures[1] icon; shp side if unset
    ButtonPlateIcon,      // textures[0] plate picture, textures[1] icon; shp side; shp2 icon shift
    ButtonGiftReceived,   // textures[0] plate picture, textures[1] icon; format
    ButtonCalloutCustom,  // format
    ButtonCalloutItem,    // textures[0] plate, textures[1] icon
    ButtonInfoIcon,       // textures[1] icon over the whole button at alpha 0.7
    ButtonIconOnHitArea,  // textures[1] icon at its own size
    ButtonSmile,          // textures[1] icon at its own size, tint; a 2 x 2 hit area
    ButtonChatSend,       // format; shp padding
    ButtonNotification,   // textures[1] icon over the whole button
    ButtonTopPanel,       // textures[0] skin, textures[1] icon; format, format2 the renderer's
    ButtonSidePanel,      // textures[1] icon; format
    ButtonTableSit,       // textures[0] skin, textures[1] arrow; format
    ButtonTableSitReserved,
    LabelAddOn,           // format; shp the label's shift upwards (buttons and toggles)
    ButtonPreloader,      // format (vector)
    SliderThumbStrip,     // textures[0] vertical strip; shp width
    SliderPartScale9,     // textures[0] scale-9 picture as the skin
    GameTypeThumb,        // textures[0]; shp width, shp2 height
    GameTypeTrack,        // textures[0]; untouchable
    InvisibleTrack,       // a transparent quad
    ButtonStateTextures,  // textures[0] default, textures[1] disabled; press
    LobbyGameTypeLabel,   // format; shp the label's shift upwards
    LobbyRewarded,        // textures: skin, disabled skin, icon, disabled icon; format
    LobbyBottomBar,       // textures[0] background, textures[1] icon; format
    // Toggle buttons and tabs.
    TogglePartition,        // textures[0] plate, textures[1] icon; shp side
    ToggleActionGraySolid,  // format
    ToggleSidePanelText,    // textures[0] selected skin; format
    ToggleProfileView,      // textures[0] default, textures[1] down-and-selected
    ToggleSmilePanel,       // textures[0] selected skin
    ToggleBlackLeaf,        // textures[0] default, textures[1] selected
    ToggleDefaultTab,       // textures[0] default, textures[1] selected
    MarketTopTabLabels,     // format, format2 when selected or down
    VipTabLabels,           // format, format2 when selected
    TabBarMarketTop,        // textures: first, first active, middle, middle active, last, last active
    TabBarMarketVip,
    TabBarMiniGames,  // textures[0] default, textures[1] selected; shp2 gap; shp tab height
    // Other controls.
    TextInputDefault,
    TextInputOneLine,    // shp height; format of the prompt
    TextInputMultiline,  // shp height; format of the prompt
    TextInputAccountSettings,
    SliderCustomList,
    SliderGameTypeSelect,
    SliderGameType,
    SliderBet,
    SliderDefaultHorizontal,  // textures[0] track strip; shp height, shp2 thumb side
    ToggleIcons,              // textures[0] icon, textures[1] selected icon; shp side; format
    ToggleIconsMiddleSize,    // as ToggleIcons, the icons the middle control size
    CheckRateUs,              // textures[0] icon, textures[1] selected icon; shp side; format
    RadioExchange,            // textures[0] default, textures[1] selected
    RadioNewExchange,         // textures[0] default, textures[1] selected; format
    ScrollContainerDefault,   // textures[0] thumb strip
    ScrollBarVertical,        // textures[0] thumb strip; shp thumb width
    ScrollBarHorizontal,      // textures[0] thumb strip; shp thumb height
    ProgressBarDefault,       // textures[0] background, textures[1] fill
    ToggleSwitchDefault,
    CalloutDefault,  // textures: background, arrows top, bottom, left, right
    PickerListDefault,
    PickerRowDefault,
    PickerRowLayoutGroup,
    MiniGamesCurrency,       // format
    MiniGamesStepper,        // textures: skin, minus, plus, bet background
    GoodLuck,                // textures[0] state skin; format; press
    MiniGamesToggleDefault,  // textures[0] default, textures[1] selected; press
    Count,
};
std::string_view recipeName(Recipe r);

// When a name is registered (a bit set: a row may be registered at several moments).
enum Moment : std::uint8_t {
    AtInitialize = 1,
    AtControls = 2,
    AtLobby = 4,
    AtMiniGames = 8,
};

// Where a row's textures and fonts come from. A lobby row looks in the lobby set first
// and then in the main one (the lobby screen draws from both).
enum class AssetSet : std::uint8_t { Main, Lobby, MiniGames };

inline constexpr std::uint32_t kNoTint = 0xFFFFFFFF;

struct StyleRow {
    std::string_view name;
    ControlClass control;
    Recipe recipe;
    std::uint8_t moments = AtControls;
    AssetSet set = AssetSet::Main;
    std::array<std::string_view, 6> textures = {};
    Format format = Format::None;
    Format format2 = Format::None;
    double shp = NAN;
    double shp2 = NAN;
    // The scale while pressed; NaN leaves the control's own.
    double press = NAN;
    std::uint32_t tint = kNoTint;
};

// Every named registration, in registration order within each moment.
std::span<const StyleRow> styleRows();
// The default style of each class that has one (name empty, moment AtControls).
std::span<const StyleRow> defaultStyleRows();

}  // namespace qx::theme
