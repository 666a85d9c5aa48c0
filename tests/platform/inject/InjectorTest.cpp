/*
 * Exercises the injector through small services that ask it for their dependencies in their
 * constructors. Tests map an interface or class to a value, singleton, type, factory or provider,
 * request it, and compare instances or the tallies in a shared Counter to see when and how often
 * objects were made. Later cases cover remapping, child injectors, error texts, the hook on
 * ready-made values and events mapped by run-time class.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/inject/Injector.h"

namespace qx::inject {
namespace {

using ::testing::HasSubstr;

class IService {
public:
    virtual ~IService() = default;
    virtual std::string name() const = 0;
};

// Shared tally: made goes up in each Service constructor and injected in each hook call, so a test
// can tell construction from the step after it.
struct Counter {
    int made = 0;
    int injected = 0;
};

class Service : public IService {
public:
    // Needs a mapped Counter, so making a Service from an injector without one fails; the error
    // test uses this.
    explicit Service(Injector& injector) : counter_(injector.getInstance<Counter>()) { ++counter_->made; }
    void onInjected() { ++counter_->injected; }
    std::string name() const override { return "service"; }

private:
    std::shared_ptr<Counter> counter_;
};

// Takes no injector and touches no Counter, so tests can build it directly as a ready value.
class OtherService : public IService {
public:
    std::string name() const override { return "other"; }
};

// Stands for the logger: one per class it is injected into.
struct Tag {
    std::string owner;
};

class Model {
public:
    // Requests its Tag from the base constructor, yet the provider must see the class actually
    // being made, so a GameModel's tag says "GameModel".
    explicit Model(Injector& injector) : tag(injector.getInstance<Tag>()) {}
    virtual ~Model() = default;
    std::shared_ptr<Tag> tag;
};

class GameModel : public Model {
public:
    using Model::Model;
};

class NeedsB;
class NeedsA {
public:
    explicit NeedsA(Injector& injector);
};
class NeedsB {
public:
    explicit NeedsB(Injector& injector) { injector.getInstance<NeedsA>(); }
};
// Defined after both classes so that NeedsB is complete here. Its constructor asks for NeedsA in
// turn, which closes the cycle.
NeedsA::NeedsA(Injector& injector) {
    injector.getInstance<NeedsB>();
}

class InjectorTest : public ::testing::Test {
protected:
    // Runs after all members are constructed, so counter is already set although it is declared
    // after injector.
    void SetUp() override { injector.map<Counter>().toValue(counter); }
    Injector injector;
    std::shared_ptr<Counter> counter = std::make_shared<Counter>();
};

TEST_F(InjectorTest, LazySingletonIsMadeOnFirstRequestAndHookRunsOnce) {
    injector.map<IService>().toSingleton<Service>();
    EXPECT_EQ(counter->made, 0);
    auto first = injector.getInstance<IService>();
    auto second = injector.getInstance<IService>();
    // Both requests return the same object, so one construction and one hook call are all the
    // tallies may show.
    EXPECT_EQ(first, second);
    EXPECT_EQ(counter->made, 1);
    EXPECT_EQ(counter->injected, 1);
}

TEST_F(InjectorTest, EagerSingletonIsMadeAtMapping) {
    injector.map<IService>().toEagerSingleton<Service>();
    // Already 1 before any request, and the request below must not raise it.
    EXPECT_EQ(counter->made, 1);
    injector.getInstance<IService>();
    EXPECT_EQ(counter->made, 1);
}

TEST_F(InjectorTest, EachMappingOwnsItsSingletonAndTypeMakesOnePerRequest) {
    // A singleton belongs to its mapping, not to the implementation class: the same Service under
    // two names gives two objects.
    injector.map<IService>("a").toSingleton<Service>();
    injector.map<IService>("b").toSingleton<Service>();
    EXPECT_NE(injector.getInstance<IService>("a"), injector.getInstance<IService>("b"));
    injector.map<IService>().toType<Service>();
    EXPECT_NE(injector.getInstance<IService>(), injector.getInstance<IService>());
}

TEST_F(InjectorTest, NamedValuesAndFactories) {
    // Name and type together form the key, so this value and the unnamed bool below stand side by
    // side.
    injector.map<bool>("isLogout").toValue(std::make_shared<bool>(true));
    injector.map<bool>().toValue(std::make_shared<bool>(false));
    EXPECT_TRUE(*injector.getInstance<bool>("isLogout"));
    EXPECT_FALSE(*injector.getInstance<bool>());
    int calls = 0;
    injector.map<IService>().toFactory([&](Injector&) {
        ++calls;
        return std::make_shared<OtherService>();
    });
    EXPECT_EQ(injector.getInstance<IService>()->name(), "other");
    injector.getInstance<IService>();
    // One call per request: the factory's result is not kept for the second one.
    EXPECT_EQ(calls, 2);
}

TEST_F(InjectorTest, PerTargetProviderSeesTheClassBeingMade) {
    injector.map<Tag>().toProvider([](Injector&, const InjectionTarget& target) {
        // The target is empty when a Tag is requested directly rather than for a class being made.
        return std::make_shared<Tag>(Tag{target.empty() ? "none" : target.className()});
    });
    injector.map<Model>().toSingleton<GameModel>();
    EXPECT_EQ(injector.getInstance<Model>()->tag->owner, "GameModel");
    // instantiate makes a Model itself and does not follow the mapping to GameModel.
    EXPECT_EQ(injector.instantiate<Model>()->tag->owner, "Model");
    EXPECT_EQ(injector.getInstance<Tag>()->owner, "none");
    EXPECT_EQ(injector.getInstanceFor<Tag>(InjectionTarget(typeid(Service)))->owner, "Service");
}

TEST_F(InjectorTest, RemapAtRunTimeLeavesHoldersWithTheEarlierInstance) {
    injector.map<IService>().toSingleton<Service>();
    auto real = injector.getInstance<IService>();
    EXPECT_TRUE(injector.unmap<IService>());
    // The second call finds nothing to remove and reports false instead of throwing.
    EXPECT_FALSE(injector.unmap<IService>());
    EXPECT_FALSE(injector.hasMapping<IService>());
    injector.map<IService>().toValue(std::make_shared<OtherService>());
    // unmap drops only the mapping; whoever holds the shared pointer keeps a working Service.
    EXPECT_EQ(real->name(), "service");
    EXPECT_EQ(injector.getInstance<IService>()->name(), "other");
    // remap replaces the mapping that is there, where a plain map would throw because one exists
    // already.
    injector.remap<IService>().toSingleton<Service>();
    EXPECT_EQ(injector.getInstance<IService>()->name(), "service");
}

TEST_F(InjectorTest, ChildSeesParentAndOverridesWithoutTouchingIt) {
    injector.map<IService>().toSingleton<Service>();
    auto child = injector.createChild();
    // The child has no mapping of its own yet, so the request goes up to the parent and gets the
    // parent's singleton, not a second one.
    EXPECT_EQ(child->getInstance<IService>(), injector.getInstance<IService>());
    child->map<IService>().toValue(std::make_shared<OtherService>());
    EXPECT_EQ(child->getInstance<IService>()->name(), "other");
    EXPECT_EQ(injector.getInstance<IService>()->name(), "service");
    EXPECT_TRUE(child->hasMapping<Counter>());
    // hasMapping also looks in the parent, hasDirectMapping only in the child, and Counter is
    // mapped only in the parent.
    EXPECT_FALSE(child->hasDirectMapping<Counter>());
}

TEST_F(InjectorTest, ErrorsNameTheTypeAndTheName) {
    struct Case {
        std::function<void()> call;
        std::vector<std::string> expected;
    };
    injector.map<IService>("taken").toValue(std::make_shared<OtherService>());
    // The mapping is lazy, so the cycle does no harm here and is met only when NeedsA is
    // requested.
    injector.map<NeedsA>().toSingleton();
    injector.map<NeedsB>().toSingleton();
    const std::vector<Case> cases = {
        {[&] { injector.getInstance<IService>(); },
         {"no mapping for 'qx::inject::(anonymous namespace)::IService'"}},
        {[&] { injector.getInstance<IService>("nativeStage"); }, {"IService'", "named 'nativeStage'"}},
        {[&] { injector.map<IService>("taken").toValue(std::make_shared<OtherService>()); },
         {"named 'taken'", "exists already"}},
        {[&] { injector.getInstance<NeedsA>(); }, {"circular dependency", "NeedsA"}},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            // Reached only if the call did not throw, so a missing error fails the test too.
            ADD_FAILURE() << "no error, expected " << c.expected.front();
        } catch (const InjectionError& error) {
            // Each part is looked for on its own, so the wording between the parts may change.
            for (const auto& part : c.expected) {
                EXPECT_THAT(error.what(), HasSubstr(part));
            }
        }
    }
    // The needing class is named too.
    Injector bare;
    try {
        bare.instantiate<Service>();
        ADD_FAILURE();
    } catch (const InjectionError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Counter"));
        EXPECT_THAT(error.what(), HasSubstr("needed by 'qx::inject::(anonymous namespace)::Service'"));
    }
    // tryGetInstance reports a missing mapping as null, where getInstance throws.
    EXPECT_EQ(bare.tryGetInstance<Counter>(), nullptr);
}

TEST_F(InjectorTest, FilledValueRunsItsHook) {
    struct Filled {
        // This hook takes the injector while Service's takes nothing; both forms are accepted.
        void onInjected(Injector& injector) { counter = injector.getInstance<Counter>(); }
        std::shared_ptr<Counter> counter;
    };
    auto value = std::make_shared<Filled>();
    injector.map<Filled>().toFilledValue(value);
    // No instance has been requested, so the hook must have run on the existing object during the
    // mapping itself.
    EXPECT_EQ(value->counter, counter);
}

TEST_F(InjectorTest, EventsAreInjectedUnderTheirRunTimeClass) {
    struct Special : events::Event {
        using events::Event::Event;
    };
    Special event("x");
    // The same event is mapped twice, under its run-time class and under the base class. Both
    // requests must return its own address, so it is not copied.
    injector.mapEvent(event.eventClass(), event);
    injector.mapEvent(typeid(events::Event), event);
    EXPECT_EQ(injector.getInstance<Special>().get(), &event);
    EXPECT_EQ(injector.getInstance<events::Event>().get(), &event);
    injector.unmapEvent(event.eventClass());
    // Unmapping goes by class: removing the Special entry makes that class unknown again.
    EXPECT_FALSE(injector.hasMapping<Special>());
}

}  // namespace
}  // namespace qx::inject
