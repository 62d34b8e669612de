/*
 * Keeps one process-wide record of the quit flag and of the hooks that singleton classes add on
 * first use, and finds or builds the objects singletons live on. ApplicationQuit raises the flag
 * and runs the quit hooks; ResetForTests lowers it and runs the reset hooks. Neither empties the
 * lists, because a class registers just once per process.
 */
#include "app/MonoSingletonBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Orvane {
namespace {

struct Registry {
    std::vector<void (*)()> quitHooks;
    std::vector<void (*)()> resetHooks;
    bool quitting = false;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

Engine::GameObject* FindRoot(std::string_view name) {
    Engine::Scene& scene = Engine::Scene::Current();
    for (size_t i = 0; i < scene.GetRootCount(); ++i)
        if (scene.GetRoot(i)->GetName() == name) return scene.GetRoot(i);
    return nullptr;
}

Engine::GameObject* FindOrBuildChild(Engine::GameObject* parent, std::string_view name) {
    if (parent == nullptr) {
        if (Engine::GameObject* root = FindRoot(name)) return root;
        return Engine::GameObject::Create(std::string(name));
    }
    for (size_t i = 0; i < parent->GetChildCount(); ++i)
        if (parent->GetChild(i)->GetName() == name) return parent->GetChild(i);
    return Engine::GameObject::Create(std::string(name), parent);
}

}  // namespace

void MonoSingletonBase::ApplicationQuit() {
    Registry& registry = GetRegistry();
    // Raised before the hooks run, so Instance() already answers null while singletons are being
    // destroyed.
    registry.quitting = true;
    // Copied: a singleton's destruction may make another one first use.
    const std::vector<void (*)()> hooks = registry.quitHooks;
    for (auto hook : hooks) hook();
}

bool MonoSingletonBase::IsApplicationQuitting() { return GetRegistry().quitting; }

void MonoSingletonBase::ResetForTests() {
    Registry& registry = GetRegistry();
    registry.quitting = false;
    for (auto hook : registry.resetHooks) hook();
}

void MonoSingletonBase::TrackType(TypeHooks hooks) {
    GetRegistry().quitHooks.push_back(hooks.onApplicationQuit);
    GetRegistry().resetHooks.push_back(hooks.reset);
}

Engine::GameObject* MonoSingletonBase::FindOrBuildPath(std::string_view path) {
    Engine::GameObject* current = nullptr;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        // "GameRoot/Audio" takes two passes: the root GameRoot, then its child Audio. Empty parts,
        // as in "/A//B", are skipped.
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (!name.empty()) current = FindOrBuildChild(current, name);
    }
    return current;
}

std::string MonoSingletonBase::ShortTypeName(const std::type_info& type) {
    std::string name = Demangle(type.name());
    // Template arguments go first: in "A::Pool<B::C>" the last "::" lies inside them, and
    // searching before the cut would give "C>" instead of "Pool".
    const size_t templateStart = name.find('<');
    if (templateStart != std::string::npos) name.erase(templateStart);
    const size_t lastScope = name.rfind("::");
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace Orvane
