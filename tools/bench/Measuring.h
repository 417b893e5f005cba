// The benchmark's instruments: a stopwatch that keeps its readings, and the kernel's view of a process.
#pragma once

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

class Samples {
public:
    template <class Work>
    void time(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        sorted_.insert(std::ranges::upper_bound(sorted_, took.count()), took.count());
    }

    // What that share of the readings stays within.
    double withinMs(double share) const {
        return sorted_[static_cast<std::size_t>(share * static_cast<double>(sorted_.size() - 1))];
    }
    double medianMs() const { return withinMs(0.5); }
    double worstMs() const { return sorted_.back(); }

private:
    std::vector<double> sorted_;
};

// `field` is VmRSS for now and VmHWM for the peak; `process` is an id, or "self".
inline double memoryMb(const std::string& field, const std::string& process = "self") {
    std::ifstream status("/proc/" + process + "/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == field + ":") status >> kibibytes;
    }
    return kibibytes / 1024;
}

// Unlike the kernel's figure, this leaves out what is free but has not been handed back.
inline double heapInUseMb() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}
