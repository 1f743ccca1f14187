// A picked photo of 4000 x 3000 made ready to send as the ad form does it: drawn 250 points high at the screen's
// scale, JPEG at full quality, Base64. Also the memory while the form holds three such pictures.
#include <benchmark/benchmark.h>

#include <QImage>

#include "Photo.h"
#include "ResidentMemory.h"
#include "post/AdPicture.h"
#include "post/PictureStrip.h"

namespace {

QString ready(const QImage& picked) { return AdPicture::encoded(AdPicture::scaled(picked)); }

void BM_ScaleAndEncodeOnePicture(benchmark::State& state) {
  const QImage picked = photo();
  qsizetype bytes = 0;
  for (auto _ : state) {
    const QString text = ready(picked);
    bytes = text.size();
    benchmark::DoNotOptimize(text.constData());
  }
  state.counters["base64_kb"] = double(bytes) / 1024.0;
}
BENCHMARK(BM_ScaleAndEncodeOnePicture)->Unit(benchmark::kMillisecond);

// Three pictures picked one after another into the form's strip, each dropped once it is shown and encoded.
void BM_MemoryWhileThreeAreHeld(benchmark::State& state) {
  double growth = 0;
  for (auto _ : state) {
    const double before = residentMb();
    PictureStrip strip;
    for (int i = 0; i < 3; ++i) {
      const QImage picked = photo();
      strip.append(picked, ready(picked));
    }
    growth = residentMb() - before;
    benchmark::DoNotOptimize(strip.count());
  }
  state.counters["rss_mb_growth_three_held"] = growth;
}
BENCHMARK(BM_MemoryWhileThreeAreHeld)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
