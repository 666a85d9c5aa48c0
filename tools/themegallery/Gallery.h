#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PackedSets.h"
#include "core/logging/NullLogger.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/Bitmap.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Toolkit.h"
#include "theme/PelvanoMobileTheme.h"

namespace qx::themegallery {

// A stage at one scale set with a toolkit, the packed asset sets and the theme with
// every part initialised: what the gallery and the theme's tests draw on.
class ThemeWorld {
public:
    static constexpr int kPageWidth = 568;
    static constexpr int kPageHeight = 320;

    // With ready, every set is loaded and every part of the theme initialised; else the
    // theme is only initialised (the preloader's styles) and nothing is loaded.
    // native: where the themed inputs' editors come from (the toolkit's editor by default).
    explicit ThemeWorld(int scale = 1, bool ready = true,
                        logging::LoggerPtr logger = logging::NullLogger::shared(),
                        logging::LocaleLogManager* logs = nullptr, theme::NativeTextInputSetup native = {});
    ~ThemeWorld();

    // Loads the main set and initialises the controls; then the lobby and mini-games parts.
    void initializeControls();
    void initializeLobby();
    void initializeMiniGames();

    runtime::ManualRuntime runtime{16};
    scene::Stage stage;
    motion::Juggler juggler{runtime};
    std::unique_ptr<ui::Toolkit> toolkit;
    PackedSets sets;
    // The log buffer of a world not given one.
    logging::LocaleLogManager ownLogs{{}};
    theme::PelvanoMobileTheme theme;

    // The stage drawn at its scale set.
    scene::Bitmap snapshot();
};

// One cell of the gallery: a caption and the control of one style name (with the base
// it is an add-on of) in each state that shows something different.
struct GalleryEntry {
    std::string caption;
    const theme::StyleRow* row = nullptr;  // nullptr for the bare preloader world
    bool isDefault = false;
    std::vector<std::string> names;  // the names the control carries, base first
};

// Every named registration and every default, in row order.
std::vector<GalleryEntry> galleryEntries();

// The gallery: the entries laid out on pages of 568 x 320 stage units.
class Gallery {
public:
    explicit Gallery(int scale);
    ~Gallery();

    std::size_t pageCount() const { return pages_.size(); }
    // The page drawn at the gallery's scale set.
    scene::Bitmap render(std::size_t page);
    // How many entries each page holds.
    std::vector<std::size_t> entriesPerPage() const;

    // The page the gallery also draws at scale set 3.
    static constexpr std::size_t kPageAtScale3 = 2;

private:
    struct Cell;
    void build();
    ThemeWorld world_;
    std::vector<std::unique_ptr<Cell>> cells_;
    std::vector<std::vector<Cell*>> pages_;
};

// "gallery_01.png" for the first page at set 1, "gallery_03_set3.png" for the third at set 3.
std::string pageFileName(std::size_t page, int scale);

}  // namespace qx::themegallery
