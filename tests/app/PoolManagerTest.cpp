/*
 * Tests the prefab pools and the empty-object pool of PoolManager against small prefab files
 * written into the fixture's asset root. InitPool only starts the preload; the templates arrive on
 * a scheduler tick, and until then the card mask pool exists but is empty. After that an object
 * goes round from Take to its user and back through Return, where it waits as a child of the
 * manager or is destroyed if the pool is full. UI windows go another way: they are copied afresh
 * for each request and create no pool.
 */
#include "app/PoolManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/AppWorld.h"
#include "app/PoolObject.h"
#include "engine/AssetStore.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "support/LogCapture.h"
#include "support/TestAssetRoot.h"

namespace Orvane::Pool {
namespace {

using Engine::GameObject;

constexpr const char* TIPS = "Assets/Game/GameRes/Prefabs/UI/prefab_common_float_tips.prefab";
constexpr const char* WINDOW = "Assets/Game/GameRes/Prefabs/UI/prefab_window.prefab";
// Logged when an object comes back to a full pool; it says that the capacity is exceeded and the
// element has been destroyed.
constexpr const char* CAPACITY_ERROR = "超出缓存池容量，当前元素已销毁...";

class PoolManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered before any prefab is loaded, because the card mask file names PoolObject as
        // one of its components.
        PoolObject::RegisterTemplateComponent();
        Engine::AssetStore::Main().SetRoot(fixture.Path());
        // The prefab carries an offset of 30, 40. The tests expect masks at (0, 0, 0), both
        // waiting and taken, so the pool has to reset the position.
        fixture.Write(PoolManager::CARD_MASK_PREFAB,
                      R"({"name": "prefab_card_mask", "rect": {"anchoredPosition": [30, 40]},
                          "components": [{"type": "Image"}, {"type": "PoolObject"}]})");
        fixture.Write(TIPS, R"({"name": "prefab_common_float_tips", "children": [{"name": "text"}]})");
        fixture.Write(WINDOW, R"({"name": "prefab_window"})");
    }

    // InitPool, then the frame on which the templates arrive.
    PoolManager& InitedPools() {
        PoolManager* pools = PoolManager::Instance();
        pools->InitPool();
        Engine::Scheduler::Main().Tick(0.016);
        return *pools;
    }

    TestSupport::TestAssetRoot fixture;
    TestSupport::LogCapture log;
    // Declared last and therefore destroyed first, while the log capture and the asset files still
    // exist.
    AppWorld world;
};

TEST_F(PoolManagerTest, ManagerSitsFarAwayAndPreloadsSixteenCardMasksOnALaterFrame) {
    PoolManager* pools = PoolManager::Instance();
    ASSERT_NE(pools, nullptr);
    EXPECT_EQ(pools->GetGameObject()->Rect().GetLocalPosition(), (Engine::Vec3{99999, 99999, 99999}));

    pools->InitPool();
    // The pool is registered as soon as InitPool returns, with its capacity set, but it holds
    // nothing until the tick below.
    GameObjectPool* masks = pools->GetPool(PoolManager::CARD_MASK_PREFAB);
    ASSERT_NE(masks, nullptr);
    EXPECT_EQ(masks->GetCapacity(), 64);
    EXPECT_TRUE(pools->IsAsyncLoading());
    EXPECT_FALSE(pools->IsInited());
    EXPECT_EQ(masks->GetPoolItemCount(), 0);

    Engine::Scheduler::Main().Tick(0.016);
    EXPECT_TRUE(pools->IsInited());
    EXPECT_FALSE(pools->IsAsyncLoading());
    EXPECT_EQ(masks->GetPoolItemCount(), 16);
    // Waiting objects are parented to the manager, so its child count matches the number of masks
    // in the pool.
    EXPECT_EQ(pools->GetGameObject()->GetChildCount(), 16u);
    GameObject* waiting = pools->GetGameObject()->GetChild(0);
    EXPECT_TRUE(waiting->GetComponent<PoolObject>()->isRecycled);
    EXPECT_EQ(waiting->Rect().GetLocalPosition(), (Engine::Vec3{0, 0, 0}));

    pools->InitPool();  // a second call changes nothing
    // The tick gives a second preload, had one been started, the chance to arrive before the count
    // is checked.
    Engine::Scheduler::Main().Tick(0.016);
    EXPECT_EQ(masks->GetPoolItemCount(), 16);
}

TEST_F(PoolManagerTest, SeventeenthMaskIsMadeNewAndSixtyFifthReturnIsDestroyed) {
    PoolManager& pools = InitedPools();
    GameObjectPool* masks = pools.GetPool(PoolManager::CARD_MASK_PREFAB);
    std::vector<GameObject*> taken;
    for (int i = 0; i < 16; ++i) taken.push_back(pools.Take(PoolManager::CARD_MASK_PREFAB, 0));
    EXPECT_EQ(masks->GetCountAll(), 0);  // all sixteen came from the preload
    EXPECT_EQ(masks->GetPoolItemCount(), 0);

    GameObject* seventeenth = pools.Take(PoolManager::CARD_MASK_PREFAB, 0);
    ASSERT_NE(seventeenth, nullptr);
    // GetCountAll counts the objects Take had to make because nothing was waiting. The sixteen
    // preloaded masks are not part of it, so the seventeenth take brings it to 1.
    EXPECT_EQ(masks->GetCountAll(), 1);
    // A taken object is detached from the manager and left without a parent; placing it is up to
    // the caller.
    EXPECT_EQ(seventeenth->GetParent(), nullptr);
    EXPECT_EQ(seventeenth->Rect().GetLocalPosition(), (Engine::Vec3{0, 0, 0}));
    EXPECT_FALSE(seventeenth->GetComponent<PoolObject>()->isRecycled);
    EXPECT_NE(seventeenth->GetComponent<Engine::Image>(), nullptr);
    taken.push_back(seventeenth);
    while (taken.size() < 65) taken.push_back(pools.Take(PoolManager::CARD_MASK_PREFAB, 0));

    // Sixteen preloaded masks and 49 new ones make 65 returns against a capacity of 64. Return
    // answers true for the last one as well, although that mask is destroyed instead of kept, so
    // true does not mean the object is still alive.
    for (GameObject* mask : taken) EXPECT_TRUE(pools.Return(PoolManager::CARD_MASK_PREFAB, mask));
    EXPECT_EQ(masks->GetPoolItemCount(), 64);
    EXPECT_EQ(log.Count({CAPACITY_ERROR}), 1u) << log.All();
    EXPECT_TRUE(taken.back()->IsDestroyed());
    EXPECT_FALSE(taken.front()->IsDestroyed());
    EXPECT_EQ(taken.front()->GetParent(), pools.GetGameObject());
}

TEST_F(PoolManagerTest, PoolHandsOutTheOldestWaitingObjectFirst) {
    PoolManager& pools = InitedPools();
    GameObject* a = pools.Take(PoolManager::CARD_MASK_PREFAB, 0);
    GameObject* b = pools.Take(PoolManager::CARD_MASK_PREFAB, 0);
    // Drains the other fourteen masks, so that b and a are the only ones waiting afterwards and
    // the next two takes show the order in which they came back.
    while (pools.GetPool(PoolManager::CARD_MASK_PREFAB)->GetPoolItemCount() > 0)
        pools.Take(PoolManager::CARD_MASK_PREFAB, 0);
    pools.Return(PoolManager::CARD_MASK_PREFAB, b);
    pools.Return(PoolManager::CARD_MASK_PREFAB, a);
    EXPECT_EQ(pools.Take(PoolManager::CARD_MASK_PREFAB, 0), b);
    EXPECT_EQ(pools.Take(PoolManager::CARD_MASK_PREFAB, 0), a);
}

TEST_F(PoolManagerTest, DoubleReturnIsIgnored) {
    PoolManager& pools = InitedPools();
    GameObjectPool* masks = pools.GetPool(PoolManager::CARD_MASK_PREFAB);
    GameObject* mask = pools.Take(PoolManager::CARD_MASK_PREFAB, 0);
    const int waiting = masks->GetPoolItemCount();

    EXPECT_TRUE(pools.Return(PoolManager::CARD_MASK_PREFAB, mask));
    EXPECT_FALSE(pools.Return(PoolManager::CARD_MASK_PREFAB, mask));
    // One more, not two. A second entry for the same mask would let two later takes hand the same
    // object to two users.
    EXPECT_EQ(masks->GetPoolItemCount(), waiting + 1);
}

TEST_F(PoolManagerTest, ReturnToAnUnregisteredPathLogsAndAnswersFalse) {
    PoolManager* pools = PoolManager::Instance();
    GameObject* stray = GameObject::Create("stray");
    EXPECT_FALSE(pools->Return("Assets/Game/GameRes/Prefabs/UI/none.prefab", stray));
    EXPECT_TRUE(log.Has({"当前缓存池路径Assets/Game/GameRes/Prefabs/UI/none.prefab还未注册..."})) << log.All();
    // A refused object is left as it was, neither adopted by the manager nor destroyed, so it
    // stays the caller's to deal with.
    EXPECT_EQ(stray->GetParent(), nullptr);
}

TEST_F(PoolManagerTest, FirstTakeOfAnUndeclaredPathMakesAPoolOfCapacityTwo) {
    PoolManager* pools = PoolManager::Instance();
    EXPECT_FALSE(pools->CheckHasAsset(TIPS));
    // No InitPool and no tick come before this, so the template is loaded within the call itself.
    GameObject* tip = pools->Take(TIPS, 1);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetName(), "prefab_common_float_tips");
    EXPECT_NE(tip->Find("text"), nullptr);
    // The tips prefab lists no PoolObject component, so the one found here was added by the pool.
    EXPECT_FALSE(tip->GetComponent<PoolObject>()->isRecycled);
    ASSERT_TRUE(pools->CheckHasAsset(TIPS));
    EXPECT_EQ(pools->GetPool(TIPS)->GetCapacity(), 2);
    EXPECT_EQ(pools->GetPool(TIPS)->GetInitialCount(), 1);

    GameObject* second = pools->Take(TIPS, 1);
    GameObject* third = pools->Take(TIPS, 1);
    // Three objects go back to a pool of two. The first two are kept, the third is not, and the
    // next take gives the oldest, tip.
    for (GameObject* t : {tip, second, third}) pools->Return(TIPS, t);
    EXPECT_EQ(pools->GetPool(TIPS)->GetPoolItemCount(), 2);
    EXPECT_EQ(pools->Take(TIPS, 1), tip);
}

TEST_F(PoolManagerTest, MissingTemplatesGiveNothingAndADebugLine) {
    // Removed before InitedPools runs, so the preload finds no file. Initialisation still
    // completes and the pool stays registered but empty, which means callers have to expect null
    // from Take even when IsInited is true.
    std::filesystem::remove(fixture.FileOf(PoolManager::CARD_MASK_PREFAB));
    PoolManager& pools = InitedPools();
    EXPECT_TRUE(pools.IsInited());
    EXPECT_EQ(pools.GetPool(PoolManager::CARD_MASK_PREFAB)->GetPoolItemCount(), 0);
    EXPECT_EQ(pools.Take(PoolManager::CARD_MASK_PREFAB, 0), nullptr);
    EXPECT_EQ(pools.Take("Assets/Game/GameRes/Prefabs/UI/none.prefab", 1), nullptr);
    EXPECT_EQ(pools.TakeUIWindow("Assets/Game/GameRes/Prefabs/UI/none.prefab"), nullptr);
    EXPECT_TRUE(log.Has({"prefab_card_mask.prefab"})) << log.All();
    EXPECT_TRUE(log.Has({"none.prefab"})) << log.All();
}

TEST_F(PoolManagerTest, WindowsAreNewCopiesEveryTime) {
    PoolManager* pools = PoolManager::Instance();
    GameObject* first = pools->TakeUIWindow(WINDOW);
    GameObject* second = pools->TakeUIWindow(WINDOW);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    // TakeUIWindow registers no pool for the path.
    EXPECT_FALSE(pools->CheckHasAsset(WINDOW));
}

TEST_F(PoolManagerTest, NamedObjectsAreHiddenWhileWaitingAndShownWhenTaken) {
    PoolManager* pools = PoolManager::Instance();
    // Part of a name is enough: float_tips matches prefab_common_float_tips.
    pools->SetNeedChangeVisiblePrefabNames({"float_tips"});
    GameObject* tip = pools->Take(TIPS, 1);
    GameObject* window = pools->TakeUIWindow(WINDOW);
    // The window came from TakeUIWindow, which leaves no pool behind, so one is declared here;
    // without it the Return below would be refused as unregistered.
    pools->AddPoolItem({WINDOW, 0, 4});

    pools->Return(TIPS, tip);
    pools->Return(WINDOW, window);
    EXPECT_FALSE(tip->GetActiveSelf());
    EXPECT_TRUE(window->GetActiveSelf());  // not a named one
    EXPECT_EQ(pools->Take(TIPS, 1), tip);
    EXPECT_TRUE(tip->GetActiveSelf());
}

TEST_F(PoolManagerTest, DeclaredPoolsAreKeptWhenDeclaredAgain) {
    PoolManager* pools = PoolManager::Instance();
    pools->AddPoolItem({TIPS, 1, 3});
    GameObjectPool* first = pools->GetPool(TIPS);
    // The second declaration is ignored as a whole: the same pool object stays and its capacity
    // remains 3, not 9.
    pools->AddPoolItem({TIPS, 5, 9});
    EXPECT_EQ(pools->GetPool(TIPS), first);
    EXPECT_EQ(first->GetCapacity(), 3);
}

TEST_F(PoolManagerTest, WaitingObjectDestroyedFromOutsideIsNeverHandedOut) {
    PoolManager& pools = InitedPools();
    GameObjectPool* masks = pools.GetPool(PoolManager::CARD_MASK_PREFAB);
    // Destroys a mask behind the pool's back. The pool then counts 15, so of the sixteen takes
    // below fifteen reuse a mask and the last one makes a new one, which gives the GetCountAll of
    // 1.
    GameObject::Destroy(pools.GetGameObject()->GetChild(0));
    EXPECT_EQ(masks->GetPoolItemCount(), 15);
    for (int i = 0; i < 16; ++i) {
        GameObject* mask = pools.Take(PoolManager::CARD_MASK_PREFAB, 0);
        ASSERT_NE(mask, nullptr);
        EXPECT_FALSE(mask->IsDestroyed());
    }
    EXPECT_EQ(masks->GetCountAll(), 1);
}

TEST_F(PoolManagerTest, EmptyObjectPool) {
    PoolManager* pools = PoolManager::Instance();
    // ClearAll does not leave the pool bare: it fills it with 256 fresh objects. Calling it again
    // replaces them, so the manager has 256 children afterwards and not 512.
    pools->ClearAll();
    EXPECT_EQ(pools->GetEmptyObjectCount(), 256u);
    pools->ClearAll();
    EXPECT_EQ(pools->GetGameObject()->GetChildCount(), 256u);  // the old ones were discarded

    GameObject* parent = GameObject::Create("parent");
    GameObject* go = pools->TakeGameObject(parent);
    EXPECT_EQ(go->GetParent(), parent);
    EXPECT_TRUE(go->GetActiveSelf());
    EXPECT_EQ(pools->GetEmptyObjectCount(), 255u);

    // Changed so that the return has something to undo: the object must come back with scale 1,
    // inactive, and under the manager.
    go->Rect().localScale = {3, 3, 3};
    pools->ReturnGameObject(go);
    EXPECT_EQ(go->GetParent(), pools->GetGameObject());
    EXPECT_FALSE(go->GetActiveSelf());
    EXPECT_EQ(go->Rect().localScale, (Engine::Vec3{1, 1, 1}));
    EXPECT_EQ(pools->GetEmptyObjectCount(), 256u);
}

}  // namespace
}  // namespace Orvane::Pool
