// What each recipe gives the control it styles, as tables of names and looks, and the
// edge cases of the button, label, control and tab styles.
#include <gtest/gtest.h>

#include "platform/scene/Image.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TabBar.h"
#include "platform/ui/controls/ToggleButton.h"
#include "platform/ui/text/BitmapFontTextRenderer.h"
#include "platform/ui/text/UnderlinedBitmapFontTextRenderer.h"
#include "platform/ui/text/VectorTextRenderer.h"
#include "theme/common/Describe.h"
#include "theme/common/ThemeFixture.h"
#include "theme/controls/CrossLineLabel.h"

namespace qx::theme {
namespace {

using F = Format;
using testing::ThemeFixture;

// Styles one control at a time through the fixture's styled() and compares what comes out with
// expected values written down by hand. Two tests walk tables that pair a style name with the text
// format and look it must give; the others pick out narrow texts, touches that pass through a
// label, and the line across a price. The usual path is to build a control, set its text or size,
// hand it over with its style names, then read the result through the returned reference. The
// fixture is shared by the rows of one table but built afresh for each test, so nothing carries
// over between tests.
struct StylesTest : testing::StyledFixture {};

// Every button and toggle-button style on a control the view gave a label ("x") and no size.
TEST_F(StylesTest, ButtonAndToggleStylesShowTheirSkinsIconsLabelsAndSizes) {
    // One expected result per style name. The struct is an aggregate, so the rows below fill it by
    // position: name, label format, look.
    struct Case {
        // Serves three purposes in the loop: it finds the row in styleRows(), it is the style name
        // given to the control, and it is printed in quotes when a check fails, which keeps even
        // an empty name visible in the output.
        const char* name;
        // The format the style must set for the button's label. F::None stands for a style that
        // sets none, and the loop then expects a null labelFormat() instead of looking a format
        // up.
        Format label;
        // The text look() must return, character for character. Skin, icon and layout come first,
        // split by " | ", and extras such as disIcon= or selSkin= follow when a style has them.
        // Empty parts stay in place: a style without layout values ends in "| ", and one that also
        // has a selected skin reads "icon= |  | selSkin=", with two spaces between the bars.
        // Dropping such a space breaks the match.
        const char* look;
    };
    // A long look is split over several literals, which join with nothing between them, so the
    // space before a break counts: "wrap " and "press=0.95" give "wrap press=0.95". Several icon
    // sizes keep a fixed ratio to their button: 21.84 is 0.65 of 33.6, 27.04 is 0.65 of 41.6, and
    // 33.6 is 0.7 of 48. After changing a button size, check the icon size in the same row, and
    // its disIcon or selIcon too. A new button style needs a row here, because the loop starts
    // from this table and not from styleRows().
    const Case cases[] = {
        {"preloader_button_label_style", F::PreloaderButton, "skin= | icon= | pad=0,2,0,2 icon:top"},
        {"theme_style_name_button_action", F::SemiLargeCenteredBitmapFontTextFormat,
         "skin=actionButtonBg_green2/40% | icon= | h=25.6 minW=30 minH=25.6 pad=0,10,0,10 gap=6.4 wrap "
         "press=0.95"},
        {"theme_style_name_button_action_thin", F::MiddleBitmapFontTextFormat,
         "skin=actionButtonBg_green2/40% | icon= | h=16 minW=30 minH=16 pad=0,10,0,10 gap=6.4 wrap "
         "press=0.95"},
        {"theme_style_name_button_action_middle", F::MiddleBitmapFontTextFormat,
         "skin=actionButtonBg_green2/40% | icon= | h=25.6 minW=30 minH=25.6 pad=0,10,0,10 gap=6.4 wrap "
         "press=0.95"},
        {"theme_style_name_button_action_large", F::DefaultLargeBitmapFontTextFormat,
         "skin=actionButtonBg_green2/40% | icon= | h=38.4 minW=30 minH=25.6 pad=0,10,0,10 gap=6.4 wrap "
         "press=0.95"},
        {"theme_style_name_button_action_red", F::SemiLargeCenteredBitmapFontTextFormat,
         "skin=actionButton_red/40% | icon= | h=25.6 minW=30 minH=25.6 pad=0,10,0,10 gap=6.4 wrap "
         "press=0.95"},
        {"theme_style_name_button_action_green", F::SemiLargeCenteredBitmapFontTextFormat,
         "skin=actionButtonBg_green2/40% | icon= | h=25.6 minW=30 minH=25.6 pad=0,10,0,10 gap=6.4 wrap "
         "press=0.95"},
        {"theme_style_name_button_action_blue", F::SemiLargeCenteredBitmapFontTextFormat,
         "skin=actionButton_blue/40% | icon= | h=25.6 minW=30 minH=25.6 pad=0,10,0,10 gap=6.4 wrap "
         "press=0.95"},
        {"theme_style_name_button_action_popup_style", F::SemiLargeCenteredBitmapFontTextFormat,
         "skin=state:actionButton_popupStyle/40% | icon= | h=25.6 wrap press=0.95"},
        {"theme_style_name_button_gold", F::SemiLargeBitmapFontTextFormat,
         "skin=awayView_playButton/40% | icon= | press=0.95"},
        {"theme_style_name_button_rate_us", F::SemiLargeCenteredBitmapFontTextFormat,
         "skin=rate_us_button/40% | icon= | "},
        {"theme_style_name_button_rate_blue", F::SmallBlueBitmapFontTextFormat,
         "skin= | icon= | pad=5,5,5,5 press=0.95"},
        {"theme_style_name_button_rate_gray", F::SmallGrayBitmapFontTextFormat,
         "skin= | icon= | pad=5,5,5,5 press=0.95"},
        {"button-buy", F::None, "skin=buttons_buy | icon= | press=0.95"},
        {"theme_style_name_button_popup_exit", F::None, "skin=buttonClosePopup | icon= | press=0.95"},
        {"theme_style_name_button_collections_info", F::None,
         "skin=quad#FFFFFF alpha=0 | icon=actionButtonIcon_info alpha=0.7 10x10 | press=0.95"},
        {"theme_style_name_button_open_mini_games", F::None, "skin=iconMiniGames | icon= | press=0.95"},
        {"theme_style_name_button_open_help_in_game", F::None,
         "skin=helpIconButton | icon= | w=41.6 h=41.6 press=0.95"},
        {"theme_style_name_button_avatar_profile", F::None,
         "skin=avatarMenu_buttonProfile | icon= | press=0.95"},
        {"theme_style_name_button_avatar_market", F::None,
         "skin=avatarMenu_buttonMarket | icon= | press=0.95"},
        {"theme_style_name_button_avatar_rebuy", F::None, "skin=avatarMenu_buttonRebuy | icon= | press=0.95"},
        {"theme_style_name_button_avatar_respect", F::None,
         "skin=avatarMenu_buttonRespect | icon= | press=0.95"},
        {"theme_style_name_button_avatar_gift", F::None, "skin=avatarMenu_buttonGift | icon= | press=0.95"},
        {"theme_style_name_button_avatar_claim", F::None, "skin=avatarMenu_buttonClaim | icon= | press=0.95"},
        {"theme_style_name_button_avatar_message", F::None,
         "skin=avatarMenu_buttonMessage | icon= | press=0.95"},
        {"theme_style_name_button_avatar_goto_table", F::None,
         "skin=avatarMenu_buttonGotoTable | icon= | press=0.95"},
        {"theme_style_name_button_Croupier_tips", F::None, "skin=chip_currency | icon= | press=0.95"},
        {"theme_style_name_button_profile_view_unlock", F::None,
         "skin=state:popupPartitionButton_bg dis#555555 | icon=profileViewControlButtonIcon_locked "
         "21.84x21.84 | w=33.6 h=33.6 press=0.95 | disIcon=profileViewControlButtonIcon_locked tint#555555 "
         "21.84x21.84"},
        {"theme_style_name_button_profile_view_giftshop", F::None,
         "skin=state:popupPartitionButton_bg dis#555555 | icon=profileViewControlButtonIcon_gifts "
         "21.84x21.84 | w=33.6 h=33.6 press=0.95 | disIcon=profileViewControlButtonIcon_gifts tint#555555 "
         "21.84x21.84"},
        {"theme_style_name_button_profile_view_settings", F::None,
         "skin=state:popupPartitionButton_bg dis#555555 | icon=profileViewControlButtonIcon_settings "
         "21.84x21.84 | w=33.6 h=33.6 press=0.95 | disIcon=profileViewControlButtonIcon_settings tint#555555 "
         "21.84x21.84"},
        {"theme_style_name_button_profile_view_message", F::None,
         "skin=state:popupPartitionButton_bg dis#555555 | icon=profileViewControlButtonIcon_massage "
         "21.84x21.84 | w=33.6 h=33.6 press=0.95 | disIcon=profileViewControlButtonIcon_massage tint#555555 "
         "21.84x21.84"},
        {"theme_style_name_button_profile_view_friend_add", F::None,
         "skin=state:popupPartitionButton_bg dis#555555 | icon=profileViewControlButtonIcon_friendAdd "
         "21.84x21.84 | w=33.6 h=33.6 press=0.95 | disIcon=profileViewControlButtonIcon_friendAdd "
         "tint#555555 21.84x21.84"},
        {"theme_style_name_button_profile_view_friend_remove", F::None,
         "skin=state:popupPartitionButton_bg dis#555555 | icon=profileViewControlButtonIcon_friendRemove "
         "21.84x21.84 | w=33.6 h=33.6 press=0.95 | disIcon=profileViewControlButtonIcon_friendRemove "
         "tint#555555 21.84x21.84"},
        {"theme_style_name_button_profile_view_friend_to_table", F::None,
         "skin=state:popupPartitionButton_bg dis#555555 | icon=profileViewControlButtonIcon_friendToTable "
         "21.84x21.84 | w=33.6 h=33.6 press=0.95 | disIcon=profileViewControlButtonIcon_friendToTable "
         "tint#555555 21.84x21.84"},
        {"theme_style_name_button_profile_view_respect", F::None,
         "skin=state:popupPartitionButton_bg dis#555555 | icon=profileViewControlButtonIcon_respect "
         "21.84x21.84 | w=33.6 h=33.6 press=0.95 | disIcon=profileViewControlButtonIcon_respect tint#555555 "
         "21.84x21.84"},
        {"theme_style_name_button_profile_social_fb", F::None,
         "skin=state:popupPartitionButton_bg | icon=socialButtonIcon_fb_mobile 21.84x21.84 | w=33.6 h=33.6 "
         "press=0.95"},
        {"theme_style_name_button_profile_social_vk", F::None,
         "skin=state:popupPartitionButton_bg | icon=socialButtonIcon_vk_mobile 21.84x21.84 | w=33.6 h=33.6 "
         "press=0.95"},
        {"theme_style_name_button_profile_social_ok", F::None,
         "skin=state:popupPartitionButton_bg | icon=socialButtonIcon_ok_mobile 21.84x21.84 | w=33.6 h=33.6 "
         "press=0.95"},
        {"theme_style_name_button_profile_social_go", F::None,
         "skin=state:popupPartitionButton_bg | icon=socialButtonIcon_go_mobile 21.84x21.84 | w=33.6 h=33.6 "
         "press=0.95"},
        {"theme_style_name_button_profile_social_mir", F::None,
         "skin=state:popupPartitionButton_bg | icon=socialButtonIcon_mr_mobile 21.84x21.84 | w=33.6 h=33.6 "
         "press=0.95"},
        {"theme_style_name_button_profile_social_fs", F::None,
         "skin=state:popupPartitionButton_bg | icon=socialButtonIcon_fs_mobile 21.84x21.84 | w=33.6 h=33.6 "
         "press=0.95"},
        {"theme_style_name_button_notification_ok", F::None,
         "skin= | icon=notificationButtonIcon_Yes 14x14 | no text press=0.95"},
        {"theme_style_name_button_notification_cancel", F::None,
         "skin= | icon=notificationButtonIcon_No 14x14 | no text press=0.95"},
        {"theme_style_name_button_notification_remove", F::None,
         "skin= | icon=notificationButtonIcon_Remove 14x14 | no text press=0.95"},
        {"theme_style_name_button_chat_callout_custom_style", F::MiddleBitmapFontTextFormat,
         "skin=quad#FFFFFF alpha=0 | icon= | gap=12.8 iconAt=6.4,0 align:left press=0.95"},
        {"theme_style_name_button_chat_private", F::None,
         "skin=quad#FFFFFF alpha=0 | icon=chatView_personIcon 14x14 | press=0.95"},
        {"theme_style_name_chat_button_send", F::DefaultLargeBitmapFontTextFormat,
         "skin=quad#FFFFFF alpha=0 | icon= | pad=0,6.4,0,6.4 press=0.95"},
        {"theme_style_name_button_smile_panel", F::None,
         "skin=quad#FFFFFF alpha=0 | icon=chat_textInput_smile 16x16 | press=0.95"},
        {"theme_style_name_button_animated_smile_panel", F::None,
         "skin=quad#FFFFFF alpha=0 | icon=chat_textInput_smile tint#999222 16x16 | press=0.95"},
        {"theme_style_name_button_table_sit", F::SemiSmallBitmapFontTextFormat,
         "skin=table_sit_button | icon=table_sit_button_arrow 18x18 | icon:bottom wrap"},
        {"theme_style_name_button_table_sit_reserved", F::None, "skin= | icon= | "},
        {"theme_style_name_open_top_panel", F::None,
         "skin=popupPartitionButton_bg | icon=openTopPanel 27.04x27.04 | w=41.6 h=41.6 iconAt=-1.6,0 "
         "press=0.95"},
        {"theme_style_name_button_exit", F::MiddleBitmapFontTextFormat,
         "skin=top_panel_button_bg/40% | icon=icon_exit 13.44x11.52 | h=19.2 pad=0,0,0,4.8 gap=3.2 "
         "align:left press=0.95"},
        {"theme_style_name_button_away_or_back", F::MiddleBitmapFontTextFormat,
         "skin=top_panel_button_bg/40% | icon=icon_away_or_back 13.44x11.52 | h=19.2 pad=0,0,0,4.8 gap=3.2 "
         "align:left press=0.95"},
        {"theme_style_name_button_change_table", F::MiddleBitmapFontTextFormat,
         "skin=top_panel_button_bg/40% | icon=icon_change_table 13.44x11.52 | h=19.2 pad=0,0,0,4.8 gap=3.2 "
         "align:left press=0.95"},
        {"theme_style_name_button_leave_place", F::MiddleBitmapFontTextFormat,
         "skin=top_panel_button_bg/40% | icon=icon_leave_place 13.44x11.52 | h=19.2 pad=0,0,0,4.8 gap=3.2 "
         "align:left press=0.95"},
        {"theme_style_name_button_rebuy", F::MiddleBitmapFontTextFormat,
         "skin=top_panel_button_bg/40% | icon=icon_rebuy 13.44x11.52 | h=19.2 pad=0,0,0,4.8 gap=3.2 "
         "align:left press=0.95"},
        {"theme_style_name_button_game_sidepanel_exit", F::SemiLargeBitmapFontTextFormat,
         "skin=quad#FFFFFF alpha=0 | icon=gameSidePanel_icon_exit 24.64x24.64 | w=76.8 h=35.2 labelAt=0,-1.6 "
         "icon:top press=0.95 | disIcon=gameSidePanel_icon_exit tint#555555 24.64x24.64"},
        {"theme_style_name_button_game_sidepanel_change", F::SemiLargeBitmapFontTextFormat,
         "skin=quad#FFFFFF alpha=0 | icon=gameSidePanel_icon_change 24.64x24.64 | w=76.8 h=35.2 "
         "labelAt=0,-1.6 icon:top press=0.95 | disIcon=gameSidePanel_icon_change tint#555555 24.64x24.64"},
        {"theme_style_name_button_game_sidepanel_leave", F::SemiLargeBitmapFontTextFormat,
         "skin=quad#FFFFFF alpha=0 | icon=gameSidePanel_icon_leave 24.64x24.64 | w=76.8 h=35.2 "
         "labelAt=0,-1.6 icon:top press=0.95 | disIcon=gameSidePanel_icon_leave tint#555555 24.64x24.64"},
        {"theme_style_name_button_game_sidepanel_away", F::SemiLargeBitmapFontTextFormat,
         "skin=quad#FFFFFF alpha=0 | icon=gameSidePanel_icon_away 24.64x24.64 | w=76.8 h=35.2 labelAt=0,-1.6 "
         "icon:top press=0.95 | disIcon=gameSidePanel_icon_away tint#555555 24.64x24.64"},
        {"theme_style_name_button_game_sidepanel_rebuy", F::SemiLargeBitmapFontTextFormat,
         "skin=quad#FFFFFF alpha=0 | icon=gameSidePanel_icon_rebuy 24.64x24.64 | w=76.8 h=35.2 "
         "labelAt=0,-1.6 icon:top press=0.95 | disIcon=gameSidePanel_icon_rebuy tint#555555 24.64x24.64"},
        {"theme_style_name_button_game_sidepanel_settings", F::SemiLargeBitmapFontTextFormat,
         "skin=quad#FFFFFF alpha=0 | icon=gameSidePanel_icon_settings 24.64x24.64 | w=76.8 h=35.2 "
         "labelAt=0,-1.6 icon:top press=0.95 | disIcon=gameSidePanel_icon_settings tint#555555 24.64x24.64"},
        {"theme_style_name_button_game_sidepanel_market", F::SemiLargeBitmapFontTextFormat,
         "skin=quad#FFFFFF alpha=0 | icon=bottomLobbyButtonIcon_market 24.64x24.64 | w=76.8 h=35.2 "
         "labelAt=0,-1.6 icon:top press=0.95 | disIcon=bottomLobbyButtonIcon_market tint#555555 24.64x24.64"},
        {"theme_style_name_gift_received_button_delete", F::MiddleBitmapFontTextFormat,
         "skin=popupPartitionButton_bg | icon=popupRecievedGift_buttonDelete 14x14 | press=0.95"},
        {"theme_style_name_gift_received_button_profile", F::MiddleBitmapFontTextFormat,
         "skin=popupPartitionButton_bg | icon=profileView_partitionButton_profile 14x14 | press=0.95"},
        {"theme_style_name_button_wheel_of_fortune_label", F::SemiLargeBitmapFontTextFormat,
         "skin= | icon= | labelAt=0,-6.4"},
        {"custom_list_slider_style_name_thumb", F::None,
         "skin=strip:customList_slider vertical | icon= | w=6.4"},
        {"custom_list_slider_style_name_track", F::None, "skin=scroll_bar_track/40% | icon= | "},
        {"game_type_select_slider_style_name_thumb", F::None, "skin=scroll_bar_thumb/40% | icon= | "},
        {"game_type_select_slider_style_name_track", F::None, "skin=scroll_bar_track/40% | icon= | "},
        {"", F::None, "skin=buyInPopup_sliderLever | icon= | "},
        {"bet_slider_style_name_track", F::None, "skin=quad#FFFFFF alpha=0 | icon= | "},
        {"bet_slider_style_name_thumb", F::None, "skin=boardBetSlider_thumb | icon= | "},
        {"bet_slider_style_name_bet_point", F::MiddleGoldenBitmapFontTextFormat,
         "skin=boardBetSlider_betPoint | icon= | "},
        {"game_type_slider_name_thumb", F::None, "skin=scroll_bar_thumb/40% | icon= | w=19.2 h=6.4"},
        {"game_type_slider_name_track", F::None, "skin=scroll_bar_track/40% | icon= | untouchable"},
        {"theme_style_name_button_decrement_increment", F::None,
         "skin=state:automate_betButton dis=automate_betButton_disable | icon= | press=0.95"},
        {"theme_style_name_button_game_type_label", F::GiantestGoldShadowBitmapFontTextFormat,
         "skin= | icon= | labelAt=0,-22.4 icon:bottom wrap"},
        {"theme_style_name_button_lobby_messages", F::None,
         "skin=popupPartitionButton_bg | icon=buttons_message 27.04x27.04 | w=41.6 h=41.6 press=0.95"},
        {"theme_style_name_button_lobby_rewarded", F::GiantBoldBitmapFontTextFormat,
         "skin=video_button | icon=video_icon 16x16 | gap=5 icon:top press=0.95 | "
         "disSkin=video_button_non_active | disIcon=video_non_active_icon 16x16"},
        {"theme_style_name_button_lobby_market", F::GiantBoldSilverTextFormat,
         "skin=bottomLobbyButtonBg | icon=bottomLobbyButtonIcon_market 9.714x9.714 | gap=2 press=0.95"},
        {"theme_style_name_button_lobby_top", F::GiantBoldSilverTextFormat,
         "skin=bottomLobbyButtonBg | icon=bottomLobbyButtonIcon_top 9.714x9.714 | gap=2 press=0.95"},
        {"theme_style_name_button_lobby_settings", F::GiantBoldSilverTextFormat,
         "skin=bottomLobbyButtonBg | icon=settings 9.714x9.714 | gap=2 press=0.95"},
        {"theme_style_name_button_action_gray_solid", F::MiddleCenteredBitmapFontTextFormat,
         "skin= | icon= | gap=2.56 icon:top press=0.95"},
        {"ui-tab-bar-tab", F::None,
         "skin=state:actionButton_gray sel=actionButtonBg_green downSel=actionButtonBg_green | icon= | "},
        {"theme_style_name_tabbar_side_panel_text", F::SemiLargeBitmapFontTextFormat,
         "skin=quad#FFFFFF alpha=0 | icon= |  | selSkin=marketPopup_tabBarButtonBg/40%"},
        {"theme_style_name_tabbar_popup_side_panel_text_large", F::LargeSilverBitmapFontTextFormat,
         "skin=quad#FFFFFF alpha=0 | icon= |  | selSkin=marketPopup_tabBarButtonBg/40%"},
        {"theme_style_name_tabbar_profileview", F::None,
         "skin=state:profileViewControlButton_defaultBg downSel=actionButton_gray/40% | icon= | press=0.95"},
        {"theme_style_name_tabbar_smile_panel", F::None,
         "skin=quad#FFFFFF alpha=0.05 | icon= | press=0.95 | selSkin=marketPopup_tabBarButtonBg/40%"},
        {"theme_style_name_tabbar_black_leaf", F::None,
         "skin=state:tabBar_blackLeaf_defaultSkin sel=tabBar_blackLeaf_selectedSkin "
         "downSel=tabBar_blackLeaf_selectedSkin | icon= | "},
        {"theme_style_name_tabbar_black_leaf_default", F::SemiLargeSilverBitmapFontTextFormat,
         "skin= | icon= | labelAt=0,-4.8"},
        {"theme_style_name_tabbar_black_leaf_selected", F::LargeSilverBitmapFontTextFormat,
         "skin= | icon= | "},
        {"theme_style_name_tabbar_button_partition_profile", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=profileView_partitionButton_profile 33.6x33.6 "
         "| no text w=48 h=48 press=0.95 | selIcon=profileView_partitionButton_profile tint#FFD47B "
         "33.6x33.6"},
        {"theme_style_name_tabbar_button_partition_gifts", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=profileView_partitionButton_gifts 33.6x33.6 | "
         "no text w=48 h=48 press=0.95 | selIcon=profileView_partitionButton_gifts tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbar_button_partition_achievements", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=profileView_partitionButton_achievents "
         "33.6x33.6 | no text w=48 h=48 press=0.95 | selIcon=profileView_partitionButton_achievents "
         "tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbar_button_partition_collections", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=profileView_partitionButton_collections "
         "33.6x33.6 | no text w=48 h=48 press=0.95 | selIcon=profileView_partitionButton_collections "
         "tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbar_button_partition_friends", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=profileView_partitionButton_friends 33.6x33.6 "
         "| no text w=48 h=48 press=0.95 | selIcon=profileView_partitionButton_friends tint#FFD47B "
         "33.6x33.6"},
        {"theme_style_name_tabbar_button_partition_opened_profiles", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=profileView_partitionButton_openedProfiles "
         "33.6x33.6 | no text w=48 h=48 press=0.95 | selIcon=profileView_partitionButton_openedProfiles "
         "tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbar_button_partition_blacklist", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=profileView_partitionButton_blackList "
         "33.6x33.6 | no text w=48 h=48 press=0.95 | selIcon=profileView_partitionButton_blackList "
         "tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbutton_tourney_info_partition_info", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=tourneyInfo_partitionButton_info 33.6x33.6 | "
         "no text w=48 h=48 press=0.95 | selIcon=tourneyInfo_partitionButton_info tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbutton_tourney_info_partition_players", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=profileView_partitionButton_openedProfiles "
         "33.6x33.6 | no text w=48 h=48 press=0.95 | selIcon=profileView_partitionButton_openedProfiles "
         "tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbutton_tourney_info_partition_prizes", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=tourneyInfo_partitionButton_prizes 33.6x33.6 "
         "| no text w=48 h=48 press=0.95 | selIcon=tourneyInfo_partitionButton_prizes tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbutton_tourney_info_partition_tables", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=tourneyInfo_partitionButton_tables 33.6x33.6 "
         "| no text w=48 h=48 press=0.95 | selIcon=tourneyInfo_partitionButton_tables tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbutton_giftshop_partition_bar", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=giftShop_partitionButton_bar 33.6x33.6 | no "
         "text w=48 h=48 press=0.95 | selIcon=giftShop_partitionButton_bar tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbutton_giftshop_partition_dessert", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=giftShop_partitionButton_dessert 33.6x33.6 | "
         "no text w=48 h=48 press=0.95 | selIcon=giftShop_partitionButton_dessert tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbutton_giftshop_partition_gifts", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=profileView_partitionButton_gifts 33.6x33.6 | "
         "no text w=48 h=48 press=0.95 | selIcon=profileView_partitionButton_gifts tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbutton_giftshop_partition_man", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=giftShop_partitionButton_man 33.6x33.6 | no "
         "text w=48 h=48 press=0.95 | selIcon=giftShop_partitionButton_man tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbutton_giftshop_partition_lady", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=giftShop_partitionButton_lady 33.6x33.6 | no "
         "text w=48 h=48 press=0.95 | selIcon=giftShop_partitionButton_lady tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbutton_giftshop_partition_countries", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=giftShop_partitionButton_countries 33.6x33.6 "
         "| no text w=48 h=48 press=0.95 | selIcon=giftShop_partitionButton_countries tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbutton_giftshop_partition_vantor", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=giftShop_partitionButton_vantor 33.6x33.6 | "
         "no text w=48 h=48 press=0.95 | selIcon=giftShop_partitionButton_vantor tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbutton_top_partition_chips", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=market_partitionButton_chips 33.6x33.6 | no "
         "text w=48 h=48 press=0.95 | selIcon=market_partitionButton_chips tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbutton_top_partition_respects", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=profileViewControlButtonIcon_respect "
         "33.6x33.6 | no text w=48 h=48 press=0.95 | selIcon=profileViewControlButtonIcon_respect "
         "tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbutton_on_game_partition_notifications", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=onGameInformer_partitionButton_notifications "
         "33.6x33.6 | no text w=48 h=48 press=0.95 | selIcon=onGameInformer_partitionButton_notifications "
         "tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbutton_on_game_partition_chat", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=onGameInformer_partitionButton_chat 33.6x33.6 "
         "| no text w=48 h=48 press=0.95 | selIcon=onGameInformer_partitionButton_chat tint#FFD47B "
         "33.6x33.6"},
        {"theme_style_name_tabbutton_on_game_partition_reports", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=profileViewControlButtonIcon_massage "
         "33.6x33.6 | no text w=48 h=48 press=0.95 | selIcon=profileViewControlButtonIcon_massage "
         "tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbutton_on_game_partition_private_chat", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=onGameInformer_partitionButton_privateChat "
         "33.6x33.6 | no text w=48 h=48 press=0.95 | selIcon=onGameInformer_partitionButton_privateChat "
         "tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbutton_settings_partition_account", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=settings_partitionButton_acount 33.6x33.6 | "
         "no text w=48 h=48 press=0.95 | selIcon=settings_partitionButton_acount tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbutton_settings_partition_media", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=settings_partitionButton_media 33.6x33.6 | no "
         "text w=48 h=48 press=0.95 | selIcon=settings_partitionButton_media tint#FFD47B 33.6x33.6"},
        {"theme_style_name_tabbutton_settings_partition_game", F::None,
         "skin=state:popupPartitionButton_bg sel#FFD47B | icon=settings_partitionButton_game 33.6x33.6 | no "
         "text w=48 h=48 press=0.95 | selIcon=settings_partitionButton_game tint#FFD47B 33.6x33.6"},

    };
    // For each case the loop looks up the style's row to learn which class of control it belongs
    // to, builds that class, styles it and compares. The lookup is needed because the table above
    // does not say whether a name is meant for a plain button or a toggle button.
    for (const Case& c : cases) {
        // Reset for each case, so a name that is not found ends up null and cannot pass by reusing
        // the row of the case before.
        const StyleRow* row = nullptr;
        // A plain linear search without a break. It runs through the whole table for each case,
        // and if two button rows shared a name, the later one would be used.
        for (const StyleRow& r : styleRows()) {
            // The name alone does not identify a row, since styleRows() also holds rows for other
            // control classes. Leaving out the class test could pick a row of another class under
            // the same name, and the choice below would then build a toggle button for it.
            if (r.name == c.name &&
                (r.control == ControlClass::Button || r.control == ControlClass::ToggleButton)) {
                // Keeps a pointer into the table, which is read again after the loop has ended.
                // This needs styleRows() to hand out rows that outlive the loop, not a temporary
                // list.
                row = &r;
            }
        }
        // A fatal check, because row is dereferenced in the next statement. A misspelt or removed
        // style name ends the whole test here with that name in the message, and the cases after
        // it are not run.
        ASSERT_NE(row, nullptr) << c.name;
        // The control is built in the class its row names, though the test goes on to hold it as a
        // plain Button. The search lets through just two classes, so "not Button" means
        // ToggleButton here. A third class added to the search would need its own branch. The
        // mixed types in the conditional work because a unique_ptr to ToggleButton converts to a
        // unique_ptr to its base Button.
        std::unique_ptr<ui::Button> control = row->control == ControlClass::Button
                                                  ? std::make_unique<ui::Button>()
                                                  : std::make_unique<ui::ToggleButton>();
        // Set while the test still owns the control, so the label is already there when the style
        // is applied. No size is set, so a value such as h=25.6 in the expected look cannot come
        // from the test.
        control->setLabel("x");
        // Gives up ownership: control is null after the move, and the test goes on with the
        // reference that styled() returns. The braces make a list of style names holding just this
        // one.
        auto& b = styled(std::move(control), {c.name});
        // Compares the whole description at once, so a change to one padding value or icon size
        // shows up as a difference between two full strings. The check is not fatal, so one run
        // reports the mismatches of later rows as well.
        EXPECT_EQ(look(b), c.look) << "\"" << c.name << "\"";
        // Compares pointers, so the button must refer to the very format object that format()
        // returns; a separate copy with equal values would fail. With F::None, format() is not
        // called at all. For example, button-buy expects null, while
        // theme_style_name_button_action_thin expects the object for MiddleBitmapFontTextFormat.
        EXPECT_EQ(b.labelFormat(), c.label == F::None ? nullptr : format(c.label)) << "\"" << c.name << "\"";
    }
}

// Runs the same set of checks on each label style and lets the row's kind say which one answer
// differs from the plain case. Touches are expected to pass through the labels, apart from the two
// automate rows marked Touchable.
TEST_F(StylesTest, LabelStylesDrawTheirFormatUntouchable) {
    // Bitmap is the plain case: bitmap text that is truncated to fit, on one line, with no
    // background and not touchable. Each other kind changes exactly one of those answers. Whole
    // turns truncation off, Wrapped turns word wrap on, OnRed adds a red background, Vector swaps
    // the renderer and Touchable lets touches in. A style that differs in two ways at once cannot
    // be written as one kind and would need separate flags.
    enum Kind { Bitmap, Whole, Wrapped, OnRed, Vector, Touchable };
    struct Case {
        const char* name;
        // The member has the same name as the format() function, but hides it just inside this
        // struct. In the loop, format(c.format) still calls the function with the member as its
        // argument.
        Format format;
        // The default lets a row with two values mean the plain bitmap case, so a third value in
        // the table marks a style that stands out.
        Kind kind = Bitmap;
    };
    // Some rows differ in kind alone. The styles ending in label_middle and
    // label_middle_without_truncate share MiddleBitmapFontTextFormat, so a check of the format
    // could not tell them apart; the Whole kind does. When a style moves from bitmap to vector
    // text, its row needs the Vector kind as well as the new format.
    const Case cases[] = {
        {"label_preloader_status_style", F::PreloaderStatusTextFormat, Vector},
        {"label_preloader_progress_style", F::PreloaderProgressTextFormat, Vector},
        {"theme_style_name_label_small", F::SmallBitmapFontTextFormat},
        {"theme_style_name_label_gray", F::SmallGrayCenteredBitmapFontTextFormat},
        {"theme_style_name_label_black", F::SmallBlackBitmapFontTextFormat},
        {"theme_style_name_label_middle", F::MiddleBitmapFontTextFormat},
        {"theme_style_name_label_middle_without_truncate", F::MiddleBitmapFontTextFormat, Whole},
        {"theme_style_name_label_middle_red_with_out_truncate", F::MiddleRedBitmapFontTextFormat, Whole},
        {"theme_style_name_label_middle_gold", F::MiddleGoldenBitmapFontTextFormat},
        {"theme_style_name_label_semilarge_background_red", F::SemiLargeBitmapFontTextFormat, OnRed},
        {"theme_style_name_label_semi_large_yellow", F::NickNameLabelGoldTextFormat, Vector},
        {"theme_style_name_label_semilarge_light_gray", F::SemiLargeLightGrayBitmapFontTextFormat},
        {"theme_style_name_label_large_blue", F::LargeBlueCenteredBitmapFontTextFormat},
        {"theme_style_name_label_large_width_shadow", F::GiantGreyTextFormat, Wrapped},
        {"theme_style_name_label_giant_silver", F::GiantBoldCenteredSilverTextFormat},
        {"theme_style_name_label_extremely_giant_bold", F::ExtremelyGiantBoldBitmapFontTextFormat},
        {"theme_style_name_label_decor_intensive_large", F::DecoreIntensiveLargeFontTextFormat},
        {"theme_style_name_label_group_label", F::GroupLabelTextFormat, Vector},
        {"theme_style_black_list_description_label", F::BlackListLabelTextFormat, Vector},
        {"theme_style_notification_description_label", F::NickNameLabelTextFormat, Vector},
        {"style_name_mini_games_myriad_pro_small_numbers_yellow_bitmap", F::SmallNumbersYellowCentered},
        {"theme_style_name_automate_label_large_right_align_white", F::AutomateLargeBitmapFontTextFormatWhite,
         Touchable},
        {"theme_style_name_automate_label_giant_right_align_dark",
         F::AutomateGiantBitmapFontTextFormatDarkGrey, Touchable},
    };
    for (const Case& c : cases) {
        // Adds the style name to the message of any check that fails in this pass of the loop, so
        // the checks below need not print it themselves. The trace ends with the pass.
        SCOPED_TRACE(c.name);
        auto label = std::make_unique<ui::Label>();
        label->setText("Aa 123");
        auto& l = styled(std::move(label), {c.name});
        // Compares pointers here too: the label must use the shared format object itself, not one
        // that merely has the same font and colour.
        EXPECT_EQ(l.textFormat(), format(c.format));
        // The comparison supplies the expected value: true for Touchable rows and false for the
        // rest. The check thus works both ways, and an automate label that stopped taking touches
        // would fail just like a plain label that started to.
        EXPECT_EQ(l.touchable(), c.kind == Touchable);
        EXPECT_EQ(l.wordWrap(), c.kind == Wrapped);
        // An empty description is what node() must give for a label without a background. The
        // check therefore also catches a background that turns up on a style not marked OnRed.
        EXPECT_EQ(node(l.backgroundSkin()), c.kind == OnRed ? "quad#FF0000" : "");
        // The two renderer classes are checked in separate branches because truncation is asked of
        // the bitmap renderer alone. For a Vector row, the class of the renderer is the last thing
        // tested.
        if (c.kind == Vector) {
            // The cast gives null both when the label has no renderer and when it has one of
            // another class, so this one check covers both failures.
            EXPECT_NE(dynamic_cast<ui::VectorTextRenderer*>(l.textRenderer()), nullptr);
        } else {
            auto* r = dynamic_cast<ui::BitmapFontTextRenderer*>(l.textRenderer());
            // Fatal, since r is dereferenced next. If a style draws with another renderer, the
            // test stops here and the rows after it are not checked.
            ASSERT_NE(r, nullptr);
            // Whole is the one kind that expects truncation off. Wrapped, OnRed and Touchable rows
            // must still have it on, so a wrapped label is expected to report both word wrap and
            // truncateToFit.
            EXPECT_EQ(r->truncateToFit(), c.kind != Whole);
        }
    }
}

// The test before this one reads the settings; this one checks their effect on a text that does
// not fit. It takes three styles, one for each outcome: cut short with an ellipsis, kept whole on
// one line, and broken over several lines.
TEST_F(StylesTest, TruncatedWrappedAndWholeTextsOfNarrowLabels) {
    // The text has 40 characters and the labels are 60 wide, which leaves 1.5 units per character.
    // A shorter text or a wider label could let it fit, and then the truncating and wrapping
    // styles would have nothing to do.
    const std::string text = "A text far wider than the label it is in";
    struct Case {
        const char* name;
        // Whether the shown text must end in the ellipsis. Together with severalLines it describes
        // the outcome: true and false is cut short, false and true is wrapped, and both false
        // means the text stays whole on a single line.
        bool ellipsis;
        bool severalLines;
    };
    // The rows are written in the loop header because they are used nowhere else. The list lives
    // until the loop ends, so holding each row by reference is fine. Case must be spelled out, as
    // the element type cannot be worked out from bare braces.
    for (const Case& c : {Case{"theme_style_name_label_middle", true, false},
                          Case{"theme_style_name_label_middle_without_truncate", false, false},
                          Case{"theme_style_name_label_large_width_shadow", false, true}}) {
        SCOPED_TRACE(c.name);
        auto label = std::make_unique<ui::Label>();
        label->setText(text);
        // This limit is what makes the text too wide. It has to be set before the label is moved
        // into styled(), because the local pointer is null after that.
        label->setWidth(60);
        auto& l = styled(std::move(label), {c.name});
        auto* r = dynamic_cast<ui::BitmapFontTextRenderer*>(l.textRenderer());
        // The checks below all read through r or depend on bitmap text, so a label with another
        // renderer ends the test here.
        ASSERT_NE(r, nullptr);
        // Looks at the end of the text alone, so it does not fix how many characters remain before
        // the ellipsis; that may shift with the font. The text shown is printed on failure to make
        // such a shift easy to see.
        EXPECT_EQ(r->displayedText().ends_with(ui::BitmapFontTextRenderer::kEllipsis), c.ellipsis)
            << r->displayedText();
        // Having no ellipsis does not prove that nothing was lost, because a text could also be
        // cut without a mark. The style that keeps its text whole must therefore show all 40
        // characters. The wrapped style is left out and is judged by its height instead.
        if (!c.ellipsis && !c.severalLines) {
            EXPECT_EQ(r->displayedText(), text);
        }
        EXPECT_EQ(l.actualHeight() > 2 * l.textFormat()->effectiveSize(), c.severalLines);
    }
}

// Checks by a real touch what the label table checks by reading touchable(): a styled label lying
// over a button must not keep the tap for itself.
TEST_F(StylesTest, ATapOnAStyledLabelReachesTheControlBeneath) {
    // The button is made first, so that the label made after it lies on top. In the reverse order
    // the button would be the upper one, and the tap would reach it whatever the label did.
    auto& below = styled<ui::Button>({"theme_style_name_button_action"});
    // Set after styling, so this size replaces the height of 25.6 that the style gives. The button
    // has to be large enough to contain the middle of the label: 100 by 30 covers it for a label
    // up to 200 wide and 60 high.
    below.setSize(100, 30);
    auto label = std::make_unique<ui::Label>();
    label->setText("over the button");
    auto& l = styled(std::move(label), {"theme_style_name_label_large"});
    // Brings the sizes up to date before they are read. The label's size comes from its text, and
    // the touch point is worked out from that size.
    world->toolkit->validateNow();
    int taps = 0;
    // The handler refers to the local taps, so the counter must still exist when the touches below
    // are processed.
    below.triggered().connect([&] { ++taps; });
    // The middle of the label in its own coordinates, passed on as a point on the stage. The two
    // agree because the test leaves both controls where styled() put them; moving either one would
    // mean adding its position here.
    const scene::Point p{l.width() / 2, l.height() / 2};
    // Both calls use the same touch number and the same point, so together they are one press and
    // release on the spot. A different number or point in the second call would no longer describe
    // a single tap.
    world->stage.processTouch(1, scene::TouchPhase::Began, p, 0);
    world->stage.processTouch(1, scene::TouchPhase::Ended, p, 10);
    // Exactly one is expected: zero would mean that the label took the touch, and two that the
    // button fired on both the press and the release.
    EXPECT_EQ(taps, 1);
}

// Runs the same checks on the label's look without a style name and on its one named style. The
// two differ in format and renderer, but must draw the same slanted red line and let touches
// through.
TEST_F(StylesTest, CrossLineLabelsCrossTheirTextWithTheRedLine) {
    struct Case {
        // A list rather than a single name, because having no name at all is one of the cases: the
        // empty list asks for what the theme gives this class of label by default.
        std::vector<std::string> names;
        Format format;
        bool vector;
    };
    // In the first row the inner empty braces are the list of names, not an empty string, so that
    // label is styled with no name. The second row passes one name and must switch from vector to
    // bitmap text.
    for (const Case& c :
         {Case{{}, F::CrossLineVectorDefault, true},
          Case{{"style_name_default_cross_line_label"}, F::DefaultLargeGrayBitmapFontTextFormat, false}}) {
        auto label = std::make_unique<CrossLineLabel>();
        // The text must be in place before the line is measured, because the last check compares
        // the width of the line with the width of this text.
        label->setText("1 000");
        auto& l = styled(std::move(label), c.names);
        EXPECT_EQ(l.textFormat(), format(c.format));
        // One comparison serves both rows: the cast must succeed when vector is true and fail when
        // it is false. For the named style it shows just that the text is not vector text; it does
        // not say which renderer is used instead.
        EXPECT_EQ(dynamic_cast<ui::VectorTextRenderer*>(l.textRenderer()) != nullptr, c.vector);
        EXPECT_EQ(node(l.crossLineSkin()), "miniRedLine");
        // Asked separately from the angle tested below: this is the label's own setting, while the
        // rotation of the skin shows that the layout has acted on it.
        EXPECT_TRUE(l.isRotationCrossLine());
        EXPECT_FALSE(l.touchable());
        // The line spans the text, rising from left to right.
        EXPECT_LT(l.crossLineSkin()->rotation(), 0);
        // The one percent of slack allows for rounding: for a text 50 wide, a line of 49.5 or more
        // passes. There is no upper limit, so a line that reaches beyond the text passes too.
        EXPECT_GE(l.crossLineSkin()->width(), l.textRenderer()->measureText().x * 0.99);
    }
}

}  // namespace
}  // namespace qx::theme
