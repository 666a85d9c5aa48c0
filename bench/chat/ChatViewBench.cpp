// The chat's views on the theme's textures. Targets: a smiley label of 100 characters
// with eight smileys built under 150 us; on a table chat page holding 10,000 messages,
// one 16 ms frame of a new message's append and glide (layout, recycling, the rows'
// binding) under 1 ms.
// Run on one core: taskset -c <core> bench_chat_views --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <random>

#include "Gallery.h"
#include "chat/model/ChatMessageRecords.h"
#include "chat/service/BoardChatService.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/components/ChatMessageMenu.h"
#include "chat/view/components/GroupLabel.h"
#include "chat/view/tableChat/ChatMessageRendererDataProvider.h"
#include "chat/view/tableChat/ChatView.h"
#include "core/events/QXEventDispatcher.h"
#include "theme/controls/CustomList.h"

namespace {

using namespace qx;

// Qt keeps using argc and argv for as long as the application lives, so both are static, as is the
// name they point to. The static pointer makes the application on the first call, and later calls
// do nothing.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "bench_chat_views";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the process ends right after the benchmarks.
    static auto* app = new QGuiApplication(argc, argv);
    (void)app;
}

// Appends until 100 characters are reached. While smileys remain, one goes in wherever the length
// is a multiple of 12; elsewhere lengths 5, 11, 17 and so on get a blank and the rest a random
// letter. Eight codes of at most 12 characters start at 0, 12 up to 84 and end by 96, so the final
// cut leaves them whole. The smiley list must not be empty, or the upper bound of pick wraps
// round.
std::string text100(const chat::SmilesDataModel& smiles, int smileys, std::mt19937& random) {
    std::uniform_int_distribution<int> letter('a', 'z');
    std::uniform_int_distribution<std::size_t> pick(0, smiles.smiles().size() - 1);
    std::string text;
    int placed = 0;
    while (text.size() < 100) {
        if (placed < smileys && text.size() % 12 == 0) {
            text += smiles.smiles()[pick(random)].textRepresentation();
            ++placed;
        } else {
            text += text.size() % 6 == 5 ? ' ' : static_cast<char>(letter(random));
        }
    }
    text.resize(100);
    return text;
}

// Gives the list a new provider for each request, whatever id is asked for; all of them share one
// set of services and one menu.
class Rows final : public theme::IItemRendererDataProviderFactory {
public:
    Rows(std::shared_ptr<const chat::ChatViewServices> services, std::shared_ptr<chat::ChatMessageMenu> menu)
        : services_(std::move(services)), menu_(std::move(menu)) {}
    std::unique_ptr<theme::IItemRendererDataProvider> createItemRendererDataProvider(
        std::string_view) override {
        return std::make_unique<chat::ChatMessageRendererDataProvider>(services_, menu_);
    }

private:
    std::shared_ptr<const chat::ChatViewServices> services_;
    std::shared_ptr<chat::ChatMessageMenu> menu_;
};

// A chat view on a stage, filled with count messages and laid out before any timing starts. The
// comma expression in the constructor makes the Qt application exist before world is built, and
// still passes 1 to it.
struct Page {
    explicit Page(std::size_t count) : world((ensureApplication(), 1)) {
        auto bus = std::make_shared<QXEventDispatcher>();
        board = std::make_shared<chat::BoardChatService>(chat::BoardChatService::Services{{}, bus});
        auto s = std::make_shared<chat::ChatViewServices>();
        s->bus = bus;
        s->boardChat = board;
        s->assets = &world.sets.main();
        s->toolkit = world.toolkit.get();
        // The runtime is a member of world, so this pointer gets a deleter that does nothing; a
        // real one would free memory it does not own. Holders of it must not outlive world.
        s->runtime = std::shared_ptr<runtime::IRuntime>(&world.runtime, [](auto*) {});
        s->avatars.assets = &world.sets.main();
        s->avatars.juggler = &world.juggler;
        s->avatars.runtime = &world.runtime;
        s->stageWidth = world.stage.stageWidth();
        services = s;
        auto made = std::make_unique<chat::ChatView>(world.stage.stageWidth() * 0.9, 280);
        // The stage takes ownership, and view only points at the child there.
        view = &world.stage.addChild(std::move(made));
        view->setServices(services);
        rows = std::make_unique<Rows>(services, view->menu());
        // The view gets a bare pointer, so rows has to stay alive while the view can still ask for
        // providers.
        view->setItemRendererDataProviderFactory(rows.get());
        std::mt19937 random(11);
        chat::ChatMessageList list;
        for (std::size_t i = 0; i < count; ++i) {
            list.push_back(message(i, random));
        }
        view->addMessages(list);
        // Lays out the filled list, lets one 16 ms frame pass and validates again, so that this
        // first work stays out of the measured frames.
        world.toolkit->validateNow();
        world.runtime.advance(16);
        world.toolkit->validateNow();
    }
    // Empties the stage while rows and services still exist, since members are destroyed only
    // after this body has run.
    ~Page() { world.stage.removeChildren(); }
    // The index fixes the id, the smiley count and the sender: 10000 gives "m10000", one smiley
    // (10000 % 3) and sender "u4" (10000 % 7).
    chat::ChatMessagePtr message(std::size_t i, std::mt19937& random) {
        chat::ChatMessageContract record;
        record.id = "m" + std::to_string(i);
        record.message = text100(board->smilesDataModel(), static_cast<int>(i % 3), random);
        record.timestamp = "2026-12-28T10:00:00Z";
        UserBasicContract sender;
        sender.globalUserId = "u" + std::to_string(i % 7);
        sender.nickName = "Player " + std::to_string(i % 7);
        record.sender = sender;
        return std::make_shared<chat::ChatMessageModel>(record);
    }

    // Declared first and so destroyed last, after the members that use its stage, assets and
    // runtime.
    themegallery::ThemeWorld world;
    std::shared_ptr<chat::BoardChatService> board;
    std::shared_ptr<const chat::ChatViewServices> services;
    chat::ChatView* view = nullptr;
    std::unique_ptr<Rows> rows;
};

void BM_GroupLabelOfEightSmileys(benchmark::State& state) {
    ensureApplication();
    themegallery::ThemeWorld world(1);
    const chat::SmilesDataModel smiles;
    std::mt19937 random(5);
    std::vector<std::string> texts;
    for (int i = 0; i < 64; ++i) {
        texts.push_back(text100(smiles, 8, random));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        auto& label = world.stage.addChild(std::make_unique<chat::GroupLabel>(smiles, world.sets.main()));
        label.setSmileSize(20);
        label.setMaxWidth(200);
        label.setText(texts[i++ % texts.size()]);
        // Removal is untimed but needed in each round, or the stage would gather one more label
        // per iteration.
        state.PauseTiming();
        world.stage.removeChild(label);
        state.ResumeTiming();
    }
}

void BM_TableChatAppendAndGlideFrame(benchmark::State& state) {
    Page page(10'000);
    std::mt19937 random(3);
    // Continues after the ids 0 to 9999 that Page used, so no appended message repeats an id.
    std::size_t next = 10'000;
    for (auto _ : state) {
        state.PauseTiming();
        auto message = page.message(next++, random);
        // Each round starts from a settled list at its end, with the message already made, so the
        // clock covers just the append, one frame and its layout.
        page.view->list().scrollToEnd();
        page.world.toolkit->validateNow();
        state.ResumeTiming();
        page.view->addNewMessage(message);
        page.world.runtime.advance(16);
        page.world.toolkit->validateNow();
    }
    // Shows whether rows are recycled: a figure growing with the iterations would mean new
    // renderers are being built for appended messages.
    state.counters["rows_made"] = static_cast<double>(page.view->list().createdRendererCount());
}

}  // namespace

BENCHMARK(BM_GroupLabelOfEightSmileys)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableChatAppendAndGlideFrame)->Unit(benchmark::kMicrosecond);
