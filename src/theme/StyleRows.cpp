/*
 * Holds the theme's styles as constant data: a table of named rows and a table of defaults, each
 * row tying a control class to a recipe and its textures, formats and numbers. Small constexpr
 * helpers write the rows that follow a common pattern; rows that need other fields are spelled out
 * in full. Nothing is loaded here: texture names and format keys are resolved later through
 * StyleKit. The tables are private to this unit and leave it through two span getters. A row's
 * moments say at which stages it belongs, so its asset set and formats must be ready by then.
 */
#include "theme/StyleRows.h"

#include "platform/ui/controls/TabBar.h"

namespace qx::theme {

namespace {

using C = ControlClass;
using R = Recipe;
using F = Format;

// Press value shared by the rows that use the theme's usual scale. picture and partition put it in
// their rows, picture as a default argument that a caller can replace, and many spelled-out rows
// name it themselves. iconButton does not set it, so its rows keep whatever StyleRow gives press
// by default. The two GoodLuck rows and the MiniGamesToggleButton default use 0.9 instead, so a
// change to BUTTON_SCALE_WHEN_DOWN_DEFAULT leaves those three alone. It must stay a compile-time
// constant, because kRows is constexpr and its rows are built from it.
constexpr double kPress = BUTTON_SCALE_WHEN_DOWN_DEFAULT;
// Name of the plate texture at index 0 of the rows made by iconButton and partition, and of the
// open_top_panel and lobby_messages rows written in full. As it is one constant, a new plate for
// the profile, social, callout, gift and partition buttons takes a single edit, and all those rows
// change together. None of the rows using it names a set, so the texture has to exist in the set
// StyleRow uses by default, which the note on lobby_messages gives as the main one. The pointer
// leads to a string literal, so views built from it stay valid for the whole run.
constexpr const char* kPlate = "popupPartitionButton_bg";

// Makes a row for a text label, where just the name, the format and the recipe differ. Without a
// recipe argument the row gets LabelBitmap; the table also passes LabelBitmapWhole,
// LabelBitmapWrapped, LabelBitmapOnRed and LabelVector. One format can serve several looks:
// label_middle and label_middle_without_truncate both use MiddleBitmapFontTextFormat and differ by
// recipe alone. The helper cannot set moments or an asset set, which is why the preloader labels
// (AtInitialize) and the automate labels (AtMiniGames, from the MiniGames set) are written out. A
// new label of that kind needs a full row as well.
constexpr StyleRow label(std::string_view name, Format format, Recipe recipe = R::LabelBitmap) {
    // C++ requires designated initializers to follow the order in which StyleRow declares its
    // fields. The rows here show it: name, control, recipe, moments, set, textures, format, then
    // shp, shp2, press and tint, with format2 between format and press. Fields left out take
    // StyleRow's own defaults, so changing a default there changes the helper-built rows that omit
    // the field. For example, label("theme_style_name_label_giant", F::GiantBitmapFontTextFormat)
    // gives control Label, recipe LabelBitmap and that format. The name is kept as a view, so
    // callers must pass text that outlives the table, such as a literal.
    return {.name = name, .control = C::Label, .recipe = recipe, .format = format};
}
// Makes a button row that is a single picture: one texture, no text format, and the usual press
// scale unless the caller passes another. The picture calls in the table all leave press to its
// default. ButtonPicture rows that need something else are written in full:
// button_open_help_in_game adds shp 13, bet_slider_style_name_bet_point adds a format, and the
// slider thumbs leave press out to keep StyleRow's default. Use the helper for a new picture
// button in the default set; one from the Lobby or MiniGames set needs a full row, because the set
// cannot be passed here.
constexpr StyleRow picture(std::string_view name, std::string_view texture, double press = kPress) {
    // The texture name goes to index 0, the one entry this kind of row fills. When a recipe asks
    // StyleKit for a texture by index, it gets the kept texture if the row was bound with one,
    // else the result of looking this name up in the row's set. So picture("button-buy",
    // "buttons_buy") gives textures[0] = "buttons_buy" and press = BUTTON_SCALE_WHEN_DOWN_DEFAULT.
    // The string is a lookup key and has to match the asset's name exactly; a wrong one still
    // compiles and shows up when the texture is requested.
    return {.name = name,
            .control = C::Button,
            .recipe = R::ButtonPicture,
            .textures = {texture},
            .press = press};
}
// Makes a button row with two textures, the shared plate and an icon. The table uses it with four
// recipes: ButtonProfileView, ButtonSocial, ButtonCalloutItem and ButtonGiftReceived. The recipe
// has no default, because these groups fill the same fields but are styled by different functions.
// The format is None unless passed, as the two gift_received rows do with
// MiddleBitmapFontTextFormat. Neither shp nor press is set, so those values come from StyleRow's
// defaults. open_top_panel and lobby_messages also pair the plate with an icon, but they need shp,
// shp2 and press, so they are full rows.
constexpr StyleRow iconButton(std::string_view name, Recipe recipe, std::string_view icon,
                              Format format = F::None) {
    // The order in textures is an agreement with the recipes, which find a texture by its index:
    // the plate is 0 and the icon is 1. For button_profile_view_unlock that gives textures[0] =
    // "popupPartitionButton_bg" and textures[1] = "profileViewControlButtonIcon_locked"; swapping
    // them would still compile, but would exchange the two pictures. partition uses the same
    // order. An icon may serve several rows: profileViewControlButtonIcon_massage is used by the
    // profile message button, the chat callout message button and the on-game reports tab, so
    // renaming an asset means searching the table for every use.
    return {
        .name = name, .control = C::Button, .recipe = recipe, .textures = {kPlate, icon}, .format = format};
}
// Makes a row for one partition tab, a toggle button with the plate and its own icon. Name and
// icon are the two things that vary across the profile, tourney, gift shop, top, on-game and
// settings tabs, so a new tab is one line in kRows. Tabs may share an icon:
// profileView_partitionButton_openedProfiles is used by both the opened_profiles tab and the
// tourney players tab, and profileView_partitionButton_gifts by a profile tab and a gift shop tab.
// The control has to be ToggleButton, not Button, because slotOf gives each of those classes its
// own style slot.
constexpr StyleRow partition(std::string_view name, std::string_view icon) {
    // Every partition tab gets shp 15 and the usual press scale, so editing either value here
    // changes them all together; a tab that needs another value must be written as a full row. shp
    // is not limited to whole numbers, as other rows use 0.8 and 2.5. No format is set, so the row
    // names no text format for its recipe. For example,
    // partition("theme_style_name_tabbutton_giftshop_partition_bar",
    // "giftShop_partitionButton_bar") gives the plate at index 0, that icon at index 1 and shp 15.
    // Both arguments are stored as views and not copied, hence the literals.
    return {.name = name,
            .control = C::ToggleButton,
            .recipe = R::TogglePartition,
            .textures = {kPlate, icon},
            .shp = 15,
            .press = kPress};
}

// clang-format off
constexpr StyleRow kRows[] = {
    // Labels.
    {.name = "label_preloader_status_style", .control = C::Label, .recipe = R::LabelVector, .moments = AtInitialize, .format = F::PreloaderStatusTextFormat},
    {.name = "label_preloader_progress_style", .control = C::Label, .recipe = R::LabelVector, .moments = AtInitialize, .format = F::PreloaderProgressTextFormat},
    label("theme_style_name_label_small", F::SmallBitmapFontTextFormat),
    label("theme_style_name_label_small_centered", F::SmallCenteredBitmapFontTextFormat),
    label("theme_style_name_label_small_yellow", F::SmallYellowBitmapFontTextFormat),
    label("theme_style_name_label_small_gold", F::SmallGoldenBitmapFontTextFormat),
    label("theme_style_name_label_black", F::SmallBlackBitmapFontTextFormat),
    label("theme_style_name_label_gray", F::SmallGrayCenteredBitmapFontTextFormat),
    label("theme_style_name_label_semi_small", F::SemiSmallBitmapFontTextFormat),
    label("theme_style_name_label_semi_small_centered", F::SemiSmallCenteredBitmapFontTextFormat),
    label("theme_style_name_label_semi_small_gold", F::SemiSmallGoldenBitmapFontTextFormat),
    label("theme_style_name_label_semi_small_silver", F::SemiSmallSilverBitmapFontTextFormat),
    label("theme_style_name_label_middle", F::MiddleBitmapFontTextFormat),
    label("theme_style_name_label_middle_without_truncate", F::MiddleBitmapFontTextFormat, R::LabelBitmapWhole),
    label("theme_style_name_label_middle_centered", F::MiddleCenteredBitmapFontTextFormat),
    label("theme_style_name_label_middle_yellow", F::MiddleYellowBitmapFontTextFormat),
    label("theme_style_name_label_middle_yellow_centered", F::MiddleYellowCenteredBitmapFontTextFormat),
    label("theme_style_name_label_middle_green", F::MiddleGreenBitmapFontTextFormat),
    label("theme_style_name_label_middle_red", F::MiddleRedBitmapFontTextFormat),
    label("theme_style_name_label_middle_red_with_out_truncate", F::MiddleRedBitmapFontTextFormat, R::LabelBitmapWhole),
    label("theme_style_name_label_middle_blue", F::MiddleBlueBitmapFontTextFormat),
    label("theme_style_name_label_middle_blue_centered", F::MiddleBlueCenteredBitmapFontTextFormat),
    label("theme_style_name_label_middle_gray_centered", F::MiddleGrayCenteredBitmapFontTextFormat),
    label("theme_style_name_label_middle_gold", F::MiddleGoldenBitmapFontTextFormat),
    label("theme_style_name_label_middle_silver", F::MiddleSilverBitmapFontTextFormat),
    label("theme_style_name_label_middle_light_gray", F::MiddleLightGrayBitmapFontTextFormat),
    label("theme_style_name_label_semilarge", F::SemiLargeBitmapFontTextFormat),
    label("theme_style_name_label_semilarge_background_red", F::SemiLargeBitmapFontTextFormat, R::LabelBitmapOnRed),
    label("theme_style_name_label_semilarge_centered", F::SemiLargeCenteredBitmapFontTextFormat),
    label("theme_style_name_label_semilarge_centered_red", F::SemiLargeCenteredRedBitmapFontTextFormat),
    label("theme_style_name_label_semilarge_centered_green", F::SemiLargeCenteredGreenBitmapFontTextFormat),
    label("theme_style_name_label_semilarge_centered_dark_green", F::SemiLargeCenteredDarkGreenLabel),
    label("theme_style_name_label_semi_large_blue", F::SemiLargeBlueBitmapFontTextFormat),
    label("theme_style_name_label_semi_large_gold", F::SemiLargeGoldenBitmapFontTextFormat),
    label("theme_style_name_label_semi_large_silver", F::SemiLargeSilverBitmapFontTextFormat),
    label("theme_style_name_label_semilarge_light_gray", F::SemiLargeLightGrayBitmapFontTextFormat),
    label("theme_style_name_label_semi_large_yellow", F::NickNameLabelGoldTextFormat, R::LabelVector),
    label("theme_style_name_label_large", F::DefaultLargeBitmapFontTextFormat),
    label("theme_style_name_label_large_centered", F::LargeCenteredBitmapFontTextFormat),
    // The one large colour that is centred.
    label("theme_style_name_label_large_blue", F::LargeBlueCenteredBitmapFontTextFormat),
    label("theme_style_name_label_large_gold", F::LargeGoldenBitmapFontTextFormat),
    label("theme_style_name_label_large_silver", F::LargeSilverBitmapFontTextFormat),
    label("theme_style_name_label_large_red", F::LargeRedBitmapFontTextFormat),
    label("theme_style_name_label_large_black", F::LargeBlackBitmapFontTextFormat),
    label("theme_style_name_label_large_while_shadow", F::LargeWhileShadowNoKerningLabel),
    label("theme_style_name_label_large_yellow_shadow", F::LargeYelowShadowNoKerningLabel),
    label("theme_style_name_label_large_width_shadow", F::GiantGreyTextFormat, R::LabelBitmapWrapped),
    label("theme_style_name_label_giant", F::GiantBitmapFontTextFormat),
    label("theme_style_name_label_giant_bold", F::GiantBoldBitmapFontTextFormat),
    label("theme_style_name_label_giant_bold_green", F::GiantBoldBitmapFontTextFormatGreen),
    label("theme_style_name_label_giant_bold_centered", F::GiantBoldCenteredBitmapFontTextFormat),
    label("theme_style_name_label_giant_silver", F::GiantBoldCenteredSilverTextFormat),
    label("theme_style_name_label_giant_gold_centered", F::GiantGoldCenteredTextFormat),
    label("theme_style_name_label_super_giant_bold", F::SuperGiantBoldBitmapFontTextFormat),
    label("theme_style_name_label_super_giant_gold", F::SuperGiantGoldBitmapFontTextFormat),
    label("theme_style_name_label_extremely_giant_bold", F::ExtremelyGiantBoldBitmapFontTextFormat),
    label("theme_style_name_label_decor_intensive_middle_silver", F::DecoreIntensiveMiddleSilverFontTextFormat),
    label("theme_style_name_label_decor_intensive_middle_gold", F::DecoreIntensiveMiddleGoldFontTextFormat),
    label("theme_style_name_label_decor_intensive_large", F::DecoreIntensiveLargeFontTextFormat),
    label("theme_style_name_label_group_label", F::GroupLabelTextFormat, R::LabelVector),
    label("theme_style_avatar_nick_name_label", F::NickNameLabelTextFormat, R::LabelVector),
    label("theme_style_avatar_nick_name_label_red", F::NickNameLabelRedTextFormat, R::LabelVector),
    label("theme_style_avatar_nick_name_label_gold", F::NickNameLabelGoldTextFormat, R::LabelVector),
    label("theme_style_avatar_nick_name_label_semi_large_gold", F::NickNameLabelGoldSemiLargeTextFormat, R::LabelVector),
    label("theme_style_black_list_description_label", F::BlackListLabelTextFormat, R::LabelVector),
    label("theme_style_notification_description_label", F::NickNameLabelTextFormat, R::LabelVector),
    label("style_name_mini_games_myriad_pro_small_numbers_yellow_bitmap", F::SmallNumbersYellowCentered),
    {.name = "theme_style_name_automate_label_large_right_align_dark_green", .control = C::Label, .recipe = R::LabelAutomat, .moments = AtMiniGames, .set = AssetSet::MiniGames, .format = F::AutomateLargeBitmapFontTextFormatDarkGreen},
    {.name = "theme_style_name_automate_label_large_right_align_white", .control = C::Label, .recipe = R::LabelAutomat, .moments = AtMiniGames, .set = AssetSet::MiniGames, .format = F::AutomateLargeBitmapFontTextFormatWhite},
    {.name = "theme_style_name_automate_label_giant_right_align_dark", .control = C::Label, .recipe = R::LabelAutomat, .moments = AtMiniGames, .set = AssetSet::MiniGames, .format = F::AutomateGiantBitmapFontTextFormatDarkGrey},
    {.name = "theme_style_name_automate_label_giant_right_align_yellow", .control = C::Label, .recipe = R::LabelAutomat, .moments = AtMiniGames, .set = AssetSet::MiniGames, .format = F::AutomateGiantBitmapFontTextFormatYellow},

    {.name = "style_name_default_cross_line_label", .control = C::CrossLineLabel, .recipe = R::CrossLineBitmap, .textures = {"miniRedLine"}, .format = F::DefaultLargeGrayBitmapFontTextFormat},

    // Buttons.
    {.name = "preloader_button_label_style", .control = C::Button, .recipe = R::ButtonPreloader, .moments = AtInitialize, .format = F::PreloaderButton},
    {.name = "theme_style_name_button_action", .control = C::Button, .recipe = R::ButtonAction, .textures = {"actionButtonBg_green2"}, .format = F::SemiLargeCenteredBitmapFontTextFormat},
    {.name = "theme_style_name_button_action_thin", .control = C::Button, .recipe = R::ButtonAction, .textures = {"actionButtonBg_green2"}, .format = F::MiddleBitmapFontTextFormat, .shp = THIN_BUTTON_HEIGHT_SHP},
    {.name = "theme_style_name_button_action_middle", .control = C::Button, .recipe = R::ButtonAction, .textures = {"actionButtonBg_green2"}, .format = F::MiddleBitmapFontTextFormat},
    {.name = "theme_style_name_button_action_large", .control = C::Button, .recipe = R::ButtonAction, .textures = {"actionButtonBg_green2"}, .format = F::DefaultLargeBitmapFontTextFormat, .shp = LARGE_BUTTON_HEIGHT_SHP},
    {.name = "theme_style_name_button_action_red", .control = C::Button, .recipe = R::ButtonAction, .textures = {"actionButton_red"}, .format = F::SemiLargeCenteredBitmapFontTextFormat},
    {.name = "theme_style_name_button_action_green", .control = C::Button, .recipe = R::ButtonAction, .textures = {"actionButtonBg_green2"}, .format = F::SemiLargeCenteredBitmapFontTextFormat},
    {.name = "theme_style_name_button_action_blue", .control = C::Button, .recipe = R::ButtonAction, .textures = {"actionButton_blue"}, .format = F::SemiLargeCenteredBitmapFontTextFormat},
    {.name = "theme_style_name_button_action_popup_style", .control = C::Button, .recipe = R::ButtonPopupStyle, .textures = {"actionButton_popupStyle"}, .format = F::SemiLargeCenteredBitmapFontTextFormat, .shp = DEFAULT_BUTTON_HEIGHT_SHP, .press = kPress},
    {.name = "theme_style_name_button_gold", .control = C::Button, .recipe = R::ButtonScale9, .textures = {"awayView_playButton"}, .format = F::SemiLargeBitmapFontTextFormat, .press = kPress},
    {.name = "theme_style_name_button_rate_us", .control = C::Button, .recipe = R::ButtonScale9, .textures = {"rate_us_button"}, .format = F::SemiLargeCenteredBitmapFontTextFormat},
    {.name = "theme_style_name_button_rate_blue", .control = C::Button, .recipe = R::ButtonText, .format = F::SmallBlueBitmapFontTextFormat, .press = kPress},
    {.name = "theme_style_name_button_rate_gray", .control = C::Button, .recipe = R::ButtonText, .format = F::SmallGrayBitmapFontTextFormat, .press = kPress},
    picture("button-buy", "buttons_buy"),
    picture("theme_style_name_button_popup_exit", "buttonClosePopup"),
    {.name = "theme_style_name_button_collections_info", .control = C::Button, .recipe = R::ButtonInfoIcon, .textures = {"", "actionButtonIcon_info"}, .press = kPress},
    picture("theme_style_name_button_open_mini_games", "iconMiniGames"),
    {.name = "theme_style_name_button_open_help_in_game", .control = C::Button, .recipe = R::ButtonPicture, .textures = {"helpIconButton"}, .shp = 13, .press = kPress},
    picture("theme_style_name_button_avatar_profile", "avatarMenu_buttonProfile"),
    picture("theme_style_name_button_avatar_market", "avatarMenu_buttonMarket"),
    picture("theme_style_name_button_avatar_rebuy", "avatarMenu_buttonRebuy"),
    picture("theme_style_name_button_avatar_respect", "avatarMenu_buttonRespect"),
    picture("theme_style_name_button_avatar_gift", "avatarMenu_buttonGift"),
    picture("theme_style_name_button_avatar_claim", "avatarMenu_buttonClaim"),
    picture("theme_style_name_button_avatar_message", "avatarMenu_buttonMessage"),
    picture("theme_style_name_button_avatar_goto_table", "avatarMenu_buttonGotoTable"),
    picture("theme_style_name_button_Croupier_tips", "chip_currency"),
    iconButton("theme_style_name_button_profile_view_unlock", R::ButtonProfileView, "profileViewControlButtonIcon_locked"),
    iconButton("theme_style_name_button_profile_view_giftshop", R::ButtonProfileView, "profileViewControlButtonIcon_gifts"),
    iconButton("theme_style_name_button_profile_view_settings", R::ButtonProfileView, "profileViewControlButtonIcon_settings"),
    iconButton("theme_style_name_button_profile_view_message", R::ButtonProfileView, "profileViewControlButtonIcon_massage"),
    iconButton("theme_style_name_button_profile_view_friend_add", R::ButtonProfileView, "profileViewControlButtonIcon_friendAdd"),
    iconButton("theme_style_name_button_profile_view_friend_remove", R::ButtonProfileView, "profileViewControlButtonIcon_friendRemove"),
    iconButton("theme_style_name_button_profile_view_friend_to_table", R::ButtonProfileView, "profileViewControlButtonIcon_friendToTable"),
    iconButton("theme_style_name_button_profile_view_respect", R::ButtonProfileView, "profileViewControlButtonIcon_respect"),
    iconButton("theme_style_name_button_profile_social_fb", R::ButtonSocial, "socialButtonIcon_fb_mobile"),
    iconButton("theme_style_name_button_profile_social_vk", R::ButtonSocial, "socialButtonIcon_vk_mobile"),
    iconButton("theme_style_name_button_profile_social_ok", R::ButtonSocial, "socialButtonIcon_ok_mobile"),
    iconButton("theme_style_name_button_profile_social_go", R::ButtonSocial, "socialButtonIcon_go_mobile"),
    iconButton("theme_style_name_button_profile_social_mir", R::ButtonSocial, "socialButtonIcon_mr_mobile"),
    iconButton("theme_style_name_button_profile_social_fs", R::ButtonSocial, "socialButtonIcon_fs_mobile"),
    {.name = "theme_style_name_button_notification_ok", .control = C::Button, .recipe = R::ButtonNotification, .textures = {"", "notificationButtonIcon_Yes"}, .press = kPress},
    {.name = "theme_style_name_button_notification_cancel", .control = C::Button, .recipe = R::ButtonNotification, .textures = {"", "notificationButtonIcon_No"}, .press = kPress},
    {.name = "theme_style_name_button_notification_remove", .control = C::Button, .recipe = R::ButtonNotification, .textures = {"", "notificationButtonIcon_Remove"}, .press = kPress},
    {.name = "theme_style_name_button_chat_callout_custom_style", .control = C::Button, .recipe = R::ButtonCalloutCustom, .format = F::MiddleBitmapFontTextFormat, .shp = 4, .shp2 = 2, .press = kPress},
    iconButton("theme_style_name_button_chat_callout_message", R::ButtonCalloutItem, "profileViewControlButtonIcon_massage"),
    iconButton("theme_style_name_button_chat_callout_claim", R::ButtonCalloutItem, "chatCalloutButtonIcon_claim"),
    iconButton("theme_style_name_button_chat_callout_add_to_blacklist", R::ButtonCalloutItem, "profileView_partitionButton_blackList"),
    iconButton("theme_style_name_button_chat_callout_copy_message", R::ButtonCalloutItem, "chatCalloutButtonIcon_copyMessage"),
    {.name = "theme_style_name_button_chat_private", .control = C::Button, .recipe = R::ButtonIconOnHitArea, .textures = {"", "chatView_personIcon"}, .press = kPress},
    {.name = "theme_style_name_chat_button_send", .control = C::Button, .recipe = R::ButtonChatSend, .format = F::DefaultLargeBitmapFontTextFormat, .shp = 2, .press = kPress},
    {.name = "theme_style_name_button_smile_panel", .control = C::Button, .recipe = R::ButtonSmile, .textures = {"", "chat_textInput_smile"}, .press = kPress},
    {.name = "theme_style_name_button_animated_smile_panel", .control = C::Button, .recipe = R::ButtonSmile, .textures = {"", "chat_textInput_smile"}, .press = kPress, .tint = 0x999222},
    {.name = "theme_style_name_button_table_sit", .control = C::Button, .recipe = R::ButtonTableSit, .textures = {"table_sit_button", "table_sit_button_arrow"}, .format = F::SemiSmallBitmapFontTextFormat},
    {.name = "theme_style_name_button_table_sit_reserved", .control = C::Button, .recipe = R::ButtonTableSitReserved},
    {.name = "theme_style_name_open_top_panel", .control = C::Button, .recipe = R::ButtonPlateIcon, .textures = {kPlate, "openTopPanel"}, .shp = 13, .shp2 = -0.5, .press = kPress},
    {.name = "theme_style_name_button_exit", .control = C::Button, .recipe = R::ButtonTopPanel, .textures = {"top_panel_button_bg", "icon_exit"}, .format = F::MiddleBitmapFontTextFormat, .format2 = F::MiddleCenteredBitmapFontTextFormat, .press = kPress},
    {.name = "theme_style_name_button_away_or_back", .control = C::Button, .recipe = R::ButtonTopPanel, .textures = {"top_panel_button_bg", "icon_away_or_back"}, .format = F::MiddleBitmapFontTextFormat, .format2 = F::MiddleCenteredBitmapFontTextFormat, .press = kPress},
    {.name = "theme_style_name_button_change_table", .control = C::Button, .recipe = R::ButtonTopPanel, .textures = {"top_panel_button_bg", "icon_change_table"}, .format = F::MiddleBitmapFontTextFormat, .format2 = F::MiddleCenteredBitmapFontTextFormat, .press = kPress},
    {.name = "theme_style_name_button_leave_place", .control = C::Button, .recipe = R::ButtonTopPanel, .textures = {"top_panel_button_bg", "icon_leave_place"}, .format = F::MiddleBitmapFontTextFormat, .format2 = F::MiddleCenteredBitmapFontTextFormat, .press = kPress},
    {.name = "theme_style_name_button_rebuy", .control = C::Button, .recipe = R::ButtonTopPanel, .textures = {"top_panel_button_bg", "icon_rebuy"}, .format = F::MiddleBitmapFontTextFormat, .format2 = F::MiddleCenteredBitmapFontTextFormat, .press = kPress},
    {.name = "theme_style_name_button_game_sidepanel_exit", .control = C::Button, .recipe = R::ButtonSidePanel, .textures = {"", "gameSidePanel_icon_exit"}, .format = F::SemiLargeBitmapFontTextFormat, .press = kPress},
    {.name = "theme_style_name_button_game_sidepanel_change", .control = C::Button, .recipe = R::ButtonSidePanel, .textures = {"", "gameSidePanel_icon_change"}, .format = F::SemiLargeBitmapFontTextFormat, .press = kPress},
    {.name = "theme_style_name_button_game_sidepanel_leave", .control = C::Button, .recipe = R::ButtonSidePanel, .textures = {"", "gameSidePanel_icon_leave"}, .format = F::SemiLargeBitmapFontTextFormat, .press = kPress},
    {.name = "theme_style_name_button_game_sidepanel_away", .control = C::Button, .recipe = R::ButtonSidePanel, .textures = {"", "gameSidePanel_icon_away"}, .format = F::SemiLargeBitmapFontTextFormat, .press = kPress},
    {.name = "theme_style_name_button_game_sidepanel_rebuy", .control = C::Button, .recipe = R::ButtonSidePanel, .textures = {"", "gameSidePanel_icon_rebuy"}, .format = F::SemiLargeBitmapFontTextFormat, .press = kPress},
    {.name = "theme_style_name_button_game_sidepanel_settings", .control = C::Button, .recipe = R::ButtonSidePanel, .textures = {"", "gameSidePanel_icon_settings"}, .format = F::SemiLargeBitmapFontTextFormat, .press = kPress},
    {.name = "theme_style_name_button_game_sidepanel_market", .control = C::Button, .recipe = R::ButtonSidePanel, .textures = {"", "bottomLobbyButtonIcon_market"}, .format = F::SemiLargeBitmapFontTextFormat, .press = kPress},
    iconButton("theme_style_name_gift_received_button_delete", R::ButtonGiftReceived, "popupRecievedGift_buttonDelete", F::MiddleBitmapFontTextFormat),
    iconButton("theme_style_name_gift_received_button_profile", R::ButtonGiftReceived, "profileView_partitionButton_profile", F::MiddleBitmapFontTextFormat),
    {.name = "theme_style_name_button_wheel_of_fortune_label", .control = C::Button, .recipe = R::LabelAddOn, .format = F::SemiLargeBitmapFontTextFormat, .shp = 2},
    {.name = "custom_list_slider_style_name_thumb", .control = C::Button, .recipe = R::SliderThumbStrip, .textures = {"customList_slider"}, .shp = 2},
    {.name = "custom_list_slider_style_name_track", .control = C::Button, .recipe = R::SliderPartScale9, .textures = {"scroll_bar_track"}},
    {.name = "game_type_select_slider_style_name_thumb", .control = C::Button, .recipe = R::SliderPartScale9, .textures = {"scroll_bar_thumb"}},
    {.name = "game_type_select_slider_style_name_track", .control = C::Button, .recipe = R::SliderPartScale9, .textures = {"scroll_bar_track"}},
    // The thumb of the default horizontal slider.
    {.name = "", .control = C::Button, .recipe = R::ButtonPicture, .textures = {"buyInPopup_sliderLever"}},
    {.name = "bet_slider_style_name_track", .control = C::Button, .recipe = R::InvisibleTrack},
    {.name = "bet_slider_style_name_thumb", .control = C::Button, .recipe = R::ButtonPicture, .textures = {"boardBetSlider_thumb"}},
    {.name = "bet_slider_style_name_bet_point", .control = C::Button, .recipe = R::ButtonPicture, .textures = {"boardBetSlider_betPoint"}, .format = F::MiddleGoldenBitmapFontTextFormat},
    {.name = "game_type_slider_name_thumb", .control = C::Button, .recipe = R::GameTypeThumb, .textures = {"scroll_bar_thumb"}, .shp = 6, .shp2 = 2},
    {.name = "game_type_slider_name_track", .control = C::Button, .recipe = R::GameTypeTrack, .textures = {"scroll_bar_track"}},
    {.name = "theme_style_name_button_decrement_increment", .control = C::Button, .recipe = R::ButtonStateTextures, .set = AssetSet::MiniGames, .textures = {"automate_betButton", "automate_betButton_disable"}, .press = kPress},
    {.name = "theme_style_name_button_game_type_label", .control = C::Button, .recipe = R::LobbyGameTypeLabel, .moments = AtLobby, .set = AssetSet::Lobby, .format = F::GiantestGoldShadowBitmapFontTextFormat, .shp = 7},
    // Drawn from the main set, so it is there before the lobby ever loaded (a game
    // restored at start-up shows the message button too).
    {.name = "theme_style_name_button_lobby_messages", .control = C::Button, .recipe = R::ButtonPlateIcon, .moments = AtControls | AtLobby, .textures = {kPlate, "buttons_message"}, .shp = 13, .shp2 = 0, .press = kPress},
    {.name = "theme_style_name_button_lobby_rewarded", .control = C::Button, .recipe = R::LobbyRewarded, .moments = AtLobby, .set = AssetSet::Lobby, .textures = {"video_button", "video_button_non_active", "video_icon", "video_non_active_icon"}, .format = F::GiantBoldBitmapFontTextFormat, .press = kPress},
    {.name = "theme_style_name_button_lobby_market", .control = C::Button, .recipe = R::LobbyBottomBar, .moments = AtLobby, .set = AssetSet::Lobby, .textures = {"bottomLobbyButtonBg", "bottomLobbyButtonIcon_market"}, .format = F::GiantBoldSilverTextFormat, .press = kPress},
    {.name = "theme_style_name_button_lobby_top", .control = C::Button, .recipe = R::LobbyBottomBar, .moments = AtLobby, .set = AssetSet::Lobby, .textures = {"bottomLobbyButtonBg", "bottomLobbyButtonIcon_top"}, .format = F::GiantBoldSilverTextFormat, .press = kPress},
    {.name = "theme_style_name_button_lobby_settings", .control = C::Button, .recipe = R::LobbyBottomBar, .moments = AtLobby, .set = AssetSet::Lobby, .textures = {"bottomLobbyButtonBg", "settings"}, .format = F::GiantBoldSilverTextFormat, .press = kPress},

    // Toggle buttons.
    {.name = "theme_style_name_button_action_gray_solid", .control = C::ToggleButton, .recipe = R::ToggleActionGraySolid, .format = F::MiddleCenteredBitmapFontTextFormat, .shp = 0.8, .shp2 = 2.5, .press = kPress},
    {.name = ui::TabBar::kDefaultTabStyleName, .control = C::ToggleButton, .recipe = R::ToggleDefaultTab, .textures = {"actionButton_gray", "actionButtonBg_green"}},
    {.name = "theme_style_name_tabbar_side_panel_text", .control = C::ToggleButton, .recipe = R::ToggleSidePanelText, .textures = {"marketPopup_tabBarButtonBg"}, .format = F::SemiLargeBitmapFontTextFormat},
    {.name = "theme_style_name_tabbar_popup_side_panel_text_large", .control = C::ToggleButton, .recipe = R::ToggleSidePanelText, .textures = {"marketPopup_tabBarButtonBg"}, .format = F::LargeSilverBitmapFontTextFormat},
    {.name = "theme_style_name_tabbar_profileview", .control = C::ToggleButton, .recipe = R::ToggleProfileView, .textures = {"profileViewControlButton_defaultBg", "actionButton_gray"}, .press = kPress},
    {.name = "theme_style_name_tabbar_smile_panel", .control = C::ToggleButton, .recipe = R::ToggleSmilePanel, .textures = {"marketPopup_tabBarButtonBg"}, .press = kPress},
    {.name = "theme_style_name_tabbar_black_leaf", .control = C::ToggleButton, .recipe = R::ToggleBlackLeaf, .textures = {"tabBar_blackLeaf_defaultSkin", "tabBar_blackLeaf_selectedSkin"}},
    {.name = "theme_style_name_tabbar_black_leaf_default", .control = C::ToggleButton, .recipe = R::LabelAddOn, .format = F::SemiLargeSilverBitmapFontTextFormat, .shp = 1.5},
    {.name = "theme_style_name_tabbar_black_leaf_selected", .control = C::ToggleButton, .recipe = R::LabelAddOn, .format = F::LargeSilverBitmapFontTextFormat, .shp = 0},
    partition("theme_style_name_tabbar_button_partition_profile", "profileView_partitionButton_profile"),
    partition("theme_style_name_tabbar_button_partition_gifts", "profileView_partitionButton_gifts"),
    partition("theme_style_name_tabbar_button_partition_achievements", "profileView_partitionButton_achievents"),
    partition("theme_style_name_tabbar_button_partition_collections", "profileView_partitionButton_collections"),
    partition("theme_style_name_tabbar_button_partition_friends", "profileView_partitionButton_friends"),
    partition("theme_style_name_tabbar_button_partition_opened_profiles", "profileView_partitionButton_openedProfiles"),
    partition("theme_style_name_tabbar_button_partition_blacklist", "profileView_partitionButton_blackList"),
    partition("theme_style_name_tabbutton_tourney_info_partition_info", "tourneyInfo_partitionButton_info"),
    partition("theme_style_name_tabbutton_tourney_info_partition_players", "profileView_partitionButton_openedProfiles"),
    partition("theme_style_name_tabbutton_tourney_info_partition_prizes", "tourneyInfo_partitionButton_prizes"),
    partition("theme_style_name_tabbutton_tourney_info_partition_tables", "tourneyInfo_partitionButton_tables"),
    partition("theme_style_name_tabbutton_giftshop_partition_bar", "giftShop_partitionButton_bar"),
    partition("theme_style_name_tabbutton_giftshop_partition_dessert", "giftShop_partitionButton_dessert"),
    partition("theme_style_name_tabbutton_giftshop_partition_gifts", "profileView_partitionButton_gifts"),
    partition("theme_style_name_tabbutton_giftshop_partition_man", "giftShop_partitionButton_man"),
    partition("theme_style_name_tabbutton_giftshop_partition_lady", "giftShop_partitionButton_lady"),
    partition("theme_style_name_tabbutton_giftshop_partition_countries", "giftShop_partitionButton_countries"),
    partition("theme_style_name_tabbutton_giftshop_partition_vantor", "giftShop_partitionButton_vantor"),
    partition("theme_style_name_tabbutton_top_partition_chips", "market_partitionButton_chips"),
    partition("theme_style_name_tabbutton_top_partition_respects", "profileViewControlButtonIcon_respect"),
    partition("theme_style_name_tabbutton_on_game_partition_notifications", "onGameInformer_partitionButton_notifications"),
    partition("theme_style_name_tabbutton_on_game_partition_chat", "onGameInformer_partitionButton_chat"),
    partition("theme_style_name_tabbutton_on_game_partition_reports", "profileViewControlButtonIcon_massage"),
    partition("theme_style_name_tabbutton_on_game_partition_private_chat", "onGameInformer_partitionButton_privateChat"),
    partition("theme_style_name_tabbutton_settings_partition_account", "settings_partitionButton_acount"),
    partition("theme_style_name_tabbutton_settings_partition_media", "settings_partitionButton_media"),
    partition("theme_style_name_tabbutton_settings_partition_game", "settings_partitionButton_game"),

    // Tab bars.
    {.name = "theme_style_name_market_top_tabbar_default", .control = C::TabBar, .recipe = R::TabBarMarketTop, .textures = {"market_top_tabBar_left_menu_plate", "market_top_tabBar_left_active_menu_plate", "market_top_tabBar_centr_menu_plate", "market_top_tabBar_centr_active_menu_plate", "market_top_tabBar_right_menu_plate", "market_top_tabBar_right_active_menu_plate"}},
    {.name = "theme_style_name_market_vip_page_tabbar_default", .control = C::TabBar, .recipe = R::TabBarMarketVip, .textures = {"day_selection", "day_selection_active"}},
    {.name = "style_name_mini_games_popup_tab_bar", .control = C::TabBar, .recipe = R::TabBarMiniGames, .textures = {"game_popup_tab_bar", "game_popup_tab_bar_selected"}, .press = kPress},

    // Other controls.
    {.name = "theme_style_name_text_input_chat", .control = C::TextInput, .recipe = R::TextInputOneLine, .format = F::MiddleBitmapFontTextFormat, .shp = 8},
    {.name = "theme_style_name_text_input_gift", .control = C::TextInput, .recipe = R::TextInputMultiline, .format = F::MiddleBitmapFontTextFormat, .shp = 8},
    {.name = "theme_style_name_text_input_account_settings", .control = C::TextInput, .recipe = R::TextInputAccountSettings},
    {.name = "custom_list_slider", .control = C::Slider, .recipe = R::SliderCustomList},
    {.name = "theme_style_name_game_type_select_slider", .control = C::Slider, .recipe = R::SliderGameTypeSelect},
    {.name = "theme_style_name_slider_default_horizontal", .control = C::Slider, .recipe = R::SliderDefaultHorizontal, .textures = {"buyInPopup_sliderBg"}, .shp = 3, .shp2 = DEFAULT_SLIDER_THUMB_SIZE_SHP},
    {.name = "bet_slider", .control = C::Slider, .recipe = R::SliderBet},
    {.name = "theme_style_name_slider_game_type", .control = C::Slider, .recipe = R::SliderGameType},
    {.name = "theme_style_name_radio_vip", .control = C::Radio, .recipe = R::ToggleIconsMiddleSize, .textures = {"vipPopup_radio_default", "vipPopup_radio_selected"}, .format = F::DefaultLargeBitmapFontTextFormat},
    {.name = "theme_style_name_radio_market_exchange", .control = C::Radio, .recipe = R::RadioExchange, .textures = {"marketPopup_exchangeRadioDefaultBg", "marketPopup_exchangeRadioSelectedBg"}},
    {.name = "theme_style_name_radio_new_market_exchange", .control = C::Radio, .recipe = R::RadioNewExchange, .textures = {"marketPopup_exchangeRadioDefaultBg", "marketPopup_exchangeRadioSelectedBg"}, .format = F::SemiLargeBitmapFontTextFormat},
    {.name = "theme_style_name_check_rate_us", .control = C::Check, .recipe = R::CheckRateUs, .textures = {"rate_us_check_box_icon", "rate_us_check_mark"}, .format = F::RateUsCheckLabel, .shp = 5},
    {.name = "theme_style_name_scroll_container", .control = C::ScrollContainer, .recipe = R::ScrollContainerDefault, .textures = {"customList_slider"}},
    {.name = "theme_style_name_simple_vertical_scrollbar_custom_list", .control = C::SimpleScrollBar, .recipe = R::ScrollBarVertical, .textures = {"customList_slider"}, .shp = 2.5},
    {.name = "theme_style_name_simple_horizontal_scrollbar_custom_list", .control = C::SimpleScrollBar, .recipe = R::ScrollBarHorizontal, .textures = {"customList_slider"}, .shp = 2.5},
    {.name = "style_name_callout", .control = C::Callout, .recipe = R::CalloutDefault, .textures = {"callout-background-skin", "callout-arrow-top-skin", "callout-arrow-bottom-skin", "callout-arrow-left-skin", "callout-arrow-right-skin"}},
    // One name for the rows of both kinds of the picker list.
    {.name = "qx-mobile-picker-list-item-renderer", .control = C::DefaultListItemRenderer, .recipe = R::PickerRowDefault},
    {.name = "qx-mobile-picker-list-item-renderer", .control = C::LayoutGroupListItemRenderer, .recipe = R::PickerRowLayoutGroup},
    {.name = "style_name_mini_games_currency_container", .control = C::MiniGamesCurrencyContainer, .recipe = R::MiniGamesCurrency, .format = F::SemiLargeCenteredBitmapFontTextFormat},
    {.name = "style_name_mini_games_small_numbers_yellow_container", .control = C::MiniGamesCurrencyContainer, .recipe = R::MiniGamesCurrency, .format = F::SmallNumbersYellowCentered},
    {.name = "style_name_mini_game_numeric_stepper", .control = C::NumericStepper, .recipe = R::MiniGamesStepper, .textures = {"plus_minus_button", "minus_icon", "plus_icon", "bet_background"}},
    {.name = "style_name_mini_games_goodluck_button_green", .control = C::GoodLuckButton, .recipe = R::GoodLuck, .textures = {"good_luck_button"}, .format = F::GoodLuckGreenLabel, .press = 0.9},
    {.name = "style_name_mini_games_goodluck_button_red", .control = C::GoodLuckButton, .recipe = R::GoodLuck, .textures = {"good_luck_button_red"}, .format = F::GiantBitmapFontTextFormat, .press = 0.9},
};

// One row for each control class that has a default look. The class tells these rows apart, so
// keep to one row per class. ToggleButton, TabBar, Slider, ScrollContainer, SimpleScrollBar,
// Callout, both list item renderers, MiniGamesCurrencyContainer, NumericStepper and GoodLuckButton
// have none here and are styled through named rows. The order of format and format2 matters:
// MarketTopToggleButton has dark red first and golden second, VipToggleButton the reverse. Radio
// and Check share recipe, textures and shp 5 but differ in format. No row sets moments or an asset
// set, so StyleRow's defaults apply to both.
constexpr StyleRow kDefaults[] = {
    {.name = "", .control = C::Label, .recipe = R::LabelBitmap, .format = F::MiddleBitmapFontTextFormat},
    {.name = "", .control = C::CrossLineLabel, .recipe = R::CrossLineVector, .textures = {"miniRedLine"}, .format = F::CrossLineVectorDefault},
    {.name = "", .control = C::Button, .recipe = R::ButtonDefault, .textures = {"actionButton_gray"}, .format = F::SemiLargeBitmapFontTextFormat, .press = kPress},
    {.name = "", .control = C::MarketTopToggleButton, .recipe = R::MarketTopTabLabels, .format = F::SemiLargeCenteredDarkRedBitmapFontTextFormat, .format2 = F::SemiLargeGoldenBitmapFontTextFormat},
    {.name = "", .control = C::VipToggleButton, .recipe = R::VipTabLabels, .format = F::SemiLargeGoldenBitmapFontTextFormat, .format2 = F::SemiLargeCenteredDarkRedBitmapFontTextFormat},
    {.name = "", .control = C::TextInput, .recipe = R::TextInputDefault},
    {.name = "", .control = C::Radio, .recipe = R::ToggleIcons, .textures = {"radio_default_icon", "radio_default_selected_icon"}, .format = F::SemiLargeBitmapFontTextFormat, .shp = 5},
    {.name = "", .control = C::Check, .recipe = R::ToggleIcons, .textures = {"radio_default_icon", "radio_default_selected_icon"}, .format = F::DefaultLargeBitmapFontTextFormat, .shp = 5},
    {.name = "", .control = C::ProgressBar, .recipe = R::ProgressBarDefault, .textures = {"bg_progress_bar", "fill_progress_bar"}},
    {.name = "", .control = C::ToggleSwitch, .recipe = R::ToggleSwitchDefault},
    {.name = "", .control = C::PickerList, .recipe = R::PickerListDefault},
    {.name = "", .control = C::MiniGamesToggleButton, .recipe = R::MiniGamesToggleDefault, .textures = {"change_currency_blue", "change_currency_orange"}, .press = 0.9},
};
// clang-format on

}  // namespace

// Gives the named rows as a read-only view of kRows, with no copy made. The array has static
// storage and is a compile-time constant, so it can be read even while other static objects are
// being set up, and a pointer to a row stays valid for the whole run. BoundRow needs that: it
// stores a const StyleRow*, and StyleKit::texture reads the set and the texture name through it
// when no texture was kept. Building the rows in a local container and returning a span of it
// would leave such pointers dangling.
std::span<const StyleRow> styleRows() {
    // The span takes its length from the array type, so adding or removing a row needs no count to
    // be updated. A name alone does not identify a row: qx-mobile-picker-list-item-renderer
    // appears once for DefaultListItemRenderer and once for LayoutGroupListItemRenderer, so a
    // search or a duplicate check has to compare control and name together. Moments need care too:
    // lobby_messages has AtControls | AtLobby, so code that picks the lobby rows must test the
    // AtLobby bit; comparing for equality would miss that row.
    return kRows;
}

// Gives the per-class defaults apart from the named rows, because a default is found by its
// control class, while a named row needs both control and name. slotOf takes the same control
// value and returns the style slot of that class, so a row leads straight to its slot. A default
// and a named row of one class need not share anything else: Button has ButtonDefault with
// actionButton_gray here, while button_action uses ButtonAction with actionButtonBg_green2. A
// change to one table is therefore not picked up by the other, and callers must expect classes
// that have no default.
std::span<const StyleRow> defaultStyleRows() {
    // The span points at kDefaults itself, so its rows can be kept by pointer just like those of
    // styleRows. They come out unresolved: the ProgressBar row holds the names "bg_progress_bar"
    // and "fill_progress_bar", not textures, and the PickerList row names neither textures nor
    // formats. Formats are likewise just keys. StyleKit::format throws std::logic_error for one
    // that is not built, so MiddleBitmapFontTextFormat, for example, has to be built before the
    // default label's recipe asks for it.
    return kDefaults;
}

}  // namespace qx::theme
