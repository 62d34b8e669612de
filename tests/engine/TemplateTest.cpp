/*
 * Tests how a prefab's JSON text becomes a tree of game objects: loading or parsing gives a
 * Template, and Instantiate builds a new tree from it. The fixture copies a sample window into its
 * own asset root, registers the Probe component and installs a sprite resolver that records its
 * requests, so tests can see what was asked for. The component registry and the resolver are set
 * through static calls and outlast a test, which is why TearDown takes both back. Bad input is
 * checked through a null result and the captured log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/AssetStore.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SpriteAtlas.h"
#include "engine/Template.h"
#include "engine/TemplateRegistry.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "support/LogCapture.h"
#include "support/TestAssetRoot.h"

namespace {

using Engine::GameObject;
using Engine::Template;
using Engine::TemplateRegistry;
using TestSupport::LogCapture;
using TestSupport::TestAssetRoot;

// A component a later layer would register: records its field and whether
// the rest of its tree existed when it was first enabled.
class Probe : public Engine::Component {
public:
    std::string label;
    int enables = 0;
    bool treeCompleteOnEnable = false;

    // Climbs to the topmost ancestor and looks up the close button from there. An object enabled
    // before being attached to its parent would be its own root, and the lookup would give null.
    void OnEnable() override {
        ++enables;
        const GameObject* root = GetGameObject();
        while (root->GetParent() != nullptr) root = root->GetParent();
        treeCompleteOnEnable = root->Find("panel/closeBtn") != nullptr;
    }
};

// Reads in binary so that the copy keeps the source's bytes, line endings included. A file that
// cannot be opened gives an empty string here, so the trouble shows up later, when a test loads
// the sample.
std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(std::string(TESSARY_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class TemplateTest : public ::testing::Test {
protected:
    static constexpr const char* SAMPLE = "Assets/Game/GameRes/Prefabs/UI/sample_window.prefab";

    // Probe has to be registered before the sample is loaded, because a template naming an
    // unregistered component type is refused.
    void SetUp() override {
        TemplateRegistry::RegisterComponent("Probe", [](GameObject& object, const Engine::JsonFields& fields) {
            object.AddComponent<Probe>()->label = fields.GetString("label");
        });
        // The lambda captures this, so it must be replaced before the fixture goes away; TearDown
        // does that.
        TemplateRegistry::SetSpriteResolver([this](const std::string& name, const std::string& atlas) {
            // Recorded before the name is tested, so a request that is answered with null is
            // listed too.
            resolved.push_back(name + "@" + atlas);
            auto sprite = std::make_shared<Engine::Sprite>();
            sprite->name = name;
            // btn_close is refused on purpose, which lets one sample cover both a found and a
            // missing sprite.
            return name == "btn_close" ? nullptr : Engine::SpritePtr(sprite);
        });
        Engine::AssetStore::Main().SetRoot(fixture.Path());
        fixture.Write(SAMPLE, ReadSourceFile("tests/fixtures/templates/sample_window.prefab"));
    }

    void TearDown() override {
        TemplateRegistry::UnregisterComponent("Probe");
        TemplateRegistry::SetSpriteResolver({});
    }

    std::shared_ptr<Template> LoadSample() { return Engine::AssetStore::Main().Load<Template>(SAMPLE); }

    TestAssetRoot fixture;
    LogCapture log;
    std::vector<std::string> resolved;
    // Declared last, so it is destroyed first, while the log and the resolver's list still exist.
    Engine::World world;
};

TEST_F(TemplateTest, InstantiateBuildsTheTreeInOrderWithItsRects) {
    auto prefab = LoadSample();
    ASSERT_NE(prefab, nullptr) << log.All();
    GameObject* parent = GameObject::Create("layer");

    GameObject* root = prefab->Instantiate(parent);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetParent(), parent);
    EXPECT_EQ(root->GetName(), "sample_window");
    // Children are checked by index as well as by path, so a tree with the right names in another
    // order fails.
    ASSERT_EQ(root->GetChildCount(), 2u);
    EXPECT_EQ(root->GetChild(0)->GetName(), "panel");
    EXPECT_EQ(root->GetChild(1)->GetName(), "hiddenTip");
    GameObject* panel = root->Find("panel");
    ASSERT_EQ(panel->GetChildCount(), 2u);
    EXPECT_EQ(panel->GetChild(0)->GetName(), "title");
    EXPECT_EQ(panel->GetChild(1)->GetName(), "closeBtn");

    EXPECT_EQ(root->Rect().anchorMax, (Engine::Vec2{1, 1}));
    EXPECT_EQ(root->Rect().sizeDelta, (Engine::Vec2{0, 0}));
    const Engine::RectTransform& r = panel->Rect();
    EXPECT_EQ(r.pivot, (Engine::Vec2{0.5f, 1}));
    EXPECT_EQ(r.anchoredPosition, (Engine::Vec2{0, -120}));
    EXPECT_EQ(r.sizeDelta, (Engine::Vec2{640, 480}));
    EXPECT_EQ(r.localScale, (Engine::Vec3{0.9f, 0.9f, 1}));
    EXPECT_FLOAT_EQ(r.rotation, 5);
    EXPECT_FLOAT_EQ(r.posZ, -10);
    EXPECT_EQ(r.anchorMin, (Engine::Vec2{0.5f, 0.5f}));  // defaults where the file is silent
}

TEST_F(TemplateTest, ComponentsGetTheirFieldsAndSpritesComeFromTheResolver) {
    GameObject* root = LoadSample()->Instantiate();
    ASSERT_NE(root, nullptr);

    auto* mask = root->GetComponent<Engine::Image>();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->color, (Engine::Color{0, 0, 0, 0.6f}));
    ASSERT_NE(mask->sprite, nullptr);
    EXPECT_EQ(mask->sprite->name, "tex_bg_mask");

    auto* panelImage = root->Find("panel")->GetComponent<Engine::Image>();
    EXPECT_EQ(panelImage->type, Engine::Image::Type::Sliced);
    EXPECT_FALSE(panelImage->raycastTarget);
    EXPECT_TRUE(panelImage->preserveAspect);
    // The resolver sees the name as written; stripping ".png" is the game's rule.
    EXPECT_EQ(resolved[1], "tex_panel_bg.png@Assets/Game/GameRes/Atlas/atlas_events.spriteatlas");

    auto* title = root->Find("panel/title")->GetComponent<Engine::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "Statistics");
    EXPECT_FLOAT_EQ(title->fontSize, 48);
    EXPECT_EQ(title->color, (Engine::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_TRUE(title->bold);
    EXPECT_TRUE(title->outline);
    EXPECT_EQ(title->alignment, Engine::TextAnchor::UpperLeft);

    GameObject* close = root->Find("panel/closeBtn");
    EXPECT_NE(close->GetComponent<Engine::Button>(), nullptr);
    EXPECT_EQ(close->GetComponent<Engine::Image>()->sprite, nullptr);  // unresolved: no sprite, no failure
    EXPECT_TRUE(log.Has({"btn_close", "not found"})) << log.All();
}

// hiddenTip is inactive in the file, so its Probe gets its label at instantiation but no OnEnable.
// Switching the object on raises enables from 0 to 1, and by then the close button can be found
// from the root.
TEST_F(TemplateTest, ActiveFlagsAreKeptAndComponentsAreEnabledOnlyOnceTheTreeIsBuilt) {
    auto prefab = LoadSample();
    GameObject* root = prefab->Instantiate();
    GameObject* tip = root->Find("hiddenTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->GetActiveSelf());
    EXPECT_TRUE(root->Find("panel")->IsActiveInHierarchy());

    auto* probe = tip->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "tip-probe");
    EXPECT_EQ(probe->enables, 0);
    tip->SetActive(true);
    EXPECT_EQ(probe->enables, 1);
    EXPECT_TRUE(probe->treeCompleteOnEnable);
}

TEST_F(TemplateTest, EachInstantiationIsAFreshTree) {
    auto prefab = LoadSample();
    GameObject* first = prefab->Instantiate();
    GameObject* second = prefab->Instantiate();
    ASSERT_NE(first, second);
    // Writes to the first tree and reads the second: a component shared by both would make the
    // second title read "changed" as well.
    first->Find("panel/title")->GetComponent<Engine::Text>()->text = "changed";
    EXPECT_EQ(second->Find("panel/title")->GetComponent<Engine::Text>()->text, "Statistics");
}

TEST_F(TemplateTest, InactiveRootStaysInactive) {
    auto prefab = Template::Parse(R"({"name": "r", "active": false, "children": [{"name": "c"}]})", "t.prefab");
    GameObject* root = prefab->Instantiate();
    EXPECT_FALSE(root->GetActiveSelf());
    // Reads the child's own flag, not its state in the hierarchy: an inactive parent must leave
    // that flag set.
    EXPECT_TRUE(root->Find("c")->GetActiveSelf());
}

// Runs each bad text through two entrances: the asset store, which returns null and logs the
// message, and TryParse, which returns null and hands the message back through error.
TEST_F(TemplateTest, MalformedTemplatesFailTheLoadNamingTheFileAndThePlace) {
    struct Case {
        std::string text;
        // Starts with the place in the document: field names and array positions counted from 0,
        // so /children/2 is the third child. Errors met while reading the JSON itself are placed
        // at / with a line and column counted from 1.
        std::string message;
    };
    const Case cases[] = {
        {"{\"name\": \"r\",\n \"children\": [}", "/: invalid JSON at line 2, column 15"},
        {R"({"name": "r", "children": [{"name": "a"}, {"name": "b"},
            {"name": "c", "components": [{"type": "Image", "color": "red"}]}]})",
         "/children/2/components/0/color: expected an array of 3 to 4 numbers"},
        {R"({"name": "r", "components": [{"type": "Text", "color": [1, 1, 2]}]})",
         "/components/0/color/2: expected a number from 0 to 1"},
        {R"({"name": "r", "children": [{"name": "a", "components": [{"type": "Sparkle"}]}]})",
         "/children/0/components/0/type: unknown component \"Sparkle\""},
        {R"({"name": "r", "components": [{"color": [1, 1, 1]}]})", "/components/0/type: missing"},
        {R"({"name": "r", "children": [{"name": "a"}, {"active": true}]})", "/children/1/name: missing"},
        {R"({"name": ""})", "/name: must not be empty"},
        {R"({"name": "r", "rect": {"sizeDelt": [1, 1]}})", "/rect/sizeDelt: unknown field"},
        {R"({"name": "r", "active": "yes"})", "/active: expected true or false"},
        {R"({"name": "r", "children": {"name": "a"}})", "/children: expected an array"},
        {R"({"name": "r", "components": [{"type": "Text", "alignment": "Middle"}]})",
         "/components/0/alignment: unknown value \"Middle\""},
        {R"({"name": "r", "components": [{"type": "Image", "spirte": "x"}]})", "/components/0/spirte: unknown field"},
        {R"(["not an object"])", "/: expected an object"},
        {R"({"name": "r", "rect": {"rotation": 1e400}})", "/: number out of range (1e400) at line 1, column 36"},
        {R"({"name": "r", "rect": {"rotation": 1e39}})", "/rect/rotation: number out of range"},
        {R"({"name": "r", "rect": {"pivot": [0, -1e300]}})", "/rect/pivot/1: number out of range"},
        {"{\"name\": \"r\", \"children\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
         "/: nested deeper than 256 levels at line 1, column 282"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = "Assets/Game/GameRes/Prefabs/UI/bad" + std::to_string(n++) + ".prefab";
        fixture.Write(path, c.text);
        log.Clear();
        EXPECT_EQ(Engine::AssetStore::Main().Load(path), nullptr) << c.text;
        EXPECT_TRUE(log.Has({path + ": " + c.message})) << "expected \"" << c.message << "\" in:\n" << log.All();

        std::string error;
        EXPECT_EQ(Template::TryParse(c.text, path, error), nullptr);
        // Position 0 means that the error opens with the path and the place; more text may follow.
        EXPECT_EQ(error.find(path + ": " + c.message), 0u) << error;
    }
}

TEST_F(TemplateTest, FailingFactoryDestroysThePartialTreeAndSaysWhere) {
    // Registered before the parse, which refuses unknown types. The template gives no strength, so
    // GetInt returns the default 0, which is below 1, and the factory fails.
    TemplateRegistry::RegisterComponent("Fragile", [](GameObject&, const Engine::JsonFields& fields) {
        if (fields.GetInt("strength", 0) < 1) fields.Fail("strength", "too weak");
    });
    // The parse succeeds because the factory runs at instantiation. The failing child comes
    // second, so part of the tree already exists when it fails.
    auto prefab = Template::Parse(
        R"({"name": "r", "children": [{"name": "ok"}, {"name": "bad", "components": [{"type": "Fragile"}]}]})",
        "Assets/fragile.prefab");
    // Taken just before the instantiation, so an equal count afterwards shows that no half-built
    // root stayed in the scene.
    const size_t roots = Engine::Scene::Current().GetRootCount();

    EXPECT_EQ(prefab->Instantiate(), nullptr);
    EXPECT_EQ(Engine::Scene::Current().GetRootCount(), roots);
    EXPECT_TRUE(log.Has({"Assets/fragile.prefab: /children/1/components/0/strength: too weak"})) << log.All();
    // TearDown removes Probe alone, so this registration has to be taken back here.
    TemplateRegistry::UnregisterComponent("Fragile");
}

TEST_F(TemplateTest, WithoutAResolverSpritesComeFromTheirAtlasPath) {
    TemplateRegistry::SetSpriteResolver({});
    // Puts two 8 x 8 sprites side by side. tex_bg_mask is in the atlas, yet the mask gets no
    // sprite below, because the sample names no atlas for it and the name alone is not enough.
    fixture.WriteAtlas("Assets/Game/GameRes/Atlas/atlas_events.spriteatlas", 32, 32,
                       {{"tex_panel_bg.png", 0, 0, 8, 8}, {"tex_bg_mask", 8, 0, 8, 8}});
    GameObject* root = LoadSample()->Instantiate();

    EXPECT_EQ(root->GetComponent<Engine::Image>()->sprite, nullptr);  // no atlas named
    auto panelSprite = root->Find("panel")->GetComponent<Engine::Image>()->sprite;
    ASSERT_NE(panelSprite, nullptr);
    EXPECT_EQ(panelSprite->name, "tex_panel_bg.png");
}

}  // namespace
