// The arithmetic of the level grid: 31 levels, six to a page, in two rows of three. All count from 1.
#pragma once

constexpr int kLevelsPerPage = 6;
constexpr int kLevelsPerRow = 3;

constexpr int slotOf(int level) { return (level - 1) % kLevelsPerPage + 1; }
constexpr int columnOf(int level) { return (level - 1) % kLevelsPerRow + 1; }
constexpr int firstOfPage(int level) { return level - slotOf(level) + 1; }
