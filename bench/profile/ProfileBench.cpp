// The profile's lists. Targets: the friends page at 2,000 friends, copying and sorting the
// list as a showing does and taking its first page of 20 rows, under 5 ms; on the
// collections page of 30 collections, one 16 ms frame of a fling at 3,000 units/s (scroll,
// layout, recycling, the rows' binding with their pictures asked for and given back)
// under 0.5 ms, and drawing that frame at 1280 x 720 under 4 ms.
// Run on one core: taskset -c <core> bench_profile --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "Gallery.h"
#include "core/events/QXEventDispatcher.h"
#include "core/logging/NullLogger.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "platform/inject/Injector.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/Bitmap.h"
#include "platform/scene/Renderer.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/collections/CollectionViewListItemRendererDataProvider.h"
#include "profile/view/collections/CollectionsView.h"
#include "profile/view/friends/FriendsViewMediator.h"
#include "theme/controls/CustomList.h"
#include "users/UsersConfig.h"
#include "users/friends/UserFriendModel.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"
#include "users/rewards/CollectionModel.h"

namespace {

// The signed-in player with 2,000 friends, built through the real injector mappings. runtime
// precedes injector because the injector holds a pointer to it that does not own it.
struct Friends {
    qx::runtime::ManualRuntime runtime;
    qx::inject::Injector injector;
    Friends() {
        injector.map<qx::IQXEventDispatcher>().toValue(std::make_shared<qx::QXEventDispatcher>());
        injector.map<qx::logging::ILogger>().toValue(qx::logging::NullLogger::shared());
        injector.map<qx::runtime::IRuntime>().toValue(
            std::shared_ptr<qx::runtime::IRuntime>(&runtime, [](auto*) {}));
        injector.map<qx::CurrentDateTimeUtil>().toValue(
            std::make_shared<qx::CurrentDateTimeUtil>(runtime, [](std::string_view) {}));
        injector.map<qx::UserApplicationModel>().toSingleton();
        qx::mapUserRegistry(injector);
        auto me = injector.getInstance<qx::UserApplicationModel>();
        // The player's own id is set before any friend is created or added.
        me->setGlobalUserId("me");
        auto users = injector.getInstance<qx::UserService>();
        for (int i = 0; i < 2000; ++i) {
            auto user = users->getOrCreateUserBaseModel("f" + std::to_string(i));
            // Every third friend is online, 667 in all, and every fifth sits at a table, 400 in
            // all. The two overlap where i divides by 15, so the sort meets each mix of online and
            // seated.
            user->setIsOnline(i % 3 == 0);
            auto entry = std::make_shared<qx::UserFriendModel>(user);
            if (i % 5 == 0) {
                qx::UserTableModel table;
                // Table ids start at 1, because i itself starts at 0.
                table.tableId = i + 1;
                entry->changeTable(table);
            }
            me->addPokerFriend(entry, true);
        }
    }
};

void sortTwoThousandFriendsAndTakeTwenty(benchmark::State& state) {
    Friends world;
    auto me = world.injector.getInstance<qx::UserApplicationModel>();
    for (auto _ : state) {
        // sortFriends works in place, so each iteration needs a fresh copy. Sorting the same list
        // again would time input that is already in order.
        auto copy = me->friendsCopy();
        qx::profile::FriendsViewMediator::sortFriends(copy);
        // The range is taken without a size check and relies on at least 20 friends being there;
        // Friends adds 2,000.
        qx::profile::FriendsView::Friends page(copy.begin(), copy.begin() + 20);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(sortTwoThousandFriendsAndTakeTwenty)->Unit(benchmark::kMillisecond);

// Safe to call for each page built: the static application is made on the first call only, and
// argc and argv live as long as it does.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "bench_profile";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the process ends right after the benchmarks.
    static auto* app = new QGuiApplication(argc, argv);
    (void)app;
}

// Hands a small texture at once for every picture and takes it back, as a warm cache does.
class WarmImages final : public qx::resources::IImageService {
public:
    // The listener is called inside load, so a row has its picture before load returns. The
    // address and the last argument are ignored, which means nothing is fetched.
    void load(const std::string&, qx::resources::ILoadImageListener& listener,
              const qx::resources::ImageRequestData& data, int) override {
        listener.onLoadImageComplete(texture_, data);
    }
    // No load is ever left pending, so there is nothing to cancel. Releasing is empty too, because
    // texture_ keeps the one shared texture alive for the service's lifetime.
    void cancel(const std::string&, qx::resources::ILoadImageListener&) override {}
    void releaseTexture(const std::shared_ptr<qx::scene::Texture>&) override {}

private:
    std::shared_ptr<qx::scene::Texture> texture_ =
        qx::scene::Texture::fromBitmap(qx::scene::Bitmap(16, 16, qx::scene::Color::rgb(0xd9a441)), 1);
};

class CollectionRows final : public qx::theme::IItemRendererDataProviderFactory {
public:
    explicit CollectionRows(std::shared_ptr<const qx::profile::ProfileServices> services)
        : services_(std::move(services)) {}
    // Each call makes a new provider, whatever name is asked for, and all of them share the same
    // services.
    std::unique_ptr<qx::theme::IItemRendererDataProvider> createItemRendererDataProvider(
        std::string_view) override {
        return std::make_unique<qx::profile::CollectionViewListItemRendererDataProvider>(services_);
    }

private:
    std::shared_ptr<const qx::profile::ProfileServices> services_;
};

// The signed-in player's collections page of 30 collections, half of them complete, on
// the profile popup's page size.
struct CollectionsPage {
    // At 16 ms a frame this is 3000 * 0.016 = 48 units of scrolling per frame.
    static constexpr double kFlingSpeed = 3000;  // units per second
    static constexpr double kFrameSeconds = 0.016;

    // The comma expression runs ensureApplication and then yields scale, which puts the
    // application in place before ThemeWorld is constructed. A call in the constructor's body
    // would come too late, after the members are built.
    explicit CollectionsPage(int scale) : world((ensureApplication(), scale)) {
        auto services = std::make_shared<qx::profile::ProfileServices>();
        services->users = friends.injector.getInstance<qx::UserService>();
        services->me = friends.injector.getInstance<qx::UserApplicationModel>();
        services->assets = &world.sets.main();
        services->images = std::make_shared<WarmImages>();
        // Gives each item picture its own address built from its name. WarmImages answers without
        // reading it.
        services->pictures.smallCollection = [](std::string_view name) {
            return "http://assets.example/collections/" + std::string(name) + "_150.png";
        };
        rows = std::make_unique<CollectionRows>(services);
        for (int c = 0; c < 30; ++c) {
            std::vector<std::shared_ptr<qx::CollectionItemModel>> items;
            for (int i = 0; i < 5; ++i) {
                auto item = std::make_shared<qx::CollectionItemModel>(
                    i, "item" + std::to_string(i), "c" + std::to_string(c) + "i" + std::to_string(i), "");
                // The condition covers the whole "or": an even collection gets amounts 1, 2, 1, 2,
                // 1 and is complete, an odd one gets 1, 2, 1, 0, 0 and lacks two items. That makes
                // 15 complete out of 30.
                item->setAmount(c % 2 == 0 || i < 3 ? 1 + i % 2 : 0);
                items.push_back(item);
            }
            auto collection = std::make_shared<qx::CollectionModel>(c, "c" + std::to_string(c), items);
            collection->currency = qx::Currency{0, 5000};
            collections.push_back(collection);
        }
        auto made = std::make_unique<qx::profile::CollectionsView>(440, 250, qx::EventData{});
        made->setPosition(60, 40);
        // The stage takes ownership, and view stays as a plain pointer that is valid until the
        // destructor removes the children.
        view = &world.stage.addChild(std::move(made));
        view->setServices(services);
        // Services and row factory are set before the collections, so both are in place when
        // layout binds the first rows. The view gets a raw pointer, so rows must stay alive while
        // the view can use it.
        view->setCollectionItemRendererDataProviderFactory(rows.get());
        view->setCollections(collections, services->me);
        // Makes and lays out the first rows here, so the first timed frame is already a scroll
        // step.
        world.toolkit->validateNow();
    }
    ~CollectionsPage() {
        // Members are destroyed in reverse order, rows before world, so the view is cleared and
        // taken off the stage while the row factory still exists.
        view->clear();
        world.stage.removeChildren();
    }
    // What a 3,000 units/s fling covers in 16 ms, laid out; back to the top at the end.
    void frame() {
        auto& list = view->list();
        double y = list.verticalScrollPosition() + kFlingSpeed * kFrameSeconds;
        // With a maximum of 100, the positions would run 0, 48, 96 and then 0 again, since 144 is
        // past the end. The wrap lets any number of iterations keep scrolling, at the price of one
        // long jump per pass.
        if (y > list.maxVerticalScrollPosition()) {
            y = 0;
        }
        list.setVerticalScrollPosition(y);
        // Runs the layout the scroll calls for now, so its cost belongs to this frame.
        world.toolkit->validateNow();
    }

    // Declared first and so destroyed last: the users and the player that the page's services
    // refer to come from its injector.
    Friends friends;
    qx::themegallery::ThemeWorld world;
    std::unique_ptr<CollectionRows> rows;
    std::vector<std::shared_ptr<qx::CollectionModel>> collections;
    qx::profile::CollectionsView* view = nullptr;
};

void flingThirtyCollections(benchmark::State& state) {
    CollectionsPage page(1);
    for (auto _ : state) {
        page.frame();
    }
    // The number of rows created over the whole run. With recycling it stays small however many
    // frames are scrolled; a count that grew with the iterations would mean rows are not reused.
    state.counters["rows_made"] = double(page.view->list().createdRendererCount());
}
BENCHMARK(flingThirtyCollections)->Unit(benchmark::kMicrosecond);

void renderCollectionsFlingFrame(benchmark::State& state) {
    CollectionsPage page(3);
    page.world.stage.setViewport(1280, 720);
    // The constructor laid the page out before this viewport was set, so layout is validated once
    // more ahead of the loop.
    page.world.toolkit->validateNow();
    qx::scene::Renderer renderer;
    qx::scene::Bitmap target(1280, 720);
    for (auto _ : state) {
        state.PauseTiming();
        // Scrolling and layout happen while the timer is paused, leaving only the drawing in this
        // figure. Their own cost is what flingThirtyCollections measures.
        page.frame();
        state.ResumeTiming();
        renderer.renderStage(page.world.stage, target);
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(renderCollectionsFlingFrame)->Unit(benchmark::kMillisecond);

}  // namespace
