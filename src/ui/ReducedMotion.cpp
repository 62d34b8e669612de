/*
 * Keeps one shared callback and asks it on each IsOn call, so a changed answer counts at once
 * without reinstalling the source.
 */
#include "ui/ReducedMotion.h"

#include <utility>

namespace Orvane::UI {

std::function<bool()>& ReducedMotion::Source() {
    static std::function<bool()> source;
    return source;
}

bool ReducedMotion::IsOn() {
    const auto& source = Source();
    return source && source();
}

void ReducedMotion::SetSource(std::function<bool()> source) { Source() = std::move(source); }

void ReducedMotion::Clear() { Source() = nullptr; }

}  // namespace Orvane::UI
