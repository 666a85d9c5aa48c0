#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/inject/Mediator.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/popups/BasePopupView.h"

namespace qx::logging {
class ILogger;
}
namespace qx::locale {
class ILocaleUtil;
}
namespace qx::theme {
class PopupManager;
}
namespace qx::ui {
class IAssetManager;
class Label;
class ScrollContainer;
}  // namespace qx::ui
namespace qx::scene {
class Image;
}

namespace qx::lobby {

// One card of a combination paragraph: white for a card of the combination, grey for
// the others; the rank glyph red for diamonds and hearts.
class CardPicture final : public ui::LayoutGroup {
public:
    static constexpr double WIDTH_SHP = 9;
    static constexpr double HEIGHT_SHP = 6;

    // A value outside 0 to 51 throws std::out_of_range.
    CardPicture(const ui::IAssetManager& assets, double stageHeight, int value, bool isCombo);
    ~CardPicture() override;
    // "2" to "10", "j", "q", "k", "a"; "clubs", "diamonds", "hearts", "peaks".
    static std::string rankName(int value);
    static std::string suitName(int value);

    scene::Image& background() const { return *background_; }
    scene::Image& glyph() const { return *glyph_; }
    scene::Image& suit() const { return *suit_; }

private:
    scene::Image* background_ = nullptr;
    scene::Image* glyph_ = nullptr;
    scene::Image* suit_ = nullptr;
};

// The opening data of the table's help button.
struct HelpPopupData {
    std::string openPage;
};

// The help popup: seven text tabs, and the topic's document from the locale file laid
// out in a scrolling column.
class PopupHelpView final : public theme::BasePopupView {
public:
    static constexpr const char* ON_BUTTON_ABOUT_TYPE = "on_button_about_type";
    static constexpr const char* ON_BUTTON_HOLDEM_TYPE = "on_button_holdem_type";
    static constexpr const char* ON_BUTTON_OMAHA_TYPE = "on_button_omaha_type";
    static constexpr const char* ON_BUTTON_COMBINATIONS_TYPE = "on_button_combination_type";
    static constexpr const char* ON_BUTTON_SIT_N_GO_TYPE = "on_button_sit_n_go_type";
    static constexpr const char* ON_BUTTON_RULES_TYPE = "on_button_rules_type";
    static constexpr const char* ON_BUTTON_CHAT_TYPE = "on_button_chat_type";
    static constexpr const char* XML_ITEM_TYPE_HEADER = "header";
    static constexpr const char* XML_ITEM_TYPE_PARAGRAPH = "paragraph";
    static constexpr const char* XML_ITEM_TYPE_IMAGE = "image";
    static constexpr const char* XML_ITEM_TYPE_IMAGED_PARAGRAPH = "imagedParagraph";
    static constexpr const char* XML_ITEM_TYPE_COMBINATION_PARAGRAPH = "combinationParagraph";
    static constexpr double WIDTH_SHP = 130;
    static constexpr double HEIGHT_SHP = 90;
    static constexpr double COLUMN_GAP_SHP = 3.5;

    explicit PopupHelpView(const theme::PopupEnvironment& environment);
    ~PopupHelpView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupHelpView, theme::BasePopupView, theme::BasePopup>();
    }

    // Builds the content from the topic's "topicContent" elements, in a fresh scroll
    // area at its top; an item it cannot draw is skipped and told to the logger.
    void setXMLModel(const std::vector<pugi::xml_node>& contents, logging::ILogger* log = nullptr);
    const std::string& currentTopicType() const { return currentTopicType_; }
    void setCurrentTopicType(std::string type) { currentTopicType_ = std::move(type); }
    void setSelectedIndex(int index) { setSidePanelTabBarSelectedIndex(index); }
    int selectedIndex() const { return sidePanelTabBarSelectedIndex(); }
    void resetTabBarPosition() { setSidePanelTabBarSelectedIndex(0); }

    // The application's version at the popup's top left (every build but the desktop's).
    void showVersion(const std::string& version);
    ui::Label* versionLabel() const { return version_; }

    ui::ScrollContainer* scrollArea() const { return scroll_; }
    ui::LayoutGroup* column() const { return column_; }

private:
    std::unique_ptr<scene::Node> picture(const std::string& spec, logging::ILogger* log) const;
    std::unique_ptr<scene::Node> textLabel(const char* style, const std::string& text, double width) const;

    ui::ScrollContainer* scroll_ = nullptr;
    ui::LayoutGroup* column_ = nullptr;
    ui::Label* version_ = nullptr;
    std::string currentTopicType_;
};

}  // namespace qx::lobby
