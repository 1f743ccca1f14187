/*
 * Handles ads being created, edited, marked sold and deleted. The "custom" operations take a
 * category form's fields under "meta" and check its required fields. The "fixed" operations copy a
 * set list of request members into set meta keys. Both start new ads from newAd, which takes the
 * next ID from the store. A new custom ad that costs money gets an order and stays pending.
 */
#include <ctime>

#include "AdFactory.h"
#include "Routes.h"

namespace demo {
namespace {

Json list(const std::string& v) { return Json::array({v}); }

// Checkbox fields arrive joined with ","; the site keeps one meta value per
// choice.
Json metaValue(const SiteStore& s, const std::string& name, const std::string& value) {
  if (s.fieldType(name) != "checkbox") return list(value);
  Json out = Json::array();
  size_t start = 0;
  // Splits on commas and drops empty parts: "a,,b," gives ["a","b"], and "" gives an empty list.
  // The <= bound lets a value ending in a comma reach the final find, which ends the loop.
  while (start <= value.size()) {
    const size_t comma = value.find(',', start);
    const std::string part = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!part.empty()) out.push_back(part);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

Json newAd(SiteStore& s, int author, int category) {
  Json ad = Json::object();
  // The post-increment hands out the counter's current value and moves it on, so two new ads never
  // share an ID from it.
  ad["ID"] = s.nextAdId++;
  ad["post_title"] = "";
  ad["post_content"] = "";
  ad["post_date"] = formatPostDate(std::time(nullptr));
  ad["post_author"] = author;
  ad["cats"] = s.tree->name(category);
  ad["cat_id"] = category;
  ad["images"] = Json::array();
  ad["sticky"] = 0;
  ad["sold"] = 0;
  ad["post_status"] = "publish";
  // A new ad starts unsold; setSold later changes this value to "yes".
  ad["post_meta"] = Json::object({{"cp_ad_sold", list("no")}});
  return ad;
}

// What a new ad costs by the site's pricing: the chosen package, the featured
// option, the category price.
long long adPrice(const SiteStore& s, const Json& in) {
  const Json& options = s.settings.contains("cp_options") ? s.settings["cp_options"] : Json::object();
  // Free unless charge_ads reads as true, e.g. "1" or "yes"; a missing "cp_options" counts as an
  // empty object and so charges nothing.
  if (!options.is_object() || !truth(options.value("charge_ads", Json()))) return 0;
  long long price = 0;
  const std::string single = text(in, "single");
  // Worked example: package "2" priced 5000, featured "1" with sys_feat_price "2000", and category
  // 7 priced 1000 in price_per_cat gives 8000. Every package whose id matches adds its price.
  if (!single.empty() && s.settings.contains("single_price") && s.settings["single_price"].is_array())
    for (const auto& pack : s.settings["single_price"])
      if (text(pack, "id") == single) price += number(pack, "price");
  if (text(in, "featured") == "1" && text(options, "sys_feat_price") != "0") price += number(options, "sys_feat_price");
  const std::string cat = text(in, "category");
  if (const Json* perCat = objectMember(options, "price_per_cat"); perCat && !cat.empty())
    price += number(*perCat, cat.c_str());
  return price;
}

// The value an ad request carries for a field: the title and description
// travel apart from "meta" unless the form types them otherwise.
std::string postedValue(const Json& in, const std::string& name) {
  if (name == "post_title" && in.contains("title")) return text(in, "title");
  if (name == "post_content" && in.contains("desc")) return text(in, "desc");
  const Json* meta = objectMember(in, "meta");
  return meta ? text(*meta, name.c_str()) : "";
}

// The first field the category's form requires ("field_req" "1") that the
// request leaves empty; "" when none. The map field is never required: an ad
// may go without a location.
std::string missingRequired(const SiteStore& s, int category, const Json& in) {
  const Json& doc = s.settings;
  // Searching for the id in quotes, e.g. "\"5\"", keeps category 5 from matching "15". The first
  // form that lists the category wins.
  const std::string key = "\"" + std::to_string(category) + "\"";
  long long formId = -1;
  if (doc.contains("cp_ad_forms") && doc["cp_ad_forms"].is_array())
    for (const auto& form : doc["cp_ad_forms"])
      if (text(form, "form_cats").find(key) != std::string::npos) {
        formId = number(form, "id");
        break;
      }
  // No form for the category, or no meta table, means nothing is required.
  if (formId < 0 || !doc.contains("cp_ad_meta") || !doc["cp_ad_meta"].is_array()) return "";
  const Json* app = objectMember(doc, "app_setting");
  const std::string mapField = app ? text(*app, "str_map_field") : "";
  for (const auto& row : doc["cp_ad_meta"]) {
    if (number(row, "form_id") != formId || text(row, "field_req") != "1") continue;
    // Without a field table no name can be reported, so nothing counts as missing.
    if (!doc.contains("cp_ad_fields") || !doc["cp_ad_fields"].is_array()) return "";
    for (const auto& field : doc["cp_ad_fields"]) {
      if (number(field, "field_id") != number(row, "field_id")) continue;
      const std::string name = text(field, "field_name");
      // Each required row's field_id is looked up in cp_ad_fields, and an id with no field entry
      // is passed over.
      if (name != mapField && postedValue(in, name).empty()) return name;
    }
  }
  return "";
}

// Puts the request's title, description and meta values on the ad; an empty
// meta value takes the field off the ad.
void putCustomFields(const SiteStore& s, const Json& in, Json& ad) {
  const Json* meta = objectMember(in, "meta");
  if (meta)
    for (auto it = meta->begin(); it != meta->end(); ++it) {
      // A value that is neither text nor number reads as "", so it also removes the field.
      const std::string value = text(*it);
      if (!value.empty())
        ad["post_meta"][it.key()] = metaValue(s, it.key(), value);
      else
        ad["post_meta"].erase(it.key());
    }
  // Title and description are always set, so an edit that carries neither "title"/"desc" nor the
  // field in meta clears them to "".
  ad["post_title"] = postedValue(in, "post_title");
  ad["post_content"] = postedValue(in, "post_content");
}

Reply sendAdCustom(const SiteRequest& req, SiteStore& s) {
  const int category = static_cast<int>(number(req.in, "cats"));
  if (!req.in.is_object() || !s.tree->exists(category)) return jsonReply({{"post_id", 0}, {"order_id", -1}});
  // Required fields are checked only when meta is an object; without meta the request ends in the
  // 400 below.
  if (objectMember(req.in, "meta"))
    if (const std::string missing = missingRequired(s, category, req.in); !missing.empty())
      return jsonReply({{"post_id", 0}, {"order_id", -1}, {"msg", "required field missing: " + missing}});
  Json ad = newAd(s, static_cast<int>(number(req.in, "user")), category);
  const Json* found = objectMember(req.in, "meta");
  if (!found) return Reply{400, dump({{"error", "missing member: meta"}})};
  putCustomFields(s, req.in, ad);
  const int id = static_cast<int>(number(ad, "ID"));
  int orderId = -1;
  // A price of 0 or less publishes at once. A positive price opens an order numbered from the
  // store's counter, holding the ad's ID, price and featured flag.
  if (const long long price = adPrice(s, req.in); price > 0) {
    orderId = s.nextOrderId++;
    s.orders[orderId] = Order{id, price, text(req.in, "featured") == "1", false};
    ad["post_status"] = "pending";  // published once paid
  }
  s.ads.push_back(std::move(ad));
  return jsonReply({{"post_id", id}, {"order_id", orderId}});
}

// An edit of the author's own ad, applied in place; the ad keeps its
// category and its pictures, and an edit costs nothing.
Reply editAdCustom(const SiteRequest& req, SiteStore& s) {
  // The ad must exist, the request must carry meta, and the user must match the author. Every
  // refusal gives the same reply.
  Json* ad = s.findAd(static_cast<int>(number(req.in, "id")));
  const Reply refused = jsonReply({{"post_id", 0}, {"order_id", -1}});
  if (!ad || !objectMember(req.in, "meta") || number(*ad, "post_author") != number(req.in, "user")) return refused;
  // Required fields follow the ad's own category, since an edit cannot move it.
  if (!missingRequired(s, static_cast<int>(number(*ad, "cat_id")), req.in).empty()) return refused;
  putCustomFields(s, req.in, *ad);
  return jsonReply({{"post_id", number(*ad, "ID")}, {"order_id", -1}});
}

// Only members the request carries are written to meta. Title and description are always
// overwritten and become "" when absent.
void putFixedFields(const SiteStore&, const Json& in, Json& ad) {
  static const std::pair<const char*, const char*> kMeta[] = {
      {"price", "cp_price"}, {"city", "cp_city"}, {"state", "cp_state"}, {"street", "cp_street"}, {"phone", "cp__"}};
  ad["post_title"] = text(in, "title");
  ad["post_content"] = text(in, "desc");
  for (const auto& [key, metaKey] : kMeta)
    if (in.contains(key)) ad["post_meta"][metaKey] = list(text(in, key));
}

bool knownUser(const SiteStore& s, long long id) {
  for (const auto& user : s.users)
    if (number(user, "id") == id) return true;
  return false;
}

Reply sendAdFixed(const SiteRequest& req, SiteStore& s) {
  const int category = static_cast<int>(number(req.in, "cats"));
  const long long author = number(req.in, "user");
  // Unlike the custom send, a fixed send also requires the user id to belong to a known user; any
  // refusal answers data 0.
  if (!req.in.is_object() || !s.tree->exists(category) || !knownUser(s, author)) return jsonReply({{"data", 0}});
  Json ad = newAd(s, static_cast<int>(author), category);
  putFixedFields(s, req.in, ad);
  const long long id = number(ad, "ID");
  s.ads.push_back(std::move(ad));
  return jsonReply({{"data", id}});
}

Reply editAdFixed(const SiteRequest& req, SiteStore& s) {
  Json* ad = s.findAd(static_cast<int>(number(req.in, "id")));
  // Only the author may change an ad.
  if (!ad || number(*ad, "post_author") != number(req.in, "user")) return jsonReply({{"data", 0}});
  putFixedFields(s, req.in, *ad);
  return jsonReply({{"data", number(*ad, "ID")}});
}

// Only the signed-in author may mark an ad sold or delete it.
bool ownedBySignedIn(const Json& ad, const SiteStore& s) {
  // signedInUser 0 means nobody is signed in, so no ad passes then. The request's own user member
  // plays no part here.
  return s.signedInUser != 0 && number(ad, "post_author") == s.signedInUser;
}

Reply setSold(const SiteRequest& req, SiteStore& s) {
  Json* ad = s.findAd(static_cast<int>(number(req.in, "id")));
  // The reply's "error" member is 1 on success and 0 on refusal.
  if (!ad || !ownedBySignedIn(*ad, s)) return jsonReply({{"error", 0}});
  (*ad)["sold"] = 1;
  (*ad)["post_meta"]["cp_ad_sold"] = list("yes");
  return jsonReply({{"error", 1}});
}

Reply deleteAd(const SiteRequest& req, SiteStore& s) {
  const long long id = number(req.in, "id");
  for (auto it = s.ads.begin(); it != s.ads.end(); ++it) {
    if (number(*it, "ID") == id) {
      // The first ad with the ID decides: if it is not owned, the search stops with a refusal.
      if (!ownedBySignedIn(*it, s)) break;
      // erase invalidates the iterator, so the reply returns at once.
      s.ads.erase(it);
      return jsonReply({{"error", 1}});
    }
  }
  return jsonReply({{"error", 0}});
}

}  // namespace

void addAdPostRoutes(Routes& routes) {
  routes["tarvex_send_ads_cf"] = sendAdCustom;
  routes["tarvex_edit_ads_cf"] = editAdCustom;
  routes["tarvex_send_ads"] = sendAdFixed;
  routes["tarvex_edit_ads"] = editAdFixed;
  routes["tarvex_SET_sold"] = setSold;
  routes["tarvex_delete_ads"] = deleteAd;
}

}  // namespace demo
