#include <benchmark/benchmark.h>

#include "engine/chord_names.h"

namespace {

// Names every one of the 4,096 note sets; one iteration is one lookup.
void BM_GetChordNameAllMasks(benchmark::State& state)
{
    const UserDirList userDir = {{"mine", 0x0003}, {"other", 0x0007}};
    std::string name;
    name.reserve(64);
    unsigned mask = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::GetChordName(static_cast<PitchClassMask>(mask), name, userDir));
        benchmark::DoNotOptimize(name.data());
        mask = (mask + 1) & 0xFFF;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetChordNameAllMasks);

}  // namespace

BENCHMARK_MAIN();
