/*
 * Builds the panel as one layer with a stretched background and a column of buttons, and turns
 * taps into named events. The open_ flag, set by onOpenDrawer and cleared by onCloseDrawer, gates
 * the taps. delayedBlinkExitButton starts a second state, in which the exit button glows and the
 * back key raises the exit event; clearBlinkExitButtonTween ends it, reached by closing, disposing
 * or tapping another button than exit. The display tree owns the child nodes, so the raw pointers
 * kept here are valid only as long as those nodes stay in it.
 */
#include "table/scene/panel/GameSidePanelView.h"

#include <utility>

#include "core/input/KeyboardEvent.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/controls/Drawers.h"

namespace qx::table::scene {
namespace {

struct ItemLook {
    const char* style;
    const char* labelKey;
    const char* event;
};

// Indexed by Item, so the rows must stand in the enum's order: the constructor casts its loop
// index to Item, and raise and updateLocale read the same row. It is also the order in which the
// buttons are stacked.
constexpr ItemLook kItems[GameSidePanelView::ItemCount] = {
    {"theme_style_name_button_game_sidepanel_exit", "view.gameSidePanel.exit",
     GameSidePanelView::ON_BUTTON_EXIT},
    {"theme_style_name_button_game_sidepanel_leave", "view.gameSidePanel.leave",
     GameSidePanelView::ON_BUTTON_LEAVE},
    {"theme_style_name_button_game_sidepanel_away", "view.gameSidePanel.away",
     GameSidePanelView::ON_BUTTON_AWAY},
    {"theme_style_name_button_game_sidepanel_market", "view.gameSidePanel.market",
     GameSidePanelView::ON_BUTTON_MARKET},
    {"theme_style_name_button_game_sidepanel_rebuy", "view.gameSidePanel.rebuy",
     GameSidePanelView::ON_BUTTON_REBUY},
    {"theme_style_name_button_game_sidepanel_settings", "view.gameSidePanel.settings",
     GameSidePanelView::ON_BUTTON_SETTINGS},
};

// The three backgrounds stretched over the panel, and the glow at its right edge.
class SidePanelBackground final : public qx::scene::Container {
public:
    SidePanelBackground(const ui::IAssetManager& assets, double shpUnit) : unit_(shpUnit) {
        // Later children are drawn over earlier ones, so the tile lies at the bottom and the glow
        // on top.
        tile_ = &addChild(assets.getTiledImage("gameBg_tile"));
        gradient_ =
            &addChild(std::make_unique<qx::scene::Image>(assets.getTexture("gameSidePanel_bgGradient")));
        glow_ = &addChild(std::make_unique<qx::scene::Image>(assets.getTexture("gameSidePanel_bgGlow")));
        setTouchable(false);
    }
    void fit(double width, double height) {
        tile_->setWidth(width);
        tile_->setHeight(height);
        gradient_->setWidth(width);
        gradient_->setHeight(height);
        const double glowWidth = GameSidePanelView::GLOW_WIDTH_SHP * unit_;
        glow_->setWidth(glowWidth);
        glow_->setHeight(height);
        // Places the glow by its centre, one inset left of the panel's edge. With a unit of 3.2
        // and a width of 80, the glow is 16 wide and x is 80 - 8 - 1.6 = 70.4.
        glow_->setX(width - glowWidth / 2 - GameSidePanelView::GLOW_INSET_SHP * unit_);
    }

private:
    double unit_;
    qx::scene::Image* tile_ = nullptr;
    qx::scene::Image* gradient_ = nullptr;
    qx::scene::Image* glow_ = nullptr;
};

class SidePanelLayer final : public ui::LayoutGroup {
public:
    // The raw pointer is taken in the initializer list, before the body moves the background into
    // the child list that then owns it. Added first, the background stays beneath the buttons.
    SidePanelLayer(std::unique_ptr<SidePanelBackground> background, double width, double height)
        : background_(background.get()) {
        addChild(std::move(background));
        setSize(width, height);
    }
    ui::LayoutGroup& buttons() { return *buttons_; }
    void setButtons(std::unique_ptr<ui::LayoutGroup> group) { buttons_ = &addChild(std::move(group)); }

protected:
    // Refits the background and the button group to the layer's current size on each draw. The
    // group is null until setButtons has run, hence the check.
    void draw() override {
        ui::LayoutGroup::draw();
        background_->fit(actualWidth(), actualHeight());
        if (buttons_) {
            buttons_->setSize(actualWidth(), actualHeight());
        }
    }

private:
    SidePanelBackground* background_;
    ui::LayoutGroup* buttons_ = nullptr;
};

}  // namespace

GameSidePanelView::GameSidePanelView(GameSidePanelEnvironment environment) : env_(std::move(environment)) {
    const double unit = env_.stageHeight / 100;
    // A unit is a hundredth of the stage height: at 320 it is 3.2, so the panel is 25 * 3.2 = 80
    // wide plus the indent. The left padding set below keeps the buttons out of that indent.
    width_ = WIDTH_SHP * unit + env_.longIPhoneIndent;
    setSize(width_, env_.stageHeight);

    auto layer = std::make_unique<SidePanelLayer>(std::make_unique<SidePanelBackground>(*env_.assets, unit),
                                                  width_, env_.stageHeight);
    auto group = std::make_unique<ui::LayoutGroup>();
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    layout->setPaddingTop(BUTTONS_TOP);
    layout->setGap(BUTTONS_GAP_SHP * unit);
    layout->setPaddingLeft(env_.longIPhoneIndent);
    group->setLayout(std::move(layout));
    for (int i = 0; i < ItemCount; ++i) {
        auto button = std::make_unique<ui::Button>();
        button->setStyleName(kItems[i].style);
        const auto item = static_cast<Item>(i);
        button->triggered().connect([this, item] {
            if (!open_) {
                return;
            }
            // The highlight is cleared before raise because a listener may release this panel
            // while handling the event, so no member may be touched afterwards. Exit is left out
            // here: its highlight goes when the drawer closes.
            if (item != Exit) {
                clearBlinkExitButtonTween();
            }
            raise(item);
        });
        buttons_[i] = &group->addChild(std::move(button));
    }
    layer->setButtons(std::move(group));
    addChild(std::move(layer));
    updateLocale();
}

GameSidePanelView::~GameSidePanelView() {
    // The tween animates a node of this panel and the key listener captures this, so both are cut
    // before the members go. The key dispatcher must still exist when a listening panel is
    // destroyed.
    if (blink_) {
        blink_->kill();
    }
    if (listening_ && env_.keys) {
        env_.keys->removeEventListener(this);
    }
}

void GameSidePanelView::onOpenDrawer() {
    open_ = true;
}

void GameSidePanelView::onCloseDrawer() {
    clearBlinkExitButtonTween();
    open_ = false;
}

void GameSidePanelView::dispose() {
    onCloseDrawer();
}

void GameSidePanelView::updateLocale() {
    for (int i = 0; i < ItemCount; ++i) {
        // Without a text function the button shows the key itself.
        buttons_[i]->setLabel(env_.text ? env_.text(kItems[i].labelKey) : kItems[i].labelKey);
    }
}

// Makes the highlight on first use and keeps it for later blinks. The exit button owns it, and its
// size is fixed at that moment, which is why the button is validated before its measures are read.
void GameSidePanelView::ensureHighlight() {
    if (highlight_) {
        return;
    }
    ui::Button& exit = button(Exit);
    exit.validate();
    auto quad = std::make_unique<qx::scene::Quad>(width_, exit.actualHeight(), qx::scene::Color::white());
    quad->setTouchable(false);
    // Centres a band of the panel's width on the narrower button: with a panel of 80 and a button
    // of 60, x is -10. Index 0 puts it behind the button's other children.
    quad->setX(-(width_ - exit.actualWidth()) / 2);
    quad->setAlpha(0);
    highlight_ = &exit.addChildAt(std::move(quad), 0);
}

// Restarts cleanly when called again: the old tween is killed and the alpha returns to 0 before a
// new one starts. The delay holds back the glow but not the back key, which is taken from this
// call on.
void GameSidePanelView::delayedBlinkExitButton(double delaySeconds) {
    ensureHighlight();
    if (blink_) {
        blink_->kill();
        blink_.reset();
    }
    highlight_->setAlpha(0);
    if (env_.keys) {
        // Added again it becomes the newest listener.
        env_.keys->addEventListener(this, [this](KeyboardEvent& e) {
            if (e.isDefaultPrevented() || !e.isBack()) {
                return;
            }
            // The key is marked as taken before raise, since handling the exit may release the
            // panel and this handler with it.
            e.preventDefault();
            raise(Exit);
        });
        listening_ = true;
    }
    ui::Toolkit* tk = toolkit();
    // With no toolkit there is no juggler to run a tween, so the highlight goes straight to its
    // final alpha and the delay is not applied.
    if (!tk) {
        highlight_->setAlpha(EXIT_BUTTON_BLINK_MAX_ALPHA);
        return;
    }
    blink_ = tk->juggler().tween(highlight_, EXIT_BUTTON_BLINK_UP_DURATION);
    blink_->to(motion::props::alpha(*highlight_), EXIT_BUTTON_BLINK_MAX_ALPHA).delay(delaySeconds);
}

// Can be called in any state and repeatedly: each part is skipped when there is no tween, no
// highlight or no registered listener.
void GameSidePanelView::clearBlinkExitButtonTween() {
    if (blink_) {
        blink_->kill();
        blink_.reset();
    }
    if (highlight_) {
        highlight_->setAlpha(0);
    }
    if (listening_ && env_.keys) {
        env_.keys->removeEventListener(this);
    }
    listening_ = false;
}

void GameSidePanelView::toggleDrawer() {
    if (auto* drawers = dynamic_cast<ui::Drawers*>(parent())) {
        drawers->toggleLeftDrawer();
    }
}

void GameSidePanelView::raise(Item item) {
    events::Event event{std::string(kItems[item].event)};
    dispatchEvent(event);
}

}  // namespace qx::table::scene
