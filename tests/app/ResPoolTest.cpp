/*
 * Covers two independent caches. ResPool is static and gives out loaded assets by path and type,
 * so its content would outlive a test if the fixture did not clear it. ObjectPool recycles plain
 * objects, last released first, and drops what exceeds its capacity.
 */
#include "app/ResPool.h"

#include <gtest/gtest.h>

#include "app/ObjectPool.h"
#include "engine/SpriteAtlas.h"
#include "engine/TextAsset.h"
#include "support/LogCapture.h"

namespace {

using Brickfold::Pool::ResPool;

class ResPoolTest : public ::testing::Test {
protected:
    void TearDown() override { ResPool::Clear(); }
    TestSupport::LogCapture log;
};

TEST_F(ResPoolTest, GivesCachedAssetsOfTheAskedType) {
    auto atlas = std::make_shared<Engine::SpriteAtlas>();
    ResPool::Push("Assets/Game/GameRes/Atlas/atlas_game.spriteatlas", atlas);

    EXPECT_EQ(ResPool::Get<Engine::SpriteAtlas>("Assets/Game/GameRes/Atlas/atlas_game.spriteatlas"), atlas);
    // The path is cached but holds another type, so the answer is null without the warning that an
    // uncached path logs.
    EXPECT_EQ(ResPool::Get<Engine::TextAsset>("Assets/Game/GameRes/Atlas/atlas_game.spriteatlas"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResPoolTest, UncachedPathLogsTheWarningAndGivesNothing) {
    EXPECT_EQ(ResPool::Get<Engine::SpriteAtlas>("Assets/x.spriteatlas"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "当前资源(路径:Assets/x.spriteatlas) 没有在资源字典中加载...");
    EXPECT_EQ(log.Lines()[0].level, Orvane::LogLevel::Warning);
}

TEST_F(ResPoolTest, FailedLoadIsNotCached) {
    // A null asset is how a failed load is reported; storing it would make Contains claim the path
    // is loaded.
    ResPool::OnOneAssetLoadComplete("Assets/x.spriteatlas", nullptr);
    EXPECT_FALSE(ResPool::Contains("Assets/x.spriteatlas"));
}

struct Particle {
    int uses = 0;
};

TEST(ObjectPoolTest, ReusesTheLastReleasedObjectFirst) {
    // The callback runs on Get, for new and reused objects alike, so two Gets of the same object
    // leave uses at 2.
    Orvane::Pool::ObjectPool<Particle> pool([](Particle& p) { ++p.uses; });
    auto a = pool.Get();
    auto b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(a->uses, 2);
    EXPECT_EQ(pool.GetCountAll(), 2);
}

TEST(ObjectPoolTest, ReleasingTheTopObjectAgainIsLoggedAndIgnored) {
    TestSupport::LogCapture log;
    Orvane::Pool::ObjectPool<Particle> pool;
    auto a = pool.Get();
    pool.Release(a);
    pool.Release(a);
    EXPECT_TRUE(log.Has({"Internal error. Trying to destroy object that is already released to pool."}));
    EXPECT_EQ(pool.GetCountInactive(), 1);
    EXPECT_EQ(pool.Get(), a);
    // Had the second release been stored, this Get would return the object that is already in use.
    EXPECT_NE(pool.Get(), a);
}

TEST(ObjectPoolTest, KeepsNoMoreThanItsCapacity) {
    // The third argument is the capacity; the two empty callbacks do nothing.
    Orvane::Pool::ObjectPool<Particle> pool({}, {}, 1);
    auto a = pool.Get();
    auto b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(pool.GetCountInactive(), 1);
}

}  // namespace
