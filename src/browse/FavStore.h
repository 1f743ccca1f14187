#pragma once

#include <vector>

#include "platform/Json.h"

// The favourites: whole ad records, exactly as the site sent them (nulls and nested lists included), kept as one JSON
// array under the preference key "fav_list" in the order they were marked. Records match by their "ID" read as a
// number. An entry that is no ad record is skipped when the list is read and kept in the store untouched.
class FavStore {
 public:
  static constexpr const char* kKey = "fav_list";

  std::vector<Json> ads() const;
  bool contains(const Json& ad) const;
  // Appends the record at the end.
  void add(const Json& ad);
  // Removes every record with the ad's ID.
  void remove(const Json& ad);

 private:
  static bool isAd(const Json& entry) { return entry.is_object(); }
  static bool sameAd(const Json& entry, const Json& ad);
  Json stored() const;
};
