#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QtGlobal>
#include <new>

#include "FakeSite.h"
#include "LogCapture.h"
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
  void onCompleteData(const QByteArray& data, const QString& str_data) override {
    replies.push_back({data, str_data, 0});
  }
  void onError(int code) override { replies.push_back({{}, {}, code}); }
  bool wait(size_t n = 1) {
    return waitUntil([&] { return replies.size() >= n; }, 8000);
  }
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
  // Another delegate takes the place of the destroyed one at the same address, as a new screen may: the
  // client must not reach it through its stale pointer.
  alignas(Recorder) unsigned char place[sizeof(Recorder)];
  auto* gone = new (place) Recorder();
  auto client = GetData::create();
  client->setGdata_delegate(gone);
  client->get(LinkMaker().getSetting());
  gone->~Recorder();
  auto* successor = new (place) Recorder();
  // The request keeps its client alive until its reply has been handled.
  const std::weak_ptr<GetData> handled = client;
  client.reset();
  ASSERT_TRUE(waitUntil([&] { return handled.expired(); }, 8000));
  EXPECT_TRUE(successor->replies.empty());
  successor->~Recorder();
}

// A server on 127.0.0.1 that answers every request with the given bytes and then closes the connection;
// with stream set it sends its bytes again and again (at most 64 MB) until the client hangs up.
class RawServer {
 public:
  explicit RawServer(QByteArray bytes, bool stream = false) : bytes_(std::move(bytes)), stream_(stream) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          socket->readAll();
          if (socket->property("answered").toBool()) return;
          socket->setProperty("answered", true);
          socket->write(bytes_);
          if (!stream_) socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] {
          if (!stream_ || socket->bytesToWrite() > 0) return;
          if (sent_ > (64LL << 20)) {
            socket->disconnectFromHost();
            return;
          }
          const QByteArray chunk(256 * 1024, 'a');
          sent_ += chunk.size();
          socket->write(chunk);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  QString url() const { return QStringLiteral("http://127.0.0.1:%1/?tarvex_setting").arg(server_.serverPort()); }
  qint64 sent() const { return sent_; }

 private:
  QTcpServer server_;
  QByteArray bytes_;
  bool stream_;
  qint64 sent_ = 0;
};

TEST_F(GetDataTest, ATransferCutShortIsNoReply) {
  RawServer cut("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n{\"error\":1");
  RawServer garbage("not http at all\r\n\r\n");
  start();
  gd->get(cut.url());
  ASSERT_TRUE(delegate.wait());
  EXPECT_EQ(delegate.replies[0].error, -1);
  gd->getByPost(cut.url(), LinkMaker().LoginParms("a", "b"));
  ASSERT_TRUE(delegate.wait(2));
  EXPECT_EQ(delegate.replies[1].error, 0);
  EXPECT_TRUE(delegate.replies[1].data.isNull());
  gd->get(garbage.url());
  ASSERT_TRUE(delegate.wait(3));
  EXPECT_EQ(delegate.replies[2].error, -1);
}

TEST_F(GetDataTest, AReplyPastTheSizeLimitIsDropped) {
  RawServer endless("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n[", true);
  start();
  gd->get(endless.url());
  ASSERT_TRUE(delegate.wait(1));
  EXPECT_EQ(delegate.replies[0].error, -1);
  EXPECT_LT(endless.sent(), 64LL << 20);  // the client hung up long before the server's own cap
  gd->getByPost(endless.url(), LinkMaker().LoginParms("a", "b"));
  ASSERT_TRUE(delegate.wait(2));
  EXPECT_TRUE(delegate.replies[1].data.isNull());
}

TEST_F(GetDataTest, FullRepliesAreLoggedOnlyAtDebugLevel) {
  site.reply("tarvex_setting", "{\"app_setting\":{\"title\":\"whole-reply-text\"}}");
  LogCapture log;
  start();
  gd->get(LinkMaker().getSetting());
  ASSERT_TRUE(delegate.wait());
  EXPECT_FALSE(log.contains("whole-reply-text"));
  EXPECT_TRUE(log.contains("tarvex.net"));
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
  // Any letter case.
  for (const char* text : {"{\"Password\": \"Hunter2x\"}", "PASS=Hunter2x&user=ali", "{\"pAsS\":\"Hunter2x\"}"})
    EXPECT_FALSE(net::forLog(text).contains("Hunter2x")) << text;
  const QString longText(5000, QLatin1Char('a'));
  EXPECT_LT(net::forLog(longText).size(), 2100);
  EXPECT_TRUE(net::forLog(longText).contains("5000"));
}

}  // namespace
