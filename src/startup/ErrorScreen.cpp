/*
 * Builds the start-up failure screen in code, without loading a template. Show removes the old
 * stages, makes a new root canvas with its own camera, and fills it with a background, a card, two
 * texts and a button, using the small helpers for boxes, shapes and labels. The ErrorScreen
 * component sits on the background; it keeps the button's subscription and polls the back key, and
 * both lead to the same Quit. Find locates the screen later by the stage's name.
 */
#include "startup/ErrorScreen.h"

#include "content/ViewportAdjust.h"
#include "core/ThemePalette.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "startup/StageLoader.h"
#include "ui/UISceneBuilder.h"

namespace Brickfold::Scripts {
namespace {

using Orvane::UI::ThemePalette;
using Orvane::UI::UISceneBuilder;
using Orvane::UI::ColorRole;
using Orvane::UI::ThemeId;

// The theme is fixed to Light, so the colours do not depend on a theme the player has chosen.
Engine::Color Colour(ColorRole role) { return ThemePalette::Color(role, ThemeId::Light); }

Engine::GameObject* Box(const char* name, Engine::GameObject* parent, Engine::Vec2 size, Engine::Vec2 position) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->Rect().sizeDelta = size;
    object->Rect().anchoredPosition = position;
    return object;
}

Engine::Image* Shape(Engine::GameObject* object, ColorRole role) {
    auto* image = object->AddComponent<Engine::Image>();
    image->color = Colour(role);
    return image;
}

Engine::Text* Label(Engine::GameObject* object, const std::string& text, float fontSize, bool bold, ColorRole role) {
    auto* label = object->AddComponent<Engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    label->color = Colour(role);
    return label;
}

// A root canvas of the loading stage's shape, with its own camera.
Engine::GameObject* MakeStage() {
    Engine::GameObject* root = Engine::GameObject::Create(ErrorScreen::STAGE_NAME);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->referenceResolution = {UISceneBuilder::REFERENCE_WIDTH, UISceneBuilder::REFERENCE_HEIGHT};
    canvas->matchWidthOrHeight = 0;
    canvas->SetScreenSize(StageLoader::GetScreenSize());
    // The canvas is laid out in reference pixels while the camera measures world units, so the
    // root is shrunk by the number of pixels in a unit.
    const float scale = 1 / UISceneBuilder::PIXELS_PER_UNIT;
    root->Rect().localScale = {scale, scale, scale};
    auto* camera = Engine::GameObject::Create(StageLoader::MAIN_CAMERA, root)->AddComponent<Engine::Camera>();
    camera->orthographicSize = UISceneBuilder::ORTHOGRAPHIC_SIZE;
    auto* viewport = root->AddComponent<Orvane::ViewportAdjust>();
    // The flag and the camera are set before Adjust is called, as is the canvas's screen size
    // above.
    viewport->isLoadingPage = true;
    viewport->mainCamera = camera;
    viewport->Adjust();
    return root;
}

}  // namespace

ErrorScreen* ErrorScreen::Show(const std::string& text) {
    Engine::Scene& scene = Engine::Scene::Current();
    for (const char* stage : {StageLoader::LOADING_SCENE, STAGE_NAME})
        if (Engine::GameObject* old = scene.Find(stage)) Engine::GameObject::Destroy(old);

    Engine::GameObject* root = MakeStage();
    Engine::GameObject* background = Engine::GameObject::Create("background", root);
    background->Rect().StretchToParent();
    Shape(background, ColorRole::KeyboardPanel);
    auto* screen = background->AddComponent<ErrorScreen>();

    // Positions are box centres with y upwards. In the card, which spans -450 to 450, the title
    // takes 305 to 415, the message -270 to 290 and the button -410 to -290. Changing one height
    // or position means checking its neighbours.
    Engine::GameObject* card = Box("card", background, {940, 900}, {0, 0});
    Shape(card, ColorRole::DialogCard);
    Label(Box("title", card, {860, 110}, {0, 360}), TITLE, 56, true, ColorRole::DialogTitle);
    // At 34 characters a line, the 860 wide box leaves about 25 units for each character at font
    // size 34.
    screen->message = Label(Box("message", card, {860, 560}, {0, 10}), BreakLongWords(text, MAX_WORD_CHARS), 34,
                            false, ColorRole::DialogText);
    Engine::GameObject* close = Box("closeBtn", card, {420, 120}, {0, -350});
    Shape(close, ColorRole::ModeButtonSelected);
    screen->closeButton = close->AddComponent<Engine::Button>();
    Label(Box("label", close, {420, 120}, {0, 0}), CLOSE_LABEL, 48, true, ColorRole::ModeButtonSelectedText);
    screen->mCloseClick =
        screen->closeButton->OnClick().Subscribe([](const Engine::Unit&) { Engine::Application::Main().Quit(); });
    return screen;
}

ErrorScreen* ErrorScreen::Find() {
    Engine::GameObject* stage = Engine::Scene::Current().Find(STAGE_NAME);
    return stage != nullptr ? stage->GetComponentInChildren<ErrorScreen>(true) : nullptr;
}

// Copies the text and adds a line feed whenever a word's run passes maxChars. With a limit of 4,
// "ab/cde" becomes "ab/", "cde" and "abcdef" becomes "abcd", "ef". Nothing is removed, and the
// spaces and line feeds of the text start a new count.
std::string ErrorScreen::BreakLongWords(const std::string& text, size_t maxChars) {
    std::string broken;
    size_t run = 0;  // characters since the last space or line feed
    size_t lastSlash = std::string::npos;
    for (char c : text) {
        broken += c;
        if (c == ' ' || c == '\n') {
            run = 0;
            lastSlash = std::string::npos;
            continue;
        }
        // The size after the slash was added is the index just behind it, so the slash stays at
        // the end of its line.
        if (c == '/') lastSlash = broken.size();
        if (++run <= maxChars) continue;
        // Break after the last "/" of this word when there is one, else here.
        const size_t at = lastSlash != std::string::npos ? lastSlash : broken.size() - 1;
        // The characters behind the break already belong to the new line, so the count goes on
        // from their number, not from 0: after "ab/" and "cd" it is 2.
        broken.insert(at, 1, '\n');
        run = broken.size() - at - 1;
        lastSlash = std::string::npos;
    }
    return broken;
}

// Runs because WantsUpdate returns true; without that the back key would go unnoticed here.
void ErrorScreen::Update(float) {
    if (Engine::Input::Main().GetBackKeyDown()) Engine::Application::Main().Quit();
}

}  // namespace Brickfold::Scripts
