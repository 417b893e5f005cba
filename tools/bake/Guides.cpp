/*
 * Decides where and how large the animal stands on the paper, then paints a guide for each
 * position in the picture's layout. Without a placement from the artist, it paints the animal
 * once, collects spots well inside it, and scores a grid of sizes and shifts by how far the sample
 * targets fall from those spots. The PaperMap that results carries the placement into the
 * painting, so guides and search agree on the geometry.
 */
#include "tools/bake/Guides.h"

#include "Classes/colouring/GuideLayout.h"
#include "tools/bake/Paint.h"
#include "tools/bake/StrokeFit.h"
#include "tools/bake/Text.h"

namespace bake {
namespace {

// (1280 / 1024) / (800 / 768) = 1.25 / 1.0417 = 1.2.
constexpr double kStretch = (kWindow.x / kDesignSpace.high.x) / (kWindow.y / kDesignSpace.high.y);
constexpr double kLargestScale = 1.4;
constexpr double kSizeShares[] = {1, 0.96, 0.92, 0.88, 0.84};
constexpr double kCostOfShrinking = 400;  // a tenth of the size is worth 40 units of missed points
constexpr double kCostOfOffCentre = 0.05;
constexpr double kSearchStep = 10;
constexpr double kNearEnough = 7;

// A coarse grid of the places that lie well inside the animal.
Polyline spotsOnAnimal(const Drawing& drawing, const Box& animal) {
    constexpr Point kAround[] = {{-kNearEnough, 0}, {kNearEnough, 0}, {0, -kNearEnough}, {0, kNearEnough}};
    const Canvas image = Canvas::around(animal, animal.centre());
    paintInColour(image.pen(), drawing);
    Polyline spots;
    for (double y = animal.low.y; y < animal.high.y; y += kSearchStep) {
        for (double x = animal.low.x; x < animal.high.x; x += kSearchStep) {
            // A place counts only if the paint is more than half opaque 7 units to its left,
            // right, bottom and top, which keeps spots away from the edge.
            const auto covered = [&](Point offset) { return image.opacityAt(Point{x, y} + offset) > 0.5; };
            if (std::ranges::all_of(kAround, covered)) spots.push_back({x, y});
        }
    }
    return spots;
}

// What the shadow should touch: each given sample point, and each side of their extent.
std::vector<Box> targetsOf(const SampleFacts& samples) {
    std::vector<Box> targets;
    if (samples.count == 0) return targets;
    for (const auto& [index, pin] : samples.pins) targets.push_back({pin, pin});
    for (const Side& side : kSides) {
        Box edge = samples.extent;
        // Flattens the extent to a line along one side, so touching it anywhere will do.
        edge.low[side.axis] = edge.high[side.axis] = side.of(samples.extent);
        targets.push_back(edge);
    }
    return targets;
}

// How far the targets lie off the animal, in all.
double missedBy(const PaperMap& map, const Polyline& spots, const std::vector<Box>& targets) {
    double missed = 0;
    for (const Box& target : targets) {
        const auto [low, high] = map.toDrawing(target);
        // Caps the miss of a single target at 1024 - 7 = 1017, even when there are no spots at
        // all.
        double nearestSquared = kDesignSpace.high.x * kDesignSpace.high.x;
        for (const Point spot : spots) {
            // Clamping finds the point of the target nearest to the spot; for a spot inside the
            // target the gap is zero.
            const Point gap =
                spot - Point{std::clamp(spot.x, low.x, high.x), std::clamp(spot.y, low.y, high.y)};
            nearestSquared = std::min(nearestSquared, gap.x * gap.x + gap.y * gap.y);
        }
        // The first 7 units are free, since the paint reaches about that far beyond a spot: a gap
        // of 10 costs 3.
        missed += std::max(0.0, std::sqrt(nearestSquared) - kNearEnough);
    }
    return missed;
}

}  // namespace

// The scale across is divided by the stretch, so 0.9 upward becomes 0.75 across.
Point PaperMap::scale() const { return {placement_.scale / kStretch, placement_.scale}; }

Point PaperMap::toPaper(Point drawn) const {
    const Point offset = drawn - animal_.centre();
    return placement_.centre + Point{offset.x * scale().x, offset.y * scale().y};
}

// The exact inverse of toPaper; a change to one must be matched in the other.
Point PaperMap::toDrawing(Point onPaper) const {
    const Point offset = onPaper - placement_.centre;
    return animal_.centre() + Point{offset.x / scale().x, offset.y / scale().y};
}

void PaperMap::applyTo(cairo_t* pen) const { centreOn(pen, animal_, placement_.centre, scale()); }

PaperMap placeOnPaper(const Drawing& drawing) {
    const Box animal = animalBounds(drawing);
    if (drawing.placement) return {animal, *drawing.placement};

    const Polyline spots = spotsOnAnimal(drawing, animal);
    const std::vector<Box> targets = targetsOf(drawing.samples);
    // The animal will be narrowed by 1.2, so the 720 units of free width can take a drawing 864
    // wide.
    const Point room{kFreePaper.size().x * kStretch, kFreePaper.size().y};
    const double largest = std::min(kLargestScale, animal.scaleToFit(room));
    Placement best;
    double leastCost = kInfinity;
    for (const double share : kSizeShares) {
        // Cut down to two decimals, never up, so the animal still fits: 1.4 * 0.96 = 1.344 becomes
        // 1.34.
        const double scale = std::floor(largest * share * 100) / 100;
        const Point slack = kFreePaper.size() - PaperMap(animal, {{}, scale}).toPaper(animal).size();
        // Half the slack in whole steps: 95 units give 4 steps each way, so no shift pushes the
        // animal off the free paper.
        const int across = static_cast<int>(slack.x / 2 / kSearchStep);
        const int up = static_cast<int>(slack.y / 2 / kSearchStep);
        for (int row = -up; row <= up; ++row) {
            for (int column = -across; column <= across; ++column) {
                const Point shift{column * kSearchStep, row * kSearchStep};
                const Placement placement{kFreePaper.centre() + shift, scale};
                // At a share of 0.96 shrinking costs 16, and a shift of 100 units costs 5, so
                // being off centre mostly settles near ties.
                const double cost = missedBy({animal, placement}, spots, targets) +
                                    kCostOfShrinking * (1 - share) + kCostOfOffCentre * distance(shift, {});
                if (cost < leastCost) std::tie(leastCost, best) = std::pair{cost, placement};
            }
        }
    }
    return {animal, best};
}

std::vector<Canvas> paintGuides(const Drawing& drawing, const PaperMap& map, int picture, Misses& misses) {
    const GuideLayout& layout = guideLayout(picture);
    std::vector<Canvas> guides;
    Box soFar;
    for (const DesignPoint position : layout.positions) {
        const int step = static_cast<int>(guides.size()) + 1;
        const Box added =
            drawing.bounds([&](const Shape& shape) { return shape.inGuides() && shape.step == step; });
        // An empty step is noted but does not stop the work; its guide covers the same bounds as
        // the one before.
        if (added.empty()) misses.push_back(text("step ", step, " adds nothing to the drawing"));
        soFar.add(added);
        guides.push_back(
            Canvas::around(map.toPaper(soFar), {position.x, position.y}, {layout.scaleX, layout.scaleY}));
        cairo_t* pen = guides.back().pen();
        const PenScope scope(pen);
        map.applyTo(pen);
        paintShadow(pen, drawing, step);
    }
    return guides;
}

}  // namespace bake
