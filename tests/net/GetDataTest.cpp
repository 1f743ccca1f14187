#include <gtest/gtest.h>

#include <QtGlobal>

#include "FakeSite.h"
#include "Wait.h"
#include "net/GetData.h"
#include "net/LinkMaker.h"
#include "net/ParseData.h"
#include "platform/Config.h"

namespace {

struct Recorder : GetDataDelegate {
  struct Reply {
    QByteArray data;
    QString text;
    int error = 0;
  };
  std::vector<Reply> replies;
  void onCompleteData(const QByteArray& data, const QString& str_data) override { replies.push_back({data, str_data, 0}); }
  void onError(int code) override { replies.push_back({{}, {}, code}); }
  bool wait(size_t n = 1) { return waitUntil([&] { return replies.size() >= n; }, 8000); }
};

class GetDataTest : public ::testing::Test {
 protected:
  void SetUp() override { site.install(); }
  FakeSite site;
  Recorder delegate;
  std::shared_ptr<GetData> gd = GetData::create();
  void start() { gd->setGdata_delegate(&delegate); }
};

TEST_F(GetDataTest, GetDeliversTheBodyAsBytesAndText) {
  site.reply("tarvex_setting", "{\"app_setting\":{\"title\":\"آگهی\"}}");
  start();
  gd->get(LinkMaker().getSetting());
  ASSERT_TRUE(delegate.wait());
  EXPECT_EQ(delegate.replies[0].text, QStringLiteral("{\"app_setting\":{\"title\":\"آگهی\"}}"));
  EXPECT_EQ(delegate.replies[0].data, delegate.replies[0].text.toUtf8());
}

TEST_F(GetDataTest, EmptyBodyAndErrorPagesAreReplies) {
  site.reply("tarvex_setting", "");
  start();
  gd->get(LinkMaker().getSetting());
  ASSERT_TRUE(delegate.wait());
  EXPECT_EQ(delegate.replies[0].error, 0);
  EXPECT_FALSE(delegate.replies[0].data.isNull());
  EXPECT_TRUE(delegate.replies[0].data.isEmpty());
  EXPECT_FALSE(delegate.replies[0].text.isNull());
  EXPECT_TRUE(delegate.replies[0].text.isEmpty());

  gd->get(Config::siteUrl() + "/?tarvex_unknown");  // the fake site answers 404 with a page
  ASSERT_TRUE(delegate.wait(2));
  EXPECT_TRUE(delegate.replies[1].text.contains("not found"));
}

TEST_F(GetDataTest, NoReplyGivesErrorForGetAndNothingForPost) {
  Config::setSiteUrl(closedSiteUrl());
  start();
  gd->get(LinkMaker().getSetting());
  ASSERT_TRUE(delegate.wait());
  EXPECT_EQ(delegate.replies[0].error, -1);

  gd->getByPost(LinkMaker().getLogin(), LinkMaker().LoginParms("a", "b"));
  ASSERT_TRUE(delegate.wait(2));
  EXPECT_EQ(delegate.replies[1].error, 0);
  EXPECT_TRUE(delegate.replies[1].data.isNull());
  EXPECT_TRUE(delegate.replies[1].text.isNull());
}

TEST_F(GetDataTest, OnlyWebUrlsAreRequested) {
  start();
  gd->get(QStringLiteral("file:///etc/passwd"));
  gd->get(QStringLiteral("not a url"));
  ASSERT_TRUE(delegate.wait(2));
  EXPECT_EQ(delegate.replies[0].error, -1);
  EXPECT_EQ(delegate.replies[1].error, -1);
  EXPECT_TRUE(site.requests().empty());
}

TEST_F(GetDataTest, UrlNamesTheRequestStartedLast) {
  site.reply("tarvex_setting", "{}", 300);
  site.reply("tarvex_get_word", "{}");
  start();
  gd->get(LinkMaker().getSetting());
  gd->get(Config::siteUrl() + "/?tarvex_get_word");
  EXPECT_EQ(gd->URL, Config::siteUrl() + "/?tarvex_get_word");
  ASSERT_TRUE(delegate.wait(2));
  EXPECT_EQ(gd->URL, Config::siteUrl() + "/?tarvex_get_word");
}

TEST_F(GetDataTest, PostBodyArrivesIntact) {
  site.reply("tarvex_login", "{\"error\":1}");
  start();
  const QString title = QStringLiteral("a+b & 100% تخفیف\n\"quoted\"");
  gd->getByPost(LinkMaker().getLogin(), LinkMaker().LoginParms(title, QStringLiteral("p=&+%2B")));
  ASSERT_TRUE(delegate.wait());
  ASSERT_EQ(site.count("tarvex_login"), 1u);
  const FakeRequest r = site.requests("tarvex_login")[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(r.in, Json({{"username", ss(title)}, {"pass", "p=&+%2B"}}));
  EXPECT_EQ(delegate.replies[0].text, QStringLiteral("{\"error\":1}"));
}

TEST_F(GetDataTest, DelegateDestroyedBeforeTheReplyIsNotCalled) {
  site.reply("tarvex_setting", "{}", 200);
  {
    auto gone = std::make_unique<Recorder>();
    auto client = GetData::create();
    client->setGdata_delegate(gone.get());
    client->get(LinkMaker().getSetting());
  }  // the screen and its client are gone; the request goes on
  ASSERT_TRUE(site.waitForRequests(1));
  spin(500);
  SUCCEED();
}

TEST(GetDataLog, PasswordsAreMasked) {
  const QString body = LinkMaker().LoginParms("ali", "s3cr3t");
  EXPECT_FALSE(net::forLog(body).contains("s3cr3t"));
  EXPECT_TRUE(net::forLog(body).contains("ali"));
  const QString url = LinkMaker::escape("https://x.test/?tarvex_x&in={\"username\":\"u\",\"password\":\"hunter2\"}");
  EXPECT_FALSE(net::forLog(url).contains("hunter2"));
  // The whole password is masked, whatever it holds, in a body and in an escaped URL alike.
  for (const QString& pass : {QStringLiteral("my secret"), QStringLiteral("a,tail}x&y"), QStringLiteral("q\"uo te")}) {
    const QString masked = net::forLog(LinkMaker().LoginParms("ali", pass));
    EXPECT_FALSE(masked.contains(pass.right(3))) << masked.toStdString();
    const QString record = ParseData().dic2Json({{"id", 1}, {"username", "ali"}, {"pass", ss(pass)}});
    const QString inUrl = net::forLog(LinkMaker().getUserADS(record));
    EXPECT_FALSE(inUrl.contains(pass.right(3))) << inUrl.toStdString();
    EXPECT_TRUE(inUrl.contains("ali"));
  }
  const QString longText(5000, QLatin1Char('a'));
  EXPECT_LT(net::forLog(longText).size(), 2100);
  EXPECT_TRUE(net::forLog(longText).contains("5000"));
}

}  // namespace
