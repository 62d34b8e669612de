#include <cstdio>

int main(int, char**) {
    std::puts("Tessary: the application frame is being built; nothing to play yet.");
    return 0;
}
