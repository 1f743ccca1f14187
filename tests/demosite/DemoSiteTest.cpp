// The demo site started in-process on a free port and asked the way the app
// asks: URLs and bodies come from the app's own LinkMaker.
#include <gtest/gtest.h>
#include <httplib.h>

#include <QImage>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "DemoSite.h"
#include "net/LinkMaker.h"
#include "platform/Config.h"
#include "platform/ImageEncoder.h"

namespace {

// Fixture that runs the demo site on a free loopback port on a background thread and aims Config's
// site URL at it, so LinkMaker builds every URL and body exactly as the app does.
class DemoSiteTest : public ::testing::Test {
 protected:
  void SetUp() override { start({}); }
  void start(demo::DemoOptions options) {
    // The port is bound first because the site's options need it; a failed bind stops the test at
    // the next check.
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    options.port = port_;
    site_ = std::make_unique<demo::DemoSite>(options);
    std::string error;
    ASSERT_TRUE(site_->load(error)) << error;
    // Log lines arrive on the server thread, so they are gathered under logMutex_; the login test
    // reads them at its end.
    site_->setLog([this](const std::string& line) {
      std::lock_guard lock(logMutex_);
      log_.push_back(line);
    });
    site_->mount(server_);
    // listen_after_bind blocks, so it runs on its own thread; the yield loop waits until the
    // server is running, so the first request cannot arrive too early.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
    base_ = "http://127.0.0.1:" + std::to_string(port_);
    // From here on, every URL LinkMaker makes begins with base_, which target() relies on.
    Config::setSiteUrl(QString::fromStdString(base_));
    client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
    client_->set_url_encode(false);  // send the URLs exactly as LinkMaker escaped them
  }

  // stop() ends the blocking listen so the thread can be joined; a test that never called start
  // leaves no joinable thread.
  void TearDown() override {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  // Path and query of a URL that LinkMaker built on the site URL; an empty path
  // goes out as "/", as the app's HTTP client sends it.
  std::string target(const QString& url) const {
    // Precondition: url starts with base_. For example, base_ + "?a=1" yields "/?a=1", and base_ +
    // "/x" stays "/x".
    const std::string t = url.toStdString().substr(base_.size());
    return t.empty() || t[0] != '/' ? "/" + t : t;
  }

  std::string getText(const QString& url) {
    auto res = client_->Get(target(url).c_str());
    // With no reply the text "<no reply>" is returned, which is no JSON.
    return res ? res->body : "<no reply>";
  }
  // Parses without exceptions: a body that is not JSON yields a discarded Json instead of a throw.
  Json get(const QString& url) { return Json::parse(getText(url), nullptr, false); }

  // As the app posts: the form field "in" with its JSON form-encoded.
  std::string postText(const QString& url, const QString& parms) {
    // mid(3) drops the "in=" prefix of LinkMaker's parms, and the JSON is percent-encoded whole;
    // {"a":1} goes out as in=%7B%22a%22%3A1%7D.
    const std::string body = "in=" + QUrl::toPercentEncoding(parms.mid(3)).toStdString();
    auto res = client_->Post(target(url).c_str(), body, "application/x-www-form-urlencoded");
    return res ? res->body : "<no reply>";
  }
  Json post(const QString& url, const QString& parms) { return Json::parse(postText(url, parms), nullptr, false); }

  Json page(const Json& filter, int page, int count) {
    // One page of the main list through the filter endpoint, with page numbers starting at 1.
    return post(lm_.getFilterADURL(), lm_.getFilterADParms(filter, page, count));
  }
  // Page 1 holding up to 1000 ads stands for the whole list.
  Json everything(const Json& filter) { return page(filter, 1, 1000); }

  // The listed record of one ad, or null when the filter does not list it.
  Json listed(const Json& filter, long long id) {
    // Scans the whole filtered list for the ad with this ID.
    for (const auto& ad : everything(filter))
      if (demo::number(ad, "ID") == id) return ad;
    return nullptr;
  }

  // Every field the demo forms require besides the title and the description.
  static Json requiredMeta(Json meta = Json::object()) {
    // Only absent keys get a default, so a caller's own value, such as another city, is kept.
    for (const auto& [name, value] :
         {std::pair{"cp_city", "تهران"}, {"cp_price", "1000"}, {"cp__", "09120000000"}, {"cp_condition", "نو"}})
      if (!meta.contains(name)) meta[name] = value;
    return meta;
  }

  // A picture as the app sends one: well over the 8 KB of a small form body.
  static std::string jpegBase64() {
    // Each pixel's colour varies with x and y, so the JPEG at quality 1.0 stays large; the check
    // below wants more than 30,000 base64 characters.
    QImage picture(333, 250, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
    const std::string text = ImageEncoder::jpeg(picture, 1.0).toBase64().toStdString();
    EXPECT_GT(text.size(), 30000u);
    return text;
  }

  static std::vector<long long> ids(const Json& ads) {
    std::vector<long long> out;
    for (const auto& ad : ads) out.push_back(demo::number(ad, "ID"));
    return out;
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::string base_;
  std::unique_ptr<demo::DemoSite> site_;
  std::unique_ptr<httplib::Client> client_;
  LinkMaker lm_;
  std::mutex logMutex_;
  std::vector<std::string> log_;
};

// Checks the settings document's shape, its splash picture and its field types, then the words and
// languages endpoints.
TEST_F(DemoSiteTest, SettingsWordsAndLanguagesAreTheSiteDocuments) {
  const Json settings = get(lm_.getSetting());
  ASSERT_TRUE(settings.is_object());
  for (const char* key : {"app_setting", "cp_options", "setting_fields"}) EXPECT_TRUE(settings[key].is_object()) << key;
  for (const char* key : {"single_price", "cp_ad_fields", "cp_ad_forms", "cp_ad_meta"})
    EXPECT_FALSE(settings[key].empty()) << key;
  const Json& app = settings["app_setting"];
  EXPECT_EQ(app["main_filter_meta_name"], "cp_city");
  EXPECT_EQ(settings["cp_options"]["gateways"]["enabled"].size(), 2u);
  // The splash picture is served by the demo site itself.
  const std::string splash = app["str_imgsplash"];
  // rfind(base_, 0) == 0 means the URL starts with base_, so the rest of it is a path on this
  // server.
  ASSERT_EQ(splash.rfind(base_, 0), 0u) << splash;
  auto picture = client_->Get(splash.substr(base_.size()).c_str());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");

  // Every field type the forms know is defined.
  std::set<std::string> types;
  for (const auto& f : settings["cp_ad_fields"]) types.insert(f["field_type"]);
  EXPECT_EQ(types, (std::set<std::string>{"text box", "text area", "checkbox", "radio", "drop-down"}));

  const Json words = get(QString::fromStdString(base_) + "/?tarvex_get_word");
  ASSERT_TRUE(words["words"].is_array());
  std::set<long long> languages;
  for (const auto& w : words["words"]) {
    ASSERT_TRUE(w.contains("word_id") && w.contains("translate"));
    languages.insert(demo::number(w, "lang_id"));
  }
  // The words span exactly these four language ids.
  EXPECT_EQ(languages, (std::set<long long>{2, 3, 87, 234415}));

  const Json langs = get(QString::fromStdString(base_) + "/?tarvex_get_lang");
  ASSERT_TRUE(langs["language"].is_array());
  std::vector<std::string> shown, hidden;
  // Languages are split by their display flag, keeping the served order.
  for (const auto& l : langs["language"]) (l["display"] == "show" ? shown : hidden).push_back(l["slug"]);
  EXPECT_EQ(shown, (std::vector<std::string>{"fa", "en"}));
  EXPECT_EQ(hidden, (std::vector<std::string>{"de"}));
}

// Every category's icon is fetched and must be a PNG; the parent links must form a tree three
// levels deep, apart from two broken entries.
TEST_F(DemoSiteTest, CategoryTreeHasThreeLevelsServedIconsAndTwoBrokenEntries) {
  const Json cats = get(lm_.getAdsCat());
  ASSERT_TRUE(cats.is_array());
  std::map<long long, long long> parentOf;
  for (const auto& c : cats) {
    ASSERT_TRUE(c.contains("cat_ID") && c.contains("name") && c.contains("parent") && c.contains("icon"));
    parentOf[demo::number(c, "cat_ID")] = demo::number(c, "parent");
    // Every icon is a picture of the site itself.
    const std::string icon = c["icon"];
    ASSERT_EQ(icon.rfind(base_, 0), 0u) << icon;
    auto picture = client_->Get(icon.substr(base_.size()).c_str());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png") << icon;
  }
  // Depth of each category reachable from the top; the broken entries are not.
  std::map<long long, int> depth;
  // Depth of a category is 1 when its parent is 0 and the parent's depth plus one otherwise. It is
  // -1 for a category that is its own parent, has an unknown parent or sits at the end of a chain
  // of more than eight steps. Example: a leaf whose parent's parent has parent 0 has depth 3.
  std::function<int(long long, int)> depthOf = [&](long long id, int guard) -> int {
    const long long parent = parentOf[id];
    if (parent == 0) return 1;
    if (parent == id || !parentOf.count(parent) || guard > 8) return -1;
    const int above = depthOf(parent, guard + 1);
    return above < 0 ? -1 : above + 1;
  };
  int top = 0, deepest = 0;
  std::vector<long long> unreachable;
  for (const auto& [id, parent] : parentOf) {
    const int d = depthOf(id, 0);
    if (d < 0) unreachable.push_back(id);
    // A bool adds as 0 or 1, counting the top-level categories.
    top += d == 1;
    deepest = std::max(deepest, d);
  }
  EXPECT_EQ(top, 6);
  EXPECT_EQ(deepest, 3);
  EXPECT_EQ(unreachable, (std::vector<long long>{71, 72}));
  // The two broken kinds: 72 is its own parent, and 71's parent is no category at all.
  EXPECT_EQ(parentOf[72], 72);
  EXPECT_EQ(parentOf.count(parentOf[71]), 0u);

  // The ads of a middle category are those of the leaves below it.
  const Json middle = post(lm_.getAdsURL(), lm_.getAdsParms("35", "همه", "", 1, 1000));
  size_t inLeaves = 0;
  for (const char* leaf : {"33", "34"})
    inLeaves += post(lm_.getAdsURL(), lm_.getAdsParms(leaf, "همه", "", 1, 1000)).size();
  EXPECT_GT(middle.size(), 0u);
  // Equal counts mean the middle category lists no ads beyond those of its leaves.
  EXPECT_EQ(middle.size(), inLeaves);
}

// The category-prices variant is loaded from its own settings file; an unknown variant fails
// load() with an error naming the file it looked for.
TEST(DemoSiteSettingsVariant, ChargesPerCategoryOverTheSameDocument) {
  demo::DemoOptions options;
  options.settingsVariant = "category-prices";
  demo::DemoSite site(options);
  std::string error;
  ASSERT_TRUE(site.load(error)) << error;
  const Json served = Json::parse(site.store().settingsText);
  EXPECT_EQ(served["cp_options"]["price_scheme"], "category");
  EXPECT_EQ(served["cp_options"]["charge_ads"], "yes");
  const Json& prices = served["cp_options"]["price_per_cat"];
  EXPECT_EQ(prices["11"], "30000");
  // Prices keep the type the document gives them: text for 11 and a number for 34.
  EXPECT_EQ(prices["34"], 15000);
  EXPECT_EQ(served["app_setting"]["main_filter_meta_name"], "cp_city");  // the rest as it was

  demo::DemoOptions missing;
  missing.settingsVariant = "no-such-variant";
  demo::DemoSite broken(missing);
  EXPECT_FALSE(broken.load(error));
  EXPECT_NE(error.find("settings-no-such-variant.json"), std::string::npos) << error;
}

// Started by each test with its own options.
class DemoSiteOptionsTest : public DemoSiteTest {
 protected:
  // Empty, so each test calls start() with its own options; TearDown still runs.
  void SetUp() override {}
};

// With settingsReplyTimes set to 2, the first two settings requests get a 500 HTML page and later
// ones get the real document.
TEST_F(DemoSiteOptionsTest, ASettingsReplyThatIsNoSettingsDocumentAnswersAsOftenAsAsked) {
  demo::DemoOptions options;
  options.settingsReply = "error-page";
  options.settingsReplyTimes = 2;
  start(options);
  const std::string target = this->target(LinkMaker().getSetting());
  for (int i = 0; i < 2; ++i) {
    auto res = client_->Get(target.c_str());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 500);
    EXPECT_EQ(res->get_header_value("Content-Type").rfind("text/html", 0), 0u);
    EXPECT_NE(res->body.find("<html>"), std::string::npos);
  }
  // Then the settings, as every later time.
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(get(LinkMaker().getSetting())["app_setting"].is_object());
}

// The settings document lacks app_setting on every request, not just the first, while cp_options
// stays.
TEST_F(DemoSiteOptionsTest, SettingsWithoutTheirAppSettingEveryTime) {
  demo::DemoOptions options;
  options.settingsReply = "no-app-setting";
  start(options);
  for (int i = 0; i < 3; ++i) {
    const Json doc = get(LinkMaker().getSetting());
    ASSERT_TRUE(doc.is_object());
    EXPECT_FALSE(doc.contains("app_setting"));
    EXPECT_TRUE(doc.contains("cp_options"));
  }
}

// Pages of 30 are requested until a short page arrives; their ids, in order, must equal the whole
// list.
TEST_F(DemoSiteTest, MainListPagesThirtyAtATimeUntilAShortPage) {
  const Json all = everything(Json::object());
  const size_t total = all.size();
  ASSERT_GE(total, 120u);
  // A total that is no multiple of 30 makes the last page short but not empty.
  ASSERT_NE(total % 30, 0u);
  std::vector<long long> paged;
  for (int p = 1;; ++p) {
    const Json one = page(Json::object(), p, 30);
    ASSERT_TRUE(one.is_array());
    // The ads left after p-1 full pages, capped at 30; the inner min keeps the unsigned
    // subtraction from wrapping. With 125 ads, pages 1 to 4 hold 30 and page 5 holds 5.
    const size_t expected = std::min<size_t>(30, total - std::min(total, static_cast<size_t>(p - 1) * 30));
    EXPECT_EQ(one.size(), expected) << "page " << p;
    for (auto id : ids(one)) paged.push_back(id);
    if (one.size() < 30) break;
  }
  EXPECT_EQ(paged, ids(all));
}

TEST_F(DemoSiteTest, MainListFiltersByCityAndParentCategory) {
  const size_t total = everything(Json::object()).size();
  // The all-cities value filters nothing.
  EXPECT_EQ(everything({{"cp_city", "همه"}}).size(), total);

  const Json tehran = everything({{"cp_city", "تهران"}});
  ASSERT_FALSE(tehran.empty());
  EXPECT_LT(tehran.size(), total);
  for (const auto& ad : tehran) EXPECT_EQ(ad["post_meta"]["cp_city"][0], "تهران");

  // A parent category holds exactly the ads of its children.
  const Json realEstate = everything({{"category", 10}});
  size_t inChildren = 0;
  for (int child : {11, 12, 13, 14}) inChildren += everything({{"category", child}}).size();
  EXPECT_EQ(realEstate.size(), inChildren);
  ASSERT_FALSE(realEstate.empty());
  // cat_id / 10 == 1 holds for ids 10 to 19, so each listed ad sits under category 10.
  for (const auto& ad : realEstate) EXPECT_EQ(demo::number(ad, "cat_id") / 10, 1) << ad["ID"];
  // Category -1 filters nothing.
  EXPECT_EQ(everything({{"category", -1}}).size(), total);

  const Json both = everything({{"category", 10}, {"cp_city", "تهران"}});
  for (const auto& ad : both) EXPECT_EQ(ad["post_meta"]["cp_city"][0], "تهران");
  EXPECT_LT(both.size(), realEstate.size());

  // The category list and the text search.
  const Json inCat = post(lm_.getAdsURL(), lm_.getAdsParms("10", "همه", "", 1, 1000));
  // The category list returns the same ads, in the same order, as the filter.
  EXPECT_EQ(ids(inCat), ids(realEstate));
  const Json found = post(lm_.getAdsURL(), lm_.getAdsParms("", "همه", "آپارتمان", 1, 1000));
  ASSERT_FALSE(found.empty());
  for (const auto& ad : found) EXPECT_NE(std::string(ad["post_title"]).find("آپارتمان"), std::string::npos);
  // The description is searched too: every demo ad asks to be called there.
  const Json described = post(lm_.getAdsURL(), lm_.getAdsParms("", "", "تماس بگیرید", 1, 1000));
  EXPECT_EQ(described.size(), total);
  // Text found nowhere gives an empty list, not an error.
  EXPECT_TRUE(post(lm_.getAdsURL(), lm_.getAdsParms("", "", "zzqq", 1, 1000)).empty());
}

TEST_F(DemoSiteTest, AdvancedSearchFiltersByRangeAndChoices) {
  // Both ends of the range are inclusive.
  const Json cheap = everything({{"cp_area", {{"min", 40}, {"max", 100}}}});
  ASSERT_FALSE(cheap.empty());
  for (const auto& ad : cheap) {
    const long long area = demo::number(ad["post_meta"]["cp_area"][0]);
    EXPECT_TRUE(area >= 40 && area <= 100) << area;
  }
  // A price range leaves out the ads whose price is no number ("توافقی").
  for (const auto& ad : everything({{"cp_price", {{"min", 0}, {"max", 5000000000LL}}}}))
    EXPECT_NE(ad["post_meta"]["cp_price"][0], "توافقی") << ad["ID"];

  // A text or a choice is matched whole.
  const Json street = everything({{"category", 50}}).at(0)["post_meta"]["cp_street"][0];
  const Json onStreet = everything({{"cp_street", street}});
  ASSERT_FALSE(onStreet.empty());
  for (const auto& ad : onStreet) EXPECT_EQ(ad["post_meta"]["cp_street"][0], street);
  EXPECT_TRUE(everything({{"cp_street", "خیابان"}}).empty());
  // A choice combined with a category must satisfy both.
  const Json twoRooms = everything({{"category", 11}, {"cp_rooms", "2"}});
  ASSERT_FALSE(twoRooms.empty());
  for (const auto& ad : twoRooms) {
    EXPECT_EQ(ad["post_meta"]["cp_rooms"][0], "2");
    EXPECT_EQ(demo::number(ad, "cat_id"), 11);
  }

  // A feature list in the filter matches ads whose feature array contains that feature.
  const Json withLift = everything({{"cp_features", Json::array({"آسانسور"})}});
  ASSERT_FALSE(withLift.empty());
  for (const auto& ad : withLift) {
    const auto& f = ad["post_meta"]["cp_features"];
    EXPECT_NE(std::find(f.begin(), f.end(), "آسانسور"), f.end());
  }
}

// Posts an ad, finds it in the list with its comma-separated features split into an array, then
// uploads a JPEG and fetches it back byte for byte.
TEST_F(DemoSiteTest, PostedAdAppearsAndTakesPictures) {
  const Json meta =
      requiredMeta({{"post_title", "میز تحریر چوبی"}, {"cp_city", "شیراز"}, {"cp_features", "آسانسور,بالکن"}});
  const Json sent =
      post(lm_.getNewADS_CF(), lm_.ADParms("1", "11", "میز تحریر چوبی", "توضیح", meta, "", Json("1"), ""));
  const long long id = demo::number(sent, "post_id");
  ASSERT_GT(id, 0);
  EXPECT_EQ(demo::number(sent, "order_id"), -1);  // the free package

  // The ad is found under its parent category 10 and its own city, and not under another city.
  const Json shown = listed({{"category", 10}, {"cp_city", "شیراز"}}, id);
  ASSERT_TRUE(shown.is_object());
  EXPECT_EQ(shown["post_title"], "میز تحریر چوبی");
  EXPECT_EQ(shown["post_meta"]["cp_features"], Json::array({"آسانسور", "بالکن"}));
  EXPECT_TRUE(listed({{"cp_city", "تبریز"}}, id).is_null());

  const std::string image = jpegBase64();
  const QString upload = LinkMaker::body({{"image", image}, {"post", id}, {"img_id", ""}});
  // {"error":1} is the site's success reply for an upload.
  EXPECT_EQ(postText(lm_.getNewADS_PIC(), upload), R"({"error":1})");

  // Not a picture, not a JPEG, or no such ad: anything but the success text.
  auto splash = client_->Get("/images/splash.png");
  ASSERT_TRUE(splash);
  const std::string png = QByteArray::fromStdString(splash->body).toBase64().toStdString();
  // None of these uploads may succeed or attach a picture, since exactly one image is expected on
  // the ad afterwards.
  for (const Json& in : {Json{{"image", "bm90IGEgcGljdHVyZQ=="}, {"post", id}}, Json{{"image", png}, {"post", id}},
                         Json{{"image", image}, {"post", 0}}})
    EXPECT_NE(postText(lm_.getNewADS_PIC(), LinkMaker::body(in)), R"({"error":1})") << in.dump().substr(0, 60);

  const Json ad = listed({{"category", 11}}, id);
  ASSERT_EQ(ad["images"].size(), 1u);
  auto served = client_->Get(std::string(ad["images"][0]).substr(base_.size()).c_str());
  ASSERT_TRUE(served);
  // The served picture, re-encoded to base64, equals what was uploaded, so the bytes are stored
  // unaltered.
  EXPECT_EQ(QByteArray::fromStdString(served->body).toBase64().toStdString(), image);
}

// Leaving out a required field, sending an empty title or naming the unknown category 999 each
// give post_id 0; a title sent only in meta is accepted.
TEST_F(DemoSiteTest, AdWithoutARequiredFieldOrCategoryIsRefused) {
  const Json full = requiredMeta();
  for (const char* left : {"cp_price", "cp__"}) {  // both required in this form
    Json meta = full;
    meta.erase(left);
    const Json sent = post(lm_.getNewADS_CF(), lm_.ADParms("1", "11", "میز", "شرح", meta, "", Json(""), ""));
    EXPECT_EQ(demo::number(sent, "post_id"), 0) << left;
  }
  // The title is required; the map field never is.
  EXPECT_EQ(
      demo::number(post(lm_.getNewADS_CF(), lm_.ADParms("1", "11", "", "شرح", full, "", Json(""), "")), "post_id"), 0);
  EXPECT_EQ(
      demo::number(post(lm_.getNewADS_CF(), lm_.ADParms("1", "999", "میز", "شرح", full, "", Json(""), "")), "post_id"),
      0);
  // A form that types the title as its own field sends it in "meta".
  Json inMeta = full;
  inMeta["post_title"] = "میز";
  EXPECT_GT(demo::number(post(lm_.getNewADS_CF(), lm_.ADParms("1", "11", QString(), "شرح", inMeta, "", Json(""), "")),
                         "post_id"),
            0);
}

TEST_F(DemoSiteTest, EditOfAnOwnAdChangesItInPlace) {
  const Json sent = post(lm_.getNewADS_CF(),
                         lm_.ADParms("1", "11", "میز", "قدیمی", requiredMeta({{"cp_rooms", "2"}}), "", Json(""), ""));
  const long long id = demo::number(sent, "post_id");
  ASSERT_GT(id, 0);
  // Builds an edit body from a full ad body: mid(3) strips "in=", the ad id is added, and cp_rooms
  // is sent empty.
  const auto editBody = [&](const char* user, long long adId) {
    Json in = Json::parse(lm_.ADParms(user, "11", "میز نو", "تازه", requiredMeta({{"cp_rooms", ""}}), "", Json(""), "")
                              .mid(3)
                              .toStdString());
    in["id"] = adId;
    return LinkMaker::body(in);
  };
  // Someone else's ad, or none: refused and unchanged.
  EXPECT_EQ(demo::number(post(lm_.getEditADS_CF(), editBody("2", id)), "post_id"), 0);
  EXPECT_EQ(demo::number(post(lm_.getEditADS_CF(), editBody("1", 99999)), "post_id"), 0);
  EXPECT_EQ(listed({{"category", 11}}, id)["post_title"], "میز");

  const Json edited = post(lm_.getEditADS_CF(), editBody("1", id));
  EXPECT_EQ(demo::number(edited, "post_id"), id);
  const Json ad = listed({{"category", 11}}, id);
  EXPECT_EQ(ad["post_title"], "میز نو");
  EXPECT_EQ(ad["post_content"], "تازه");
  // Sending an empty value removes the field instead of storing an empty string.
  EXPECT_FALSE(ad["post_meta"].contains("cp_rooms"));
  // Changed, not copied.
  const std::vector<long long> listedIds = ids(everything({{"category", 11}}));
  // The ID appears exactly once, so the edit changed the ad in place.
  EXPECT_EQ(std::count(listedIds.begin(), listedIds.end(), id), 1);
}

TEST_F(DemoSiteTest, FixedFormAdsAreStoredAndOnlyTheirAuthorEditsThem) {
  const Json fields = {{"title", "دوچرخه"}, {"price", "900"}, {"city", "شیراز"}, {"state", "فارس"}, {"street", "زند"},
                       {"tags", ""},        {"desc", "سالم"}, {"phone", "0917"}, {"email", ""}};
  Json in = fields;
  in.update({{"user", 1}, {"sticky", "0"}, {"cats", 31}});
  // The fixed form answers with the new id under "data", and 0 on refusal.
  const long long id = demo::number(post(lm_.getNewADS(), LinkMaker::body(in)), "data");
  ASSERT_GT(id, 0);
  Json ad = listed({{"category", 31}}, id);
  ASSERT_TRUE(ad.is_object());
  EXPECT_EQ(ad["post_title"], "دوچرخه");
  EXPECT_EQ(ad["post_meta"]["cp_state"], Json::array({"فارس"}));
  EXPECT_EQ(ad["post_meta"]["cp_street"], Json::array({"زند"}));

  in["user"] = 999;  // nobody the site knows
  EXPECT_EQ(demo::number(post(lm_.getNewADS(), LinkMaker::body(in)), "data"), 0);

  Json edit = fields;
  // A state and title changed by the author are applied.
  edit.update({{"user", 1}, {"id", id}, {"state", "گیلان"}, {"title", "دوچرخه کوهستان"}});
  EXPECT_EQ(demo::number(post(lm_.getEditADS(), LinkMaker::body(edit)), "data"), id);
  ad = listed({{"category", 31}}, id);
  EXPECT_EQ(ad["post_title"], "دوچرخه کوهستان");
  EXPECT_EQ(ad["post_meta"]["cp_state"], Json::array({"گیلان"}));

  // Another user, or a wrong id, is refused, and the title stays as the author left it.
  edit["user"] = 2;
  edit["title"] = "ربوده";
  EXPECT_EQ(demo::number(post(lm_.getEditADS(), LinkMaker::body(edit)), "data"), 0);
  edit.update({{"user", 1}, {"id", 999999}});
  EXPECT_EQ(demo::number(post(lm_.getEditADS(), LinkMaker::body(edit)), "data"), 0);
  EXPECT_EQ(listed({{"category", 31}}, id)["post_title"], "دوچرخه کوهستان");
}

// A paid package gives an order id above 0, and the ad stays unlisted until that order is paid
// with the owner's credentials.
TEST_F(DemoSiteTest, PaidAdWaitsForItsPayment) {
  const Json sent =
      post(lm_.getNewADS_CF(), lm_.ADParms("1", "21", "خودرو ویژه", "", requiredMeta(), "1", Json(""), ""));
  const long long id = demo::number(sent, "post_id");
  const long long order = demo::number(sent, "order_id");
  ASSERT_GT(order, 0);
  const auto isListed = [&] { return listed({{"category", 21}}, id).is_object(); };
  EXPECT_FALSE(isListed());
  // Someone else's credentials do not pay it.
  const std::string wrong = getText(lm_.getPaymentExt(QString::number(order), "zarinpal", "sara", "sara-pass"));
  EXPECT_EQ(wrong.find("پرداخت با موفقیت"), std::string::npos);
  EXPECT_FALSE(isListed());
  // Paying with the owner's credentials shows the success text and lists the ad.
  const std::string paid = getText(lm_.getPaymentExt(QString::number(order), "zarinpal", "demo", "demo123"));
  EXPECT_NE(paid.find("پرداخت با موفقیت"), std::string::npos);
  // The page names the order, the gateway and the user the key decoded to.
  for (const std::string& named : {std::to_string(order), std::string("zarinpal"), std::string("کاربر: demo")})
    EXPECT_NE(paid.find(named), std::string::npos) << named;
  EXPECT_TRUE(isListed());
}

// Picks a published, non-sticky ad of the demo account. The VIP link marks it sticky, and the
// other link gives it a later post_date; each works only with the owner's credentials.
TEST_F(DemoSiteTest, PromotionLinksFeatureOrLiftOnlyTheOwnersAd) {
  const QString demoUser = QString::fromStdString(Json{{"username", "demo"}, {"pass", "demo123"}}.dump());
  long long id = 0;
  for (const auto& ad : get(lm_.getUserADS(demoUser)))
    if (ad["post_status"] == "publish" && demo::number(ad, "sticky") == 0) id = demo::number(ad, "ID");
  ASSERT_GT(id, 0);
  const auto request = [id](const std::string& user, const std::string& pass) {
    return QString::fromStdString(Json{{"id", id}, {"username", user}, {"pass", pass}}.dump(2));
  };
  EXPECT_EQ(getText(lm_.getPeymentVIP(request("sara", "sara-pass"))).find("پرداخت با موفقیت"), std::string::npos);
  EXPECT_EQ(demo::number(listed(Json::object(), id), "sticky"), 0);
  EXPECT_NE(getText(lm_.getPeymentVIP(request("demo", "demo123"))).find("پرداخت با موفقیت"), std::string::npos);
  EXPECT_EQ(demo::number(listed(Json::object(), id), "sticky"), 1);
  const std::string dated = listed(Json::object(), id)["post_date"];
  EXPECT_NE(getText(lm_.getPeymentNARD(request("demo", "demo123"))).find("پرداخت با موفقیت"), std::string::npos);
  // The dates are compared as text.
  EXPECT_GT(std::string(listed(Json::object(), id)["post_date"]), dated);
}

// Login answers error 1 on success, and 0 on a wrong password, an empty one or an unknown user.
TEST_F(DemoSiteTest, LoginRegistrationAndOwnAds) {
  const Json ok = post(lm_.getLogin(), lm_.LoginParms("demo", "demo123"));
  EXPECT_EQ(demo::number(ok, "error"), 1);
  EXPECT_EQ(ok["user"]["username"], "demo");
  EXPECT_EQ(demo::number(ok["user"], "id"), 1);
  for (const auto& [user, pass] : {std::pair{"demo", "wrong"}, {"demo", ""}, {"nobody", "demo123"}})
    EXPECT_EQ(demo::number(post(lm_.getLogin(), lm_.LoginParms(user, pass)), "error"), 0) << user << pass;

  // Password reset answers "-1" only for an unknown user.
  EXPECT_EQ(getText(lm_.getForgetPassword("nobody")), "-1");
  EXPECT_NE(getText(lm_.getForgetPassword("demo")), "-1");

  // "+" and "&" reach the site intact both in a form body and in the own-ads
  // query.
  const QString pass = "p+a&ss word";
  EXPECT_EQ(demo::number(post(lm_.getRegister(), lm_.getRegisterParms("نیما", pass, "nima@example.com")), "error"), 1);
  // The same name with another address is refused.
  EXPECT_EQ(demo::number(post(lm_.getRegister(), lm_.getRegisterParms("نیما", pass, "other@example.com")), "error"), 0);
  // The app sends an address as typed; the site refuses one that is no address.
  EXPECT_EQ(demo::number(post(lm_.getRegister(), lm_.getRegisterParms("سینا", "pw", "sina.example.com")), "error"), 0);
  const Json nima = post(lm_.getLogin(), lm_.LoginParms("نیما", pass));
  ASSERT_EQ(demo::number(nima, "error"), 1);
  const Json sent = post(lm_.getNewADS_CF(), lm_.ADParms(QString::number(demo::number(nima["user"], "id")), "31",
                                                         "گوشی", "", requiredMeta(), "", Json(""), ""));
  const QString record = QString::fromStdString(nima["user"].dump(2));
  // The new user's own ads are only the one just posted.
  EXPECT_EQ(ids(get(lm_.getUserADS(record))), std::vector<long long>{demo::number(sent, "post_id")});

  // Own ads include the ones still in review; a wrong password gets none.
  const Json mine = get(lm_.getUserADS(QString::fromStdString(ok["user"].dump())));
  std::set<std::string> statuses;
  for (const auto& ad : mine) statuses.insert(ad["post_status"]);
  EXPECT_EQ(statuses, (std::set<std::string>{"publish", "pending", "draft"}));
  Json forged = ok["user"];
  forged["pass"] = "x";
  // A record with a wrong pass gets an empty list.
  EXPECT_TRUE(get(lm_.getUserADS(QString::fromStdString(forged.dump()))).empty());

  // Registration without a password returns a username and pass that log in; an address already in
  // use gives status -1.
  const Json guest = post(lm_.getRegisterWithoutPassURL(), lm_.getRegisterWithoutPassParms("guest@example.com"));
  EXPECT_EQ(demo::number(guest["result"], "status"), 1);
  EXPECT_EQ(
      demo::number(post(lm_.getLogin(), lm_.LoginParms(QString::fromStdString(guest["result"]["user"]["username"]),
                                                       QString::fromStdString(guest["result"]["user"]["pass"]))),
                   "error"),
      1);
  const Json again = post(lm_.getRegisterWithoutPassURL(), lm_.getRegisterWithoutPassParms("demo@example.com"));
  EXPECT_EQ(demo::number(again["result"], "status"), -1);

  // No line of the server log may hold either password.
  std::lock_guard lock(logMutex_);
  for (const auto& line : log_) {
    EXPECT_EQ(line.find("demo123"), std::string::npos) << line;
    EXPECT_EQ(line.find("a&ss"), std::string::npos) << line;
  }
}

// Sold and delete act for the user last signed in on the site, so the order of the logins matters;
// only the author may do either.
TEST_F(DemoSiteTest, OnlyTheSignedInAuthorMarksSoldOrDeletes) {
  const Json listedAds = everything(Json::object());
  const auto byDemo = std::find_if(listedAds.begin(), listedAds.end(),
                                   [](const Json& ad) { return demo::number(ad, "post_author") == 1; });
  ASSERT_NE(byDemo, listedAds.end());
  const int id = static_cast<int>(demo::number(*byDemo, "ID"));

  // Nobody signed in, then somebody else: refused, and the ad stays as it was.
  EXPECT_EQ(demo::number(get(lm_.getsetSold(id)), "error"), 0);
  EXPECT_EQ(demo::number(post(lm_.getLogin(), lm_.LoginParms("sara", "sara-pass")), "error"), 1);
  EXPECT_EQ(demo::number(get(lm_.getsetSold(id)), "error"), 0);
  EXPECT_EQ(demo::number(get(lm_.getRemove(id)), "error"), 0);
  EXPECT_EQ(everything(Json::object()).size(), listedAds.size());

  EXPECT_EQ(demo::number(post(lm_.getLogin(), lm_.LoginParms("demo", "demo123")), "error"), 1);
  EXPECT_EQ(demo::number(get(lm_.getsetSold(id)), "error"), 1);
  const Json all = everything(Json::object());
  const auto it = std::find_if(all.begin(), all.end(), [&](const Json& ad) { return demo::number(ad, "ID") == id; });
  ASSERT_NE(it, all.end());
  EXPECT_EQ(demo::number(*it, "sold"), 1);
  EXPECT_EQ((*it)["post_meta"]["cp_ad_sold"][0], "yes");

  EXPECT_EQ(demo::number(get(lm_.getRemove(id)), "error"), 1);
  EXPECT_EQ(everything(Json::object()).size(), all.size() - 1);
  // A second delete of the same ad, or marking an unknown id sold, gives error 0.
  EXPECT_EQ(demo::number(get(lm_.getRemove(id)), "error"), 0);
  EXPECT_EQ(demo::number(get(lm_.getsetSold(99999)), "error"), 0);
}

// An install id of 0 gets a new one; sending that id back returns it unchanged, even in a
// text/plain body.
TEST_F(DemoSiteTest, UsageReportHandsOutAnInstallId) {
  auto first = client_->Post("/api/newav", "pkg_name=x&time=0&device=pc&os=2&osver=1&install_id=0&appver=1&event=1",
                             "application/x-www-form-urlencoded");
  ASSERT_TRUE(first);
  const std::string id = Json::parse(first->body)["av"]["install_id"];
  EXPECT_FALSE(id.empty());
  auto second = client_->Post("/api/newav", "pkg_name=x&install_id=" + id + "&event=1", "text/plain");
  ASSERT_TRUE(second);
  EXPECT_EQ(Json::parse(second->body)["av"]["install_id"], id);
}

}  // namespace

// Names holding &, +, =, #, % and /, and non-Latin text with spaces, register and are found by
// password reset, each with its own address.
TEST_F(DemoSiteTest, QueryJsonIsReadAsAStandardDecoderReadsIt) {
  // Every character a user may type reaches the site whole in the escaped links.
  int n = 0;
  for (const QString name : {"a&b+c", "x=y#z", "100%/2", "علی + رضا"}) {
    const QString email = QStringLiteral("user%1@example.com").arg(++n);
    EXPECT_EQ(demo::number(post(lm_.getRegister(), lm_.getRegisterParms(name, "pw", email)), "error"), 1);
    EXPECT_NE(getText(lm_.getForgetPassword(name)), "-1") << name.toStdString();
  }
}

// Each body lacks a member its endpoint needs; the site answers 400, naming a missing member, and
// keeps serving full pages.
TEST_F(DemoSiteTest, RequestsLackingAMemberGetAnErrorReply) {
  const struct {
    QString url;
    const char* in;
  } cases[] = {{lm_.getFilterADURL(), "in={\"page\":1}"},
               {lm_.getAdsURL(), "in={\"page\":1}"},
               {lm_.getNewADS_CF(), "in={\"user\":\"1\",\"cats\":\"31\"}"}};
  for (const auto& c : cases) {
    // Encoded as in postText: the "in=" prefix is dropped and the JSON is percent-encoded.
    const std::string body = std::string("in=") + QUrl::toPercentEncoding(QString(c.in).mid(3)).toStdString();
    auto res = client_->Post(target(c.url).c_str(), body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(res) << c.in;
    EXPECT_EQ(res->status, 400) << c.in;
    EXPECT_NE(res->body.find("missing member"), std::string::npos) << res->body;
  }
  // The site keeps serving.
  EXPECT_EQ(page(Json::object(), 1, 30).size(), 30u);
}
