// A picked photo of 4000 x 3000 made ready to send as the ad form does it: drawn 250 points high at the screen's
// scale, JPEG at full quality, Base64. Also the memory while the form holds three such pictures.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include "ResidentMemory.h"
#include "post/AdPicture.h"
#include "post/PictureStrip.h"

namespace {

// A photo-like picture: gradients with noise, so the JPEG is not trivially small.
QImage photo() {
  QImage image(4000, 3000, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, 4000, 3000);
  gradient.setColorAt(0, QColor(30, 90, 160));
  gradient.setColorAt(1, QColor(220, 180, 90));
  painter.fillRect(image.rect(), gradient);
  painter.end();
  QRandomGenerator random(7);
  for (int y = 0; y < image.height(); y += 3) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] ^= random.bounded(0x202020);
  }
  return image;
}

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
