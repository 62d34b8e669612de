/*
 * Runs sprite lookup, atlas preloading, typed and batched loads, atlas requests and asset start-up
 * against small atlases that the fixture writes under a test asset root. Loaded atlases end up in
 * ResPool, so the tests ask the pool which atlases a lookup has read. Asynchronous results stay
 * pending until a test advances the scheduler with Tick, which is why many checks come in pairs,
 * before and after a tick. Where a delay matters, the tick lengths are chosen to stop just short
 * of it and then reach it.
 */
#include "content/AssetLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/AppWorld.h"
#include "app/ResPool.h"
#include "content/AtlasLoader.h"
#include "content/BatchAssetLoader.h"
#include "content/BrickfoldConst.h"
#include "content/ResManager.h"
#include "engine/AssetStore.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SpriteAtlas.h"
#include "engine/SpriteAtlasManager.h"
#include "engine/Template.h"
#include "engine/TemplateRegistry.h"
#include "engine/TextAsset.h"
#include "support/LogCapture.h"
#include "support/TestAssetRoot.h"

namespace Orvane {
namespace {

using Brickfold::BrickfoldConst;
using Brickfold::Pool::ResPool;
using Engine::Scheduler;

constexpr const char* ATLAS_EXTRA = "Assets/Game/GameRes/Atlas/atlas_extra.spriteatlas";

// The name "btn_close" is in all three atlases with a different rectangle in each: 16x16 in the
// game atlas, 32x32 in the events atlas and 4x4 in the extra one. The rectangle a lookup returns
// therefore tells which atlas answered. Keep the rectangles distinct when changing this data.
class AssetLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root has to be set before a test loads anything, since paths are resolved against
        // it. Each atlas entry below is a name followed by x, y, width and height on the page.
        Engine::AssetStore::Main().SetRoot(fixture.Path());
        fixture.WriteAtlas(BrickfoldConst::Res::ATLAS_GAME, 64, 64,
                           {{"tex_win_word_bg", 0, 0, 16, 16}, {"btn_close", 16, 0, 16, 16}});
        fixture.WriteAtlas(BrickfoldConst::Res::ATLAS_EVENTS, 64, 64,
                           {{"tex_event_only", 0, 0, 8, 8}, {"btn_close", 0, 8, 32, 32}});
        fixture.WriteAtlas(ATLAS_EXTRA, 16, 16, {{"btn_close", 0, 0, 4, 4}, {"extra_only", 4, 0, 4, 4}});
    }

    // The resolver is set through a static call and would outlive the test, so it is emptied here
    // and cannot serve templates in the next one.
    void TearDown() override { Engine::TemplateRegistry::SetSpriteResolver({}); }

    // The default step is about one frame at 60 frames a second, enough to deliver finished loads;
    // tests of timers pass their own seconds.
    static void Tick(double seconds = 0.016) { Scheduler::Main().Tick(seconds); }

    // Members are destroyed in reverse order, so the world goes first, while the log capture and
    // the asset files still exist.
    TestSupport::TestAssetRoot fixture;
    TestSupport::LogCapture log;
    Orvane::AppWorld world;
};

TEST_F(AssetLoaderTest, DefaultAtlasesAreTheGameThenTheEventsAtlas) {
    EXPECT_EQ(AssetLoader::LightModeAtlasSprites,
              (std::vector<std::string>{BrickfoldConst::Res::ATLAS_GAME, BrickfoldConst::Res::ATLAS_EVENTS}));
}

TEST_F(AssetLoaderTest, SpriteNameWithPngFindsTheSpriteWithoutIt) {
    Engine::SpritePtr sprite = AssetLoader::LoadSprite("tex_win_word_bg.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "tex_win_word_bg");
    // Comparing pointers shows that both spellings lead to the same sprite object, not to an equal
    // copy.
    EXPECT_EQ(AssetLoader::LoadSprite("tex_win.png_word_bg.png"), sprite);  // every ".png" goes
}

TEST_F(AssetLoaderTest, SpriteOnlyInTheEventsAtlasIsFoundAfterTheGameAtlas) {
    Engine::SpritePtr sprite = AssetLoader::LoadLightModeSprite("tex_event_only");
    ASSERT_NE(sprite, nullptr);
    // Sprites of one atlas share its texture, so comparing textures proves where the sprite came
    // from.
    EXPECT_EQ(sprite->texture, ResPool::Get<Engine::SpriteAtlas>(BrickfoldConst::Res::ATLAS_EVENTS)->GetTexture());
    EXPECT_TRUE(ResPool::Contains(BrickfoldConst::Res::ATLAS_GAME));  // searched first, and cached
    // A name in both default atlases comes from the game atlas.
    EXPECT_EQ(AssetLoader::LoadSprite("btn_close")->rect, (Engine::Rect{16, 0, 16, 16}));
}

TEST_F(AssetLoaderTest, NamedAtlasIsSearchedFirstAndTheDefaultsAfterIt) {
    // The 4x4 rectangle is the extra atlas's; the game atlas would have given {16, 0, 16, 16}.
    EXPECT_EQ(AssetLoader::LoadSprite("btn_close", ATLAS_EXTRA)->rect, (Engine::Rect{0, 0, 4, 4}));
    EXPECT_TRUE(ResPool::Contains(ATLAS_EXTRA));
    EXPECT_NE(AssetLoader::LoadSprite("tex_event_only", ATLAS_EXTRA), nullptr);
    // A named atlas that cannot be loaded does not end the lookup, which goes on to the defaults.
    EXPECT_NE(AssetLoader::LoadSprite("tex_win_word_bg", "Assets/Game/GameRes/Atlas/missing.spriteatlas"), nullptr);
    // The extra atlas is already in the pool by now, yet its sprite is not found: being cached
    // does not add an atlas to the search.
    EXPECT_EQ(AssetLoader::LoadSprite("extra_only"), nullptr);  // not in a default atlas
    EXPECT_EQ(AssetLoader::LoadSprite("nowhere"), nullptr);
}

TEST_F(AssetLoaderTest, OnDemandAtlasIsReadOnlyForASpriteTheDefaultsLack) {
    const std::string result = BrickfoldConst::Res::ATLAS_RESULT;
    fixture.WriteAtlas(result, 16, 16, {{"btn_close", 0, 0, 4, 4}, {"result_only", 4, 0, 4, 4}});
    EXPECT_EQ(AssetLoader::LoadSprite("btn_close")->rect, (Engine::Rect{16, 0, 16, 16}));
    EXPECT_NE(AssetLoader::LoadSprite("tex_event_only"), nullptr);
    EXPECT_FALSE(ResPool::Contains(result));  // the game screen's sprites never read it

    // Read ahead on the worker as a game ends; the lookup takes that read.
    AssetLoader::PrefetchSpriteAtlas(result);
    // The prefetch alone puts nothing in the pool. No tick follows it, so the lookup below has to
    // finish the job itself.
    EXPECT_FALSE(ResPool::Contains(result));
    // Neither the named game atlas nor the events atlas has this sprite, so the search has to
    // reach the result atlas.
    const Engine::SpritePtr sprite = AssetLoader::LoadSprite("result_only", BrickfoldConst::Res::ATLAS_GAME);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(ResPool::Contains(result));
    EXPECT_EQ(sprite->texture, ResPool::Get<Engine::SpriteAtlas>(result)->GetTexture());
    EXPECT_EQ(std::count(AssetLoader::LightModeAtlasSprites.begin(), AssetLoader::LightModeAtlasSprites.end(), result),
              0);  // nor does the start-up's preload
}

TEST_F(AssetLoaderTest, PreloadWithOneAtlasCachedCallsBackHalfASecondAfterTheOtherLoaded) {
    // With the game atlas cached beforehand, the events atlas is the one load the preload still
    // waits for.
    ResPool::Push(BrickfoldConst::Res::ATLAS_GAME, AssetLoader::LoadAsset(BrickfoldConst::Res::ATLAS_GAME));
    int calls = 0;
    AssetLoader::PreloadSpriteAtlas([&] { ++calls; }, AssetLoader::LightModeAtlasSprites);
    EXPECT_FALSE(ResPool::Contains(BrickfoldConst::Res::ATLAS_EVENTS));

    Tick(0.1);  // the events atlas arrives on this frame
    EXPECT_TRUE(ResPool::Contains(BrickfoldConst::Res::ATLAS_EVENTS));
    // The half second runs from the load, not from the call: 0.1 + 0.45 is already 0.55 s after
    // the call, but just 0.45 s after the atlas arrived. The next 0.05 completes it.
    Tick(0.45);
    EXPECT_EQ(calls, 0);
    Tick(0.05);
    EXPECT_EQ(calls, 1);
    Tick(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(AssetLoaderTest, PreloadOfCachedAtlasesStartsTheTimerAtOnce) {
    for (const std::string& path : AssetLoader::LightModeAtlasSprites)
        ResPool::Push(path, AssetLoader::LoadAsset(path));
    bool called = false;
    AssetLoader::PreloadSpriteAtlas([&] { called = true; }, AssetLoader::LightModeAtlasSprites);
    // With nothing to load, no frame is spent waiting: 0.49 falls short and 0.49 + 0.01 reaches
    // the half second counted from the call.
    Tick(0.49);
    EXPECT_FALSE(called);
    Tick(0.01);
    EXPECT_TRUE(called);
}

TEST_F(AssetLoaderTest, PreloadWithAMissingAtlasNeverCallsBackAndSaysWhich) {
    bool called = false;
    AssetLoader::PreloadSpriteAtlas([&] { called = true; },
                                    {BrickfoldConst::Res::ATLAS_GAME, "Assets/Game/GameRes/Atlas/missing.spriteatlas"});
    // These ticks add up to 2.5 s, five times the usual delay, so the callback is withheld and not
    // merely late. The atlas that does exist still reaches the pool.
    for (int i = 0; i < 5; ++i) Tick(0.5);
    EXPECT_FALSE(called);
    EXPECT_TRUE(ResPool::Contains(BrickfoldConst::Res::ATLAS_GAME));
    EXPECT_TRUE(log.Has({"failed to preload", "missing.spriteatlas"})) << log.All();
}

TEST_F(AssetLoaderTest, TypedLoadsGiveNothingForAnotherType) {
    fixture.Write(BrickfoldConst::Res::TABLE, "table bytes");
    EXPECT_NE(AssetLoader::LoadAsset<Engine::TextAsset>(BrickfoldConst::Res::TABLE), nullptr);
    EXPECT_EQ(AssetLoader::LoadAsset<Engine::SpriteAtlas>(BrickfoldConst::Res::TABLE), nullptr);

    std::vector<std::string> received;
    AssetLoader::LoadAssetAsync<Engine::TextAsset>(BrickfoldConst::Res::TABLE, [&](std::shared_ptr<Engine::TextAsset> t) {
        // A failed or wrongly typed load still runs its callback, with null, so each request
        // leaves one entry in the list.
        received.push_back(t ? t->GetText() : "null");
    });
    AssetLoader::LoadAssetAsync<Engine::SpriteAtlas>(BrickfoldConst::Res::TABLE,
                                                     [&](std::shared_ptr<Engine::SpriteAtlas> a) {
                                                         received.push_back(a ? "atlas" : "null");
                                                     });
    // The test writes no file for this sound, so even a request for any kind of asset yields null.
    AssetLoader::LoadAssetAsync(BrickfoldConst::Res::SND_ENTER, Engine::AssetKind::Any,
                                [&](Engine::AssetPtr a) { received.push_back(a ? "sound" : "missing"); });
    EXPECT_TRUE(received.empty());
    Tick();
    // One tick delivers all three results, in the order they were requested.
    EXPECT_EQ(received, (std::vector<std::string>{"table bytes", "null", "missing"}));
}

TEST_F(AssetLoaderTest, BatchOfThreeReportsThirdsAndCompletesOnce) {
    const std::vector<std::string> paths = {"Assets/a.txt", "Assets/b.txt", "Assets/missing.txt"};
    fixture.Write("Assets/a.txt", "a");
    fixture.Write("Assets/b.txt", "b");
    std::vector<float> progress;
    std::vector<std::string> arrived;
    int completions = 0;

    auto loader = BatchAssetLoader::Create();
    // The handlers are attached after the load has started. That works because no result is
    // reported before the next tick.
    loader->LoadAsync(paths)
        .SetOnProgress([&](float p) { progress.push_back(p); })
        .SetAssetLoadComplete([&](const std::string& path, Engine::AssetPtr asset) {
            arrived.push_back(path + (asset ? "" : " (none)"));
        })
        .SetOnComplete([&] { ++completions; });
    loader.reset();  // the loads keep it alive
    EXPECT_EQ(completions, 0);

    Tick();
    ASSERT_EQ(progress.size(), 3u);
    // The missing file counts as a finished step too, so progress still goes 1/3, 2/3, 1 and the
    // batch completes.
    EXPECT_FLOAT_EQ(progress[0], 1.0f / 3);
    EXPECT_FLOAT_EQ(progress[1], 2.0f / 3);
    EXPECT_FLOAT_EQ(progress[2], 1.0f);
    EXPECT_EQ(arrived, (std::vector<std::string>{"Assets/a.txt", "Assets/b.txt", "Assets/missing.txt (none)"}));
    EXPECT_EQ(completions, 1);
    Tick();
    EXPECT_EQ(completions, 1);
}

TEST_F(AssetLoaderTest, EmptyBatchStillCompletesOnALaterFrame) {
    int completions = 0;
    // Completing inside LoadAsync would come before the handler is attached and be missed; the
    // later frame avoids that. The temporary loader handle is gone by then as well.
    BatchAssetLoader::Create()->LoadAsync({}).SetOnComplete([&] { ++completions; });
    EXPECT_EQ(completions, 0);
    Tick();
    EXPECT_EQ(completions, 1);
}

TEST_F(AssetLoaderTest, AtlasLoaderAnswersRequestsByNameWhileEnabled) {
    Engine::GameObject* host = Engine::GameObject::Create("AtlasLoader");
    host->AddComponent<AtlasLoader>();
    std::vector<std::shared_ptr<Engine::SpriteAtlas>> answers;
    auto collect = [&](std::shared_ptr<Engine::SpriteAtlas> atlas) { answers.push_back(atlas); };

    // True means that the request was taken up, not that the atlas is ready; the answer comes with
    // the tick.
    ASSERT_TRUE(Engine::SpriteAtlasManager::RequestAtlas("atlas_events", collect));
    // The request carries a bare name, which the loader turns into a full path with folder and
    // extension.
    EXPECT_TRUE(log.Has({"Assets/Game/GameRes/Atlas/atlas_events.spriteatlas"})) << log.All();
    EXPECT_TRUE(answers.empty());
    Tick();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_NE(answers[0], nullptr);
    EXPECT_TRUE(answers[0]->HasSprite("tex_event_only"));
    EXPECT_EQ(ResPool::Get<Engine::SpriteAtlas>(BrickfoldConst::Res::ATLAS_EVENTS), answers[0]);

    Engine::SpriteAtlasManager::RequestAtlas("atlas_events", collect);  // cached: answered at once
    EXPECT_EQ(answers.size(), 2u);

    // Deactivating the host stops the component from taking requests, so the manager reports that
    // nobody took this one.
    host->SetActive(false);
    EXPECT_FALSE(Engine::SpriteAtlasManager::RequestAtlas("atlas_game", collect));
}

TEST_F(AssetLoaderTest, FailedAtlasRequestLogsAndDoesNotAnswer) {
    bool answered = false;
    // The static method is called directly, so this test needs no host object or component.
    AtlasLoader::RequestAtlas("atlas_missing", [&](std::shared_ptr<Engine::SpriteAtlas>) { answered = true; });
    Tick();
    EXPECT_FALSE(answered);
    EXPECT_TRUE(log.Has({"not found", "atlas_missing.spriteatlas"})) << log.All();
    EXPECT_FALSE(ResPool::Contains("Assets/Game/GameRes/Atlas/atlas_missing.spriteatlas"));
}

TEST_F(AssetLoaderTest, InitAssetsCallsBackOnceSetUpAndTemplatesFindDefaultSprites) {
    bool done = false;
    ResManager::InitAssets([&] { done = true; });
    // No tick runs before this check, so the callback has to come from within InitAssets.
    EXPECT_TRUE(done);

    // The sprite name carries ".png" and exists in the events atlas but not in the game atlas, so
    // the template lookup must both drop the extension and search past the first default.
    auto prefab = Engine::Template::Parse(
        R"({"name": "w", "components": [{"type": "Image", "sprite": "tex_event_only.png"}]})", "Assets/w.prefab");
    Engine::GameObject* window = prefab->Instantiate();
    Engine::SpritePtr sprite = window->GetComponent<Engine::Image>()->sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "tex_event_only");
}

}  // namespace
}  // namespace Orvane
