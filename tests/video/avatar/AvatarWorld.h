/*
 * Gives an avatar all it needs to live on a stage while the test decides when time passes and when
 * pictures arrive. The constructor binds models and fakes into the injector for the mediators and
 * fills an AvatarEnvironment for the avatars, both drawing on the same theme, runtime and log. A
 * test maps its mediators, calls observe(), adds avatars and then moves on with frame(). A picture
 * request stays in the recording service until the test answers it or the requester cancels it.
 */
#pragma once

// A themed stage with the generated atlases, a context whose mediator map watches the
// stage, the user registry, and recording fakes of the image service, the respect
// stars and the gift addresses.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Gallery.h"
#include "core/events/QXEventDispatcher.h"
#include "core/logging/CapturingLogger.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "platform/inject/Context.h"
#include "platform/inject/MediatorMap.h"
#include "platform/scene/Bitmap.h"
#include "platform/ui/SceneAssetManager.h"
#include "resources/ImageService.h"
#include "support/GuiApplication.h"
#include "users/UsersConfig.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"
#include "users/records/UserContracts.h"
#include "video/avatar/AvatarEnvironment.h"
#include "video/avatar/AvatarNeighbours.h"

namespace qx::video::testing {

inline void ensureGuiApplication() {
    qx::testing::ensureGuiApplication("video_avatar_tests");
}

// A picture of a size, in one colour with a lighter band across its middle.
inline std::shared_ptr<scene::Texture> photo(int width, int height, std::uint32_t rgb, double scale = 1) {
    scene::Bitmap bitmap(width, height, scene::Color::rgb(rgb));
    // Integer division sets the band: a height of 50 gives rows 16 to 32. The band makes the
    // picture's position and crop visible in a rendered image.
    for (int y = height / 3; y < 2 * height / 3; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.setPixel(x, y, scene::Color::rgb(0xF2E6C8));
        }
    }
    return scene::Texture::fromBitmap(bitmap, scale);
}

// Records loads, cancels and hand-backs; answers when the test says.
struct RecordingImageService : resources::IImageService {
    struct Load {
        std::string url;
        // Not owned: the listener has to stay alive until its load is answered or cancelled.
        resources::ILoadImageListener* listener;
        resources::ImageRequestData data;
    };
    // Holds what still waits. The two lists below only grow, in call order and with repeats, so
    // back() is the latest entry.
    std::vector<Load> loads;
    std::vector<std::string> cancels;
    std::vector<std::shared_ptr<scene::Texture>> released;

    void load(const std::string& url, resources::ILoadImageListener& listener,
              const resources::ImageRequestData& data, int) override {
        // Nothing is answered from here, so a requester never gets its picture inside its own
        // load() call. Repeated requests stay separate entries, and the last argument is ignored.
        loads.push_back({url, &listener, data});
    }
    void cancel(const std::string& url, resources::ILoadImageListener& listener) override {
        cancels.push_back(url);
        // Address and listener both have to match, so another avatar waiting for the same picture
        // keeps its request.
        std::erase_if(loads, [&](const Load& l) { return l.url == url && l.listener == &listener; });
    }
    void releaseTexture(const std::shared_ptr<scene::Texture>& texture) override {
        released.push_back(texture);
    }

    // Answers the oldest waiting load of the address.
    void complete(const std::string& url, std::shared_ptr<scene::Texture> texture) {
        for (auto it = loads.begin(); it != loads.end(); ++it) {
            if (it->url == url) {
                // The entry is copied and erased before the listener is called. The listener may
                // call load() or cancel(), which change the vector and would leave the iterator
                // invalid.
                const Load load = *it;
                loads.erase(it);
                load.listener->onLoadImageComplete(texture, load.data);
                return;
            }
        }
        // Without this a test could go on as if an answer had been delivered when nobody had
        // asked.
        ADD_FAILURE() << "no load of " << url;
    }
    void fail(const std::string& url) {
        for (auto it = loads.begin(); it != loads.end(); ++it) {
            if (it->url == url) {
                const Load load = *it;
                loads.erase(it);
                // The error is wrapped in an exception_ptr without being thrown. The entry is
                // already out of the list, as in complete(), so a listener may ask again from its
                // handler.
                load.listener->onLoadImageError(std::make_exception_ptr(std::runtime_error("load failed")),
                                                load.data);
                return;
            }
        }
        ADD_FAILURE() << "no load of " << url;
    }
};

// Stars at 10, 50 and 100 respects.
struct FixedRespects : IRespectsService {
    std::shared_ptr<RespectModel> getRespectStarModel(double amount) const override {
        std::shared_ptr<RespectModel> star;
        // The thresholds rise, so the last one reached wins: 60 passes 10 and 50 and gives the
        // star for 50. Exactly 10 is enough, and anything less returns null.
        for (double threshold : {10.0, 50.0, 100.0}) {
            if (amount >= threshold) {
                star = std::make_shared<RespectModel>(RespectModel{threshold, "star"});
            }
        }
        return star;
    }
};

// Makes the address depend on the icon name alone, so "rose" ends in rose_150.png and a test can
// tell which gift was asked for.
struct FixedGiftUrls : IGiftUrls {
    std::string getSmallGiftURL(std::string_view name) const override {
        return "http://assets/gifts/" + std::string(name) + "_150.png";
    }
};

struct AvatarWorld {
    // The comma expression starts the GUI application before theme, the first member, is built.
    explicit AvatarWorld(int scale = 1) : theme((ensureGuiApplication(), scale), false) {
        theme.initializeControls();
        auto& injector = context.injector();
        injector.map<IQXEventDispatcher>().toValue(bus);
        injector.map<logging::ILogger>().toValue(log);
        injector.map<CurrentDateTimeUtil>().toValue(clock);
        injector.map<UserApplicationModel>().toSingleton();
        mapUserRegistry(injector);
        injector.map<resources::IImageService>().toValue(images);
        injector.map<IRespectsService>().toValue(respects);
        injector.map<IGiftUrls>().toValue(giftUrls);
        environment.assets = &theme.sets.main();
        // The cast is to a reference, so a main asset set of another type throws std::bad_cast
        // here instead of leaving a null pointer for later.
        environment.textures = &dynamic_cast<ui::SceneAssetManager&>(theme.sets.main()).assets();
        environment.juggler = &theme.juggler;
        environment.runtime = &theme.runtime;
        environment.logger = log;
        // A key without a text comes back unchanged. The map is read at each call, so a test can
        // change a text and have it picked up. The lambda holds this, so the world has to stay
        // where it was built.
        environment.phrase = [this](const std::string& key) {
            const auto it = texts.find(key);
            return it == texts.end() ? key : it->second;
        };
    }
    // Stops watching while the theme, the context and the fakes all still exist; members are
    // destroyed only after this body.
    ~AvatarWorld() { context.mediatorMap().stopObserving(); }

    void observe() { context.mediatorMap().observe(theme.stage); }
    std::shared_ptr<UserApplicationModel> me() {
        return context.injector().getInstance<UserApplicationModel>();
    }
    std::shared_ptr<UserService> users() { return context.injector().getInstance<UserService>(); }
    // Another player's avatar data as the server sends it.
    std::shared_ptr<UserBaseModel> user(const std::string& id, const std::string& nick,
                                        const std::string& photoUrl = "", double level = NAN,
                                        bool vip = false) {
        // A second call with the same id updates the existing user instead of making another one.
        auto user = users()->getOrCreateUserBaseModel(id);
        UserAvatarContract record;
        record.globalUserId = id;
        record.nickName = nick;
        record.photoBig = photoUrl;
        record.pokerLevel = level;
        record.vip = vip;
        user->profile().setAvatarModel(&record);
        return user;
    }
    // One frame: validation and the runtime's frame.
    void frame(std::int64_t ms = 16) {
        // Layout is settled before time moves and again afterwards, because what runs during the
        // frame can invalidate controls.
        theme.toolkit->validateNow();
        theme.runtime.advance(ms);
        theme.toolkit->validateNow();
    }

    // The order of the members matters: clock and context are built from theme.runtime and *bus,
    // so both have to be declared above them. Destruction runs the other way, so theme goes last.
    themegallery::ThemeWorld theme;
    std::shared_ptr<QXEventDispatcher> bus = std::make_shared<QXEventDispatcher>();
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    std::shared_ptr<CurrentDateTimeUtil> clock =
        std::make_shared<CurrentDateTimeUtil>(theme.runtime, [](std::string_view) {});
    inject::Context context{theme.runtime, *bus};
    std::shared_ptr<RecordingImageService> images = std::make_shared<RecordingImageService>();
    std::shared_ptr<FixedRespects> respects = std::make_shared<FixedRespects>();
    std::shared_ptr<FixedGiftUrls> giftUrls = std::make_shared<FixedGiftUrls>();
    std::map<std::string, std::string> texts;
    AvatarEnvironment environment;
};

}  // namespace qx::video::testing
