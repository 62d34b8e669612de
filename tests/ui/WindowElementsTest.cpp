// Declared template elements: bound by path before the window's init, and a
// template that lacks one (or has it without the needed component, or with
// the wrong number of parts) is an error that names the window and the path.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace UITest {
namespace {

using ::testing::ElementsAre;

// A window that declares one element of each kind.
class ElementProbe : public Orvane::UI::UIWindowBase {
public:
    Engine::Text* title = nullptr;
    Engine::Button* okBtn = nullptr;
    Engine::GameObject* marks = nullptr;
    Engine::RectTransform* panel = nullptr;
    std::vector<Engine::Image*> cells;
    bool boundAtInit = false;

    ElementProbe() {
        BindElement(title, "uiRoot/title");
        BindElement(okBtn, "uiRoot/okBtn");
        BindElement(marks, "uiRoot/marks");
        BindElement(panel, "uiRoot/panel");
        BindElements(cells, "uiRoot/panel", 3);
    }
    void OnInit() override { boundAtInit = title != nullptr && panel != nullptr; }
};

class WindowElementsTest : public UIFixture {
protected:
    // uiRoot/{title (Text), okBtn (Image only), panel/cell0..cell<count-1> (Image)}.
    ElementProbe* Build(int cellCount, bool withTitle = true) {
        Engine::GameObject* window = Engine::GameObject::Create("probe_elements");
        Engine::GameObject* root = Engine::GameObject::Create("uiRoot", window);
        if (withTitle) Engine::GameObject::Create("title", root)->AddComponent<Engine::Text>();
        Engine::GameObject::Create("okBtn", root)->AddComponent<Engine::Image>();
        Engine::GameObject::Create("marks", root);
        Engine::GameObject* panel = Engine::GameObject::Create("panel", root);
        for (int i = 0; i < cellCount; ++i)
            Engine::GameObject::Create("cell" + std::to_string(i), panel)->AddComponent<Engine::Image>();
        // Built inactive so that the key is set before the elements are
        // bound: this window is not registered, so it has no key of its own.
        window->SetActive(false);
        ElementProbe* probe = window->AddComponent<ElementProbe>();
        probe->InitWindow("Orvane.UI.ElementProbe");
        window->SetActive(true);
        return probe;
    }
};

TEST_F(WindowElementsTest, DeclaredElementsAreBoundByPathBeforeInit) {
    ElementProbe* probe = Build(3);
    EXPECT_TRUE(probe->boundAtInit);
    EXPECT_EQ(probe->title->GetGameObject()->GetName(), "title");
    EXPECT_EQ(probe->marks->GetName(), "marks");
    EXPECT_EQ(probe->panel, &probe->GetGameObject()->Find("uiRoot/panel")->Rect());
    ASSERT_EQ(probe->cells.size(), 3u);
    EXPECT_EQ(probe->cells[2]->GetGameObject()->GetName(), "cell2");
    // okBtn is there but is no button.
    EXPECT_EQ(probe->okBtn, nullptr);
    EXPECT_THAT(probe->GetMissingElements(),
                ElementsAre("uiRoot/okBtn: lacks the component the window needs"));
}

TEST_F(WindowElementsTest, AMissingElementIsAnErrorNamingTheWindowAndThePath) {
    ElementProbe* probe = Build(2, false);
    EXPECT_EQ(probe->title, nullptr);
    EXPECT_THAT(probe->GetMissingElements(),
                ElementsAre("uiRoot/title: no such element", "uiRoot/okBtn: lacks the component the window needs",
                            "uiRoot/panel: holds the wrong number of parts"));
    EXPECT_EQ(log.Count({"probe_elements (Orvane.UI.ElementProbe)", "template element \"uiRoot/title\"",
                         "no such element"}),
              1u);
    EXPECT_EQ(log.Count({"probe_elements (Orvane.UI.ElementProbe)", "\"uiRoot/panel\""}), 1u);
    EXPECT_EQ(log.Count({"template element"}), 3u) << "each problem reported once";

    // Binding runs once: showing the window later reports nothing again.
    probe->GetGameObject()->SetActive(false);
    probe->GetGameObject()->SetActive(true);
    EXPECT_EQ(log.Count({"template element"}), 3u);
}

}  // namespace
}  // namespace UITest
