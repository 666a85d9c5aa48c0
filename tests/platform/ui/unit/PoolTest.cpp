/*
 * Takes objects out of pools and returns them, and identifies them by serial number, by address or
 * by a signal sent on destruction. The general pool fills itself up front through a factory, hands
 * out free objects and makes new ones when none is left. The picture pool starts from returned
 * pictures and looks first for the texture asked for. In both, ownership moves with the
 * unique_ptr, so the tests keep raw addresses to recognise an object after giving it away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Image.h"
#include "platform/scene/Texture.h"
#include "platform/ui/ImagePool.h"
#include "platform/ui/Pool.h"

namespace qx::ui {
namespace {

// The defaults let a pool make one without a factory or arguments. The virtual destructor is
// needed because derived objects are destroyed through a pointer to this type.
struct Made {
    explicit Made(int n = 0, std::string label = "") : serial(n), tag(std::move(label)) {}
    virtual ~Made() = default;
    int serial;
    std::string tag;
};

// Steps on a pool of capacity 2 whose factory numbers what it makes: "g" gets one
// (expect: its serial), "s" returns the object got at that index.
struct PoolStep {
    char op;
    int value;  // "g": expected serial; "s": index into what was got
    std::size_t lengthAfter;
};

// Free objects leave in the order they came back. Serials 1 and 2 are made up front and go out,
// then the empty pool makes 3. Serial 2 is returned before 1, so the next two gets give 2 and then
// 1, and the last has to make 4.
TEST(Pool, HandsOutTheOldestFreeFirstAndMakesWhenEmpty) {
    int made = 0;
    Pool<Made> pool(2, [&] { return std::make_unique<Made>(++made); });
    EXPECT_EQ(made, 2) << "filled up front";
    std::vector<std::unique_ptr<Made>> got;
    std::vector<const Made*> addresses;
    for (const PoolStep& s :
         {PoolStep{'g', 1, 1}, PoolStep{'g', 2, 0}, PoolStep{'g', 3, 0}, PoolStep{'s', 1, 1},
          PoolStep{'s', 0, 2}, PoolStep{'g', 2, 1}, PoolStep{'g', 1, 0}, PoolStep{'g', 4, 0}}) {
        if (s.op == 'g') {
            got.push_back(pool.get());
            addresses.push_back(got.back().get());
            EXPECT_EQ(got.back()->serial, s.value) << "step " << got.size();
        } else {
            // The address comes from the separate list because the entry in got is empty once it
            // has been moved into the pool.
            const Made* back = addresses[s.value];
            pool.set(std::move(got[s.value]));
            EXPECT_TRUE(pool.contains(back));
        }
        EXPECT_EQ(pool.length(), s.lengthAfter);
    }
    // This object was returned and then handed out again by a later step, so the pool must no
    // longer count it.
    EXPECT_FALSE(pool.contains(addresses[0])) << "out of the pool again";
    EXPECT_FALSE(pool.contains(nullptr));
}

TEST(Pool, CapacityZeroMakesNothingUntilTheFirstGet) {
    int made = 0;
    Pool<Made> pool(0, [&] { return std::make_unique<Made>(++made); });
    EXPECT_EQ(made, 0);
    EXPECT_EQ(pool.length(), 0u);
    EXPECT_EQ(pool.get()->serial, 1);
}

TEST(Pool, ConstructorArgumentsAndDerivedTypesFromAFactory) {
    auto pool = Pool<Made>::withArguments(1, 7, std::string("card"));
    auto first = pool.get();
    EXPECT_EQ(first->serial, 7);
    EXPECT_EQ(first->tag, "card");
    // The first object is still held, so the pool is empty here and has to use the stored
    // arguments a second time.
    EXPECT_EQ(pool.get()->tag, "card") << "made again with the same arguments";

    struct Derived : Made {
        Derived() : Made(9) {}
    };
    Pool<Made> byInterface(1, [] { return std::make_unique<Derived>(); });
    // The only object is taken and given straight back, so the next get returns that derived
    // object with its serial 9.
    pool.set(byInterface.get());  // any object of the type's family goes back
    EXPECT_EQ(pool.get()->serial, 9);

    Pool<Made> plain(1);
    EXPECT_EQ(plain.get()->serial, 0);
}

TEST(Pool, ClearForgetsAndStaysUsableAndAFactoryMustMakeSomething) {
    int made = 0;
    Pool<Made> pool(3, [&] { return std::make_unique<Made>(++made); });
    pool.clear();
    EXPECT_EQ(pool.length(), 0u);
    // The three objects made up front are gone, so the factory runs a fourth time instead of an
    // old one coming back.
    EXPECT_EQ(pool.get()->serial, 4);
    pool.set(nullptr);
    EXPECT_EQ(pool.length(), 0u) << "no object is not stored";
    // A factory that makes nothing is noticed when it is first run: in the constructor with a
    // capacity of 1, but at the first get with a capacity of 0.
    EXPECT_THROW(Pool<Made>(1, [] { return std::unique_ptr<Made>(); }), std::runtime_error);
    Pool<Made> empty(0, [] { return std::unique_ptr<Made>(); });
    EXPECT_THROW(empty.get(), std::runtime_error);
}

struct Pictures : ::testing::Test {
    std::shared_ptr<scene::Texture> red = scene::Texture::solid(10, 4, scene::Color::rgb(0xff0000));
    std::shared_ptr<scene::Texture> blue = scene::Texture::solid(6, 8, scene::Color::rgb(0x0000ff));
    // Same size and colour as red, yet a separate object, to show that pictures are matched by
    // texture identity and not by look.
    std::shared_ptr<scene::Texture> redTwin = scene::Texture::solid(10, 4, scene::Color::rgb(0xff0000));

    std::unique_ptr<scene::Image> picture(const std::shared_ptr<scene::Texture>& t) {
        return std::make_unique<scene::Image>(t);
    }
};

TEST_F(Pictures, PrefersAFreePictureOfThatVeryTextureElseReTexturesTheOldest) {
    ImagePool pool(5);
    auto p1 = picture(red), p2 = picture(blue);
    // An odd width, so that the reset to the natural 10 can be seen when the picture is used
    // again.
    p1->setWidth(33);
    const scene::Image *first = p1.get(), *second = p2.get();
    pool.set(std::move(p1));
    pool.set(std::move(p2));

    auto b = pool.get(blue);
    EXPECT_EQ(b.get(), second) << "the matching picture, though an older one is free";
    auto twin = pool.get(redTwin);
    EXPECT_EQ(twin.get(), first) << "a texture of the same look is not the same texture";
    EXPECT_EQ(twin->texture(), redTwin);
    EXPECT_DOUBLE_EQ(twin->width(), 10) << "reset to the natural size";
    // Both returned pictures are out by now, so this one is newly made at the texture's own size
    // of 6 x 8.
    auto fresh = pool.get(blue);
    EXPECT_NE(fresh.get(), nullptr);
    EXPECT_DOUBLE_EQ(fresh->height(), 8);
    // This lookup reports a missing match as null, where get would make a picture.
    EXPECT_EQ(pool.getImageFromPool(blue), nullptr);
}

TEST_F(Pictures, TheSixthReturnedPictureDestroysTheOldest) {
    auto pool = ImagePool::imagePoolWithLimitCapacity(5);
    std::vector<std::shared_ptr<scene::Texture>> textures;
    bool oldestGone = false;
    for (int i = 0; i < 6; ++i) {
        // Every picture gets its own texture, so a lookup by texture finds exactly one of them or
        // none.
        textures.push_back(scene::Texture::solid(2, 2, scene::Color::white()));
        auto p = picture(textures.back());
        if (i == 0) {
            p->destroying().connect([&] { oldestGone = true; });
        }
        pool->set(std::move(p));
    }
    EXPECT_TRUE(oldestGone);
    EXPECT_EQ(pool->length(), 5u);
    EXPECT_EQ(pool->getImageFromPool(textures[0]), nullptr);
    EXPECT_NE(pool->getImageFromPool(textures[1]), nullptr);

    bool cleared = false;
    auto p = picture(red);
    p->destroying().connect([&] { cleared = true; });
    pool->set(std::move(p));
    pool->clear();
    EXPECT_TRUE(cleared) << "clear destroys the free pictures";
    EXPECT_EQ(pool->length(), 0u);
}

}  // namespace
}  // namespace qx::ui
