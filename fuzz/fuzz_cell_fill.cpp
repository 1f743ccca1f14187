// One ad record of a list reply filled into a row, in every list's variant.
#include "FuzzHome.h"
#include "browse/CellAds.h"
#include "net/ParseData.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  startFuzzApp(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Json ads = ParseData().toDic(fuzzText(data, size));
  if (!ads.is_array()) return 0;
  static CellAds* cell = new CellAds();
  CellAdsOptions own;
  own.soldSource = CellAdsOptions::SoldSource::Meta;
  own.showStatus = true;
  own.translateTime = true;
  int row = 0;
  for (const Json& ad : ads) {
    cell->prepareForReuse();
    cell->fill(ad, row, row % 2 ? own : CellAdsOptions{});
    ++row;
  }
  return 0;
}
