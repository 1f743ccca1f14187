/*
 * Tests LinkMaker's URLs and form bodies against a fixed site URL, which the fixture sets before
 * each test because every link is built from it. Bodies are checked by parsing the JSON after the
 * in= prefix, so key order and spacing do not matter. One test sends escaped links through GetData
 * to a fake site to check that every value arrives whole after standard query decoding. The last
 * test covers ParseData's JSON reading and its round trip.
 */
#include <gtest/gtest.h>

#include <QUrl>
#include <QUrlQuery>
#include <set>

#include "FakeSite.h"
#include "Wait.h"
#include "net/GetData.h"
#include "net/LinkMaker.h"
#include "net/ParseData.h"
#include "net/m_ml_LinkMaker.h"
#include "platform/Config.h"

namespace {

class LinkMakerTest : public ::testing::Test {
 protected:
  void SetUp() override { Config::setSiteUrl(QStringLiteral("https://site.test")); }
  LinkMaker lm;
};

// Parses everything after the three-character in= prefix; a body without the prefix fails the test
// but is still parsed from index 3.
Json inOf(const QString& body) {
  EXPECT_TRUE(body.startsWith(QStringLiteral("in="))) << body.toStdString();
  return Json::parse(body.mid(3).toStdString());
}

TEST_F(LinkMakerTest, UrlsOfEveryOperation) {
  // %1 takes the id, so getsetSold(42) must end in the JSON object with braces and quotes
  // percent-encoded and the colon left as is.
  const QString oneQuote = QStringLiteral("%7B%22id%22:%1%7D");
  const std::vector<std::pair<QString, QString>> cases = {
      {lm.getSetting(), "https://site.test/?tarvex_setting"},
      {m_ml_LinkMaker().getWords(), "https://site.test/?tarvex_get_word"},
      {m_ml_LinkMaker().getLang(), "https://site.test/?tarvex_get_lang"},
      {lm.getLogin(), "https://site.test/?tarvex_login"},
      {lm.getRegister(), "https://site.test/?tarvex_register"},
      {lm.getRegisterWithoutPassURL(), "https://site.test/?tarvex_register_without_password"},
      {lm.getFilterADURL(), "https://site.test/?tarvex_new_get_ads"},
      {lm.getAdsURL(), "https://site.test/?tarvex_GET_ads"},
      {lm.getAdsCat(), "https://site.test?tarvex_GET_ads_cat"},
      {lm.getsetSold(42), "https://site.test/?tarvex_SET_sold&in=" + oneQuote.arg(42)},
      {lm.getRemove(7), "https://site.test/?tarvex_delete_ads&in=" + oneQuote.arg(7)},
      {lm.getNewADS_CF(), "https://site.test/?tarvex_send_ads_cf"},
      {lm.getNewADS(), "https://site.test/?tarvex_send_ads"},
      {lm.getEditADS(), "https://site.test/?tarvex_edit_ads"},
      {lm.getEditADS_CF(), "https://site.test/?tarvex_edit_ads_cf"},
      {lm.getNewADS_PIC(), "https://site.test/?tarvex_img"},
      {lm.getPayment(), "https://site.test/?tarvex_payment"},
      {lm.getAdShareLink(15), "https://site.test/?post_type=ad_listing&p=15"},
      {lm.getUserADS(QStringLiteral("{\"id\": 3}")), "https://site.test/?tarvex_my_ads&in=%7B%22id%22:%203%7D"},
      {lm.getPeymentVIP(QStringLiteral("{\"id\":1}")), "https://site.test/?tarvex_payment&in=%7B%22id%22:1%7D"},
      {lm.getPeymentNARD(QStringLiteral("{\"id\":1}")), "https://site.test/?tarvex_on_top_payment&in=%7B%22id%22:1%7D"},
      {lm.getBaseURL(), "https://site.test"},
  };
  // Each URL is compared exactly, so getAdsCat's missing slash before the query and getUserADS's
  // %20 for the space are both part of what is expected.
  for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

TEST_F(LinkMakerTest, ForgottenPasswordUrlEscapesItsWholeJson) {
  // The space and non-ASCII letters force percent-encoding of both the UTF-8 bytes and the space.
  const QString url = lm.getForgetPassword(QStringLiteral("علی رضا"));
  ASSERT_TRUE(url.startsWith(QStringLiteral("https://site.test/?tarvex_forget&in=%7B")));
  const QString query = url.mid(url.indexOf(QStringLiteral("in=")) + 3);
  // Nothing but ASCII letters, digits, URL punctuation and %XX remains.
  for (QChar c : query)
    EXPECT_TRUE(c.unicode() < 128 && c != ' ' && c != '\n' && c != '"' && c != '{') << int(c.unicode());
  // Decoding the query back must give the name unchanged under user_name.
  const Json in = Json::parse(QUrl::fromPercentEncoding(query.toUtf8()).toStdString());
  EXPECT_EQ(in.at("user_name"), "علی رضا");
}

TEST_F(LinkMakerTest, AHashInTheJsonStaysInTheQuery) {
  // What the site gets is the query; a "#" left as it is would cut the JSON off as a fragment.
  const QString record = ParseData().dic2Json({{"id", 3}, {"username", "ali"}, {"pass", "pa#ss"}});
  const struct {
    QString url;
    const char* key;
    const char* value;
  } cases[] = {{lm.getUserADS(record), "pass", "pa#ss"}, {lm.getForgetPassword("ali#2"), "user_name", "ali#2"}};
  for (const auto& c : cases) {
    // QUrl parses the link the way a standard client would: it must find no fragment, and the in
    // item must decode to JSON that keeps the hash.
    const QUrl url(c.url);
    EXPECT_FALSE(url.hasFragment()) << c.url.toStdString();
    const QString in = QUrlQuery(url).queryItemValue(QStringLiteral("in"), QUrl::FullyDecoded);
    EXPECT_EQ(json::string(Json::parse(ss(in), nullptr, false), c.key), c.value) << c.url.toStdString();
  }
}

TEST_F(LinkMakerTest, BodiesCarryTheirJson) {
  EXPECT_EQ(inOf(lm.LoginParms("u", "p+&%")), Json({{"username", "u"}, {"pass", "p+&%"}}));
  EXPECT_EQ(inOf(lm.getRegisterParms("u", "p", "e@x.ir")),
            Json({{"username", "u"}, {"pass", "p"}, {"email", "e@x.ir"}}));
  EXPECT_EQ(inOf(lm.getRegisterWithoutPassParms("e@x.ir")), Json({{"email", "e@x.ir"}}));
  // count and page arrive as the JSON numbers 30 and 1.
  EXPECT_EQ(inOf(lm.getFilterADParms(Json::object(), 1, 30)),
            Json({{"filter", Json::object()}, {"count", 30}, {"page", 1}}));
  EXPECT_EQ(inOf(lm.getPaymentParms("9", "zarinpal", "u", "p")),
            Json({{"order_id", "9"}, {"gateway", "zarinpal"}, {"username", "u"}, {"password", "p"}}));
  // The null QString argument still comes out as an empty string, not as JSON null.
  const Json ad = inOf(lm.ADParms("0", "12", "عنوان", QString(), {{"city", "تهران"}}, "", "3", ""));
  EXPECT_EQ(ad, Json({{"user", "0"},
                      {"cats", "12"},
                      {"title", "عنوان"},
                      {"meta", {{"city", "تهران"}}},
                      {"featured", ""},
                      {"single", "3"},
                      {"category", ""}}));
}

TEST_F(LinkMakerTest, AdsFilterSendsAllCitiesAsEmpty) {
  struct Case {
    QString mainFilter;
    std::string city;
  } cases[] = {{"همه", ""}, {"", ""}, {QString(), ""}, {"تهران", "تهران"}};
  for (const auto& c : cases) {
    const Json in = inOf(lm.getAdsParms("5", c.mainFilter, "دوچرخه", 2, 10));
    EXPECT_EQ(in.at("filter"), Json({{"category", "5"}, {"city", c.city}, {"search", "دوچرخه"}}));
    EXPECT_EQ(in.at("page"), 2);
    EXPECT_EQ(in.at("count"), 10);
  }
}

TEST_F(LinkMakerTest, PaymentLinkCarriesCredentialsAsBase64) {
  // The password holds '/' and '+', which appear in base64 and are special in URLs, so the key is
  // percent-decoded before it is base64-decoded.
  const QString url = lm.getPaymentExt("77", "mellat", "ali", "s3cret/+");
  ASSERT_TRUE(url.startsWith(QStringLiteral("https://site.test/?tarvex_payment&gateway=mellat&order_id=77&api_key=")));
  const QString key = QUrl::fromPercentEncoding(url.mid(url.indexOf(QStringLiteral("api_key=")) + 8).toLatin1());
  const Json creds = Json::parse(QByteArray::fromBase64(key.toLatin1()).toStdString());
  EXPECT_EQ(creds, Json({{"username", "ali"}, {"password", "s3cret/+"}}));
  EXPECT_EQ(lm.encodeStringTo64(QStringLiteral("سلام")), QStringLiteral("2LPZhNin2YU="));
}

TEST(EscapedLinks, ValuesReachTheSiteWholeThroughAStandardQueryDecoder) {
  FakeSite site;
  site.install();
  LinkMaker lm;
  // Values hold &, +, #, % and /, which a query decoder would otherwise read as a separator, a
  // space, a fragment or an escape.
  const QStringList values = {"a&b+c", "p#q", "100%/2", "علی + رضا", "+++"};
  struct Recorder : GetDataDelegate {
    int replies = 0;
    void onCompleteData(const QByteArray&, const QString&) override { ++replies; }
    void onError(int) override { ++replies; }
  } delegate;
  auto client = GetData::create();
  client->setGdata_delegate(&delegate);
  for (const QString& v : values) {
    const QString record = ParseData().dic2Json({{"id", 3}, {"username", "ali"}, {"pass", ss(v)}});
    // Five URL builders per value gives 25 requests for the five values.
    for (const QString& url : {lm.getForgetPassword(v), lm.getUserADS(record), lm.getPeymentVIP(record),
                               lm.getPeymentNARD(record), lm.getPaymentExt("9", "mellat", "ali", v)})
      client->get(url);
  }
  // Replies and errors both count, so a failed request still ends the wait, and the set comparison
  // below then catches the missing value.
  ASSERT_TRUE(waitUntil([&] { return delegate.replies == 5 * values.size(); }, 8000));
  // Requests run side by side, so they are matched by what they carry, not by their order.
  std::multiset<QString> got, want;
  for (const QString& v : values)
    for (int i = 0; i < 5; ++i) want.insert(v);
  for (const FakeRequest& r : site.requests()) {
    // Payment links carry the password inside a base64 api_key; the others carry JSON in the in
    // item, where the forget route keeps the value under user_name.
    if (r.params.count("api_key")) {
      const QByteArray key = QByteArray::fromBase64(QByteArray::fromStdString(r.params.at("api_key")));
      got.insert(json::string(Json::parse(key.toStdString(), nullptr, false), "password"));
      EXPECT_EQ(r.params.at("order_id"), "9");
    } else {
      got.insert(r.key == "tarvex_forget" ? json::string(r.in, "user_name") : json::string(r.in, "pass"));
    }
  }
  EXPECT_EQ(got, want);
}

TEST(ParseDataTest, ToDicGivesObjectsAndArraysOnly) {
  // Even 70000 nested brackets must give null rather than a deep array.
  const Json deep = ParseData().toDic(QString(70000, QLatin1Char('[')) + QString(70000, QLatin1Char(']')));
  EXPECT_TRUE(deep.is_null()) << deep.type_name();
  ParseData pd;
  EXPECT_EQ(pd.toDic("[]"), Json::array());
  EXPECT_EQ(pd.toDic("{}"), Json::object());
  // Numbers, empty or cut-off text, HTML, a bare string and null all give null; only objects and
  // arrays come back.
  for (const char* nothing : {"-1", "", "{\"a\":", "<html>error</html>", "\"text\"", "null"})
    EXPECT_TRUE(pd.toDic(QString::fromUtf8(nothing)).is_null()) << nothing;
  EXPECT_TRUE(pd.toDic(QString()).is_null());
  EXPECT_EQ(pd.dic2Json(Json::object()).simplified(), QStringLiteral("{}"));
  // A nested array with null inside survives dic2Json followed by toDic.
  EXPECT_EQ(pd.toDic(pd.dic2Json({{"b", 1}, {"a", {1, nullptr}}})), Json({{"b", 1}, {"a", {1, nullptr}}}));
}

}  // namespace
