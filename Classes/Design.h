// From the 1024 by 768 design space, in which everything is authored, to the window's space.
#pragma once

#include "Classes/PictureData.h"
#include "engine/core/PointList.h"
#include "engine/director/Director.h"

constexpr engine::Size kDesignSize{1024, 768};
constexpr DesignPoint kDesignCentre{512, 384};

inline engine::Size windowSize() { return engine::director().windowSize(); }
inline float POSX() { return windowSize().width / kDesignSize.width; }
inline float POSY() { return windowSize().height / kDesignSize.height; }

// Each product is formed in double precision and rounded once.
inline float designX(double x) { return static_cast<float>(POSX() * x); }
inline float designY(double y) { return static_cast<float>(POSY() * y); }
inline engine::Point design(DesignPoint at) { return {designX(at.x), designY(at.y)}; }
inline engine::Size designSize(double width, double height) { return {designX(width), designY(height)}; }
inline engine::Scale designScale(double x = 1, double y = 1) { return {designX(x), designY(y)}; }
// The same on both axes.
inline float uniformScale(float factor = 1) { return factor * (POSX() + POSY()) / 2; }

inline void appendDesignPoints(engine::PointList& list, DesignPoints points) {
    for (const DesignPoint at : points) list.append(design(at));
}

// Places far outside any window, where sprites wait while they are not in use.
constexpr engine::Point kParked{100000, 100000};
constexpr engine::Point kParkedLow{100000, 10000};
constexpr engine::Point kParkedFar{1000000, 100000};
