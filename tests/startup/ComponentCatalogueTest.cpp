// The one list of the game's template components and windows: it covers
// every component the shipped templates name, each line registers the name
// it lists, and a window registered only through it opens by its key.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "StartupFixture.h"
#include "engine/TemplateRegistry.h"
#include "startup/ComponentCatalogue.h"

namespace StartupTest {
namespace {

using Brickfold::Scripts::ComponentCatalogue;

// Walks a template tree depth first and gathers the type names into a set, so a repeated component
// counts once. Nodes that are not objects and components without a type are passed over.
void CollectComponentTypes(const nlohmann::json& node, std::set<std::string>& types) {
    if (!node.is_object()) return;
    if (const auto components = node.find("components"); components != node.end() && components->is_array())
        for (const auto& component : *components)
            if (component.is_object() && component.contains("type")) types.insert(component["type"].get<std::string>());
    if (const auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children) CollectComponentTypes(child, types);
}

// Component name -> a shipped template that uses it.
std::map<std::string, std::string> ComponentsOfShippedTemplates() {
    const std::filesystem::path assets = std::filesystem::path(TESSARY_SOURCE_DIR) / "assets";
    std::map<std::string, std::string> users;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".prefab") continue;
        std::set<std::string> types;
        CollectComponentTypes(nlohmann::json::parse(std::ifstream(entry.path())), types);
        // emplace keeps the first template found for a type. Directory order is not specified, so
        // the file named in a failure may vary between machines.
        for (const std::string& type : types) users.emplace(type, entry.path().lexically_relative(assets).string());
    }
    return users;
}

// Clears the listed names from the shared registry. Without this, a name registered earlier or by
// other means would hide a line that registers nothing or the wrong name.
void UnregisterEveryListedName() {
    for (const ComponentCatalogue::Entry& entry : ComponentCatalogue::Entries())
        Engine::TemplateRegistry::UnregisterComponent(entry.name);
}

using ComponentCatalogueTest = StartupFixture;

TEST_F(ComponentCatalogueTest, EveryComponentTheShippedTemplatesNameIsRegistered) {
    UnregisterEveryListedName();
    ComponentCatalogue::RegisterAll();
    const auto users = ComponentsOfShippedTemplates();
    // With no templates found, the loop below would check nothing and the test would pass, so an
    // empty result fails first.
    ASSERT_FALSE(users.empty());
    for (const auto& [type, file] : users)
        EXPECT_TRUE(Engine::TemplateRegistry::IsRegistered(type)) << type << " (used by assets/" << file << ")";
}

TEST_F(ComponentCatalogueTest, EachLineRegistersTheNameItLists) {
    UnregisterEveryListedName();
    for (const ComponentCatalogue::Entry& entry : ComponentCatalogue::Entries()) {
        // The check follows each registration at once, so a failure points at the line whose
        // function registered another name.
        entry.registerIt();
        EXPECT_TRUE(Engine::TemplateRegistry::IsRegistered(entry.name)) << entry.name;
    }
}

TEST_F(ComponentCatalogueTest, AWindowRegisteredOnlyThroughTheListOpensByItsKey) {
    // The names are cleared before StartUp, which must put them back itself, since nothing in this
    // test calls RegisterAll.
    UnregisterEveryListedName();
    ASSERT_TRUE(StartUp());
    auto* ui = Orvane::UI::UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    for (const ComponentCatalogue::Entry& entry : ComponentCatalogue::Entries()) {
        if (!entry.isWindow) continue;
        Orvane::UI::UIWindowBase* window = ui->OpenUIWindow(entry.name, false);
        // An ASSERT, because the window is used on the next line and a null pointer must end the
        // test first.
        ASSERT_NE(window, nullptr) << entry.name;
        EXPECT_EQ(window->GetUIClassName(), entry.name);
    }
}

}  // namespace
}  // namespace StartupTest
