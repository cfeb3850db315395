/*
 * Reduces a long run to a few figures and judges their growth. Frame costs pile up per level until
 * closeWindow() replaces them with one median each; soakFigures() then drops the warm-up and
 * compares the first remaining windows with the last, and growthFaults() holds the result against
 * the limits. Memory is compared by its peak, frame cost by its median.
 */
#include "SoakMeter.h"

#include <fmt/format.h>

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>

namespace {

// Takes a copy because nth_element reorders it. An even count gives the upper middle value: 1, 2,
// 3, 4 gives 3.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // Both numbers are in pages; the first is read only to reach the second. If reading fails, the
    // result is 0.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double threadMicroseconds() {
    timespec t{};
    // Counts the calling thread alone, so two readings can be subtracted only when taken on the
    // same thread.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The returned reference holds until the next call, which may move the vector's storage.
const SoakWindow& SoakMeter::closeWindow(uint64_t frame, size_t inputDevices) {
    SoakWindow w;
    w.endFrame = frame;
    w.residentMb = residentMegabytes();
    w.inputDevices = inputDevices;
    for (auto& [level, costs] : frames_)
        if (!costs.empty()) w.frameMicros[level] = median(costs);
    frames_.clear();
    windows_.push_back(std::move(w));
    return windows_.back();
}

size_t warmUpWindows(size_t windows, const SoakLimits& limits) {
    // The share is rounded down: by default 50 windows leave out 7, while 10 would give 1, so the
    // minimum of 3 applies.
    return std::max(limits.warmUpWindows, static_cast<size_t>(static_cast<double>(windows) * limits.warmUpShare));
}

SoakFigures soakFigures(const std::vector<SoakWindow>& windows, const SoakLimits& limits) {
    SoakFigures f;
    const size_t warmUp = warmUpWindows(windows.size(), limits);
    // All figures stay zero, which growthFaults() passes; the caller must itself reject a run this
    // short.
    if (windows.size() <= warmUp) return f;
    std::vector<SoakWindow> measured(windows.begin() + static_cast<std::ptrdiff_t>(warmUp), windows.end());
    size_t n = std::min(limits.compareWindows, measured.size());
    for (size_t i = 0; i < n; ++i) f.startResidentMb = std::max(f.startResidentMb, measured[i].residentMb);
    for (size_t i = measured.size() - n; i < measured.size(); ++i) f.endResidentMb = std::max(f.endResidentMb, measured[i].residentMb);
    // Frame cost level by level: the levels differ, and a window may hold only
    // one.
    std::map<std::string, std::vector<double>> perLevel;
    for (const SoakWindow& w : measured)
        for (auto& [level, micros] : w.frameMicros) perLevel[level].push_back(micros);
    for (auto& [level, costs] : perLevel) {
        // At most half, so start and end never share a window: 5 costs compare the first 2 with
        // the last 2, and a single cost gives no figure.
        size_t k = std::min(limits.compareWindows, costs.size() / 2);
        if (k == 0) continue;
        f.frameMicros[level] = {median({costs.begin(), costs.begin() + static_cast<std::ptrdiff_t>(k)}),
                                median({costs.end() - static_cast<std::ptrdiff_t>(k), costs.end()})};
    }
    return f;
}

std::vector<std::string> growthFaults(const SoakFigures& f, const SoakLimits& limits) {
    std::vector<std::string> faults;
    if (f.endResidentMb - f.startResidentMb > limits.residentGrowthMb)
        faults.push_back(
            fmt::format("resident memory grew from {:.1f} MiB to "
                        "{:.1f} MiB (limit +{:.0f} MiB)",
                        f.startResidentMb, f.endResidentMb, limits.residentGrowthMb));
    for (auto& [level, cost] : f.frameMicros)
        if (cost.first > 0 && cost.second > cost.first * limits.frameCostGrowth)
            faults.push_back(fmt::format("a frame of {} grew from {:.0f} us to {:.0f} us (limit x{:.2f})", level, cost.first, cost.second,
                                         limits.frameCostGrowth));
    return faults;
}
