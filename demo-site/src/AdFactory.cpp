/*
 * Builds a list of demo ads as JSON objects, one per index from firstId up to firstId + count − 1.
 * make picks a leaf category from a fixed table, a city, a title and a price within the leaf's
 * bounds, then fills post_meta with keys that depend on the leaf's form and writes an HTML
 * description from that meta. Every random choice comes from generators seeded with seed, so the
 * same seed gives the same choices, while post dates step back from now. The category tree
 * supplies only the name stored under cats.
 */
#include "AdFactory.h"

#include <array>
#include <cstdio>
#include <random>

namespace demo {
namespace {

// One leaf category: id becomes cat_id and is looked up in the tree for the name; a maxPrice of 0
// makes make choose the price another way.
struct Leaf {
  int id;
  int form;  // 1 real estate, 2 vehicles, 3 goods, 4 services and jobs
  long long minPrice, maxPrice;
  std::array<const char*, 4> titles;
};

// Twenty leaves; make steps seven places per ad plus a random 0 to 2, so consecutive ads spread
// over the table instead of clustering.
const Leaf kLeaves[] = {
    {11,
     1,
     1500000000,
     9000000000,
     {"آپارتمان نوساز", "آپارتمان دو خوابه", "واحد مسکونی شمالی", "آپارتمان کلید نخورده"}},
    {12, 1, 5000000, 40000000, {"اجاره آپارتمان یک خوابه", "رهن کامل واحد", "اجاره واحد مبله", "اجاره سوئیت"}},
    {13, 1, 800000000, 6000000000, {"زمین مسکونی", "باغ ویلا", "زمین کشاورزی", "قطعه زمین سنددار"}},
    {14, 1, 900000000, 7000000000, {"مغازه تجاری", "دفتر کار اداری", "غرفه در پاساژ", "دفتر کار نوساز"}},
    {21, 2, 400000000, 3000000000, {"پژو ۲۰۶ تیپ ۲", "پراید صبا", "سمند ال ایکس", "دنا پلاس"}},
    {22, 2, 30000000, 200000000, {"موتور هوندا ۱۲۵", "موتور برقی", "موتور کویر", "اسکوتر"}},
    {23, 2, 500000, 20000000, {"لاستیک نو", "باتری خودرو", "چراغ جلو", "رینگ اسپرت"}},
    {31, 3, 3000000, 90000000, {"گوشی سامسونگ", "آیفون ۱۳", "تبلت شیائومی", "گوشی ساده"}},
    {32, 3, 8000000, 120000000, {"لپ تاپ ایسوس", "کامپیوتر رومیزی", "مانیتور ۲۴ اینچ", "کیبورد مکانیکی"}},
    {33, 3, 2000000, 60000000, {"تلویزیون ۵۵ اینچ", "اسپیکر بلوتوث", "هدفون بی سیم", "سینمای خانگی"}},
    {34, 3, 5000000, 40000000, {"پلی استیشن ۵", "ایکس باکس", "دسته بازی", "نینتندو سوییچ"}},
    {41, 3, 3000000, 80000000, {"مبل راحتی", "میز ناهارخوری", "کمد لباس", "تخت دونفره"}},
    {42, 3, 1000000, 50000000, {"یخچال ساید", "اجاق گاز", "ماشین ظرفشویی", "سرویس قابلمه"}},
    {43, 3, 500000, 20000000, {"تابلو نقاشی", "فرش دستباف", "آباژور", "گلدان سرامیکی"}},
    {51, 4, 200000, 3000000, {"تدریس خصوصی ریاضی", "آموزش زبان انگلیسی", "کلاس نقاشی", "آموزش برنامه نویسی"}},
    {52, 4, 300000, 5000000, {"تعمیر لوازم خانگی", "تعمیر موبایل", "لوله کشی", "نقاشی ساختمان"}},
    {53, 4, 500000, 8000000, {"باربری و اسباب کشی", "وانت بار", "حمل بار شهری", "پیک موتوری"}},
    {61, 4, 0, 0, {"استخدام منشی", "کارمند اداری", "حسابدار", "مسئول دفتر"}},
    {62, 4, 0, 0, {"مهندس عمران", "برنامه نویس", "تکنسین برق", "مهندس مکانیک"}},
    {63, 4, 0, 0, {"بازاریاب", "فروشنده فروشگاه", "کارشناس فروش", "ویزیتور"}},
};

struct City {
  const char* name;
  double lat, lng;
};
const City kCities[] = {{"تهران", 35.6892, 51.3890},
                        {"مشهد", 36.2605, 59.6168},
                        {"اصفهان", 32.6546, 51.6680},
                        {"شیراز", 29.5918, 52.5837},
                        {"تبریز", 38.0800, 46.2919}};

const char* kRooms[] = {"بدون اتاق", "1", "2", "3", "4 و بیشتر"};
const char* kFeatures[] = {"آسانسور", "پارکینگ", "انباری", "بالکن"};
const char* kColours[] = {"سفید", "مشکی", "نقره ای", "آبی", "قرمز"};
const char* kConditions[] = {"نو", "در حد نو", "کارکرده"};
const char* kBrands[] = {"سامسونگ", "اپل", "شیائومی", "ال جی", "سونی", "سایر"};
const char* kStreets[] = {"خیابان آزادی", "بلوار کشاورز", "خیابان امام", "میدان ونک"};

// Each call consumes one value of rng, so adding or removing a pick shifts every later random
// choice in the list.
template <typename T, size_t N>
const T& pick(std::mt19937& rng, const T (&items)[N]) {
  return items[rng() % N];
}

// Inclusive on both ends: between(rng, 40, 300) is 40 + r % 261, so 40 and 300 can both come out;
// when hi <= lo it returns lo without drawing.
long long between(std::mt19937& rng, long long lo, long long hi) {
  return hi <= lo ? lo : lo + static_cast<long long>(rng() % static_cast<unsigned long long>(hi - lo + 1));
}

// Every meta value is a one-element array, the shape first() reads back.
Json list(const std::string& v) { return Json::array({v}); }

// Empty string when the key is absent, not an array, empty, or its first element is not a string.
std::string first(const Json& meta, const char* key) {
  const auto it = meta.find(key);
  return it != meta.end() && it->is_array() && !it->empty() && it->front().is_string() ? it->front().get<std::string>()
                                                                                       : std::string();
}

// The ad's description as the site's editor writes it: text, a picture, a small table and a link to the ad on the
// site.
std::string description(const std::string& title, const Json& meta, const std::string& base, int id) {
  // The ampersand is written escaped because the URL goes into an href; for id 42 it ends in p=42.
  const std::string page = base + "/?post_type=ad_listing&amp;p=" + std::to_string(id);
  std::string html = "<p>" + title + ".</p>";
  html += "<p><img src=\"" + base + "/images/ad-" + std::to_string(id) + "-desc.png\" width=\"240\"></p>";
  html += "<table border=\"1\" cellpadding=\"4\" style=\"border-collapse: collapse;\">";
  // The table reads the city, the price and cp__ back from meta, so meta must be complete before
  // description is called, as make does.
  html += "<tr><th>شهر</th><td>" + first(meta, "cp_city") + "</td></tr>";
  html += "<tr><th>قیمت</th><td>" + first(meta, "cp_price") + "</td></tr>";
  html += "<tr><th>تلفن</th><td>" + first(meta, "cp__") + "</td></tr>";
  html += "</table>";
  html += "<p>برای دیدن و اطلاعات بیشتر تماس بگیرید یا <a href=\"" + page + "\">صفحه آگهی در سایت</a> را ببینید.</p>";
  return html;
}

}  // namespace

// Local time as YYYY-MM-DD HH:MM:SS, 19 characters, which fits buf.
std::string formatPostDate(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

std::vector<Json> AdFactory::make(const CategoryTree& tree) const {
  std::mt19937 rng(seed);
  std::vector<Json> ads;
  constexpr int kLeafCount = sizeof kLeaves / sizeof kLeaves[0];
  for (int i = 0; i < count; ++i) {
    const int id = firstId + i;
    // Example: i = 3 with rng() % 3 == 1 gives (21 + 1) % 20 = 2, the leaf with id 13.
    const Leaf& leaf = kLeaves[(i * 7 + static_cast<int>(rng() % 3)) % kLeafCount];
    const City& city = pick(rng, kCities);
    const std::string title =
        std::string(leaf.titles[rng() % 4]) + (rng() % 4 == 0 ? " - فوری" : "") + " در " + city.name;

    Json meta = Json::object();
    if (leaf.maxPrice == 0) {
      // Leaves without a price bound get either the fixed text or a whole number of millions from
      // 8 to 30.
      meta["cp_price"] = list(rng() % 2 ? "توافقی" : std::to_string(between(rng, 8, 30) * 1000000));
    } else {
      // Bounds are divided by 100,000 and the draw multiplied back, so prices are multiples of
      // 100,000: leaf 12 draws 50 to 400 steps.
      meta["cp_price"] = list(std::to_string(between(rng, leaf.minPrice / 100000, leaf.maxPrice / 100000) * 100000));
    }
    meta["cp_city"] = list(city.name);
    char phone[16];
    // Always eleven digits, 0912 and the draw padded to seven: 42 gives 09120000042, which fits
    // phone with its terminator.
    std::snprintf(phone, sizeof phone, "0912%07u", static_cast<unsigned>(rng() % 10000000));
    meta["cp__"] = list(phone);
    char pos[48];
    // Moves each coordinate by (r − 100) / 2000 degrees, from −0.05 to +0.0495, so positions
    // cluster around the city's point.
    std::snprintf(pos, sizeof pos, "%.6f,%.6f", city.lat + (static_cast<int>(rng() % 200) - 100) / 2000.0,
                  city.lng + (static_cast<int>(rng() % 200) - 100) / 2000.0);
    meta["cp_map"] = list(pos);
    // The form decides which keys exist; features hold each of the four names with even odds and
    // may be empty.
    if (leaf.form == 1) {
      meta["cp_area"] = list(std::to_string(between(rng, 40, 300)));
      meta["cp_rooms"] = list(pick(rng, kRooms));
      Json features = Json::array();
      for (const char* f : kFeatures)
        if (rng() % 2) features.push_back(f);
      meta["cp_features"] = features;
      meta["cp_year"] = list(std::to_string(between(rng, 1375, 1402)));
    } else if (leaf.form == 2) {
      meta["cp_year"] = list(std::to_string(between(rng, 1385, 1402)));
      meta["cp_color"] = list(pick(rng, kColours));
      meta["cp_condition"] = list(pick(rng, kConditions));
    } else if (leaf.form == 3) {
      meta["cp_brand"] = list(pick(rng, kBrands));
      meta["cp_condition"] = list(pick(rng, kConditions));
    } else {
      meta["cp_street"] = list(pick(rng, kStreets));
    }
    // Ads with i % 11 == 7 (7, 18, 29) are sold, both in meta and in the top-level flag.
    const bool sold = i % 11 == 7;
    meta["cp_ad_sold"] = list(sold ? "yes" : "no");

    // The pictures come from a generator of the ad's own, so the rest of the list stays as it was.
    rng();
    // Seeded with seed XOR id, so an ad's picture count, 0 to 8, depends only on these two.
    std::mt19937 own(seed ^ static_cast<unsigned>(id));
    Json images = Json::array();
    const int pictures = static_cast<int>(own() % 9);
    for (int k = 1; k <= pictures; ++k)
      images.push_back(base + "/images/ad-" + std::to_string(id) + "-" + std::to_string(k) + ".png");

    // Every tenth ad belongs to kDemoUserId; (i / 10) % 4 cycles publish, pending, draft, publish,
    // so ad 10 is pending and ad 20 a draft.
    const bool demoUser = i % 10 == 0;
    std::string status = "publish";
    if (demoUser && (i / 10) % 4 == 1) status = "pending";
    if (demoUser && (i / 10) % 4 == 2) status = "draft";
    // Each ad is six hours older than the one before, less up to 5,399 seconds, which is under six
    // hours, so dates strictly fall in list order.
    const std::time_t posted = now - static_cast<std::time_t>(i) * 6 * 3600 - static_cast<std::time_t>(rng() % 5400);

    Json ad = Json::object();
    ad["ID"] = id;
    ad["post_title"] = title;
    ad["post_content"] = description(title, meta, base, id);
    ad["post_date"] = formatPostDate(posted);
    ad["post_author"] = demoUser ? kDemoUserId : 2;
    ad["cats"] = tree.name(leaf.id);
    ad["cat_id"] = leaf.id;
    ad["images"] = images;
    // Ads with i % 13 == 2 (2, 15, 28) are sticky.
    ad["sticky"] = i % 13 == 2 ? 1 : 0;
    ad["sold"] = sold ? 1 : 0;
    ad["post_status"] = status;
    ad["post_meta"] = meta;
    ads.push_back(std::move(ad));
  }
  return ads;
}

}  // namespace demo
