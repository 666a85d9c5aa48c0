/*
 * Drives ResourceService against a real temporary folder, a hand-run runtime and a pack held in
 * memory, so no test waits on a clock or a network. The fixture gives the model two entries,
 * answers the service's pack requests from a map and prepares the res directory before each test
 * body. The copying and reading tests get a promise from the service, let settle run the pending
 * work, then look at the promise and at the files on disk. The last test stands apart and checks
 * the built-in start-up texts of ResourceService.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "TempDir.h"
#include "base/ApplicationProperties.h"
#include "base/StartupErrors.h"
#include "platform/runtime/ManualRuntime.h"
#include "resources/FileSaver.h"
#include "resources/FileWorker.h"
#include "resources/ResourceService.h"
#include "resources/ResourcesModel.h"

namespace qx::resources {
namespace {

namespace fs = std::filesystem;

// The full name is joined from the stored members, because the parameters have been moved from by
// then and no longer hold their text.
ResourceConfig entry(std::string path, std::string name, std::string ext, double size) {
    ResourceConfig c;
    c.path = std::move(path);
    c.nameWithoutExt = std::move(name);
    c.ext = std::move(ext);
    c.name = c.nameWithoutExt + "." + c.ext;
    c.size = size;
    c.type = "locale";
    return c;
}

// These 17 bytes are both the packed content and the declared size of the first entry, so a
// complete copy passes the size check.
const std::string kTurkish = "<tr><a>b</a></tr>";

// Members are built in the order declared and the service comes last, since it takes the runtime,
// worker, folder and model. Destruction runs the other way, so the service goes before what it was
// given.
class ResourceServiceTest : public ::testing::Test {
protected:
    ResourceServiceTest() {
        // Tests use these entries by position: the first is an ordinary file, the second climbs
        // out of res. The second has a matching pack member of 3 bytes, as declared, so its path
        // is the one thing that can make it fail.
        model->setResourceConfig({entry("locale/Locale_tr.xml", "Locale_tr", "xml", double(kTurkish.size())),
                                  entry("../out/Locale_xx.xml", "Locale_xx", "xml", 3)});
        service.setPackSource(
            [this](const ResourceConfig& c, int) -> std::optional<std::span<const std::uint8_t>> {
                // The pack is keyed by name and extension joined with a dollar sign, such as
                // Locale_tr$xml, and not by path.
                auto it = packed.find(c.memberName());
                if (it == packed.end()) {
                    return std::nullopt;
                }
                // The span points into the string owned by the map, so an entry of packed must not
                // be changed or removed while a copy is still reading it.
                return std::span(reinterpret_cast<const std::uint8_t*>(it->second.data()), it->second.size());
            });
        service.prepareResourcesDirectory();
    }

    // Runs a promise to its end; the error text, or empty on success.
    template <class T>
    std::string settle(const async::Promise<T>& promise) {
        // Nothing moves until the manual runtime is run, so a promise looked at before this call
        // may still be pending.
        runtime.runPending();
        EXPECT_FALSE(promise.isPending());
        return promise.isRejected() ? async::describe(promise.error()) : std::string();
    }

    runtime::ManualRuntime runtime;
    InlineFileWorker worker{runtime};
    testing::TempDir dir;
    std::shared_ptr<ResourcesModel> model = std::make_shared<ResourcesModel>();
    std::map<std::string, std::string> packed{{"Locale_tr$xml", kTurkish}, {"Locale_xx$xml", "<x>"}};
    ResourceService service{runtime, worker, dir.root(), model, [] { return 2; }};
};

TEST_F(ResourceServiceTest, PathsNamesAndAddresses) {
    EXPECT_EQ(service.resourcesNativePath(), (dir.root() / "res").string());
    EXPECT_TRUE(fs::is_directory(dir.root() / "res"));
    EXPECT_EQ(ResourceService::getLocaleFileNameByCode("tr"), "Locale_tr");
    EXPECT_EQ(service.getResFileByPath("font/2x/a.fnt"), dir.root() / "res/font/2x/a.fnt");
    // One refusal of each kind: an absolute path, a direct climb, a climb hidden behind a folder
    // (a/../../x goes down one and up two, ending above res) and an empty path.
    for (const char* refused : {"/etc/passwd", "../x", "a/../../x", ""}) {
        EXPECT_EQ(service.getResFileByPath(refused), std::nullopt) << refused;
    }
    EXPECT_EQ(service.getRelativePath(dir.root() / "res/font/2x/a.fnt"), "font/2x/a.fnt");

    auto properties = std::make_shared<ApplicationProperties>();
    properties->prepareConfigs("assetAddress = https://cdn.example/graphics/\n");
    // The address ends in a slash and the results hold a single one there. The suffix is the
    // picture size: 300 and 150 for gifts, 256 and 150 for achievements and collections.
    service.setProperties(properties);
    EXPECT_EQ(service.getBigGiftURL("rose"), "https://cdn.example/graphics/gifts/rose_300.png");
    EXPECT_EQ(service.getSmallGiftURL("rose"), "https://cdn.example/graphics/gifts/rose_150.png");
    EXPECT_EQ(service.getBigAchievementURL("a"), "https://cdn.example/graphics/achievements/a_256.png");
    EXPECT_EQ(service.getSmallAchievementURL("a"), "https://cdn.example/graphics/achievements/a_150.png");
    EXPECT_EQ(service.getBigCollectionURL("c"), "https://cdn.example/graphics/collections/c_256.png");
    EXPECT_EQ(service.getSmallCollectionURL("c"), "https://cdn.example/graphics/collections/c_150.png");
}

TEST_F(ResourceServiceTest, DirectoryThatIsAFileCannotBePrepared) {
    // TempDir takes its name from the running test, so this is the same folder as the fixture's
    // dir. Building it clears the res directory prepared earlier, which frees that name for a
    // plain file.
    testing::TempDir other;
    other.write("res", "not a folder");
    ResourceService blocked{runtime, worker, other.root(), model, [] { return 1; }};
    EXPECT_THROW(blocked.prepareResourcesDirectory(), std::runtime_error);
}

TEST_F(ResourceServiceTest, ValidityGoesBySizeAlone) {
    const ResourceConfig tr = model->config()[0];
    EXPECT_TRUE(service.isInvalidResourceFile(tr));
    // Right length, wrong content: 17 letters x still count as valid, while 16 of them do not.
    // Content is not compared.
    dir.write("res/locale/Locale_tr.xml", std::string(kTurkish.size(), 'x'));
    EXPECT_FALSE(service.isInvalidResourceFile(tr));
    dir.write("res/locale/Locale_tr.xml", std::string(kTurkish.size() - 1, 'x'));
    EXPECT_TRUE(service.isInvalidResourceFile(tr));
    // A refused path is never valid.
    EXPECT_TRUE(service.isInvalidResourceFile(model->config()[1]));
}

TEST_F(ResourceServiceTest, CopiesAndReadsLocaleFiles) {
    const auto entry = service.findEntry("Locale_tr");
    ASSERT_TRUE(entry);
    EXPECT_EQ(settle(service.createResourceFile(*entry)), "");
    EXPECT_EQ(dir.read("res/locale/Locale_tr.xml"), kTurkish);
    // A finished copy must leave no partial file beside the target.
    EXPECT_FALSE(fs::exists(dir.root() / "res/locale/Locale_tr.xml.part"));
    const auto text = service.readLocaleFile("locale/Locale_tr.xml");
    EXPECT_EQ(settle(text), "");
    EXPECT_EQ(text.value(), kTurkish);

    // Deleted between launches: invalid again, and copied again.
    fs::remove(dir.root() / "res/locale/Locale_tr.xml");
    EXPECT_TRUE(service.isInvalidResourceFile(*entry));
    EXPECT_EQ(settle(service.createResourceFile(*entry)), "");
    EXPECT_EQ(dir.read("res/locale/Locale_tr.xml"), kTurkish);
}

TEST_F(ResourceServiceTest, CopyIsTriedTwice) {
    int failures = 0;
    int calls = 0;
    // An empty string from the writer means success, and other text is the error. Both counters
    // are captured by reference, so the test can set up a second round without installing a new
    // writer.
    service.setWriter([&](const fs::path& file, std::span<const std::uint8_t> data) -> std::string {
        ++calls;
        if (calls <= failures) {
            return "disk full";
        }
        return writeFileReplacing(file, data);
    });
    const auto entry = *service.findEntry("Locale_tr");
    // With one failure allowed, call 1 reports a full disk and call 2 writes the file. With two,
    // both calls fail and the promise is rejected without a third.
    failures = 1;
    EXPECT_EQ(settle(service.createResourceFile(entry)), "");
    EXPECT_EQ(calls, 2);

    calls = 0;
    failures = 2;
    const auto failed = service.createResourceFile(entry);
    // The returned text is not needed here, but the call is: it runs both attempts.
    settle(failed);
    EXPECT_EQ(calls, 2);
    ASSERT_TRUE(failed.isRejected());
    try {
        // The promise keeps the error as an exception pointer, so its type and id can be read
        // after throwing it again. An exception of another type would leave the try block and fail
        // the test.
        std::rethrow_exception(failed.error());
    } catch (const AssetsError& e) {
        EXPECT_EQ(e.errorID(), AssetsError::ASSETS_LOAD_ERROR);
    }
}

TEST_F(ResourceServiceTest, RefusedAndMissingFilesFail) {
    const auto outside = service.findEntry("Locale_xx");
    ASSERT_TRUE(outside);
    EXPECT_NE(settle(service.createResourceFile(*outside)).find("outside the directory"), std::string::npos);
    // From res, the path ../out/Locale_xx.xml leads to an out folder beside it, so a refusal that
    // came too late would show here.
    EXPECT_FALSE(fs::exists(dir.root() / "out"));

    const auto missing = service.readLocaleFile("locale/Locale_ru.xml");
    settle(missing);
    ASSERT_TRUE(missing.isRejected());
    try {
        std::rethrow_exception(missing.error());
    } catch (const AssetsError& e) {
        EXPECT_EQ(e.errorID(), AssetsError::ASSETS_LOAD_ERROR);
        EXPECT_STREQ(e.what(), "Locale file 'locale/Locale_ru.xml' not exists");
    }
    // A path outside the directory gets the same answer as an absent file.
    EXPECT_EQ(settle(service.readLocaleFile("../etc/passwd")), "Locale file '../etc/passwd' not exists");
}

TEST(PreloaderLocale, EveryLanguageHasTheStartUpTexts) {
    pugi::xml_document document;
    const std::string_view xml = ResourceService::preloaderLocaleXML();
    // The size is passed along because a string_view need not end in a zero.
    ASSERT_TRUE(document.load_buffer(xml.data(), xml.size()));
    const pugi::xml_node en = document.child("lan").child("en").child("errors");
    EXPECT_STREQ(en.child_value("assets_directory_fatal_error"), "Resource download failed.");
    EXPECT_STREQ(en.child_value("assets_load_error"), "Resource download failed, tap to try again");
    EXPECT_STREQ(en.child_value("assets_fatal_error_space_available"),
                 "Resource download failed. Clear the space  of your device");
    EXPECT_STREQ(en.child_value("auth"), "Connection failed. Tap to try again");
    for (const char* code : {"ru", "de", "es", "tr", "it", "fr"}) {
        const pugi::xml_node errors = document.child("lan").child(code).child("errors");
        for (const char* key : {"assets_directory_fatal_error", "assets_load_error",
                                "assets_fatal_error_space_available", "auth"}) {
            // pugixml gives an empty string for a missing node, so this catches an absent language
            // or key. The next check catches a text left in English.
            EXPECT_STRNE(errors.child_value(key), "") << code << " " << key;
            EXPECT_STRNE(errors.child_value(key), en.child_value(key)) << code << " " << key;
        }
    }
}

}  // namespace
}  // namespace qx::resources
