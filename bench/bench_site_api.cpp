// Building request bodies and parsing list replies: the per-page cost of every paged list.
#include <benchmark/benchmark.h>

#include "net/LinkMaker.h"
#include "net/ParseData.h"

static void BM_FilterBody(benchmark::State& state) {
  LinkMaker lm;
  const Json filter = {{"city", "تهران"}, {"category", 12}};
  // The filter and LinkMaker are built once outside the loop, so only building the body for page 3
  // of 30 rows is timed.
  for (auto _ : state) benchmark::DoNotOptimize(lm.getFilterADParms(filter, 3, 30));
}
BENCHMARK(BM_FilterBody);

static void BM_ParseAdPage(benchmark::State& state) {
  Json page = Json::array();
  for (int i = 0; i < 30; ++i)
    page.push_back({{"ID", i},
                    {"post_title", "آگهی فروش آپارتمان"},
                    {"post_date", "2026-12-01 10:00:00"},
                    {"images", {"http://127.0.0.1/a.jpg"}},
                    {"post_meta", {{"price", {"1500000"}}}}});
  // The 30-ad page is serialized once; each iteration parses the same text, as one page of a list
  // reply.
  const QString text = qs(page.dump());
  ParseData pd;
  for (auto _ : state) benchmark::DoNotOptimize(pd.toDic(text));
}
BENCHMARK(BM_ParseAdPage);
