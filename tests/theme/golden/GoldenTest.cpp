// The gallery of every style name, page by page, against its golden pictures.
#include <gtest/gtest.h>

#include "Gallery.h"
#include "support/Golden.h"
#include "theme/common/ThemeFixture.h"

namespace qx::theme {
namespace {

// Renders gallery pages to bitmaps and compares them with stored pictures, whose names come from
// the page number and the scale. Scale 1 is checked on all pages, scale 3 on a single one. Both
// tests create the application before the gallery.
constexpr const char* kGoldenDir = "tests/theme/golden";

TEST(ThemeGallery, EveryPageAtScaleSetOneMatchesItsGoldenPicture) {
    testing::ensureGuiApplication();
    themegallery::Gallery gallery(1);
    // The loop below compares only the pages that exist, so a gallery that lost pages would pass
    // it without this check and the count of entries.
    ASSERT_GE(gallery.pageCount(), 8u);
    std::size_t entries = 0;
    for (std::size_t n : gallery.entriesPerPage()) {
        entries += n;
    }
    EXPECT_EQ(entries, styleRows().size() + defaultStyleRows().size()) << "a cell for every name and default";
    for (std::size_t page = 0; page < gallery.pageCount(); ++page) {
        const std::string name = themegallery::pageFileName(page, 1);
        // The last four characters of the file name are cut off before the comparison gets it.
        qx::testing::expectMatchesGolden(gallery.render(page), kGoldenDir, name.substr(0, name.size() - 4));
    }
}

TEST(ThemeGallery, OnePageAtScaleSetThreeMatchesItsGoldenPicture) {
    testing::ensureGuiApplication();
    themegallery::Gallery gallery(3);
    const std::size_t page = themegallery::Gallery::kPageAtScale3;
    const scene::Bitmap picture = gallery.render(page);
    EXPECT_EQ(picture.width(), 3 * themegallery::ThemeWorld::kPageWidth);
    EXPECT_EQ(picture.height(), 3 * themegallery::ThemeWorld::kPageHeight);
    const std::string name = themegallery::pageFileName(page, 3);
    qx::testing::expectMatchesGolden(picture, kGoldenDir, name.substr(0, name.size() - 4));
}

}  // namespace
}  // namespace qx::theme
