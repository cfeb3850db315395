// The cost of the progress record's stream: a full record (22 levels, 6 skins)
// written and read back, in memory.
#include "game/data/RecordStreams.h"

#include <benchmark/benchmark.h>

namespace {

// Times writing, reading and the full round trip of one in-memory record, which all three
// benchmarks take from the same builder. The record is built before each timed loop, and the read
// benchmark also prepares its bytes there, so its figure leaves out the cost of writing.
GameData fullRecord() {
    GameData d(22, 22, true);
    for (int i = 1; i <= 22; ++i) {
        LevelData l(i);
        // Times vary by level instead of repeating one value: level 22 gets 22 % 5 = 2 minutes and
        // 154 % 60 = 34 seconds.
        l.displayMinutes = static_cast<float>(i % 5);
        l.displaySeconds = static_cast<float>((i * 7) % 60);
        d.LevelsData->push_back(l);
    }
    for (int i = 0; i < 6; ++i) d.SkinSave->push_back({i, i < 2});
    return d;
}

void WriteAndReadBack(benchmark::State& state) {
    const GameData record = fullRecord();
    for (auto _ : state) {
        const auto bytes = writeGameData(record);
        GameData back = readGameData(bytes);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(WriteAndReadBack)->Unit(benchmark::kMicrosecond);

void Write(benchmark::State& state) {
    const GameData record = fullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(writeGameData(record));
}
BENCHMARK(Write)->Unit(benchmark::kMicrosecond);

void Read(benchmark::State& state) {
    const auto bytes = writeGameData(fullRecord());
    state.SetLabel(std::to_string(bytes.size()) + " bytes");
    for (auto _ : state) benchmark::DoNotOptimize(readGameData(bytes));
}
BENCHMARK(Read)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
