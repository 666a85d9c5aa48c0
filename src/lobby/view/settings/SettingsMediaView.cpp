/*
 * Builds the media page, a column of three switch rows above a language picker, and the renderer
 * that draws one language in the picker's list. User changes leave the page as events without a
 * payload, so a listener reads the new state back from the page. Changes made through the page's
 * own setters run under the shared flag silent_, which stops the same signal handlers from
 * dispatching. The languages are kept as rows whose order matches the picker's indices, and each
 * row's locale code also selects its flag texture.
 */
#include "lobby/view/settings/SettingsMediaView.h"

#include "base/ApplicationEvent.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ChangeLanguageCommand.h"
#include "core/locale/IDeviceService.h"
#include "core/locale/ILocaleUtil.h"
#include "device/SettingName.h"
#include "device/SettingsManager.h"
#include "lobby/view/settings/PopupSettingsView.h"
#include "lobby/view/settings/SettingsNeighbours.h"
#include "lobby/view/settings/SettingsSwitchRow.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/List.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/ThemeConstants.h"
#include "theme/controls/CustomPickerList.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupLayouts.h"
#include "theme/popups/PopupManager.h"

namespace qx::lobby {

namespace {
constexpr double kGapShp = 3.5;
constexpr double kRowWidthShp = 50;
constexpr double kRowHeightShp = 8;
constexpr double kListWidthShp = 48;
constexpr double kListHeightShp = 30;
constexpr double kLanguageRowHeightShp = 10;
constexpr const char* kLabelStyle = "theme_style_name_label_semilarge";

// Null when the page was made without SettingsPageData, or with one whose assets were never set;
// the constructor checks for both through this one result.
const ui::IAssetManager* assetsOf(const EventData& data) {
    const auto* page = data.get<SettingsPageData>();
    return page ? page->assets : nullptr;
}

// Pictures ignore touches, so a tap on one is left to the row beneath it.
std::unique_ptr<scene::Image> image(const ui::IAssetManager& assets, std::string_view name) {
    auto picture = std::make_unique<scene::Image>(assets.getTexture(name));
    picture->setTouchable(false);
    return picture;
}
}  // namespace

SettingsLanguageListItemRenderer::SettingsLanguageListItemRenderer(const ui::IAssetManager& assets,
                                                                   double width, double height)
    : assets_(assets) {
    setSize(width, height);
    // Added first so that it lies behind the flag, name, separator and mark.
    background_ = &addChild(std::make_unique<scene::Quad>(width, height, scene::Color::rgb(BACKGROUND)));
    background_->setTouchable(false);
    // The English flag is only a starting picture; commitData() replaces it when a row is bound.
    flag_ = &addChild(image(assets, "Locale_en"));
    auto name = std::make_unique<ui::Label>();
    name->setStyleName(kLabelStyle);
    name->setTouchable(false);
    name_ = &addChild(std::move(name));
    separator_ = &addChild(image(assets, "separationLine_black"));
    mark_ = &addChild(image(assets, "radio_default_selected_icon"));
    mark_->setVisible(false);
}

SettingsLanguageListItemRenderer::~SettingsLanguageListItemRenderer() = default;

void SettingsLanguageListItemRenderer::setSelected(bool selected) {
    LayoutGroupListItemRenderer::setSelected(selected);
    background_->setColor(scene::Color::rgb(selected ? SELECTED_BACKGROUND : BACKGROUND));
    mark_->setVisible(selected);
}

// Runs when the renderer is given an item. Without a LanguageRow in it, the previous name and flag
// stay in place.
void SettingsLanguageListItemRenderer::commitData() {
    const auto* row = data().get<LanguageRow>();
    if (!row) {
        return;
    }
    name_->setText(row->label);
    // The texture is looked up only when the code differs from the one last shown. Since flagCode_
    // starts unset, a first row for "en" still goes through the lookup.
    if (row->locale != flagCode_) {
        flagCode_ = row->locale;
        flag_->setTexture(assets_.getTexture("Locale_" + row->locale));
        // The picture takes the new texture's size, because draw() centres the flag by its height
        // and places the name after its width.
        flag_->readjustSize();
    }
}

void SettingsLanguageListItemRenderer::draw() {
    LayoutGroupListItemRenderer::draw();
    const double w = actualWidth();
    const double h = actualHeight();
    // The side margin is a twentieth of the width: a row 480 wide gets 24, so the flag starts at
    // 24, the name 24 past the flag's right edge, and the mark ends at 456.
    const double inset = w / 20;
    background_->setSize(w, h);
    flag_->setPosition(inset, (h - flag_->height()) / 2);
    // The label has to be measured before its height is read on the next line, otherwise the
    // centring could use the size of an earlier text.
    name_->validate();
    name_->setPosition(flag_->x() + flag_->width() + inset, (h - name_->actualHeight()) / 2);
    separator_->setWidth(w);
    separator_->setPosition(0, h - separator_->height());
    mark_->setPosition(w - inset - mark_->width(), (h - mark_->height()) / 2);
}

// The rows appear in the order in which they are added. The children are owned by the display
// tree, while the members keep plain pointers to them for the getters and setters.
SettingsMediaView::SettingsMediaView(double width, double height, EventData data)
    : BaseView(width, height, std::move(data)) {
    auto column = theme::makePopupColumn(theme::shp(kGapShp));
    column->setLayoutData(centerLayoutData());
    sound_ = &addRow(*column, soundLabel_, ON_TOGGLE_SOUND_CHANGE);
    music_ = &addRow(*column, musicLabel_, ON_TOGGLE_MUSIC_CHANGE);
    vibration_ = &addRow(*column, vibrationLabel_, ON_TOGGLE_VIBRATION_CHANGE);

    auto picker = std::make_unique<theme::CustomPickerList>();
    picker->setSize(theme::shp(kRowWidthShp), theme::shp(kRowHeightShp));
    // Asks for the list to open upwards, as the picker is the last item of the column.
    picker->setDropDownPrimaryDirection(ui::RelativePosition::Top);
    // An item that carries no LanguageRow is shown as empty text.
    picker->setLabelFunction([](const ui::ListItem& item) {
        const auto* row = item.get<LanguageRow>();
        return row ? row->label : std::string();
    });
    // Reads the data through the base class, because the parameter of the same name has already
    // been moved from. Without assets no list factory is set, since the renderer needs textures.
    if (const ui::IAssetManager* assets = assetsOf(this->data())) {
        // The asset pointer is copied into both nested factories, which can run long after this
        // constructor has returned, so the asset manager must outlive the picker and its
        // renderers.
        picker->setListFactory([assets] {
            auto list = std::make_unique<ui::List>();
            list->setSize(theme::shp(kListWidthShp), theme::shp(kListHeightShp));
            auto rows = std::make_shared<ui::VerticalLayout>();
            rows->setHorizontalAlign(ui::HorizontalAlign::Justify);
            list->setLayout(rows);
            list->setItemRendererFactory([assets] {
                return std::make_unique<SettingsLanguageListItemRenderer>(*assets, theme::shp(kListWidthShp),
                                                                          theme::shp(kLanguageRowHeightShp));
            });
            return list;
        });
    }
    // Fires for picks by the user and for selections made in code alike; silent_ tells them apart.
    picker->changed().connect([this] {
        if (!silent_) {
            events::Event e{ON_LANGUAGE_LIST_CHANGE};
            dispatchEvent(e);
        }
    });
    picker_ = &column->addChild(std::move(picker));
    addChild(std::move(column));
}

SettingsMediaView::~SettingsMediaView() = default;

// The event name is captured as a bare pointer, so it must live as long as the switch. The class's
// string constants do.
ui::ToggleSwitch& SettingsMediaView::addRow(ui::LayoutGroup& column, ui::Label*& label, const char* event) {
    return addSwitchRow(column, theme::shp(kRowWidthShp), theme::shp(kRowHeightShp), label, [this, event] {
        if (!silent_) {
            events::Event e{event};
            dispatchEvent(e);
        }
    });
}

// For the switch's handler to stay quiet, the changed signal has to fire inside setSelected(). The
// flag is cleared at the end, not restored to its earlier value, so these calls must not be
// nested.
void SettingsMediaView::setSilently(ui::ToggleSwitch& toggle, bool value) {
    silent_ = true;
    toggle.setSelected(value);
    silent_ = false;
}

bool SettingsMediaView::soundOn() const {
    return sound_->isSelected();
}
void SettingsMediaView::setSoundOn(bool value) {
    setSilently(*sound_, value);
}
bool SettingsMediaView::musicOn() const {
    return music_->isSelected();
}
void SettingsMediaView::setMusicOn(bool value) {
    setSilently(*music_, value);
}
bool SettingsMediaView::vibrationOn() const {
    return vibration_->isSelected();
}
void SettingsMediaView::setVibrationOn(bool value) {
    setSilently(*vibration_, value);
}

void SettingsMediaView::setLanguageListCollection(const std::vector<locale::Locale>& locales,
                                                  const std::string& currentLocale) {
    // Covers both the new data provider and the selection, as either may raise the picker's
    // changed signal.
    silent_ = true;
    // Later calls ignore the locales and only move the selection. If the first list was empty,
    // rows_ stays empty and the next call builds it.
    if (rows_.empty()) {
        for (const auto& language : locales) {
            rows_.push_back({language.name(), language.code()});
        }
        picker_->setDataProvider(ui::ListCollection::of(rows_));
    }
    // With rows en, de, fr and the current locale "de" the index becomes 1; a locale that is not
    // in the list leaves -1. If a code occurs twice, the last one wins, as the loop runs to the
    // end.
    int selected = -1;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].locale == currentLocale) {
            selected = static_cast<int>(i);
        }
    }
    picker_->setSelectedIndex(selected);
    silent_ = false;
}

void SettingsMediaView::setLabels(const std::string& sound, const std::string& music,
                                  const std::string& vibration) {
    soundLabel_->setText(sound);
    musicLabel_->setText(music);
    vibrationLabel_->setText(vibration);
}

}  // namespace qx::lobby
