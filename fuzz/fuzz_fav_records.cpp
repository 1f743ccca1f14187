// The stored favourites as the favourites list shows them and the ad page marks and unmarks one, and as the store
// keeps them across a restart.
#include "FuzzHome.h"
#include "browse/FavStore.h"
#include "browse/VCFavAds.h"
#include "platform/UserDefaults.h"

namespace {

constexpr int kRows = 16;

// The stored list as the next start reads it from the file.
Json afterRestart() {
  UserDefaults::reloadStandard();
  const Json* list = UserDefaults::standard().find(QLatin1String(FavStore::kKey));
  return list ? *list : Json();
}

Json others(const Json& list) {
  Json out = Json::array();
  for (const Json& entry : list)
    if (!entry.is_object()) out.push_back(entry);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  startFuzzApp(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static VCFavAds* screen = [] {
    auto* s = new VCFavAds();
    s->resize(390, 844);
    s->loadViewIfNeeded();
    return s;
  }();
  // The list as the preferences file holds it.
  const Json stored = json::parse(std::string(reinterpret_cast<const char*>(data), size));
  if (stored.is_discarded()) return 0;
  UserDefaults::standard().set(QLatin1String(FavStore::kKey), stored, false);

  screen->viewWillAppear(false);
  for (int row = 0; row < screen->tableview->numberOfRows() && row < kRows; ++row) {
    screen->tableview->scrollToRow(row);
    (void)screen->tableview->cellForRow(row);
  }

  // Unmarked and marked again on its page, the first record leaves what is no record as it was, and comes back at
  // the end; the list reads the same after a restart.
  FavStore store;
  const std::vector<Json> ads = store.ads();
  if (!ads.empty()) {
    const Json& ad = ads.front();
    store.remove(ad);
    fuzzCheck(!store.contains(ad), "an unmarked ad is no favourite");
    const Json kept = afterRestart();
    fuzzCheck(others(kept) == others(stored.is_array() ? stored : Json::array()),
              "entries that are no ad records stay untouched");
    store.add(ad);
    fuzzCheck(store.contains(ad), "a marked ad is a favourite");
    const Json marked = afterRestart();
    fuzzCheck(marked.is_array() && !marked.empty() && marked.back() == ad, "a marked ad is kept whole after a restart");
  }
  endFuzzInput();
  return 0;
}
