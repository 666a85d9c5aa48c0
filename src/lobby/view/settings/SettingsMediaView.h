/*
 * Declares the media page, the row data behind its language picker and the renderer for one such
 * row. A mediator fills the page through the setters, which raise no events, and learns of user
 * changes through the event constants. The picker's items carry LanguageRow values, so the same
 * type links the list built by the page, the renderer and whoever reads the selected item.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/inject/Mediator.h"
#include "platform/ui/lists/ListItemRenderer.h"
#include "theme/ThemeConstants.h"
#include "theme/popups/BaseView.h"

namespace qx {
class IQXEventDispatcher;
}
namespace qx::device {
class SettingsManager;
}
namespace qx::locale {
class IDeviceService;
class ILocaleUtil;
class Locale;
}  // namespace qx::locale
namespace qx::scene {
class Image;
class Quad;
}  // namespace qx::scene
namespace qx::theme {
class CustomPickerList;
class PopupManager;
}  // namespace qx::theme
namespace qx::ui {
class IAssetManager;
class Label;
class ToggleSwitch;
}  // namespace qx::ui

namespace qx::lobby {

// One row of the language list.
struct LanguageRow {
    // The text shown, both in the list and on the closed picker.
    std::string label;
    // The locale code, compared with the current locale and appended to "Locale_" to name the flag
    // texture, so "de" needs a texture "Locale_de".
    std::string locale;
};

// A language of the picker's list: its flag, its name, the separator; the picked one on
// the selected background with the radio mark.
class SettingsLanguageListItemRenderer final : public ui::LayoutGroupListItemRenderer {
public:
    static constexpr std::uint32_t BACKGROUND = theme::LANGUAGE_ROW_COLOR;
    static constexpr std::uint32_t SELECTED_BACKGROUND = theme::CHOSEN_LANGUAGE_ROW_COLOR;

    SettingsLanguageListItemRenderer(const ui::IAssetManager& assets, double width, double height);
    ~SettingsLanguageListItemRenderer() override;
    // Recolours the background and shows or hides the mark at once, without waiting for draw().
    void setSelected(bool selected) override;
    ui::Label& nameLabel() const { return *name_; }

protected:
    // Takes text and flag from the bound item; positions are left to draw().
    void commitData() override;
    void draw() override;

private:
    // Held by reference and used again whenever the flag changes, so the asset manager must
    // outlive the renderer.
    const ui::IAssetManager& assets_;
    scene::Quad* background_ = nullptr;
    scene::Image* flag_ = nullptr;
    ui::Label* name_ = nullptr;
    scene::Image* separator_ = nullptr;
    scene::Image* mark_ = nullptr;
    // The code whose flag is on show, kept so that binding the same language again skips the
    // texture lookup.
    std::string flagCode_;
};

// The media page: sound, music and vibration switches and the language picker.
class SettingsMediaView final : public theme::BaseView, public events::EventDispatcher {
public:
    static constexpr const char* CAPTION = "media.caption";
    // Each of these events says only that something flipped; the new value is read through the
    // matching getter.
    static constexpr const char* ON_TOGGLE_SOUND_CHANGE = "on_toggle_sound_change";
    static constexpr const char* ON_TOGGLE_MUSIC_CHANGE = "on_toggle_music_change";
    static constexpr const char* ON_TOGGLE_VIBRATION_CHANGE = "on_toggle_vibration_change";
    static constexpr const char* ON_LANGUAGE_LIST_CHANGE = "on_language_list_change";

    SettingsMediaView(double width, double height, EventData data = {});
    ~SettingsMediaView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<SettingsMediaView, theme::BaseView>();
    }

    bool soundOn() const;
    void setSoundOn(bool value);
    bool musicOn() const;
    void setMusicOn(bool value);
    bool vibrationOn() const;
    void setVibrationOn(bool value);
    // The rows are built at the first call only; the selection moves without an event.
    void setLanguageListCollection(const std::vector<locale::Locale>& locales,
                                   const std::string& currentLocale);
    // Turns true once a call has supplied at least one locale, and stays so, as rows are never
    // removed.
    bool hasLanguageList() const { return !rows_.empty(); }
    void setLabels(const std::string& sound, const std::string& music, const std::string& vibration);

    ui::ToggleSwitch& soundToggle() const { return *sound_; }
    ui::ToggleSwitch& musicToggle() const { return *music_; }
    ui::ToggleSwitch& vibrationToggle() const { return *vibration_; }
    theme::CustomPickerList& languagePicker() const { return *picker_; }
    const std::vector<LanguageRow>& languageRows() const { return rows_; }

private:
    // Sets the given label pointer and returns the new switch, whose flips dispatch the named
    // event unless silent_ is set.
    ui::ToggleSwitch& addRow(ui::LayoutGroup& column, ui::Label*& label, const char* event);
    void setSilently(ui::ToggleSwitch& toggle, bool value);

    ui::Label* soundLabel_ = nullptr;
    ui::Label* musicLabel_ = nullptr;
    ui::Label* vibrationLabel_ = nullptr;
    ui::ToggleSwitch* sound_ = nullptr;
    ui::ToggleSwitch* music_ = nullptr;
    ui::ToggleSwitch* vibration_ = nullptr;
    theme::CustomPickerList* picker_ = nullptr;
    // Index i here is index i in the picker. Being non-empty also marks the list as already built.
    std::vector<LanguageRow> rows_;
    // True only while the page itself changes a switch or the picker; the signal handlers then
    // dispatch nothing.
    bool silent_ = false;
};

}  // namespace qx::lobby
