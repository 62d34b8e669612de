/*
 * Works out the rectangle the window opens at and keeps it between runs. Fit and Restore both take
 * their size from Shrunk and then set the corner, Fit by centring and Restore by pushing the old
 * corner back inside the area. Restore hands over to Fit when the saved size is under the minimum.
 * Load and Save share four integer keys in the save store.
 */
#include "engine/WindowPlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/SaveStore.h"

namespace Engine {

namespace {

constexpr std::string_view kX = "window.x";
constexpr std::string_view kY = "window.y";
constexpr std::string_view kWidth = "window.width";
constexpr std::string_view kHeight = "window.height";

// width x height shrunk to fit inside maxWidth x maxHeight, keeping its shape.
WindowRect Shrunk(int width, int height, int maxWidth, int maxHeight) {
    // The 1.0 keeps a small window from being enlarged. Both sizes must be above zero, which the
    // callers check first. With 600 x 1200 in 1856 x 1000 the scale is 1000 / 1200, giving 500 x
    // 1000.
    const double scale = std::min({1.0, static_cast<double>(maxWidth) / width, static_cast<double>(maxHeight) / height});
    return {0, 0, std::max(1, static_cast<int>(std::lround(width * scale))),
            std::max(1, static_cast<int>(std::lround(height * scale)))};
}

int Centred(int start, int span, int size) { return start + (span - size) / 2; }

}  // namespace

WindowRect WindowPlacement::Fit(const WindowRect& usable, int width, int height) {
    if (width <= 0 || height <= 0) return usable;
    WindowRect rect = Shrunk(width, height, std::max(MIN_WIDTH, usable.width - 2 * MARGIN),
                             std::max(MIN_HEIGHT, usable.height - 2 * MARGIN));
    rect.x = Centred(usable.x, usable.width, rect.width);
    // The minimum height can exceed a low area: at 300 points the limit is still 320, centring
    // gives -10, and the top edge is held at usable.y instead.
    rect.y = std::max(usable.y, Centred(usable.y, usable.height, rect.height));
    return rect;
}

WindowRect WindowPlacement::Restore(const WindowRect& saved, const WindowRect& usable, int width, int height) {
    if (saved.width < MIN_WIDTH || saved.height < MIN_HEIGHT) return Fit(usable, width, height);
    // No margin comes off here, so a window that filled the area keeps its size.
    WindowRect rect = Shrunk(saved.width, saved.height, std::max(MIN_WIDTH, usable.width),
                             std::max(MIN_HEIGHT, usable.height));
    // Moved back on to the area; the top-left corner wins on a screen too
    // small for the window, so its title bar stays in reach.
    rect.x = std::max(usable.x, std::min(saved.x, usable.x + usable.width - rect.width));
    rect.y = std::max(usable.y, std::min(saved.y, usable.y + usable.height - rect.height));
    return rect;
}

std::optional<WindowRect> WindowPlacement::Load(std::string_view file) {
    for (std::string_view key : {kX, kY, kWidth, kHeight})
        if (!SaveStore::HasKey(file, key)) return std::nullopt;
    return WindowRect{SaveStore::GetInt(file, kX), SaveStore::GetInt(file, kY), SaveStore::GetInt(file, kWidth),
                      SaveStore::GetInt(file, kHeight)};
}

void WindowPlacement::Save(std::string_view file, const WindowRect& rect) {
    // An empty optional equals no rectangle, so a first save goes through.
    if (Load(file) == rect) return;
    SaveStore::SetMany(file, {{std::string(kX), rect.x},
                              {std::string(kY), rect.y},
                              {std::string(kWidth), rect.width},
                              {std::string(kHeight), rect.height}});
}

}  // namespace Engine
