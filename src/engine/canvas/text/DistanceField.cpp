#include "engine/canvas/text/DistanceField.h"

namespace fennick::inline engine {
namespace {

constexpr float Far = 1e9f;

/// Turns a grid of squared distances to a seed within each pixel into squared distances to the nearest seed anywhere,
/// by the lower envelope of parabolas along each column and then each row.
class Envelope {
public:
    void Spread(std::vector<float>& grid, const Vector2Int& size) {
        for (int x = 0; x < size.x; ++x) {
            SpreadLine(&grid[x], size.x, size.y);
        }
        for (int y = 0; y < size.y; ++y) {
            SpreadLine(&grid[static_cast<std::size_t>(y) * size.x], 1, size.x);
        }
    }

private:
    struct Parabola {
        float apex;
        float height;
        /// From here on it is the lowest.
        float from;
    };

    void SpreadLine(float* line, std::ptrdiff_t stride, int count) {
        _lowest.clear();
        for (int i = 0; i < count; ++i) {
            Parabola next = {static_cast<float>(i), line[i * stride], -Infinity};
            // A seed between two seeds is nearest to nothing but itself, and most seeds are such.
            const bool isAmongSeeds = next.height == 0 && i > 0 && i + 1 < count && line[(i - 1) * stride] == 0 &&
                                      line[(i + 1) * stride] == 0;
            if (next.height >= Far || isAmongSeeds) {
                continue;
            }
            for (; !_lowest.empty(); _lowest.pop_back()) {
                const Parabola& last = _lowest.back();
                next.from = ((next.height - last.height) / (next.apex - last.apex) + next.apex + last.apex) / 2;
                if (next.from > last.from) {
                    break;
                }
            }
            _lowest.push_back(next);
        }
        std::size_t current = 0;
        for (int i = 0; i < count && !_lowest.empty(); ++i) {
            if (line[i * stride] == 0) {
                continue;
            }
            const auto at = static_cast<float>(i);
            while (current + 1 < _lowest.size() && _lowest[current + 1].from < at) {
                ++current;
            }
            const Parabola& lowest = _lowest[current];
            line[i * stride] = lowest.height + (at - lowest.apex) * (at - lowest.apex);
        }
    }

    std::vector<Parabola> _lowest;
};

} // namespace

GreyImage ToDistanceField(const GreyImage& coverage, float spread) {
    // A partly covered pixel knows how near the edge passes to its centre.
    std::vector<float> toInside(coverage.pixels.size()), toOutside(coverage.pixels.size());
    for (std::size_t i = 0; i < coverage.pixels.size(); ++i) {
        const std::uint8_t pixel = coverage.pixels[i];
        const float depth = static_cast<float>(pixel) / 255 - 0.5f;
        toInside[i] = pixel == 0 ? Far : depth < 0 ? depth * depth : 0;
        toOutside[i] = pixel == 255 ? Far : depth > 0 ? depth * depth : 0;
    }
    Envelope envelope;
    envelope.Spread(toInside, coverage.size);
    envelope.Spread(toOutside, coverage.size);

    const auto depthAt = [&](int x, int y) {
        const int i = y * coverage.size.x + x;
        return std::sqrt(toOutside[i]) - std::sqrt(toInside[i]);
    };
    GreyImage field = {coverage.size / 2};
    for (int y = 0; y < 2 * field.size.y; y += 2) {
        for (int x = 0; x < 2 * field.size.x; x += 2) {
            const float depth = (depthAt(x, y) + depthAt(x + 1, y) + depthAt(x, y + 1) + depthAt(x + 1, y + 1)) / 8;
            field.pixels.push_back(static_cast<std::uint8_t>(std::lround(255 * Clamp01(0.5f + depth / (2 * spread)))));
        }
    }
    return field;
}

} // namespace fennick::inline engine
