/*
 * Builds the complaint popup as one column: the sender's nickname, the message in a clipped box, a
 * picker of reasons and the claim button. The constructor lays out the parts, and the setters fill
 * in the nickname, the message and the reasons afterwards. The view decides nothing about the
 * claim: a tap on the button goes out as an event, and its handler asks for the selected index.
 * Stopping the view empties the reasons, so setClaimList() has to run again before they can be
 * shown anew.
 */
#include "chat/view/chatClaim/PopupChatClaimView.h"

#include "core/locale/ILocaleUtil.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/lists/ListCollection.h"
#include "platform/ui/lists/ListItemRenderer.h"
#include "theme/ThemeConstants.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/CustomPickerList.h"
#include "theme/popups/PopupLayouts.h"

namespace qx::chat {

namespace {
constexpr const char* kCaptionStyle = "theme_style_name_label_semilarge";
constexpr const char* kMessageStyle = "theme_style_avatar_nick_name_label";
constexpr const char* kActionStyle = "theme_style_name_button_action";
// Height of the message box as a share of the main panel's inner height.
constexpr double kBoxShare = 0.43;
constexpr double kPickerShp = 65;
constexpr double kClaimShp = 30;
constexpr double kGapShp = 2;
// The drop-down's wanted size as shares of the main panel; centreOnStage() may make it smaller.
constexpr double kListWidthShare = 0.8;
constexpr double kListHeightShare = 0.9;
// The list's height is divided by this to get the height of a row.
constexpr double kRowsInView = 5;
constexpr double kDropDownMarginShp = 10;

// Has a type of its own so that the row and the picker's label function can ask for exactly this
// type and get null for anything else.
struct ReasonItem {
    std::string label;
    bool operator==(const ReasonItem&) const = default;
};

// One reason of the drop-down: its text centred over a separator line.
class PopupChatClaimViewItemRenderer final : public ui::LayoutGroupListItemRenderer {
public:
    PopupChatClaimViewItemRenderer(const ui::IAssetManager& assets, double height) {
        setHeight(height);
        setBackgroundSkin(std::make_unique<scene::Quad>(1, 1, scene::Color::transparent()));
        auto label = std::make_unique<ui::Label>();
        label->setStyleName("theme_style_name_label_large_centered");
        label_ = &addChild(std::move(label));
        line_ = &addChild(std::make_unique<scene::Image>(assets.getTexture("separationLine")));
    }

protected:
    void commitData() override {
        // Null when the row holds no reason; the label is then emptied so that no old text stays.
        const auto* reason = data().get<ReasonItem>();
        label_->setText(reason ? reason->label : std::string());
    }
    void draw() override {
        LayoutGroupListItemRenderer::draw();
        const double w = actualWidth(), h = actualHeight();
        // The width goes in before validate(), since the label's measured height is what centres
        // it below.
        label_->setWidth(w);
        label_->validate();
        label_->setPosition(0, (h - label_->actualHeight()) / 2);
        line_->setWidth(w);
        line_->setHeight(theme::shp(0.5));
        line_->setPosition(0, h - theme::shp(0.5));
    }

private:
    ui::Label* label_ = nullptr;
    scene::Node* line_ = nullptr;
};
// The drop-down opens centred on the stage, not beside the picker's button (above it,
// it covered the popup's header), within margins of 10 % of the stage height.
void centreOnStage(ui::List& list, double width, double height, double margin) {
    // Without a stage or a parent there is nothing to centre on, and the list keeps its size and
    // place.
    const scene::Stage* stage = list.stage();
    if (!stage || !list.parent()) {
        return;
    }
    const double stageW = stage->stageWidth(), stageH = stage->stageHeight();
    // The list's scroll bar stands beside its area: the whole as large as asked.
    const double bar = theme::CustomList::SCROLLER_THICKNESS;
    // The bar is taken off after the limit, so list and bar together fit. With a stage width of
    // 1000, a margin of 100 and a wanted width of 900, the whole becomes 800 wide and the list 800
    // less the bar.
    list.setSize(std::min(width, std::max(0.0, stageW - 2 * margin)) - bar,
                 std::min(height, std::max(0.0, stageH - 2 * margin)) - bar);
    // Applies the new size first, so that bounds() does not measure the old one.
    list.validate();
    const scene::Rect box = list.bounds(stage);
    // Moves the list by the distance between where its box is and where it should be. On a stage
    // 1000 wide, a box 400 wide at 50 moves by 300 - 50 = 250 and ends at 300.
    list.setPosition(list.x() + (stageW - box.width) / 2 - box.x,
                     list.y() + (stageH - box.height) / 2 - box.y);
}
}  // namespace

PopupChatClaimView::PopupChatClaimView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
    // The padding is taken off twice, for the top and the bottom.
    const double w = mainContentWidth(), h = mainPanelHeight() - 2 * viewPadding();
    const double pad = viewPadding(), gap = environment.shp(kGapShp);
    auto column = theme::makePopupColumn(gap);
    column->setWidth(w);
    column->setPosition(pad, pad);
    auto& group = addChildToMain(std::move(column));

    auto nickRow = std::make_unique<ui::HorizontalLayoutGroup>();
    nickRow->setGap(gap);
    nickRow->setWidth(w);
    auto& row = group.addChild(std::move(nickRow));
    auto caption = std::make_unique<ui::Label>();
    caption->setStyleName(kCaptionStyle);
    caption->setText(phrase("popups.chatClaim.nicknameCaption"));
    nickCaption_ = &row.addChild(std::move(caption));
    auto nickname = std::make_unique<ui::Label>();
    nickname->setStyleName(kCaptionStyle);
    nickname_ = &row.addChild(std::move(nickname));

    auto messageCaption = std::make_unique<ui::Label>();
    messageCaption->setStyleName(kCaptionStyle);
    messageCaption->setText(phrase("popups.chatClaim.messageCaption"));
    messageCaption->setWidth(w);
    group.addChild(std::move(messageCaption));

    auto box = std::make_unique<ui::LayoutGroup>();
    box->setBackgroundSkin(environment.assets->getScale9Image("marketPopup_offerBackground"));
    box->setSize(w, h * kBoxShare);
    // A message longer than the box is cut off at its edge instead of running over the picker
    // below.
    box->setClipContent(true);
    auto& boxRef = group.addChild(std::move(box));
    auto message = std::make_unique<ui::Label>();
    message->setStyleName(kMessageStyle);
    message->setWordWrap(true);
    // One gap is left free on each side; the wrapped text starts one gap in from the box's corner.
    message->setWidth(w - 2 * gap);
    message->setPosition(gap, gap);
    message_ = &boxRef.addChild(std::move(message));

    const double panelW = mainPanelWidth(), panelH = mainPanelHeight();
    auto picker = std::make_unique<theme::CustomPickerList>();
    picker->setButtonFactory([] {
        auto button = std::make_unique<ui::Button>();
        button->setStyleName(kActionStyle);
        return button;
    });
    // The picker calls this factory after the constructor has returned, so the environment and the
    // panel sizes are captured by value and not by reference.
    picker->setListFactory([env = environment, panelW, panelH]() -> std::unique_ptr<ui::List> {
        auto list = std::make_unique<theme::CustomList>();
        list->setBackgroundSkin(env.assets->getScale9Image("popupClaimBg"));
        list->setSize(panelW * kListWidthShare, panelH * kListHeightShare);
        auto rows = std::make_shared<ui::VerticalLayout>();
        rows->setHorizontalAlign(ui::HorizontalAlign::Justify);
        rows->setPadding(env.shp(1));
        list->setLayout(rows);
        // Five rows fill the wanted height: a panel 1000 high gives a list of 900 and rows of 180.
        // The height stays the same when centreOnStage() shrinks the list, and then fewer rows are
        // in view.
        const double rowHeight = panelH * kListHeightShare / kRowsInView;
        const auto* assets = env.assets;
        list->setItemRendererFactory([assets, rowHeight]() -> std::unique_ptr<ui::IListItemRenderer> {
            return std::make_unique<PopupChatClaimViewItemRenderer>(*assets, rowHeight);
        });
        // The owning pointer is returned to the picker, so the handler needs a plain one. The
        // signal belongs to the list itself, which therefore exists whenever the handler runs.
        auto* made = list.get();
        const double margin = env.shp(kDropDownMarginShp);
        // Centring waits for this signal because the stage's size is known only once the list
        // stands on it.
        list->addedToStage().connect([made, panelW, panelH, margin] {
            centreOnStage(*made, panelW * kListWidthShare, panelH * kListHeightShare, margin);
        });
        return list;
    });
    // Gives the text of a reason, or an empty one for an item of another type.
    picker->setLabelFunction([](const ui::ListItem& item) {
        const auto* reason = item.get<ReasonItem>();
        return reason ? reason->label : std::string();
    });
    picker->setWidth(environment.shp(kPickerShp));
    picker_ = &group.addChild(std::move(picker));

    auto claim = std::make_unique<ui::Button>();
    claim->setStyleName(kActionStyle);
    claim->setLabel(phrase("popups.chatClaim.claimButton"));
    claim->setWidth(environment.shp(kClaimShp));
    // The tap is passed on as the view's own event, so a listener needs no access to the button.
    claim->triggered().connect([this] {
        events::Event e{ON_BUTTON_CLAIM_TRIGGERED};
        dispatchEvent(e);
    });
    claim_ = &group.addChild(std::move(claim));
}

PopupChatClaimView::~PopupChatClaimView() = default;

// Without a locale the key itself is shown, so the popup still opens with some text in place.
std::string PopupChatClaimView::phrase(const std::string& key) const {
    return environment().locale ? environment().locale->getPhrase(key) : key;
}

void PopupChatClaimView::setNickname(const std::string& nickname) {
    nickname_->setText(nickname);
    // The caption has to be measured before its width is subtracted. With a content width of 500,
    // a caption of 180 and a gap of 10, the nickname gets at most 310.
    nickCaption_->validate();
    // Only the width the caption leaves.
    nickname_->setMaxWidth(
        std::max(0.0, mainContentWidth() - nickCaption_->actualWidth() - environment().shp(kGapShp)));
}

void PopupChatClaimView::setMessage(const std::string& message) {
    message_->setText(message);
}

// Items keep the order of the tags, which is what lets the selected index be used as an index into
// the same tags later.
void PopupChatClaimView::setClaimList(const std::vector<std::string>& banReasons) {
    std::vector<ReasonItem> items;
    for (const auto& tag : banReasons) {
        items.push_back({phrase(REASON_KEY_PREFIX + tag)});
    }
    reasons_ = ui::ListCollection::of(std::move(items));
    picker_->setDataProvider(reasons_);
    picker_->setPrompt(phrase("popups.chatClaim.selectClaimType"));
    // Set after the data provider, so that any choice the picker may have made on receiving it is
    // undone and the player has to pick a reason himself.
    picker_->setSelectedIndex(-1);
}

int PopupChatClaimView::selectedClaimIndex() const {
    return picker_->selectedIndex();
}

// Gives the labels in list order, and an empty vector before setClaimList() or after onStop().
std::vector<std::string> PopupChatClaimView::reasonLabels() const {
    std::vector<std::string> out;
    if (reasons_) {
        for (const auto& item : reasons_->vector<ReasonItem>()) {
            out.push_back(item.label);
        }
    }
    return out;
}

void PopupChatClaimView::onStop() {
    BasePopupView::onStop();
    // The drop-down is closed while its items still exist; only then are they removed and the
    // picker is parted from the collection.
    picker_->closeList();
    if (reasons_) {
        reasons_->removeAll();
    }
    reasons_.reset();
    picker_->setDataProvider(nullptr);
}

}  // namespace qx::chat
