#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ITheme.h"
#include "core/errors/Error.h"
#include "core/logging/ILogger.h"
#include "core/logging/LocaleLogManager.h"
#include "platform/ui/text/FontRegistry.h"
#include "platform/ui/text/TextEditor.h"
#include "theme/KorvelBaseTheme.h"
#include "theme/StyleKit.h"

namespace qx::theme {

// A text format that could not be built: its font was not registered.
class ThemeError : public Error {
public:
    using Error::Error;
};

// The application's one theme. Built: the sizes and the three preloader styles, in
// vector fonts (initialize). Controls ready: every format, the kept textures and
// grids, every other style but the lobby and automat ones (initializeControls, once the
// main set has loaded). The lobby and mini-games parts follow their sets' loads and
// disposals, any number of times. Nothing is ever taken out of the registry; a style
// that draws from a set that is not loaded logs a warning and leaves its control as it is.
//
// Fonts: the bitmap fonts are the text system's (the registry given here), registered
// by the asset sets; the vector families "MyriadPro-Regular", "MyriadPro-Semibold" and
// "Helvetica" are drawn with the fonts packed into the application.
class PelvanoMobileTheme : public KorvelBaseTheme, public ITheme {
public:
    // The last log characters a failed text format quotes.
    static constexpr std::size_t LOG_CLIP_LENGTH = 25000;

    // logs: the run's log buffer, quoted by a failed text format; native: where the
    // inputs' editors come from (the toolkit's editor without a layer).
    PelvanoMobileTheme(ui::FontRegistry& fonts, logging::LoggerPtr logger, logging::LocaleLogManager& logs,
                       NativeTextInputSetup native = {});
    ~PelvanoMobileTheme() override;

    // The factory the context maps: a theme on the toolkit's fonts.
    static ThemeFactory factory(ui::FontRegistry& fonts, logging::LoggerPtr logger,
                                logging::LocaleLogManager& logs, NativeTextInputSetup native = {});

    void initialize() override;
    void initializeControls(ui::IAssetManager& mainAssets) override;
    void initializeLobby(ui::IAssetManager& lobbyAssets) override;
    void disposeLobbyStyles() override;
    void initializeMiniGames(ui::IAssetManager& miniGamesAssets) override;
    void disposeMiniGamesStyles() override;
    ui::Theme& styles() override { return *this; }

    // The editor every themed text input edits through: auto-correction and password
    // display off. A NativeInputTextEditor on the setup's layer, the toolkit's own
    // editor without one.
    static std::unique_ptr<ui::TextEditor> getTextEditor(std::uint32_t color = 0xFFFFFF, double fontSize = 12,
                                                         std::string fontFamily = HELVETICA_FONT_NAME,
                                                         bool multiline = false,
                                                         scene::HAlign align = scene::HAlign::Left,
                                                         const NativeTextInputSetup& native = {});

    const ThemeSizes& sizes() const { return kit_.sizes(); }
    // A built format, or nullptr.
    ui::TextFormatPtr format(Format f) const { return kit_.formats_[std::size_t(f)]; }
    const StyleKit& kit() const { return kit_; }
    bool areControlsReady() const { return controlsReady_; }
    ui::IAssetManager* lobbyAssetManager() const { return kit_.lobby_; }
    ui::IAssetManager* miniGamesAssetManager() const { return kit_.miniGames_; }

private:
    // The bitmap font registered under the name, or nullptr.
    std::shared_ptr<scene::BitmapFont> getFont(std::string_view name) const;
    // A bitmap format; a missing font raises ThemeError with the toolkit's message, the
    // font's name, the size and the tail of the log buffer.
    ui::TextFormatPtr getBitmapFontTextFormat(std::string_view fontName,
                                              std::shared_ptr<scene::BitmapFont> font, double size,
                                              std::uint32_t color, scene::HAlign align) const;
    ui::TextFormatPtr buildFormat(const FormatRow& row) const;
    void buildFormats(FormatSet set);
    void dropFormats(FormatSet set);
    void resolveTextures();
    void registerStyles(Moment moment);
    void registerFontFamilies();

    ui::FontRegistry& fonts_;
    logging::LoggerPtr logger_;
    logging::LocaleLogManager& logs_;
    StyleKit kit_;
    std::vector<BoundRow> bound_;
    bool initialized_ = false;
    bool controlsReady_ = false;
};

}  // namespace qx::theme
