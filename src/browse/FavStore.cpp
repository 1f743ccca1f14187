/*
 * Reads and rewrites the favourites list kept in preferences. Every call loads the whole stored
 * array afresh, and add and remove each write a whole new array back, so nothing is cached between
 * calls.
 */
#include "browse/FavStore.h"

#include "core/PrefSetting.h"

Json FavStore::stored() const { return PrefSetting().ReadArrKey(QLatin1String(kKey)); }

bool FavStore::sameAd(const Json& entry, const Json& ad) {
  return isAd(entry) && json::number(entry, "ID") == json::number(ad, "ID");
}

std::vector<Json> FavStore::ads() const {
  std::vector<Json> out;
  for (const Json& entry : stored())
    if (isAd(entry)) out.push_back(entry);
  return out;
}

bool FavStore::contains(const Json& ad) const {
  for (const Json& entry : stored())
    if (sameAd(entry, ad)) return true;
  return false;
}

void FavStore::add(const Json& ad) {
  Json list = stored();
  list.push_back(ad);
  PrefSetting().WriteArrKey(QLatin1String(kKey), list);
}

void FavStore::remove(const Json& ad) {
  // Entries that are not ad records never match, so a removal keeps them.
  Json kept = Json::array();
  for (const Json& entry : stored())
    if (!sameAd(entry, ad)) kept.push_back(entry);
  PrefSetting().WriteArrKey(QLatin1String(kKey), kept);
}
