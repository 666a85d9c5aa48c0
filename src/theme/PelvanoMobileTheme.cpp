/*
 * Builds the text formats, textures and style functions that give the controls their look, in
 * stages that follow the loading of asset sets. Tables of rows drive the work: format rows become
 * text formats in the kit, and style rows become closures in the toolkit's registries, which read
 * the kit when a control is styled. Within a stage, formats come before the styles that use them,
 * and derived formats after their bases. Disposing of the lobby or mini-games drops its formats
 * and asset manager but leaves its styles registered, so the closures check for a loaded set
 * before drawing.
 */
#include "theme/PelvanoMobileTheme.h"

#include <sstream>
#include <stdexcept>

#include "platform/scene/FontFamilies.h"
#include "resources/ResPack.h"
#include "theme/ThemeAssets.h"
#include "theme/controls/NativeInputTextEditor.h"

namespace qx::theme {

namespace {

scene::Color color(std::uint32_t rgb) {
    return scene::Color::rgb(rgb);
}

// Stream formatting keeps the text short: 24.0 gives "24" and 12.5 gives "12.5". An undefined size
// prints as nan.
std::string sizeText(double size) {
    std::ostringstream out;
    out << size;
    return out.str();
}

// The three families the styles and editors name, and the packed file of each.
struct PackedFamily {
    const char* family;
    const char* member;
};
// Two of the families share one packed file, so text in the Helvetica family is drawn with the
// regular Myriad face.
constexpr PackedFamily kPackedFamilies[] = {
    {MYRIAD_PRO_REGULAR_FONT_NAME, "MyriadPro-Regular$ttf"},
    {MYRIAD_PRO_SEMI_BOLD_FONT_NAME, "MyriadPro-Semibold$ttf"},
    {HELVETICA_FONT_NAME, "MyriadPro-Regular$ttf"},
};

// Writes index only on a match; on false the caller's value is unchanged.
bool isKeptName(std::string_view name, std::size_t& index) {
    for (std::size_t i = 0; i < kThemeTextureNames.size(); ++i) {
        if (kThemeTextureNames[i] == name) {
            index = i;
            return true;
        }
    }
    return false;
}

}  // namespace

PelvanoMobileTheme::PelvanoMobileTheme(ui::FontRegistry& fonts, logging::LoggerPtr logger,
                                       logging::LocaleLogManager& logs, NativeTextInputSetup native)
    : fonts_(fonts), logger_(std::move(logger)), logs_(logs), kit_(*logger_) {
    kit_.native_ = std::move(native);
    const auto rows = styleRows();
    const auto defaults = defaultStyleRows();
    // Sized once and never grown again, because the style closures keep pointers to its elements.
    // A later resize could move them and leave those pointers dangling.
    bound_.resize(rows.size() + defaults.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        bound_[i].row = &rows[i];
    }
    // Default rows follow the named ones, and registerStyles tells them apart by position alone.
    // With 3 named and 2 default rows, indexes 3 and 4 are defaults.
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        bound_[rows.size() + i].row = &defaults[i];
    }
}

PelvanoMobileTheme::~PelvanoMobileTheme() = default;

ThemeFactory PelvanoMobileTheme::factory(ui::FontRegistry& fonts, logging::LoggerPtr logger,
                                         logging::LocaleLogManager& logs, NativeTextInputSetup native) {
    // The font registry and the log manager are captured by reference and must outlive the factory
    // and its themes; the logger and the native setup are copied.
    return [&fonts, logger, &logs, native] {
        return std::make_unique<PelvanoMobileTheme>(fonts, logger, logs, native);
    };
}

void PelvanoMobileTheme::registerFontFamilies() {
    for (const PackedFamily& f : kPackedFamilies) {
        // Family registration is shared beyond this theme, so a second theme leaves existing
        // families alone.
        if (scene::isFontFamilyRegistered(f.family)) {
            continue;
        }
        if (auto bytes = resources::ResEmbedded::get(f.member)) {
            scene::registerFontFamily(f.family, *bytes);
        } else {
            logger_->warn("The vector font {0} is not packed: {1} is drawn with the system's font", f.member,
                          f.family);
        }
    }
}

void PelvanoMobileTheme::initialize() {
    // initializeControls calls this too when it has not run yet, so a repeated call must do
    // nothing.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    // Sizes come first, since buildFormat reads them for the preloader formats.
    kit_.sizes_ = ThemeSizes::compute();
    registerFontFamilies();
    buildFormats(FormatSet::Preloader);
    registerStyles(AtInitialize);
}

void PelvanoMobileTheme::initializeControls(ui::IAssetManager& mainAssets) {
    if (!initialized_) {
        initialize();
    }
    _assetManager = &mainAssets;
    kit_.main_ = &mainAssets;
    for (std::string_view name : kMainFontLookups) {
        getFont(name);
    }
    // Derived must be last of the three: its rows copy formats that have to be in the kit already.
    buildFormats(FormatSet::Main);
    buildFormats(FormatSet::MainDirect);
    buildFormats(FormatSet::Derived);
    resolveTextures();
    registerStyles(AtControls);
    // Set last, so an exception from a format that cannot be built leaves areControlsReady false.
    controlsReady_ = true;
}

// A later load runs this again: formats are rebuilt on the new manager's set and the styles are
// registered anew under the same names.
void PelvanoMobileTheme::initializeLobby(ui::IAssetManager& lobbyAssets) {
    kit_.lobby_ = &lobbyAssets;
    buildFormats(FormatSet::Lobby);
    registerStyles(AtLobby);
}

// Undoes what the lobby load added except the registered styles. Formats of this set read as
// nullptr until the next initializeLobby.
void PelvanoMobileTheme::disposeLobbyStyles() {
    fonts_.unregisterFont(kGoldShadow);
    dropFormats(FormatSet::Lobby);
    kit_.lobby_ = nullptr;
}

void PelvanoMobileTheme::initializeMiniGames(ui::IAssetManager& miniGamesAssets) {
    kit_.miniGames_ = &miniGamesAssets;
    buildFormats(FormatSet::MiniGames);
    registerStyles(AtMiniGames);
}

// Follows the same pattern as disposeLobbyStyles, for the mini-games font, formats and manager.
void PelvanoMobileTheme::disposeMiniGamesStyles() {
    fonts_.unregisterFont(kDigitaw);
    dropFormats(FormatSet::MiniGames);
    kit_.miniGames_ = nullptr;
}

std::unique_ptr<ui::TextEditor> PelvanoMobileTheme::getTextEditor(std::uint32_t textColor, double fontSize,
                                                                  std::string fontFamily, bool multiline,
                                                                  scene::HAlign align,
                                                                  const NativeTextInputSetup& native) {
    std::unique_ptr<ui::TextEditor> editor;
    // The layer alone decides which editor is made; the settings below are then applied to either
    // kind through the common interface.
    if (native.layer) {
        editor = std::make_unique<NativeInputTextEditor>(*native.layer, native.platform);
    } else {
        editor = std::make_unique<ui::TextFieldTextEditor>();
    }
    editor->setMultiline(multiline);
    editor->setAutoCorrection(false);
    editor->setTextColor(color(textColor));
    editor->setDisplayAsPassword(false);
    editor->setFontFamily(std::move(fontFamily));
    editor->setFontSize(fontSize);
    editor->setTextAlign(align);
    return editor;
}

std::shared_ptr<scene::BitmapFont> PelvanoMobileTheme::getFont(std::string_view name) const {
    return fonts_.find(name);
}

ui::TextFormatPtr PelvanoMobileTheme::getBitmapFontTextFormat(std::string_view fontName,
                                                              std::shared_ptr<scene::BitmapFont> font,
                                                              double size, std::uint32_t textColor,
                                                              scene::HAlign align) const {
    // The toolkit's exception says nothing about which font was asked for, so it is rethrown with
    // the name, the size and the end of the log.
    try {
        return ui::TextFormat::bitmap(std::move(font), size, color(textColor), align);
    } catch (const std::exception& e) {
        throw ThemeError(std::string(e.what()) + " font: " + std::string(fontName) + " size: " +
                         sizeText(size) + "\nLast log clip: \n" + logs_.getLastLogs(LOG_CLIP_LENGTH));
    }
}

ui::TextFormatPtr PelvanoMobileTheme::buildFormat(const FormatRow& row) const {
    const ThemeSizes& sizes = kit_.sizes();
    if (row.set == FormatSet::Derived) {
        // Works on a copy so that the base format, which other styles may use, keeps its own
        // values. The base must have been built, as the result is used without a check.
        auto f = kit_.format(row.base)->copy();
        if (row.derivedColor) {
            f->color = color(row.color);
        }
        // NaN marks a size that is not overridden, so the copy keeps the base's. Colour and
        // alignment have flags for this, while kerning below is always taken from the row.
        if (!std::isnan(row.derivedSize)) {
            f->size = row.derivedSize;
        }
        if (row.derivedAlign) {
            f->align = row.align;
        }
        f->kerning = row.kerning;
        return f;
    }
    if (row.vector) {
        return ui::TextFormat::vector(std::string(row.font), sizes[row.size], color(row.color), row.align);
    }
    auto font = getFont(row.font);
    if (row.set == FormatSet::MainDirect) {
        // Not wrapped: the toolkit's own error, without the name and the log clip.
        return ui::TextFormat::bitmap(font, kOwnSize, color(row.color), row.align);
    }
    // Size::Count means the font's own size plus the row's offset: a font of size 32 with offset
    // -2 gives 30. If the font is missing the size stays NaN, and the call below raises the error
    // that names the font.
    double size = row.size == Size::Count ? NAN : sizes[row.size];
    if (row.size == Size::Count && font) {
        size = font->size() + row.ownSizeOffset;
    }
    auto f = getBitmapFontTextFormat(row.font, std::move(font), size, row.color, row.align);
    if (row.letterSpacing != 0) {
        auto spaced = f->copy();
        spaced->letterSpacing = row.letterSpacing;
        return spaced;
    }
    return f;
}

void PelvanoMobileTheme::buildFormats(FormatSet set) {
    for (const FormatRow& row : kFormatRows) {
        if (row.set == set) {
            // Each one kept as soon as it is built: a failure leaves those before it.
            kit_.formats_[std::size_t(row.id)] = buildFormat(row);
        }
    }
}

// Clears the same slots buildFormats fills for the set, so format returns nullptr for them.
void PelvanoMobileTheme::dropFormats(FormatSet set) {
    for (const FormatRow& row : kFormatRows) {
        if (row.set == set) {
            kit_.formats_[std::size_t(row.id)] = nullptr;
        }
    }
}

void PelvanoMobileTheme::resolveTextures() {
    ui::IAssetManager& main = kit_.mainAssets();
    for (std::size_t i = 0; i < kThemeTextureNames.size(); ++i) {
        // The position in the name list doubles as the ThemeTexture value, so the list and the
        // enum must keep the same order.
        kit_.kept_[i] = requireTexture(main, kThemeTextureNames[i]);
        const auto& t = *kit_.kept_[i];
        // The tracks stretch only at their outer fifth: the on track on its right, the
        // off track on its left.
        if (ThemeTexture(i) == ThemeTexture::ToggleSwitchBackgroundOn) {
            // For a track 100 wide and 40 high the grid is x 80, y 0, width 20, height 40.
            kit_.onTrackGrid_ = {t.width() * 0.8, 0, t.width() * 0.2, t.height()};
        } else if (ThemeTexture(i) == ThemeTexture::ToggleSwitchBackgroundOff) {
            // The same track gives x 0, y 0, width 20, height 40.
            kit_.offTrackGrid_ = {0, 0, t.width() * 0.2, t.height()};
        }
    }
}

void PelvanoMobileTheme::registerStyles(Moment moment) {
    const std::size_t named = styleRows().size();
    for (std::size_t i = 0; i < bound_.size(); ++i) {
        BoundRow& bound = bound_[i];
        const StyleRow& row = *bound.row;
        const bool isDefault = i >= named;
        // moments is a bit mask, so a row can be registered at more than one stage, the later
        // registration taking the place of the earlier one.
        if (!(row.moments & moment)) {
            continue;
        }
        bound.kept = {};
        // Kept textures do not exist before resolveTextures, so nothing is bound at the initialize
        // stage. What is stored is the address of the kit's slot, not the texture itself; names
        // outside the kept list, and empty ones, leave a null entry.
        if (row.set == AssetSet::Main && moment != AtInitialize) {
            for (std::size_t t = 0; t < row.textures.size(); ++t) {
                std::size_t index = 0;
                if (!row.textures[t].empty() && isKeptName(row.textures[t], index)) {
                    bound.kept[t] = &kit_.kept_[index];
                }
            }
        }
        const RecipeFunction fn = recipeFunction(row.recipe);
        const StyleKit* kit = &kit_;
        const BoundRow* b = &bound;
        // Runs later, when a control is styled, and so sees the kit as it is then. It holds raw
        // pointers to the kit and the bound row, which means the theme must stay at the same
        // address while its styles are in use.
        auto style = [kit, b, fn](ui::Control& control) {
            const StyleRow& r = *b->row;
            // Main is exempt from the check, since some of its rows are registered at initialize,
            // before the main assets are given.
            if (r.set != AssetSet::Main && !kit->isLoaded(r.set)) {
                kit->logger().warn(
                    "The style {0} was applied while its asset set is not loaded: nothing done", r.name);
                return;
            }
            fn(*kit, *b, control);
        };
        ui::StyleRegistry& target = registry(slotOf(row.control));
        // A default row has no name in the registry: it becomes the style of its control type,
        // while a named row has to be asked for.
        if (isDefault) {
            target.setDefault(std::move(style));
        } else {
            target.set(std::string(row.name), std::move(style));
        }
    }
}

}  // namespace qx::theme
