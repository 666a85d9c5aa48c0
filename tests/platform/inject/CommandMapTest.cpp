/*
 * Dispatches events and reads from a shared journal which guards, hooks and commands the command
 * map ran, and in what order. These fakes fetch the journal, and where needed the handled event,
 * from the injector in their constructors, so an event must be injectable by the time they are
 * made. Asynchronous commands finish only when a test advances the manual runtime. Several
 * commands edit the map while they run, which shows when such changes take effect.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "platform/inject/CommandMap.h"

namespace qx::inject {
namespace {

using ::testing::ElementsAre;
using namespace qx::inject::testing;

// Guards and commands write what they saw into the journal.
template <bool Approves, int N>
class Guard : public IGuard {
public:
    // Asks for TestEvent by class, so this guard fits only entries whose event is a TestEvent. N
    // makes each guard a class of its own and shows up in its journal line.
    explicit Guard(Injector& injector)
        : journal_(injector.getInstance<Journal>()), event_(injector.getInstance<TestEvent>()) {}
    // Writes its line before answering, so a refusal leaves a trace too.
    bool approve() override {
        journal_->add("guard" + std::to_string(N) + ":" + event_->data);
        return Approves;
    }

private:
    std::shared_ptr<Journal> journal_;
    std::shared_ptr<TestEvent> event_;
};

class Hook : public IHook {
public:
    explicit Hook(Injector& injector) : journal_(injector.getInstance<Journal>()) {}
    void hook() override { journal_->add("hook"); }

private:
    std::shared_ptr<Journal> journal_;
};

class Command : public ICommand {
public:
    // The event's type and payload are copied into a string here, so execute no longer needs the
    // event. The payload is added only if a TestEvent can be injected: "a:1" for one carrying "1",
    // but just "any" for a plain event.
    explicit Command(Injector& injector)
        : journal_(injector.getInstance<Journal>()), data_(injector.getInstance<events::Event>()->type()) {
        if (auto typed = injector.tryGetInstance<TestEvent>()) {
            data_ += ":" + typed->data;
        }
    }
    void execute() override { journal_->add("command " + data_); }

private:
    std::shared_ptr<Journal> journal_;
    std::string data_;
};

// Takes its own entry out while it runs and puts it back when it ends, as commands
// that must not run twice at once do.
class ExclusiveCommand : public AsyncCommand {
public:
    explicit ExclusiveCommand(Injector& injector)
        : journal_(injector.getInstance<Journal>()),
          map_(injector.getInstance<CommandMap>()),
          runtime_(injector.getInstance<runtime::IRuntime>()) {}
    void execute() override {
        journal_->add("start");
        // Comes before the timer is set, so an event arriving during the next 100 ms finds no
        // entry and is dropped.
        map_->unmap<TestEvent>("enter").fromCommand<ExclusiveCommand>();
        runtime_->setTimeout(100, guarded([this] {
                                 map_->map<TestEvent>("enter").toCommand<ExclusiveCommand>().once();
                                 journal_->add("end");
                                 // Comes last because completion ends the command's time with the
                                 // keeper; map_ and journal_ are used before that.
                                 dispatchComplete(true);
                             }));
    }

private:
    std::shared_ptr<Journal> journal_;
    std::shared_ptr<CommandMap> map_;
    std::shared_ptr<runtime::IRuntime> runtime_;
};

// Completes inside its own execute, as an answer that arrives inside the call does.
class SynchronousAsyncCommand : public AsyncCommand {
public:
    explicit SynchronousAsyncCommand(Injector& injector) : journal_(injector.getInstance<Journal>()) {
        // Registered in the constructor because execute completes at once; a callback added after
        // execute would come too late for it.
        registerCompleteCallback([this](const CommandOutcome&) { journal_->add("completed"); });
    }
    void execute() override { dispatchComplete(true); }

private:
    std::shared_ptr<Journal> journal_;
};

// Removes its own entry and the one after it and adds another, while the event is being handled.
class RearrangingCommand : public ICommand {
public:
    explicit RearrangingCommand(Injector& injector)
        : journal_(injector.getInstance<Journal>()), map_(injector.getInstance<CommandMap>()) {}
    void execute() override {
        journal_->add("rearrange");
        // This entry stands after the running one, so it is taken out before its turn comes.
        map_->unmap("a").fromCommand<SynchronousAsyncCommand>();
        map_->unmap("a").fromCommand<RearrangingCommand>();
        map_->map("a").toCommand<Command>();
    }

private:
    std::shared_ptr<Journal> journal_;
    std::shared_ptr<CommandMap> map_;
};

class CommandMapTest : public ContextFixture {
protected:
    // The base fixture is constructed first, so context exists when this reference is bound.
    CommandMap& map = context.commandMap();
};

TEST_F(CommandMapTest, GuardsAreAskedInOrderAndTheFirstRefusalEndsTheHandling) {
    map.map<TestEvent>("a")
        .toCommand<Command>()
        .withGuards<Guard<true, 1>, Guard<false, 2>, Guard<true, 3>>();
    map.map<TestEvent>("b")
        .toCommand<Command>()
        .withGuards<Guard<true, 1>, Guard<true, 2>>()
        .withHooks<Hook>();
    TestEvent a("a", "x");
    dispatcher.dispatchEvent(a);
    TestEvent b("b", "y");
    dispatcher.dispatchEvent(b);
    // For "a" the second guard refuses, so the third is not asked and no command runs. For "b"
    // both approve, then the hook runs, and the command executes last.
    EXPECT_THAT(journal.lines,
                ElementsAre("guard1:x", "guard2:x", "guard1:y", "guard2:y", "hook", "command b:y"));
}

TEST_F(CommandMapTest, EntryWithAClassTakesOnlyThatExactClass) {
    map.map<TestEvent>("a").toCommand<Command>();
    map.map("any").toCommand<Command>();
    OtherEvent other("a");
    dispatcher.dispatchEvent(other);
    TestEvent typed("a", "1");
    dispatcher.dispatchEvent(typed);
    events::Event plain("any");
    dispatcher.dispatchEvent(plain);
    OtherEvent otherAny("any");
    dispatcher.dispatchEvent(otherAny);
    // Four events give three lines: the "a" entry is bound to TestEvent and ignores OtherEvent,
    // while the "any" entry names no class and takes both of its events.
    EXPECT_THAT(journal.lines, ElementsAre("command a:1", "command any", "command any"));
}

TEST_F(CommandMapTest, OnceEntryGoesWhenItsCommandIsMadeButStaysAfterARefusal) {
    bool approve = false;
    // The guard reads approve by reference, so the test can change its answer between dispatches.
    map.map<TestEvent>("a").toCommand<Command>().withGuard([&](Injector&) { return approve; }).once();
    TestEvent event("a", "1");
    dispatcher.dispatchEvent(event);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((map.hasMapping<TestEvent, Command>("a")));
    approve = true;
    dispatcher.dispatchEvent(event);
    // By now the entry is used up: the first event was refused and left it in place, the second
    // made the command and removed it. The dispatcher's listener goes along with the last entry.
    dispatcher.dispatchEvent(event);
    EXPECT_THAT(journal.lines, ElementsAre("command a:1"));
    EXPECT_FALSE(map.hasMappingsFor("a"));
    EXPECT_FALSE(dispatcher.hasEventListener("a"));
}

TEST_F(CommandMapTest, CommandThatUnmapsItselfDropsEventsUntilItMapsItselfAgain) {
    map.map<TestEvent>("enter").toCommand<ExclusiveCommand>().once();
    TestEvent event("enter");
    dispatcher.dispatchEvent(event);
    dispatcher.dispatchEvent(event);  // dropped, not queued
    runtime.advance(100);
    // The command mapped itself again at 100 ms, so this third event runs it; three events make
    // two start and end pairs.
    dispatcher.dispatchEvent(event);
    runtime.advance(100);
    EXPECT_THAT(journal.lines, ElementsAre("start", "end", "start", "end"));
    EXPECT_EQ(context.commandKeeper().runningCount(), 0u);
}

TEST_F(CommandMapTest, AsynchronousCommandLivesUntilItCompletesAndCompletesInsideTheDispatch) {
    map.map("now").toCommand<SynchronousAsyncCommand>();
    TestEvent later("enter");
    map.map<TestEvent>("enter").toCommand<ExclusiveCommand>();
    dispatcher.dispatchEvent(later);
    // The exclusive command waits on its timer and is counted as running. The synchronous one
    // below finishes within its dispatch.
    EXPECT_EQ(context.commandKeeper().runningCount(), 1u);
    events::Event now("now");
    dispatcher.dispatchEvent(now);
    // There is no "end" yet, because the manual clock has not moved.
    EXPECT_THAT(journal.lines, ElementsAre("start", "completed"));
    runtime.advance(100);
    EXPECT_EQ(context.commandKeeper().runningCount(), 0u);
}

TEST_F(CommandMapTest, EntriesChangedByARunningCommandApplyFromTheNextEvent) {
    map.map("a").toCommand<RearrangingCommand>();
    map.map("a").toCommand<SynchronousAsyncCommand>();
    events::Event event("a");
    dispatcher.dispatchEvent(event);
    // The second entry was removed before its turn, and the one added meanwhile is not used for
    // the event in progress. The next event finds only that new entry.
    EXPECT_THAT(journal.lines, ElementsAre("rearrange"));
    journal.lines.clear();
    dispatcher.dispatchEvent(event);
    EXPECT_THAT(journal.lines, ElementsAre("command a"));
}

TEST_F(CommandMapTest, TheCommandsOfATypeAreListedWhateverTheirEventClassWhileTheirEntriesStand) {
    map.map<TestEvent>("enter").toCommand<ExclusiveCommand>();
    map.map("enter").toCommand<Command>();
    // Lists the entry bound to TestEvent and the one without a class together, in the order they
    // were mapped.
    EXPECT_THAT(map.commandsFor("enter"),
                ElementsAre(std::type_index(typeid(ExclusiveCommand)), std::type_index(typeid(Command))));
    TestEvent event("enter");
    dispatcher.dispatchEvent(event);  // the exclusive command is out of the map while it runs
    EXPECT_THAT(map.commandsFor("enter"), ElementsAre(std::type_index(typeid(Command))));
    EXPECT_TRUE(map.commandsFor("other").empty());
}

TEST_F(CommandMapTest, MappingTheSameTripleAgainKeepsOneEntry) {
    map.map<TestEvent>("a").toCommand<Command>();
    map.map<TestEvent>("a").toCommand<Command>();
    TestEvent event("a", "1");
    dispatcher.dispatchEvent(event);
    EXPECT_THAT(journal.lines, ElementsAre("command a:1"));
    // A single unmap is enough, since the second mapping added no entry.
    map.unmap<TestEvent>("a").fromCommand<Command>();
    map.unmap<TestEvent>("a").fromCommand<Command>();  // nothing there: nothing happens
    EXPECT_FALSE(dispatcher.hasEventListener("a"));
}

}  // namespace
}  // namespace qx::inject
