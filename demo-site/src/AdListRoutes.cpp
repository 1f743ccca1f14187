/*
 * Answers the three ad list operations: two filtered searches over published ads, and the caller's
 * own ads. The searches gather pointers to matching ads, then onePage sorts them and copies one
 * page into the reply. Nothing changes the ads while the pointers are held.
 */
#include <algorithm>
#include <vector>

#include "AdFilters.h"
#include "Routes.h"

namespace demo {
namespace {

constexpr int kDefaultCount = 30;
constexpr int kMaxCount = 1000;

// Featured ads first, then the newest.
void sortForList(std::vector<const Json*>& ads) {
  std::stable_sort(ads.begin(), ads.end(), [](const Json* a, const Json* b) {
    // Any sticky value other than 1 counts as not featured. Dates compare as text, newest first,
    // and the higher ID breaks ties.
    const long long sa = number(*a, "sticky") == 1, sb = number(*b, "sticky") == 1;
    if (sa != sb) return sa > sb;
    const std::string da = text(*a, "post_date"), db = text(*b, "post_date");
    if (da != db) return da > db;
    return number(*a, "ID") > number(*b, "ID");
  });
}

Json onePage(std::vector<const Json*> ads, const Json& in) {
  sortForList(ads);
  // Example: page 2 with count 30 copies ads 30 to 59, and a page past the end gives an empty
  // list. A count below 1 falls back to 30 and is capped at 1000.
  long long page = number(in, "page"), count = number(in, "count");
  if (page < 1) page = 1;
  if (count < 1) count = kDefaultCount;
  count = std::min<long long>(count, kMaxCount);
  Json out = Json::array();
  const long long first = (page - 1) * count;
  for (long long i = first; i < first + count && i < static_cast<long long>(ads.size()); ++i)
    out.push_back(*ads[static_cast<size_t>(i)]);
  return out;
}

bool inCategory(const SiteStore& s, const Json& ad, long long category) {
  // Category 0 or -1 means any category; otherwise the ad's cat_id must be the category or lie
  // below it.
  return category == 0 || category == -1 ||
         s.tree->within(static_cast<int>(number(ad, "cat_id")), static_cast<int>(category));
}

// A list request without its filter object is answered with an error.
Reply noFilter() { return Reply{400, dump({{"error", "missing member: filter"}})}; }

Reply filteredAds(const SiteRequest& req, SiteStore& s) {
  const Json* found = objectMember(req.in, "filter");
  if (!found) return noFilter();
  const Json& filter = *found;
  std::vector<const Json*> hits;
  for (const auto& ad : s.ads) {
    // Pending and other unpublished ads never appear in a search.
    if (text(ad, "post_status") != "publish") continue;
    bool ok = true;
    // Every filter member must hold. "category" goes through the tree, and any other key names a
    // custom field, so a filter {} lets every published ad through.
    for (auto it = filter.begin(); ok && it != filter.end(); ++it) {
      if (it.key() == "category")
        ok = inCategory(s, ad, number(*it));
      else
        ok = matchesMeta(ad, it.key(), *it);
    }
    if (ok) hits.push_back(&ad);
  }
  return jsonReply(onePage(std::move(hits), req.in));
}

Reply basicAds(const SiteRequest& req, SiteStore& s) {
  const Json* found = objectMember(req.in, "filter");
  if (!found) return noFilter();
  const Json& filter = *found;
  const long long category = number(filter, "category");
  const std::string city = text(filter, "city"), search = text(filter, "search");
  // The city is matched against the field the store names as its main filter, not a fixed key.
  const std::string cityField = s.mainFilterName();
  std::vector<const Json*> hits;
  for (const auto& ad : s.ads) {
    if (text(ad, "post_status") != "publish") continue;
    if (inCategory(s, ad, category) && matchesMeta(ad, cityField, city) && textContains(ad, search))
      hits.push_back(&ad);
  }
  return jsonReply(onePage(std::move(hits), req.in));
}

// The app sends back the whole user record it got at login; name and password
// must still match.
Reply myAds(const SiteRequest& req, SiteStore& s) {
  // A wrong name or password gives an empty list rather than an error. Otherwise the author's ads
  // are listed whatever their status, newest date first.
  const Json* user = s.checkUser(text(req.in, "username"), text(req.in, "pass"));
  std::vector<const Json*> mine;
  if (user)
    for (const auto& ad : s.ads)
      if (number(ad, "post_author") == number(*user, "id")) mine.push_back(&ad);
  std::stable_sort(mine.begin(), mine.end(),
                   [](const Json* a, const Json* b) { return text(*a, "post_date") > text(*b, "post_date"); });
  Json out = Json::array();
  for (const Json* ad : mine) out.push_back(*ad);
  return jsonReply(out);
}

}  // namespace

void addAdListRoutes(Routes& routes) {
  routes["tarvex_new_get_ads"] = filteredAds;
  routes["tarvex_GET_ads"] = basicAds;
  routes["tarvex_my_ads"] = myAds;
}

}  // namespace demo
