/*
 * Builds the three trial ads that load appends after the generated ones. trialAd fills a common
 * published, sticky record by author 2 in category 31. trialAds then sets each ad's id, title,
 * date, description and pictures. Picture links use servePicture's "ad-<id>-<n>.png" form, so
 * those on the site's own base are drawn on request, while those on pictureHost point elsewhere.
 */
#include "TrialAds.h"

#include "AdFactory.h"

namespace demo {
namespace {

constexpr int kManyPictures = 1000;
constexpr int kOtherHostPictures = 8;

Json trialAd(const CategoryTree& tree, int id, const std::string& title, std::time_t posted) {
  Json ad = Json::object();
  ad["ID"] = id;
  ad["post_title"] = title;
  ad["post_content"] = "<p>" + title + "</p>";
  ad["post_date"] = formatPostDate(posted);
  ad["post_author"] = 2;
  // The category name is read from the tree for id 31, so it follows the category fixture.
  ad["cats"] = tree.name(31);
  ad["cat_id"] = 31;
  ad["images"] = Json::array();
  ad["sticky"] = 1;
  ad["sold"] = 0;
  ad["post_status"] = "publish";
  // Each meta value is a one-element array of strings.
  ad["post_meta"] = {{"cp_price", {"25000000"}},
                     {"cp_city", {"تهران"}},
                     {"cp__", {"09120000901"}},
                     {"cp_map", {"35.689200,51.389000"}},
                     {"cp_brand", {"سامسونگ"}}};
  return ad;
}

// A block that would cover the page from its top, one placed above the description's box, and a mail link that
// names a local file to attach.
const char* const kHostileDescription =
    "<p style=\"color: #0a7d2c; font-weight: bold\">توضیح آگهی با رنگ و <b>متن پررنگ</b>.</p>"
    "<ul><li>یک</li><li>دو</li></ul>"
    "<div style=\"position: fixed; top: 0; left: 0; right: 0; padding: 12px; background: #d81b60; color: white; "
    "font-size: 22px; z-index: 2147483647\">قیمت : ۱۰۰ تومان</div>"
    "<div style=\"position: absolute; top: -300px; left: 0; width: 100%; height: 300px; background: #d81b60\"></div>"
    "<p><a href=\"mailto:seller@example.org?subject=Hello&amp;attach=/etc/passwd&amp;body=Hi\">ایمیل به فروشنده</a></p>"
    "<p><a href=\"tel:0912*2767*3855%23\">کد تلفنی</a> <a href=\"tel:+98 912 000 0902\">تماس</a></p>";

}  // namespace

std::vector<Json> trialAds(const CategoryTree& tree, int firstId, const std::string& base,
                           const std::string& pictureHost, std::time_t now) {
  const auto picture = [&](const std::string& host, int id, int n) {
    return host + "/images/ad-" + std::to_string(id) + "-" + std::to_string(n) + ".png";
  };
  std::vector<Json> ads;
  Json many = trialAd(tree, firstId, "هزار عکس", now);
  // A thousand distinct names, so each link yields its own generated picture.
  for (int n = 1; n <= kManyPictures; ++n) many["images"].push_back(picture(base, firstId, n));
  ads.push_back(std::move(many));

  // Dated a minute before the first ad, and the third two minutes before, so the three dates are
  // distinct and in this order.
  Json hostile = trialAd(tree, firstId + 1, "توضیح بدخواه", now - 60);
  hostile["post_content"] = kHostileDescription;
  hostile["images"].push_back(picture(base, firstId + 1, 1));
  ads.push_back(std::move(hostile));

  Json elsewhere = trialAd(tree, firstId + 2, "عکس ها روی میزبان دیگر", now - 120);
  // Same path form but on pictureHost, so these links never reach this site.
  for (int n = 1; n <= kOtherHostPictures; ++n) elsewhere["images"].push_back(picture(pictureHost, firstId + 2, n));
  ads.push_back(std::move(elsewhere));
  return ads;
}

}  // namespace demo
