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
  ad["post_meta"] = Json::object({{"cp_ad_sold", list("no")}});
  return ad;
}

// What a new ad costs by the site's pricing: the chosen package, the featured
// option, the category price.
long long adPrice(const SiteStore& s, const Json& in) {
  const Json& options = s.settings.contains("cp_options") ? s.settings["cp_options"] : Json::object();
  if (!options.is_object() || !truth(options.value("charge_ads", Json()))) return 0;
  long long price = 0;
  const std::string single = text(in, "single");
  if (!single.empty() && s.settings.contains("single_price") && s.settings["single_price"].is_array())
    for (const auto& pack : s.settings["single_price"])
      if (text(pack, "id") == single) price += number(pack, "price");
  if (text(in, "featured") == "1" && text(options, "sys_feat_price") != "0") price += number(options, "sys_feat_price");
  const std::string cat = text(in, "category");
  if (const Json* perCat = objectMember(options, "price_per_cat"); perCat && !cat.empty())
    price += number(*perCat, cat.c_str());
  return price;
}

Reply sendAdCustom(const SiteRequest& req, SiteStore& s) {
  const int category = static_cast<int>(number(req.in, "cats"));
  if (!req.in.is_object() || !s.tree->exists(category)) return jsonReply({{"post_id", 0}, {"order_id", -1}});
  Json ad = newAd(s, static_cast<int>(number(req.in, "user")), category);
  const Json* found = objectMember(req.in, "meta");
  if (!found) return Reply{400, dump({{"error", "missing member: meta"}})};
  const Json& meta = *found;
  for (auto it = meta.begin(); it != meta.end(); ++it) {
    const std::string value = text(*it);
    if (!value.empty()) ad["post_meta"][it.key()] = metaValue(s, it.key(), value);
  }
  ad["post_title"] = req.in.contains("title") ? text(req.in, "title") : text(meta, "post_title");
  ad["post_content"] = req.in.contains("desc") ? text(req.in, "desc") : text(meta, "post_content");
  const int id = static_cast<int>(number(ad, "ID"));
  int orderId = -1;
  if (const long long price = adPrice(s, req.in); price > 0) {
    orderId = s.nextOrderId++;
    s.orders[orderId] = Order{id, price, text(req.in, "featured") == "1", false};
    ad["post_status"] = "pending";  // published once paid
  }
  s.ads.push_back(std::move(ad));
  return jsonReply({{"post_id", id}, {"order_id", orderId}});
}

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

Reply setSold(const SiteRequest& req, SiteStore& s) {
  Json* ad = s.findAd(static_cast<int>(number(req.in, "id")));
  if (!ad) return jsonReply({{"error", 0}});
  (*ad)["sold"] = 1;
  (*ad)["post_meta"]["cp_ad_sold"] = list("yes");
  return jsonReply({{"error", 1}});
}

Reply deleteAd(const SiteRequest& req, SiteStore& s) {
  const long long id = number(req.in, "id");
  for (auto it = s.ads.begin(); it != s.ads.end(); ++it) {
    if (number(*it, "ID") == id) {
      s.ads.erase(it);
      return jsonReply({{"error", 1}});
    }
  }
  return jsonReply({{"error", 0}});
}

}  // namespace

void addAdPostRoutes(Routes& routes) {
  routes["tarvex_send_ads_cf"] = sendAdCustom;
  routes["tarvex_send_ads"] = sendAdFixed;
  routes["tarvex_edit_ads"] = editAdFixed;
  routes["tarvex_SET_sold"] = setSold;
  routes["tarvex_delete_ads"] = deleteAd;
}

}  // namespace demo
