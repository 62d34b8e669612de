/*
 * Finds the five square images of one share row by child name and keeps them for whoever paints
 * the row. GetImages runs Bind on first use, and later calls return the same list.
 */
#include "core/ShareLine.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/JsonFields.h"
#include "engine/OrvaneLog.h"
#include "engine/TemplateRegistry.h"

namespace Orvane::UI {

bool ShareLine::RegisterComponent() {
    Engine::TemplateRegistry::RegisterComponent(
        COMPONENT_NAME, [](Engine::GameObject& object, const Engine::JsonFields& fields) {
            fields.RejectUnknownKeys({"type"});
            object.AddComponent<ShareLine>();
        },
        [](const Engine::JsonFields& fields) { fields.RejectUnknownKeys({"type"}); });
    return true;
}

void ShareLine::Bind() {
    // The list gets its full length before the search, so a missing square leaves null in its
    // place and index i still belongs to letter i. Being no longer empty, it also stops GetImages
    // from searching again.
    images.assign(SQUARE_COUNT, nullptr);
    Engine::GameObject* row = GetGameObject();
    if (row == nullptr) return;
    for (int i = 0; i < SQUARE_COUNT; ++i) {
        Engine::GameObject* square = row->Find("square" + std::to_string(i));
        images[i] = square != nullptr ? square->GetComponent<Engine::Image>() : nullptr;
        if (images[i] == nullptr) OrvaneLog::LogError("ShareLine ", row->GetPath(), ": no image square", i);
    }
}

const std::vector<Engine::Image*>& ShareLine::GetImages() {
    if (images.empty()) Bind();
    return images;
}

}  // namespace Orvane::UI
