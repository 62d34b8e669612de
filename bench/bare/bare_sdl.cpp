// The yardstick of bench/desktop.sh: the least an SDL2 program has to do to
// show what the game shows, with nothing of the game in it. It opens a
// window of the game's size with the software renderer, draws a page like
// the loading page (a background, a logo-sized block, a title and a
// tagline with SDL2_ttf), then a screen with as much text as the game
// screen (four boards of nine rows of five letters, a keyboard, a few
// labels), and redraws that whole screen once for every key pressed.
// Between keys it sleeps in SDL_WaitEvent and draws nothing.
//
//   bare_sdl FONT.ttf BOLD.ttf
//
// With TESSARY_FRAME_REPORT set it writes the same lines as the game
// ("first frame drawn at unix_ns=..." when the page is presented, "game
// screen drawn at unix_ns=..." for the screen); with
// TESSARY_EXIT_AFTER_FIRST_FRAME set it ends once the screen is presented.

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

bool Flag(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' && *value != '0';
}

long long UnixNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Report(const char* what) {
    if (Flag("TESSARY_FRAME_REPORT")) std::fprintf(stderr, "bare_sdl: %s drawn at unix_ns=%lld\n", what, UnixNanoseconds());
}

// One line of text rendered once and kept as a texture, as the game's text cache does.
struct Line {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class Lines {
public:
    Lines(SDL_Renderer* renderer, TTF_Font* font) : mRenderer(renderer), mFont(font) {}
    ~Lines() {
        for (auto& [text, line] : mLines) SDL_DestroyTexture(line.texture);
    }

    void Draw(const std::string& text, int centreX, int centreY, SDL_Color color) {
        Line& line = mLines[text];
        if (line.texture == nullptr) {
            SDL_Surface* surface = TTF_RenderUTF8_Blended(mFont, text.c_str(), SDL_Color{255, 255, 255, 255});
            if (surface == nullptr) return;
            line.texture = SDL_CreateTextureFromSurface(mRenderer, surface);
            line.width = surface->w;
            line.height = surface->h;
            SDL_FreeSurface(surface);
        }
        SDL_SetTextureColorMod(line.texture, color.r, color.g, color.b);
        const SDL_Rect to{centreX - line.width / 2, centreY - line.height / 2, line.width, line.height};
        SDL_RenderCopy(mRenderer, line.texture, nullptr, &to);
    }

private:
    SDL_Renderer* mRenderer;
    TTF_Font* mFont;
    std::map<std::string, Line> mLines;
};

void Fill(SDL_Renderer* renderer, SDL_Rect rect, SDL_Color color) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer, &rect);
}

void DrawLoadingPage(SDL_Renderer* renderer, TTF_Font* title, TTF_Font* tagline) {
    Fill(renderer, {0, 0, 540, 960}, {247, 247, 245, 255});
    Fill(renderer, {140, 190, 260, 260}, {106, 170, 100, 255});
    Lines titleLines(renderer, title), taglineLines(renderer, tagline);
    titleLines.Draw("Tessary", 270, 590, {33, 33, 38, 255});
    taglineLines.Draw("Four words. One keyboard.", 270, 640, {107, 112, 122, 255});
}

// The game screen's share of text: 180 board squares, 28 keys, 6 labels.
void DrawScreen(SDL_Renderer* renderer, Lines& letters, Lines& labels, const std::string& typed) {
    Fill(renderer, {0, 0, 540, 960}, {247, 247, 245, 255});
    static const char* const kLabels[] = {"Daily", "Practice", "Tessary", "Hard", "Settings", "Stats"};
    for (int i = 0; i < 6; ++i) labels.Draw(kLabels[i], 45 + i * 90, 30, {33, 33, 38, 255});
    for (int board = 0; board < 4; ++board) {
        const int left = 12 + (board % 2) * 264, top = 60 + (board / 2) * 300;
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 5; ++col) {
                const SDL_Rect square{left + col * 51, top + row * 32, 48, 29};
                Fill(renderer, square, {220, 222, 226, 255});
                const size_t at = static_cast<size_t>(row * 5 + col);
                const char letter = row == 0 && at < typed.size() ? typed[at] : static_cast<char>('A' + (at * 7 + board) % 26);
                letters.Draw(std::string(1, letter), square.x + 24, square.y + 14, {33, 33, 38, 255});
            }
    }
    static const char* const kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    for (int row = 0; row < 3; ++row) {
        const std::string keys = kRows[row];
        for (size_t i = 0; i < keys.size(); ++i) {
            const SDL_Rect key{static_cast<int>(6 + i * 53 + row * 26), 680 + row * 70, 48, 62};
            Fill(renderer, key, {210, 212, 216, 255});
            letters.Draw(std::string(1, keys[i]), key.x + 24, key.y + 31, {33, 33, 38, 255});
        }
    }
    labels.Draw("Enter", 60, 900, {33, 33, 38, 255});
    labels.Draw("Back", 480, 900, {33, 33, 38, 255});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bare_sdl FONT.ttf BOLD.ttf\n");
        return 2;
    }
    SDL_SetMainReady();
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("bare_sdl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    TTF_Font* regular = TTF_OpenFont(argv[1], 24);
    TTF_Font* title = TTF_OpenFont(argv[2], 48);
    TTF_Font* tagline = TTF_OpenFont(argv[1], 21);
    if (renderer == nullptr || regular == nullptr || title == nullptr || tagline == nullptr) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (Uint32 type : {SDL_MOUSEMOTION, SDL_KEYUP, SDL_TEXTINPUT, SDL_TEXTEDITING}) SDL_EventState(type, SDL_IGNORE);
    SDL_StopTextInput();

    DrawLoadingPage(renderer, title, tagline);
    SDL_RenderPresent(renderer);
    Report("first frame");

    Lines letters(renderer, regular), labels(renderer, tagline);
    std::string typed;
    DrawScreen(renderer, letters, labels, typed);
    SDL_RenderPresent(renderer);
    Report("game screen");
    const bool exitAfterScreen = Flag("TESSARY_EXIT_AFTER_FIRST_FRAME");

    bool running = !exitAfterScreen;
    while (running) {
        SDL_Event event;
        if (!SDL_WaitEvent(&event)) break;
        bool redraw = false;
        do {
            if (event.type == SDL_QUIT) running = false;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) redraw = true;
            if (event.type == SDL_KEYDOWN) {
                const SDL_Keycode key = event.key.keysym.sym;
                if (key >= SDLK_a && key <= SDLK_z && typed.size() < 5) typed += static_cast<char>('A' + (key - SDLK_a));
                if (key == SDLK_BACKSPACE && !typed.empty()) typed.pop_back();
                redraw = true;
            }
        } while (SDL_PollEvent(&event));
        if (!redraw) continue;
        DrawScreen(renderer, letters, labels, typed);
        SDL_RenderPresent(renderer);
    }
    TTF_CloseFont(regular);
    TTF_CloseFont(title);
    TTF_CloseFont(tagline);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
