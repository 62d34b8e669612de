#include "atlasgen/BoxBlur.h"

#include <cmath>
#include <vector>

namespace AtlasGen {

namespace {

// One box blur of `count` samples of `channels` bytes spaced `step` bytes
// apart; samples beyond the ends count as clear.
void BlurLine(uint8_t* first, int count, int step, int channels, int radius, std::vector<uint32_t>& scratch) {
    scratch.assign(static_cast<size_t>(count) * 4, 0);
    const uint32_t window = static_cast<uint32_t>(2 * radius + 1);
    for (int c = 0; c < channels; ++c) {
        uint32_t sum = 0;
        for (int i = 0; i <= radius && i < count; ++i) sum += first[static_cast<size_t>(i) * step + c];
        for (int i = 0; i < count; ++i) {
            scratch[static_cast<size_t>(i) * 4 + c] = (sum + window / 2) / window;
            const int enter = i + radius + 1, leave = i - radius;
            if (enter < count) sum += first[static_cast<size_t>(enter) * step + c];
            if (leave >= 0) sum -= first[static_cast<size_t>(leave) * step + c];
        }
    }
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < channels; ++c)
            first[static_cast<size_t>(i) * step + c] = static_cast<uint8_t>(scratch[static_cast<size_t>(i) * 4 + c]);
}

}  // namespace

void BoxBlur::Apply(uint8_t* data, int width, int height, int stride, double radius) {
    Apply(data, width, height, stride, radius, 4);
}

void BoxBlur::ApplyToAlpha(uint8_t* data, int width, int height, int stride, double radius) {
    Apply(data, width, height, stride, radius, 1);
}

void BoxBlur::Apply(uint8_t* data, int width, int height, int stride, double radius, int channels) {
    // Three passes of a box of this radius spread about as far as a
    // Gaussian blur of the given radius.
    const int box = static_cast<int>(std::lround(radius / 1.7));
    if (box <= 0) return;
    std::vector<uint32_t> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            BlurLine(data + static_cast<size_t>(y) * stride, width, channels, channels, box, scratch);
        for (int x = 0; x < width; ++x)
            BlurLine(data + static_cast<size_t>(x) * channels, height, stride, channels, box, scratch);
    }
}

}  // namespace AtlasGen
