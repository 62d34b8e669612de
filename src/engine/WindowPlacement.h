#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// A window's place on the desktop, in screen points.
struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowRect&) const = default;
};

// Where the game's window opens: the size it asks for, shrunk (keeping its
// shape) to fit the usable area of the screen (the screen less its panels
// and docks) with a margin, and centred there; or where it was last, moved
// and shrunk as little as it takes to lie wholly on that area again.
class WindowPlacement {
public:
    // Space kept free round a fitted window, in points: room for its
    // title bar and a glimpse of the desktop.
    static constexpr int MARGIN = 32;
    // The smallest window worth opening.
    static constexpr int MIN_WIDTH = 180;
    static constexpr int MIN_HEIGHT = 320;

    static WindowRect Fit(const WindowRect& usable, int width, int height);
    // A remembered place smaller than the smallest window is not kept: the
    // window is fitted as at its first start, at width x height.
    static WindowRect Restore(const WindowRect& saved, const WindowRect& usable, int width, int height);

    // The placement remembered in the save store file, when it holds one.
    static std::optional<WindowRect> Load(std::string_view file);
    static void Save(std::string_view file, const WindowRect& rect);
};

}  // namespace Engine
