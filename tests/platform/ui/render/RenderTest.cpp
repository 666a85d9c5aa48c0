/*
 * Renders toolkit controls off screen and compares the bitmaps with golden images, next to direct
 * checks of states, sizes and text. The fixture first draws the textures and fonts, then registers
 * style initializers that read them, so controls get their look from the theme by class or style
 * name. A test places controls, runs a frame where later steps need a finished layout, sends
 * touches and takes a snapshot, which runs one more frame before it renders. The last test uses
 * neither the fixture nor golden images and measures alpha along stretched strips.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cmath>
#include <string>

#include "platform/scene/Quad.h"
#include "platform/scene/Renderer.h"
#include "platform/ui/ImageSkin.h"
#include "platform/ui/SceneAssetManager.h"
#include "platform/ui/ViewUtil.h"
#include "platform/ui/common/Art.h"
#include "platform/ui/common/UiFixture.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Callout.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TabBar.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "platform/ui/layout/Scale3LayoutGroup.h"
#include "platform/ui/lists/List.h"
#include "platform/ui/lists/ListItemRenderer.h"
#include "platform/ui/text/BitmapFontTextRenderer.h"
#include "platform/ui/text/UnderlinedBitmapFontTextRenderer.h"
#include "support/Golden.h"

namespace qx::ui {
namespace {

// The application is built on the first call and shared by later ones. QGuiApplication keeps a
// reference to argc and uses argv for its whole life, so these are statics too and not locals.
QGuiApplication& app() {
    static int argc = 1;
    static char name[] = "platform_ui_render_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication instance(argc, argv);
    return instance;
}

// A stage at scale set 1 dressed the way a theme would: the application's art and
// fonts, styles registered by class and name.
struct Render : testing::UiFixture {
    // The comma operator runs app() first and then yields 1 as the scale, so the Qt application
    // exists before Art loads its fonts.
    testing::Art art{(app(), 1)};
    // This clock is separate from the one that frame() advances. The order of the members matters:
    // sceneAssets is built from this runtime, and assets from sceneAssets.
    runtime::ManualRuntime assetRuntime;
    scene::AssetManager sceneAssets{assetRuntime, 1};
    SceneAssetManager assets{sceneAssets};
    scene::Renderer renderer;
    TextFormatPtr white, whiteCentered, gold, small;

    Render() {
        stage.setBackground(scene::Color::rgb(0x0E1A26));
        // Art::texture() throws for a name that is not in the registry, so a misspelled name here
        // stops the fixture from being built.
        art.addTextures(sceneAssets, {"actionButtonBg_green2",
                                      "actionButton_red",
                                      "actionButton_gray",
                                      "actionButtonBg_green",
                                      "popupPartitionButton_bg",
                                      "icon_exit",
                                      "buyInPopup_sliderBg",
                                      "buyInPopup_sliderLever",
                                      "bg_progress_bar",
                                      "fill_progress_bar",
                                      "toggleSwitch_background_on",
                                      "toggleSwitch_background_off",
                                      "radio_default_icon",
                                      "radio_default_selected_icon",
                                      "customList_slider",
                                      "chat_textInput_bg",
                                      "callout-background-skin",
                                      "callout-arrow-top-skin",
                                      "callout-arrow-bottom-skin",
                                      "marketPopup_tabBarButtonBg"});
        // The base fixture has already created the toolkit, so its font registry is available; the
        // font is both registered there under its name and returned for the formats below.
        auto semibold = art.font("myriad_pro_semibold", &toolkit->fonts());
        auto goldFont = art.font("myriad_pro_semibold_gold", &toolkit->fonts());
        white = TextFormat::bitmap(semibold, 11);
        whiteCentered = TextFormat::bitmap(semibold, 11, scene::Color::white(), scene::HAlign::Center);
        gold = TextFormat::bitmap(goldFont, 14);
        small = TextFormat::bitmap(semibold, 9);
        registerStyles();
    }

    // Builds a skin from one texture that turns to a grey tint when disabled. With a second
    // texture it also changes its picture when selected; with null it has no selected texture.
    std::unique_ptr<scene::Node> stateSkin(const char* texture, const char* selected = nullptr) {
        auto skin = std::make_unique<ImageSkin>(assets.getTexture(texture));
        // The stretch grid is read from the default texture; none is set here for the selected
        // one.
        skin->setGrid(assets.getScaleRectFromTexture(texture));
        skin->setDisabledColor(scene::Color::rgb(0x555555));
        if (selected) {
            skin->setSelectedTexture(assets.getTexture(selected));
        }
        return skin;
    }

    // Stores initializers in the theme's registries, one registry per control class. They capture
    // the fixture and read its formats and assets when they run. Each run creates new skins and
    // icons, because a control takes over its skin through a unique_ptr and two controls can't
    // share one.
    void registerStyles() {
        auto& buttons = theme.registryOf<Button>();
        buttons.setDefaultFor<Button>([this](Button& b) {
            b.setDefaultSkin(stateSkin("actionButton_gray"));
            b.setLabelFormat(whiteCentered);
            b.setPadding(6);
            b.setGap(4);
            b.setScaleWhenDown(0.95);
        });
        // Returns an initializer for the given texture, so that the two action styles share one
        // setup. The lambda keeps the bare pointer, so the name must outlive the theme, as a
        // string literal does.
        auto action = [this](const char* texture) {
            return [this, texture](Button& b) {
                b.setDefaultSkin(assets.getScale9Image(texture));
                b.setLabelFormat(whiteCentered);
                b.setWordWrap(true);
                // shp() takes a percentage of the stage height: 8 % of 320 is 25.6 units.
                b.setMinHeight(toolkit->shp(8));
                b.setMinWidth(30);
                b.setPaddingLeft(10);
                b.setPaddingRight(10);
                b.setScaleWhenDown(0.95);
                // A height the caller has set before the style is applied is kept; only an unset
                // one gets the default.
                if (!isSet(b.explicitHeight())) {
                    b.setHeight(toolkit->shp(8));
                }
            };
        };
        buttons.setFor<Button>("action_green", action("actionButtonBg_green2"));
        // The helper is captured by copy, since the local variable is gone once registerStyles()
        // returns. Its scale-9 skin is set first and then replaced, so the skin must come second.
        buttons.setFor<Button>("action_red", [this, action](Button& b) {
            action("actionButton_red")(b);
            b.setDefaultSkin(stateSkin("actionButton_red"));  // tinted when disabled
        });
        buttons.setFor<Button>("plate", [this](Button& b) {
            b.setDefaultSkin(assets.getTexture("popupPartitionButton_bg")
                                 ? stateSkin("popupPartitionButton_bg")
                                 : nullptr);
            b.setSize(toolkit->shp(10.5), toolkit->shp(10.5));
            // Validation has to run before the icon is scaled, because the actual size is read
            // below. 10.5 % of 320 is 33.6, so the icon is fitted into a box of about 21.8 units a
            // side.
            b.validate();
            auto icon = std::make_unique<scene::Image>(assets.getTexture("icon_exit"));
            ViewUtil::scale(*icon, b.actualWidth() * 0.65, b.actualHeight() * 0.65,
                            ViewUtil::SCALE_PROPORTIONAL_INSIDE);
            b.setDefaultIcon(std::move(icon));
            b.setScaleWhenDown(0.95);
        });
        // This style and the next are meant for the parts of a slider, which asks for them by
        // name. They show a bare texture, so the label renderer is turned off.
        buttons.setFor<Button>("lever", [this](Button& b) {
            b.setDefaultSkin(std::make_unique<scene::Image>(assets.getTexture("buyInPopup_sliderLever")));
            b.setHasLabelRenderer(false);
        });
        buttons.setFor<Button>("strip_track", [this](Button& b) {
            b.setDefaultSkin(assets.getScale3LayoutGroup("buyInPopup_sliderBg"));
            b.setHasLabelRenderer(false);
        });
        // Tabs are toggle buttons under the tab bar's own style name, so they need an entry in the
        // ToggleButton registry; the Button styles above are registered elsewhere.
        theme.registryOf<ToggleButton>().setFor<ToggleButton>(
            TabBar::kDefaultTabStyleName, [this](ToggleButton& t) {
                t.setDefaultSkin(stateSkin("actionButton_gray", "actionButtonBg_green"));
                t.setLabelFormat(whiteCentered);
                t.setSelectedLabelFormat(gold);
                t.setPadding(4);
            });
        theme.registryOf<Label>().setDefaultFor<Label>([this](Label& l) {
            l.setTextFormat(white);
            l.setTouchable(false);
        });
        theme.registryOf<Check>().setDefaultFor<Check>([this](Check& c) {
            auto icon = std::make_unique<scene::Image>(assets.getTexture("radio_default_icon"));
            auto selected = std::make_unique<scene::Image>(assets.getTexture("radio_default_selected_icon"));
            c.setDefaultIcon(std::move(icon));
            c.setDefaultSelectedIcon(std::move(selected));
            c.setGap(3);
            c.setLabelFormat(white);
        });
        theme.registryOf<SimpleScrollBar>().setDefaultFor<SimpleScrollBar>([this](SimpleScrollBar& s) {
            // The initializer hands over a factory instead of a finished thumb, so the scroll bar
            // creates the button itself and each bar has its own.
            s.setThumbFactory([this] {
                auto thumb = std::make_unique<Button>();
                thumb->setDefaultSkin(assets.getScale3LayoutGroup("customList_slider", false, "vertical"));
                thumb->setHasLabelRenderer(false);
                // 2 % of 320 makes the thumb 6.4 units wide; its length is left to the scroll bar.
                thumb->setWidth(toolkit->shp(2));
                return thumb;
            });
        });
        theme.registryOf<Callout>().setDefaultFor<Callout>([this](Callout& c) {
            c.setBackgroundSkin(assets.getScale9Image("callout-background-skin"));
            // Arrow skins are given for two sides only, so a callout placed to the left or right
            // of its origin would have none from this theme.
            c.setArrowSkin(RelativePosition::Top,
                           std::make_unique<scene::Image>(assets.getTexture("callout-arrow-top-skin")));
            c.setArrowSkin(RelativePosition::Bottom,
                           std::make_unique<scene::Image>(assets.getTexture("callout-arrow-bottom-skin")));
            c.setPadding(5);
            c.setOriginGap(3);
            c.setArrowGap(-1);
        });
    }

    // Positions the node before it joins the stage. The returned reference is to a node the stage
    // now owns, so it must not be used after the node is removed.
    template <class T>
    T& place(std::unique_ptr<T> node, double x, double y) {
        node->setPosition(x, y);
        return add(std::move(node));
    }
    // NAN stands for "no width given" and is told apart by isSet(), so the button then finds its
    // own width. An empty style leaves the style name alone, which selects the default look.
    Button& button(std::string style, std::string label, double x, double y, double width = NAN) {
        auto b = std::make_unique<Button>();
        if (!style.empty()) {
            b->setStyleName(std::move(style));
        }
        b->setLabel(std::move(label));
        if (isSet(width)) {
            b->setWidth(width);
        }
        return place(std::move(b), x, y);
    }
    Label& label(std::string text, TextFormatPtr format, double x, double y, double width = NAN) {
        auto l = std::make_unique<Label>();
        l->setText(std::move(text));
        // A null format leaves the choice to the theme, whose default for labels is white.
        if (format) {
            l->setTextFormat(std::move(format));
        }
        if (isSet(width)) {
            l->setWidth(width);
        }
        return place(std::move(l), x, y);
    }
    // Runs a frame first so that changes made since the last one are laid out, then renders at one
    // pixel per unit. The bitmap covers the top left w x h units of the 568 x 320 stage, so
    // controls must be placed inside that area to be compared.
    scene::Bitmap snapshot(int w, int h) {
        frame();
        scene::Bitmap out(w, h);
        renderer.render(stage, out, 1, stage.background());
        return out;
    }
};

TEST_F(Render, ButtonsInTheirStates) {
    button("action_green", "Play now", 6, 6);
    Button& pressed = button("action_green", "Pressed", 90, 6);
    Button& disabled = button("action_red", "Aa \u042F\u044F 123", 174, 6);
    disabled.setEnabled(false);
    button("", "Default", 268, 6);
    // The fixed width of 120 is too small for the text, which makes the label deal with overflow.
    button("", "A label far too long for its button", 6, 40, 120);
    button("plate", "", 140, 36);
    auto withIcon = std::make_unique<Button>();
    withIcon->setLabel("Exit");
    withIcon->setDefaultIcon(std::make_unique<scene::Image>(sceneAssets.texture("icon_exit")));
    withIcon->setIconPosition(IconPosition::Left);
    place(std::move(withIcon), 190, 40);

    auto tabs = std::make_unique<TabBar>();
    // get() returns a pointer that is dereferenced without a check, so the data provider must hold
    // nothing but strings.
    tabs->setLabelFunction([](const ListItem& item) { return *item.get<std::string>(); });
    tabs->setDataProvider(
        ListCollection::of(std::vector<std::string>{"Cash", "Sit & Go", "Aa \u042F\u044F 123"}));
    tabs->setSize(300, 24);
    tabs->setGap(2);
    TabBar& bar = place(std::move(tabs), 6, 80);
    // Touches need laid out buttons: after this frame the button at (90, 6) is 25.6 high, so the
    // point (120, 20) falls inside it. No Ended phase follows, and it is still down in the
    // snapshot.
    frame();
    bar.setSelectedIndex(1);
    touch(scene::TouchPhase::Began, {120, 20});  // holds the second button down

    const auto out = snapshot(340, 112);
    EXPECT_EQ(pressed.currentState(), ButtonState::Down);
    // Only the inner face shrinks, to 24.32 units of height, while the button keeps its 25.6 for
    // layout, as the height check below confirms.
    EXPECT_DOUBLE_EQ(pressed.face().scaleX(), 0.95);
    EXPECT_EQ(disabled.currentState(), ButtonState::Disabled);
    EXPECT_DOUBLE_EQ(pressed.height(), 25.6) << "8 % of 320";
    qx::testing::expectMatchesGolden(out, "tests/platform/ui/golden", "buttons");
}

TEST_F(Render, LabelsAndValueControls) {
    label("Truncated: the player's nickname is far too long", white, 6, 6, 150);
    auto& whole = label("Without truncation: the whole text", white, 6, 22, 150);
    // Same width as the label above, but with truncation off, so the two show the difference side
    // by side.
    whole.setTextRendererFactory([] {
        auto r = std::make_unique<BitmapFontTextRenderer>();
        r->setTruncateToFit(false);
        return r;
    });
    auto& wrapped = label("Wrapped over lines: Aa \u042F\u044F 123, gold", gold, 200, 2, 136);
    wrapped.setWordWrap(true);
    auto& red = label("On red", white, 6, 40);
    red.setBackgroundSkin(std::make_unique<scene::Quad>(1, 1, scene::Color::rgb(0xFF0000)));
    red.setPadding(2);

    auto underline = std::make_unique<Label>();
    underline->setText("Rate us");
    underline->setTextRendererFactory([this] {
        auto r = std::make_unique<UnderlinedBitmapFontTextRenderer>();
        // Formats are shared through pointers, so the colour is changed on a copy; changing it on
        // the original would also recolour the prompt of the text input below.
        auto f = small->copy();
        f->color = scene::Color::rgb(0xBABABA);
        r->setTextFormat(f);
        r->setLineDisplayObject(std::make_unique<scene::Quad>(1, 1, scene::Color::rgb(0xBABABA)));
        return r;
    });
    place(std::move(underline), 70, 42);

    auto slider = std::make_unique<Slider>();
    slider->setCustomThumbStyleName("lever");
    slider->setCustomMinimumTrackStyleName("strip_track");
    // Negative padding lets the lever travel past the ends of the track, by 2.5 % of 320 = 8 units
    // on each side.
    slider->setMinimumPadding(-toolkit->shp(2.5));
    slider->setMaximumPadding(-toolkit->shp(2.5));
    slider->setSize(150, toolkit->shp(3));
    slider->setMaximum(100);
    slider->setValue(40);
    place(std::move(slider), 16, 74);

    auto progress = std::make_unique<ProgressBar>();
    progress->setBackgroundSkin(assets.getScale3LayoutGroup("bg_progress_bar"));
    auto fill = assets.getScale3LayoutGroup("fill_progress_bar");
    fill->setWidth(0);
    progress->setFillSkin(std::move(fill));
    // The padding is 1.12 units a side, which leaves 147.76 of the 150 units for the fill.
    progress->setPadding(toolkit->shp(0.35));
    progress->setSize(150, toolkit->shp(2.5));
    progress->setValue(0.6);
    place(std::move(progress), 16, 96);

    // Draws the switch in both states: off at x 190 and on at x 240.
    for (int i = 0; i < 2; ++i) {
        auto sw = std::make_unique<ToggleSwitch>();
        sw->setThumbFactory([this] {
            auto t = std::make_unique<Button>();
            t->setDefaultSkin(std::make_unique<scene::Image>(assets.getTexture("buyInPopup_sliderLever")));
            t->setHasLabelRenderer(false);
            // The thumb is 19.2 units a side and so stands out above and below the switch, which
            // is 16 high.
            t->setSize(toolkit->shp(6), toolkit->shp(6));
            return t;
        });
        sw->setOnTrackFactory([this] {
            auto t = std::make_unique<Button>();
            // The stretched region is given by hand instead of being read from the texture: it
            // starts at 32 for this track and at 0 for the off track, so each keeps its rounded
            // outer end.
            t->setDefaultSkin(assets.getScale9Image("toggleSwitch_background_on", scene::Rect{32, 0, 8, 16}));
            t->setHasLabelRenderer(false);
            return t;
        });
        sw->setOffTrackFactory([this] {
            auto t = std::make_unique<Button>();
            t->setDefaultSkin(assets.getScale9Image("toggleSwitch_background_off", scene::Rect{0, 0, 8, 16}));
            t->setHasLabelRenderer(false);
            return t;
        });
        // This mode works with two tracks, which is why both factories are set.
        sw->setTrackLayoutMode(ToggleSwitch::TrackLayoutMode::Split);
        sw->setPaddingLeft(-toolkit->shp(1.5));
        sw->setPaddingRight(-toolkit->shp(1.5));
        sw->setSize(toolkit->shp(10), 16);
        sw->setSelected(i == 1);
        place(std::move(sw), 190 + i * 50, 82);
    }
    auto check = std::make_unique<Check>();
    check->setLabel("Remember me");
    check->setSelected(true);
    place(std::move(check), 190, 102);

    // No text is set, so the prompt is what shows.
    auto input = std::make_unique<TextInput>();
    input->setBackgroundSkin(assets.getScale9Image("chat_textInput_bg"));
    input->setPrompt("Type a message");
    input->setPromptFormat(small);
    input->setPadding(4);
    input->setSize(146, 20);
    place(std::move(input), 190, 56);

    const auto out = snapshot(340, 124);
    // Read after the snapshot, whose frame has laid the text out. The cast relies on the factory
    // above, which creates exactly this renderer type.
    EXPECT_EQ(static_cast<BitmapFontTextRenderer*>(whole.textRenderer())->displayedText(),
              "Without truncation: the whole text");
    qx::testing::expectMatchesGolden(out, "tests/platform/ui/golden", "labels_and_values");
}

TEST_F(Render, ListWithFloatingBarScaleStripsAndCallout) {
    auto list = std::make_unique<List>();
    list->setItemRendererFactory([this] {
        auto r = std::make_unique<DefaultListItemRenderer>();
        r->setDefaultSkin(std::make_unique<scene::Quad>(10, 10, scene::Color::rgb(0x17283A)));
        r->setDefaultSelectedSkin(assets.getScale9Image("marketPopup_tabBarButtonBg"));
        r->setLabelFormat(white);
        r->setHorizontalAlign(HorizontalAlign::Left);
        r->setPadding(4);
        r->setLabelFunction([](const ListItem& item) { return *item.get<std::string>(); });
        return r;
    });
    std::vector<std::string> rows;
    for (int i = 1; i <= 30; ++i) {
        // Each third row differs: i % 3 is 0 for 3, 6 and so on, giving "Table 3  Omaha" but
        // "Table 4  Hold'em".
        rows.push_back("Table " + std::to_string(i) + (i % 3 ? "  Hold'em" : "  Omaha"));
    }
    list->setDataProvider(ListCollection::of(std::move(rows)));
    list->setSize(160, 120);
    List& l = place(std::move(list), 6, 6);
    // The list is laid out once before it is selected and scrolled. Index 3 is the row "Table 4".
    frame();
    l.setSelectedIndex(3);
    l.setVerticalScrollPosition(30);
    // A finger that drags shows the floating bar.
    touch(scene::TouchPhase::Began, {80, 60});
    // The finger moves up 10 units and is not lifted, so the drag is still going on when the
    // snapshot is taken and the bar's alpha is read.
    touch(scene::TouchPhase::Moved, {80, 50});

    double y = 10;
    // The same strip at three widths, at y 10, 26 and 42, shows how its middle gives way as the
    // room shrinks.
    for (double width : {150.0, 60.0, 20.0}) {
        auto strip = assets.getScale3LayoutGroup("fill_progress_bar");
        strip->setWidth(width);
        place(std::move(strip), 180, y);
        y += 16;
    }
    auto tall = assets.getScale3LayoutGroup("customList_slider", false, "vertical");
    tall->setHeight(70);
    place(std::move(tall), 340, 10);

    // The callout needs an origin that is already on the stage. This one ends at y 76, which
    // leaves 56 units below it in the snapshot.
    auto& origin = place(std::make_unique<scene::Quad>(40, 12, scene::Color::rgb(0xDAD871)), 230, 64);
    auto content = std::make_unique<Label>();
    content->setText("Pot: 1,250");
    content->setTextFormat(white);
    Callout::show(*toolkit, std::move(content), origin, Callout::kBottom);

    const auto out = snapshot(360, 132);
    // With 30 rows in a list 120 units high, the limit shows that only rows near the visible part
    // have a renderer.
    EXPECT_LE(l.activeRendererCount(), 7u);
    // A fatal check, since the next line dereferences the pointer.
    ASSERT_NE(l.verticalScrollBar(), nullptr);
    EXPECT_DOUBLE_EQ(l.verticalScrollBar()->alpha(), 1);
    qx::testing::expectMatchesGolden(out, "tests/platform/ui/golden", "list_strips_callout");
}

// The three pieces of a stretched strip meet edge to edge on the screen at any scale and
// offset: a uniform half-transparent strip reads the same alpha in every column, where a
// gap between two pieces would show as a clear column and an overlap as a denser one.
TEST(Scale3Seams, ThePiecesMeetWithoutAGapOrAnOverlapAtFractionalScales) {
    app();
    // The alpha 0x80 is 128, the value that the columns are measured against.
    const auto texture = scene::Texture::fromBitmap(scene::Bitmap(20, 4, scene::Color::argb(0x80FFFFFF)));
    struct Case {
        double pixelsPerUnit, scale, x, width;
    };
    const Case cases[] = {{1, 1, 3.3, 57.7},     {1.5, 1, 2.7, 40.3},    {2.25, 1, 1.1, 33.3},
                          {1, 1.37, 0.45, 71.9}, {3, 0.61, 0.3, 50.1},   {2, 0.733, 4.49, 61.35},
                          {1, 0.5, 1.3, 100.9},  {1.75, 1.21, 0.2, 29.7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.pixelsPerUnit << " px per unit, scale " << c.scale
                                          << ", x " << c.x << ", width " << c.width);
        scene::Container root;
        // The scale sits on a parent, so it multiplies the strip's position as well as its width.
        auto& holder = root.addChild(std::make_unique<scene::Container>());
        holder.setScale(c.scale);
        auto& strip = holder.addChild(std::make_unique<Scale3LayoutGroup>(texture));
        strip.setSize(c.width, 6);
        strip.setX(c.x);
        // The strip's edges in pixels. In the second case they are 2.7 * 1.5 = 4.05 and 43 * 1.5 =
        // 64.5.
        const double left = c.x * c.scale * c.pixelsPerUnit,
                     right = (c.x + c.width) * c.scale * c.pixelsPerUnit;
        const int rows = static_cast<int>(std::ceil(6 * c.scale * c.pixelsPerUnit));
        scene::Bitmap out(static_cast<int>(std::ceil(right)) + 2, rows + 2);
        scene::Renderer renderer;
        renderer.render(root, out, c.pixelsPerUnit);
        // The middle row stays clear of the top and bottom edges, where a partly covered pixel
        // would have a lower alpha.
        const int y = rows / 2;
        std::string wrong;
        // Leaves out the columns at both ends, which the strip may cover only in part. In the
        // second case the loop runs from 6 to 62.
        for (int x = static_cast<int>(std::ceil(left)) + 1; x < static_cast<int>(std::floor(right)) - 1;
             ++x) {
            const int a = out.pixel(x, y).a;
            // Allows 8 steps of rounding either way. Two layers over each other would give about
            // 192, and a gap falls towards 0.
            if (a < 120 || a > 136) {
                // Collects all bad columns instead of stopping at the first, so one failure
                // message shows where the seams lie.
                wrong += " " + std::to_string(x) + ":" + std::to_string(a);
            }
        }
        EXPECT_TRUE(wrong.empty()) << "columns (x:alpha) off the strip's alpha of 128:" << wrong;
    }
}

}  // namespace
}  // namespace qx::ui
