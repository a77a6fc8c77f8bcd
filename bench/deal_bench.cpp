// A four-ticket purchase: the plan, the tickets and the ball stream. The budget is 50 µs.
#include <benchmark/benchmark.h>

#include "room/deal/deal.h"

namespace bingo::room {
namespace {

void FourTicketDeal(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MakeDeal(PlanDeal(4, 10, 400)));
}
BENCHMARK(FourTicketDeal)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bingo::room
