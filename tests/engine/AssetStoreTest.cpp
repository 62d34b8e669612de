/*
 * Checks how asset paths become files, and how the store loads, caches, refuses and reports what
 * those files hold. Most tests write files into a temporary root, ask the store for them by their
 * Assets/ path, and look at the returned object, the captured log or both. Results are kept per
 * path, misses included, so a test that changes a file must release the path, use a new one or
 * change the root. Asynchronous loads deliver through the main scheduler, so a test has to tick it
 * before it can see the callback.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "engine/AssetPath.h"
#include "engine/AssetStore.h"
#include "engine/PixelTarget.h"
#include "engine/Scheduler.h"
#include "engine/SpriteAtlas.h"
#include "engine/TextAsset.h"
#include "engine/TextureAsset.h"
#include "engine/World.h"
#include "support/LogCapture.h"
#include "support/TestAssetRoot.h"

namespace {

using Engine::AssetKind;
using Engine::AssetStore;
using TestSupport::LogCapture;
using TestSupport::TestAssetRoot;

class AssetStoreTest : public ::testing::Test {
protected:
    // Declared before the store, so it is built first and destroyed last, and the scheduler is
    // there for the store's whole life.
    Engine::World world;  // loads report through its scheduler
    TestAssetRoot fixture;
    AssetStore store{fixture.Path()};
    LogCapture log;
};

TEST(AssetPathTest, MapsAssetsPrefixToTheRoot) {
    const auto file = Engine::AssetPath::ToFile("/data/root", "Assets/Game/GameRes/Atlas/atlas_game.spriteatlas");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(*file, std::filesystem::path("/data/root/Game/GameRes/Atlas/atlas_game.spriteatlas"));
}

// The rule works on the text of the path, as the root named here need not exist. Refused are
// parent and dot steps, absolute paths, doubled slashes, backslashes, a drive letter, a missing or
// differently cased prefix, and a prefix with nothing after it.
TEST(AssetPathTest, RefusesPathsThatCouldLeaveTheRoot) {
    for (const char* path : {"Assets/../secret.txt", "Assets/Game/../../secret.txt", "/etc/passwd",
                             "Assets//etc/passwd", "Assets/Game\\..\\..\\secret.txt", "Game/GameRes/x.txt",
                             "Assets/./x.txt", "Assets/C:/x.txt", "Assets/", "assets/x.txt"}) {
        std::string reason;
        EXPECT_FALSE(Engine::AssetPath::ToFile("/data/root", path, &reason).has_value()) << path;
        EXPECT_FALSE(reason.empty()) << path;
    }
}

TEST_F(AssetStoreTest, RefusedPathGivesNothingEvenWhenTheFileExists) {
    // The root is moved one folder below the secret, so Assets/../secret.txt would name a real
    // file if it were resolved. A null result therefore comes from the refusal and not from a
    // missing file.
    std::filesystem::create_directories(fixture.Path() / "root");
    { std::ofstream(fixture.Path() / "secret.txt") << "secret"; }
    store.SetRoot(fixture.Path() / "root");

    EXPECT_EQ(store.Load("Assets/../secret.txt"), nullptr);
    EXPECT_TRUE(log.Has({"refused", "Assets/../secret.txt"})) << log.All();
}

TEST_F(AssetStoreTest, LoadsTextOnceAndKeepsItCached) {
    fixture.Write("Assets/Game/GameRes/Texts/hello.bytes", "hello\nworld");

    auto first = store.Load<Engine::TextAsset>("Assets/Game/GameRes/Texts/hello.bytes");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetText(), "hello\nworld");
    EXPECT_EQ(first->GetAssetPath(), "Assets/Game/GameRes/Texts/hello.bytes");

    // With the file gone, a second load can succeed only from the cache, and comparing the
    // pointers shows that it is the same object.
    std::filesystem::remove(fixture.FileOf("Assets/Game/GameRes/Texts/hello.bytes"));
    EXPECT_EQ(store.Load<Engine::TextAsset>("Assets/Game/GameRes/Texts/hello.bytes"), first);
}

// A load with the wrong type must not spoil the path: the text asset is still available to a
// caller that asks for the right one.
TEST_F(AssetStoreTest, TypedLoadOfAnotherTypeGivesNothing) {
    fixture.Write("Assets/Game/GameRes/Texts/hello.bytes", "hello");
    EXPECT_EQ(store.Load<Engine::SpriteAtlas>("Assets/Game/GameRes/Texts/hello.bytes"), nullptr);
    EXPECT_NE(store.Load<Engine::TextAsset>("Assets/Game/GameRes/Texts/hello.bytes"), nullptr);
}

TEST_F(AssetStoreTest, MissingAssetGivesNothingAndADebugLine) {
    std::string error;
    // The reason goes two ways, into the caller's string and into the log, and a failed load does
    // not count as cached.
    EXPECT_EQ(store.Load("Assets/Game/GameRes/nothing.bytes", AssetKind::Any, &error), nullptr);
    EXPECT_NE(error.find("Assets/Game/GameRes/nothing.bytes"), std::string::npos);
    EXPECT_TRUE(log.Has({"not found", "Assets/Game/GameRes/nothing.bytes"})) << log.All();
    EXPECT_FALSE(store.IsCached("Assets/Game/GameRes/nothing.bytes"));
}

TEST_F(AssetStoreTest, AMissIsRememberedUntilThePathIsReleased) {
    const std::string path = "Assets/Game/GameRes/late.bytes";
    for (int i = 0; i < 3; ++i) {
        std::string error;
        EXPECT_EQ(store.Load(path, AssetKind::Any, &error), nullptr);
        EXPECT_NE(error.find(path), std::string::npos) << "each caller still hears why";
    }
    EXPECT_EQ(log.Count({"not found", path}), 1u) << "asked for every frame, it is logged once";

    fixture.Write(path, "now here");
    // The file exists by now, but the remembered miss answers first. Release clears that memory,
    // so the load after it reads the disk.
    EXPECT_EQ(store.Load(path), nullptr) << "the store does not watch the disk";
    store.Release(path);
    EXPECT_NE(store.Load(path), nullptr);
}

TEST_F(AssetStoreTest, AsyncLoadCompletesAfterTheCallerInTheTickThatAsked) {
    fixture.Write("Assets/Game/GameRes/Texts/Table.bytes", "table");
    Engine::Scheduler& scheduler = Engine::Scheduler::Main();
    int calls = 0;
    int callsWhenAsked = -1;
    Engine::AssetPtr received;
    // NextFrame puts the request inside the Tick below, as game code would make it. The count
    // taken right after LoadAsync starts at -1, so a 0 proves both that this body ran and that the
    // callback had not run yet.
    scheduler.NextFrame([&] {
        store.LoadAsync("Assets/Game/GameRes/Texts/Table.bytes", AssetKind::Any,
                        [&](Engine::AssetPtr asset, const std::string&) {
                            ++calls;
                            received = asset;
                        });
        callsWhenAsked = calls;
    });
    scheduler.Tick(0.016);  // the request is made during this frame
    EXPECT_EQ(callsWhenAsked, 0);
    ASSERT_EQ(calls, 1);
    auto text = std::dynamic_pointer_cast<Engine::TextAsset>(received);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "table");
    // A second frame shows that the callback is not delivered again.
    scheduler.Tick(0.016);
    EXPECT_EQ(calls, 1);
}

// Even with the asset at hand, the callback does not run inside LoadAsync. Callers can thus finish
// their own setup first, whether or not the asset was cached.
TEST_F(AssetStoreTest, AsyncLoadOfACachedAssetStillWaitsForItsCallerToReturn) {
    fixture.Write("Assets/a.txt", "a");
    ASSERT_NE(store.Load("Assets/a.txt"), nullptr);
    bool done = false;
    store.LoadAsync("Assets/a.txt", AssetKind::Any, [&](Engine::AssetPtr, const std::string&) { done = true; });
    EXPECT_FALSE(done);
    Engine::Scheduler::Main().Tick(0.016);
    EXPECT_TRUE(done);
}

TEST_F(AssetStoreTest, FailedAsyncLoadPassesNothingAndTheReason) {
    bool called = false;
    store.LoadAsync("Assets/missing.bytes", AssetKind::Any, [&](Engine::AssetPtr asset, const std::string& error) {
        called = true;
        EXPECT_EQ(asset, nullptr);
        EXPECT_NE(error.find("Assets/missing.bytes"), std::string::npos);
    });
    Engine::Scheduler::Main().Tick(0.016);
    EXPECT_TRUE(called);
}

TEST_F(AssetStoreTest, DecodesPngIntoRgbaRowsFromTheTop) {
    // Pixels are packed as 0xRRGGBBAA with red from x, green from y, blue 0x33 and alpha 0x80. At
    // (2, 1) red is 160 or A0 and green is 200 or C8, which gives 0xA0C83380. The differing width,
    // height and factors would expose swapped axes or rows read from the bottom, and the unchanged
    // 0x33 shows that colour is not multiplied by alpha.
    fixture.WritePng("Assets/Game/GameRes/Textures/t.png", 3, 2,
                     [](int x, int y) { return uint32_t(x * 80) << 24 | uint32_t(y * 200) << 16 | 0x3380u; });

    auto texture = store.Load<Engine::TextureAsset>("Assets/Game/GameRes/Textures/t.png");
    ASSERT_NE(texture, nullptr);
    const Engine::Texture& t = *texture->GetTexture();
    ASSERT_EQ(t.width, 3);
    ASSERT_EQ(t.height, 2);
    EXPECT_EQ(t.PixelAt(0, 0), 0x00003380u);
    EXPECT_EQ(t.PixelAt(2, 1), 0xA0C83380u);
}

// A lender of plain memory, rows padded past the picture's width, that
// remembers what it lent.
struct LentBuffer {
    std::vector<uint8_t> bytes;
    // Shared with whoever decodes into it; its use count later tells whether anyone still holds on
    // to it.
    std::shared_ptr<Engine::PixelTarget> target;
};

TEST_F(AssetStoreTest, PrefetchedPngGoesStraightIntoTheLentTargetAndComesBackFromTheFile) {
    const auto pixel = [](int x, int y) { return uint32_t(x * 80) << 24 | uint32_t(y * 200) << 16 | 0x3380u; };
    fixture.WritePng("Assets/lent.png", 3, 2, pixel);
    std::ifstream whole(fixture.FileOf("Assets/lent.png"), std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    // The signature and the size header of a PNG take the first 33 bytes, so 60 bytes keep the
    // dimensions but not the whole picture. A target is therefore lent for this file before
    // decoding fails.
    fixture.Write("Assets/cut.png", png.substr(0, 60));
    // The callback holds its own share of this list. When the list grows, its elements are moved,
    // and a moved vector keeps its storage, so the pixel addresses already handed out stay valid.
    auto lent = std::make_shared<std::vector<LentBuffer>>();
    store.SetPixelTargets([lent](int width, int height) {
        LentBuffer& buffer = lent->emplace_back();
        // Rows are 8 bytes longer than their pixels: for a width of 3 that is 20 bytes a row and
        // 40 for both. A decoder that stepped by 12 instead of the pitch would put the second row
        // in the wrong place.
        buffer.bytes.assign(static_cast<size_t>((width * 4 + 8) * height), 0);
        buffer.target = std::make_shared<Engine::PixelTarget>(
            Engine::PixelTarget{width, height, buffer.bytes.data(), width * 4 + 8, std::make_shared<int>(0)});
        return buffer.target;
    });
    store.Prefetch({{"Assets/lent.png", AssetKind::Texture}, {"Assets/cut.png", AssetKind::Texture}});
    // Both targets have been asked for by the time Prefetch returns, before any Load, and in the
    // order of the list, which the indexes below rely on.
    ASSERT_EQ(lent->size(), 2u);

    auto texture = store.Load<Engine::TextureAsset>("Assets/lent.png");
    ASSERT_NE(texture, nullptr);
    const Engine::Texture& t = *texture->GetTexture();
    // The texture takes over the lent target's handle and keeps no pixels of its own, so the
    // picture is not held twice.
    EXPECT_EQ(t.backendHandle, (*lent)[0].target->handle);
    EXPECT_TRUE(t.rgba.empty());
    const LentBuffer& buffer = (*lent)[0];
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const uint8_t* p = buffer.bytes.data() + y * buffer.target->pitch + x * 4;
            // The bytes are put together one by one in R, G, B, A order, so the comparison does
            // not depend on the byte order of the machine.
            EXPECT_EQ(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3], pixel(x, y));
        }
    // With rgba empty there is nothing for PixelAt to read, so the pixels have to be restored
    // first.
    ASSERT_TRUE(t.RestorePixels());
    EXPECT_EQ(t.PixelAt(2, 1), pixel(2, 1));

    // A file that breaks off is reported as before; nothing keeps its target.
    EXPECT_EQ(store.Load("Assets/cut.png"), nullptr);
    EXPECT_TRUE(log.Has({"Assets/cut.png", "not a readable image"})) << log.All();
    // The one remaining owner is the test's own list, so the failed decode has let go of its
    // target.
    EXPECT_EQ((*lent)[1].target.use_count(), 1);
}

TEST_F(AssetStoreTest, PictureStoredAsBytesCanBeReadAsATexture) {
    fixture.WritePng("Assets/Game/GameRes/Textures/Cards/tex_a_card_1.png", 4, 4);
    std::filesystem::rename(fixture.FileOf("Assets/Game/GameRes/Textures/Cards/tex_a_card_1.png"),
                            fixture.FileOf("Assets/Game/GameRes/Textures/Cards/tex_a_card_1.bytes"));
    const std::string path = "Assets/Game/GameRes/Textures/Cards/tex_a_card_1.bytes";

    EXPECT_NE(store.Load<Engine::TextAsset>(path), nullptr);
    // The kind asked for decides how the bytes are read, not the file's extension. It also works
    // after the same path has been loaded as text, so the text asset cached for it does not get in
    // the way.
    auto texture = store.Load<Engine::TextureAsset>(path, AssetKind::Texture);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetTexture()->width, 4);
}

TEST_F(AssetStoreTest, UndecodablePictureGivesNothingAndAnErrorLine) {
    fixture.Write("Assets/broken.png", "not a png");
    EXPECT_EQ(store.Load("Assets/broken.png"), nullptr);
    EXPECT_TRUE(log.Has({"Assets/broken.png", "not a readable image"})) << log.All();
}

TEST_F(AssetStoreTest, AtlasGivesItsSpritesByName) {
    fixture.WriteAtlas("Assets/Game/GameRes/Atlas/atlas_game.spriteatlas", 64, 32,
                       {{"tex_win_word_bg", 0, 0, 32, 16}, {"btn_close", 32, 8, 16, 24}});

    auto atlas = store.Load<Engine::SpriteAtlas>("Assets/Game/GameRes/Atlas/atlas_game.spriteatlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->GetSpriteCount(), 2u);
    Engine::SpritePtr sprite = atlas->GetSprite("btn_close");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "btn_close");
    EXPECT_EQ(sprite->rect, (Engine::Rect{32, 8, 16, 24}));
    ASSERT_NE(sprite->texture, nullptr);
    EXPECT_EQ(sprite->texture->width, 64);
    // Sprites of one atlas share a single page texture and differ in their rectangles, so the
    // pointers must be equal.
    EXPECT_EQ(atlas->GetSprite("tex_win_word_bg")->texture, sprite->texture);
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
}

// Each index has one fault, paired with the start of its message: a JSON pointer to the faulty
// place, then the reason. The page must exist and be 16 by 16, as the rectangle case depends on
// it: x 8 plus width 9 ends at 17, one pixel outside.
TEST_F(AssetStoreTest, MalformedAtlasIndexGivesNothingAndNamesTheFileAndPlace) {
    fixture.WritePng("Assets/Atlas/page.png", 16, 16);
    struct Case {
        const char* index;
        const char* place;
    };
    // The large numbers fail at different stages. 1e400 does not fit a double, so the whole
    // document is refused, with the column where the number starts. 4294967300 is 2^32 + 4 and
    // would turn into a valid width of 4 if it were cut to 32 bits. 1e39 is a fine double but too
    // large for a float, so it is the border field that is refused.
    const Case cases[] = {
        {R"({"texture": "page.png", "sprites": [)", "/: invalid JSON at line 1"},
        {R"({"texture": "page.png", "sprites": [{"name": "a", "x": 0, "y": 0, "width": 4, "height": 4},
             {"name": "b", "x": 0, "y": 0, "width": "4", "height": 4}]})",
         "/sprites/1/width: expected a whole number"},
        {R"({"texture": "page.png", "sprites": [{"name": "a", "x": 8, "y": 8, "width": 9, "height": 4}]})",
         "/sprites/0: rectangle lies outside"},
        {R"({"texture": "page.png", "sprites": [{"name": "a", "x": 0, "y": 0, "height": 4}]})",
         "/sprites/0/width: missing"},
        {R"({"texture": "nothing.png", "sprites": []})", "/texture: page"},
        {R"({"texture": "page.png", "sprites": [{"name": "a", "x": 0, "y": 0, "width": 4, "height": 4},
             {"name": "a", "x": 4, "y": 0, "width": 4, "height": 4}]})",
         "/sprites/1/name: duplicate"},
        {R"({"texture": "page.png", "sprite": []})", "/sprite: unknown field"},
        {R"({"texture": "page.png", "sprites": [{"name": "a", "x": 1e400, "y": 0, "width": 4, "height": 4}]})",
         "/: number out of range (1e400) at line 1, column 56"},
        {R"({"texture": "page.png", "sprites": [{"name": "a", "x": 0, "y": 0, "width": 4294967300, "height": 4}]})",
         "/sprites/0/width: whole number out of range"},
        {R"({"texture": "page.png", "sprites": [{"name": "a", "x": 0, "y": 0, "width": 4, "height": 4,
             "border": [1e39, 0, 0, 0]}]})",
         "/sprites/0/border/0: expected a number >= 0"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Every case gets a path of its own, because the store remembers a miss and would not read
        // a second index under the same name. The log is cleared as well, so a message from an
        // earlier case cannot match.
        const std::string path = "Assets/Atlas/bad" + std::to_string(n++) + ".spriteatlas";
        fixture.Write(path, c.index);
        log.Clear();
        EXPECT_EQ(store.Load(path), nullptr) << c.index;
        EXPECT_TRUE(log.Has({path + ": " + c.place})) << "expected \"" << c.place << "\" in:\n" << log.All();
    }
}

TEST_F(AssetStoreTest, TextAssetsByNameLiveInTheResourcesFolder) {
    EXPECT_EQ(AssetStore::NamedTextPath("WordDicEN5"), "Assets/Resources/WordDicEN5.txt");
    fixture.Write("Assets/Resources/WordDicEN5.txt", "APPLE\nBREAD\n");

    auto words = store.LoadTextByName("WordDicEN5");
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->GetText(), "APPLE\nBREAD\n");
    EXPECT_EQ(store.LoadTextByName("WordDicXX9"), nullptr);
    // A name is not a way around the path rules: this one would become
    // Assets/Resources/../secret.txt, which has a parent step in it.
    EXPECT_EQ(store.LoadTextByName("../secret"), nullptr);
}

// A small asset type for the registration test; its default level of 0 differs from the 3 in the
// file, so a value that was not read would show.
class NamedConfig : public Engine::Asset {
public:
    int level = 0;
};

TEST_F(AssetStoreTest, ConfigurationObjectsAreBuiltByTheirRegisteredType) {
    // The builder turns the document's fields into an object and does no checking of its own. A
    // wrong level still fails the load and is logged with its place, as the files below show.
    store.RegisterScriptableType("NamedConfig", [](const Engine::JsonFields& document) {
        auto config = std::make_shared<NamedConfig>();
        config->level = document.GetInt("level", 0);
        return config;
    });
    fixture.Write("Assets/Configs/good.asset", R"({"type": "NamedConfig", "level": 3})");
    fixture.Write("Assets/Configs/other.asset", R"({"type": "OtherConfig"})");
    fixture.Write("Assets/Configs/bad.asset", R"({"type": "NamedConfig", "level": "three"})");
    fixture.Write("Assets/Configs/huge.asset", R"({"type": "NamedConfig", "level": 1e400})");
    // 3000000000 is a valid whole number in JSON but lies above 2147483647, the largest 32-bit
    // int, so it must be refused and not wrapped.
    fixture.Write("Assets/Configs/wide.asset", R"({"type": "NamedConfig", "level": 3000000000})");

    auto config = store.Load<NamedConfig>("Assets/Configs/good.asset");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->level, 3);
    EXPECT_EQ(store.Load("Assets/Configs/other.asset"), nullptr);
    EXPECT_TRUE(log.Has({"Assets/Configs/other.asset: /type: unknown configuration type"})) << log.All();
    EXPECT_EQ(store.Load("Assets/Configs/bad.asset"), nullptr);
    EXPECT_TRUE(log.Has({"Assets/Configs/bad.asset: /level: expected a whole number"})) << log.All();
    EXPECT_EQ(store.Load("Assets/Configs/huge.asset"), nullptr);
    EXPECT_TRUE(log.Has({"Assets/Configs/huge.asset: /: number out of range (1e400) at line 1, column 34"}))
        << log.All();
    EXPECT_EQ(store.Load("Assets/Configs/wide.asset"), nullptr);
    EXPECT_TRUE(log.Has({"Assets/Configs/wide.asset: /level: whole number out of range"})) << log.All();
}

TEST_F(AssetStoreTest, AFolderOrPipeInAnAssetsPlaceIsRefusedWithoutWaiting) {
    fixture.Write("Assets/Configs/keep.txt", "");
    std::filesystem::create_directories(fixture.FileOf("Assets/Configs/folder.asset"));
    // Opening a pipe for reading normally blocks until a writer appears, and none does here. The
    // store has to look at the kind of file first, or this test would hang.
    ASSERT_EQ(::mkfifo(fixture.FileOf("Assets/Configs/pipe.asset").c_str(), 0600), 0);

    EXPECT_EQ(store.Load("Assets/Configs/folder.asset"), nullptr);
    EXPECT_TRUE(log.Has({"Assets/Configs/folder.asset", "is a folder"})) << log.All();
    EXPECT_EQ(store.Load("Assets/Configs/pipe.asset"), nullptr);
    EXPECT_TRUE(log.Has({"Assets/Configs/pipe.asset", "is a pipe"})) << log.All();
}

TEST_F(AssetStoreTest, ChangingTheRootForgetsWhatWasCached) {
    fixture.Write("Assets/a.txt", "one");
    ASSERT_NE(store.Load("Assets/a.txt"), nullptr);
    // The second root has the same asset path with other content, so a cached object left from the
    // first root would show up as "one".
    TestAssetRoot other;
    other.Write("Assets/a.txt", "two");
    store.SetRoot(other.Path());
    auto text = store.Load<Engine::TextAsset>("Assets/a.txt");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "two");
}

}  // namespace
