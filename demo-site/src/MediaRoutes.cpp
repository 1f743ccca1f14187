/*
 * Handles picture upload and serving, the payment and promotion pages, usage reports and the ad
 * page, all against the shared SiteStore. Uploads decode Base64 JPEGs into `pictures` and append
 * their links to the ad, and servePicture then returns them by name. Names it does not hold are
 * drawn on request from a seed hashed from the name. The payment pages find the user either from a
 * Base64 JSON key or from the "in" object, then mark orders paid, publish or feature ads, or move
 * them to the top. page() escapes the title but inserts the body as given, so each caller escapes
 * its own text.
 */
#include <ctime>

#include "AdFactory.h"
#include "Pictures.h"
#include "Routes.h"

namespace demo {
namespace {

// The app counts a picture as stored only on this exact text.
const char* const kPictureStored = R"({"error":1})";
// Limit on entries in `pictures` before servePicture stops caching generated images; uploads are
// stored whatever the count.
constexpr size_t kMaxCachedPictures = 4096;

Reply uploadPicture(const SiteRequest& req, SiteStore& s) {
  const int every = s.options().refuseEveryUpload;
  // With refuseEveryUpload at 3, uploads 3, 6, 9 and so on are refused. The counter moves only
  // while the option is positive, and it counts before the ad or image is checked.
  if (every > 0 && ++s.uploadsSeen % every == 0) return textReply(R"({"error":0})");
  Json* ad = s.findAd(static_cast<int>(number(req.in, "post")));
  std::string bytes;
  // decodeBase64 also fails when it produces no bytes, so an empty or missing "image" is refused
  // here.
  if (!ad || !decodeBase64(text(req.in, "image"), bytes)) return textReply(R"({"error":0})");
  // The app sends its pictures as JPEG only.
  if (pictureType(bytes) != "image/jpeg") return textReply(R"({"error":0})");
  Json& images = (*ad)["images"];
  // An ad without an images array gets a fresh one, so its first upload is numbered 1.
  if (!images.is_array()) images = Json::array();
  // The number is the picture's position after the push: for ID 12, an ad holding two images gets
  // "up-12-3.jpg".
  const std::string name = "up-" + text(*ad, "ID") + "-" + std::to_string(images.size() + 1) + ".jpg";
  // The key equals the name in the link pushed below, so servePicture finds it by exact lookup.
  s.pictures[name] = std::move(bytes);
  images.push_back(s.base() + "/images/" + name);
  return textReply(kPictureStored, "application/json; charset=utf-8");
}

// The title is escaped in both <title> and <h2>; the body goes in raw.
std::string page(const std::string& title, const std::string& body) {
  return "<!DOCTYPE html><html dir=\"rtl\"><head><meta "
         "charset=\"utf-8\"><title>" +
         htmlEscape(title) + "</title></head><body style=\"font-family:sans-serif\"><h2>" + htmlEscape(title) +
         "</h2>" + body + "</body></html>";
}

Reply htmlPage(int status, const std::string& title, const std::string& body) {
  return Reply{status, page(title, body), "text/html; charset=utf-8"};
}

// The payment link carries the user as Base64 of {"username","password"}.
const Json* payingUser(const SiteRequest& req, SiteStore& s) {
  std::string decoded;
  if (!decodeBase64(req.field("api_key"), decoded)) return nullptr;
  // Parsing without exceptions turns bad JSON into a discarded value. That value is not an object,
  // so the result is nullptr.
  const Json key = Json::parse(decoded, nullptr, false);
  return key.is_object() ? s.checkUser(text(key, "username"), text(key, "password")) : nullptr;
}

// Gives a title only when cp_options.gateways.enabled holds the key and gateways[key] is an
// object. Any other shape gives "", which orderPayment treats as an invalid gateway.
std::string gatewayTitle(const SiteStore& s, const std::string& key) {
  const Json& options = s.settings.contains("cp_options") ? s.settings["cp_options"] : Json::object();
  const Json gateways = options.is_object() ? options.value("gateways", Json::object()) : Json::object();
  if (!gateways.is_object() || !gateways["enabled"].is_object() || !gateways["enabled"].contains(key)) return "";
  return gateways[key].is_object() ? text(gateways[key], "title") : "";
}

// A stand-in gateway: a valid order of the right user is paid at once.
Reply orderPayment(const SiteRequest& req, SiteStore& s) {
  const Json* user = payingUser(req, s);
  auto order = s.orders.find(static_cast<int>(number(Json(req.field("order_id")))));
  const std::string gateway = gatewayTitle(s, req.field("gateway"));
  // User, order and gateway are all checked before the ad, so any of the three failing gives the
  // same page.
  if (!user || order == s.orders.end() || gateway.empty())
    return htmlPage(400, "خطا در پرداخت", "<p>سفارش، درگاه یا کاربر نامعتبر است.</p>");
  Json* ad = s.findAd(order->second.adId);
  if (!ad || number(*ad, "post_author") != number(*user, "id"))
    return htmlPage(400, "خطا در پرداخت", "<p>این سفارش از آن شما نیست.</p>");
  // Paying a second time changes nothing but still shows the success page.
  if (!order->second.paid) {
    order->second.paid = true;
    (*ad)["post_status"] = "publish";
    // A featured order also makes the ad sticky.
    if (order->second.featured) (*ad)["sticky"] = 1;
  }
  return htmlPage(200, "پرداخت با موفقیت انجام شد",
                  "<p>سفارش " + std::to_string(order->first) + " — " + std::to_string(order->second.amount) +
                      " تومان — " + htmlEscape(gateway) + "</p><p>کاربر: " + htmlEscape(text(*user, "username")) +
                      "</p><p>آگهی: " + htmlEscape(text(*ad, "post_title")) + "</p>");
}

// The promotion links: {"id","username","pass"} in "in"; featuring or moving an
// own ad to the top.
Reply promotion(const SiteRequest& req, SiteStore& s, bool toTop) {
  // Unlike orderPayment, no order or gateway is needed: the owner's own ad is changed at once.
  const Json* user = s.checkUser(text(req.in, "username"), text(req.in, "pass"));
  Json* ad = s.findAd(static_cast<int>(number(req.in, "id")));
  if (!user || !ad || number(*ad, "post_author") != number(*user, "id"))
    return htmlPage(400, "خطا در پرداخت", "<p>آگهی یا کاربر نامعتبر است.</p>");
  if (toTop)
    (*ad)["post_date"] = formatPostDate(std::time(nullptr));
  else
    (*ad)["sticky"] = 1;
  return htmlPage(200, "پرداخت با موفقیت انجام شد", "<p>" + htmlEscape(text(*ad, "post_title")) + "</p>");
}

}  // namespace

void addMediaRoutes(Routes& routes) {
  routes["tarvex_img"] = uploadPicture;
  routes["tarvex_payment"] = [](const SiteRequest& req, SiteStore& s) {
    // One operation serves two links. A request carrying "in" is a featuring promotion; one
    // without it is an order payment read from fields.
    return req.hasIn ? promotion(req, s, false) : orderPayment(req, s);
  };
  routes["tarvex_on_top_payment"] = [](const SiteRequest& req, SiteStore& s) { return promotion(req, s, true); };
}

Reply servePicture(const std::string& name, SiteStore& s) {
  if (auto it = s.pictures.find(name); it != s.pictures.end()) return Reply{200, it->second, pictureType(it->second)};
  // Generated names: ad-<id>-<n>.png, splash.png, icon-*.png, cat-*.png,
  // flag-*.png.
  int width = 0, height = 0;
  // Only these prefixes set a size; any other name keeps width 0 and gets the 404 below.
  if (name.rfind("ad-", 0) == 0)
    width = 480, height = 360;
  else if (name == "splash.png")
    width = 540, height = 960;
  else if (name.rfind("icon-", 0) == 0 || name.rfind("cat-", 0) == 0)
    width = height = 64;
  else if (name.rfind("flag-", 0) == 0)
    width = 60, height = 40;
  // A known prefix still needs ".png": "ad-7-1.png" is a 480 by 360 picture, while "ad-7-1.jpg" is
  // a 404.
  const bool png = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
  if (width == 0 || !png) return Reply{404, "no such picture", "text/plain; charset=utf-8"};
  uint32_t seed = 2166136261u;
  // Hashes the whole name byte by byte, so a name always gives the same seed and the same picture,
  // even after the cache is full.
  for (const char c : name) seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
  std::string bytes = makePicture(seed, width, height);
  // Once the limit is reached, uncached names are drawn anew on every request.
  if (s.pictures.size() < kMaxCachedPictures) s.pictures[name] = bytes;  // any icon name is valid: keep memory bounded
  return Reply{200, std::move(bytes), "image/png"};
}

Reply usageReport(const SiteRequest& req, SiteStore& s) {
  std::string id = req.field("install_id");
  // A missing, empty or "0" id gets "demo-N" from the store's counter; any other id is echoed back
  // unchanged.
  if (id.empty() || id == "0") id = "demo-" + std::to_string(s.nextInstallId++);
  return jsonReply({{"av", {{"install_id", id}}}});
}

Reply adPage(const SiteRequest& req, SiteStore& s) {
  const Json* ad = s.findAd(static_cast<int>(number(Json(req.field("p")))));
  // An ad that exists but is not published gets the same 404 as a missing id.
  if (!ad || text(*ad, "post_status") != "publish") return htmlPage(404, "آگهی پیدا نشد", "");
  std::string body = "<p>" + htmlEscape(text(*ad, "cats")) + " — " + htmlEscape(text(*ad, "post_date")) + "</p>";
  if (ad->contains("images") && (*ad)["images"].is_array())
    for (const auto& img : (*ad)["images"]) body += "<img src=\"" + htmlEscape(text(img)) + "\" width=\"240\"> ";
  return htmlPage(200, text(*ad, "post_title"), body + "<div>" + htmlEscape(text(*ad, "post_content")) + "</div>");
}

}  // namespace demo
