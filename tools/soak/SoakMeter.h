// What a soak run watches: the process's resident memory and the processor time
// of each frame, per level, over windows of frames, and the verdict on how they
// grew.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Resident memory of this process in MiB (/proc/self/statm).
double residentMegabytes();
// Processor time this thread has used, in microseconds (unlike the wall clock,
// it does not count time other programs of a busy machine take).
double threadMicroseconds();

struct SoakWindow {
    uint64_t endFrame = 0;
    double residentMb = 0;
    size_t inputDevices = 0;
    // Median processor time of a frame, in microseconds, for each level played in
    // it.
    std::map<std::string, double> frameMicros;
};

class SoakMeter {
public:
    void addFrame(const std::string& level, double micros) { frames_[level].push_back(micros); }
    // Ends the window at `frame` and returns it (also kept in windows()).
    const SoakWindow& closeWindow(uint64_t frame, size_t inputDevices);
    const std::vector<SoakWindow>& windows() const { return windows_; }

private:
    std::map<std::string, std::vector<double>> frames_;
    std::vector<SoakWindow> windows_;
};

struct SoakLimits {
    // Left out before the start figures: loading, caches, and under ASan its allocator,
    // which takes some 40,000 frames to settle. The larger of the two.
    size_t warmUpWindows = 3;
    double warmUpShare = 0.15;  // of the run's windows
    size_t compareWindows = 3;  // start and end are each this many windows
    double residentGrowthMb = 16;
    double frameCostGrowth = 1.3;  // end over start
};

struct SoakFigures {
    double startResidentMb = 0, endResidentMb = 0;
    std::map<std::string, std::pair<double, double>> frameMicros;  // level: start, end
};

// Windows left out at the start of a run of `windows`.
size_t warmUpWindows(size_t windows, const SoakLimits& limits);
// The figures at the start (after the warm-up) and the end of the run.
SoakFigures soakFigures(const std::vector<SoakWindow>& windows, const SoakLimits& limits);
// Why the run failed on growth; empty when memory and frame cost held.
std::vector<std::string> growthFaults(const SoakFigures& figures, const SoakLimits& limits);
