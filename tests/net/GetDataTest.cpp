/*
 * Tests the GetData client against three servers: a fake site installed for each test, a raw
 * loopback server and an endless streaming server. Recorder stores every onCompleteData and
 * onError call in arrival order, so tests wait on the count of calls and then inspect each entry.
 * SetUp installs the fake site, and start() attaches the delegate after the test has set up its
 * replies or site URL. A failed get must report error -1, while a failed post must give a null
 * reply with error 0. Further tests cover URL tracking, form-encoded post bodies, delegate
 * lifetime, cut-short and oversized transfers, and password masking in log text.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QtGlobal>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "FakeSite.h"
#include "LogCapture.h"
#include "Wait.h"
#include "net/GetData.h"
#include "net/LinkMaker.h"
#include "net/ParseData.h"
#include "platform/Config.h"

namespace {

// A data reply holds error 0, and an error reply holds null data and text with its code, so tests
// tell the two apart by error and by nullness.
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
  // Returns false if fewer than n replies arrive within 8000 ms. Callers pass the running total,
  // for example wait(2) after the first reply was already checked.
  bool wait(size_t n = 1) {
    return waitUntil([&] { return replies.size() >= n; }, 8000);
  }
};

class GetDataTest : public ::testing::Test {
 protected:
  void SetUp() override { site.install(); }
  FakeSite site;
  Recorder delegate;
  // Made through the create() factory, so the client is held by a shared_ptr from the start.
  std::shared_ptr<GetData> gd = GetData::create();
  void start() { gd->setGdata_delegate(&delegate); }
};

TEST_F(GetDataTest, GetDeliversTheBodyAsBytesAndText) {
  // The body mixes ASCII with non-ASCII letters, so the text check also covers UTF-8 decoding.
  site.reply("tarvex_setting", "{\"app_setting\":{\"title\":\"آگهی\"}}");
  start();
  gd->get(LinkMaker().getSetting());
  ASSERT_TRUE(delegate.wait());
  EXPECT_EQ(delegate.replies[0].text, QStringLiteral("{\"app_setting\":{\"title\":\"آگهی\"}}"));
  // The bytes must equal the UTF-8 encoding of the text, so the text is decoded from the bytes as
  // UTF-8.
  EXPECT_EQ(delegate.replies[0].data, delegate.replies[0].text.toUtf8());
}

// An empty 200 body must reach onCompleteData as empty but non-null data and text, unlike the null
// pair a failed post gives.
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
  // A 404 still counts as a reply: its page text is delivered instead of an error.
  EXPECT_TRUE(delegate.replies[1].text.contains("not found"));
}

TEST_F(GetDataTest, NoReplyGivesErrorForGetAndNothingForPost) {
  // Points every LinkMaker URL at a site where nothing answers.
  Config::setSiteUrl(closedSiteUrl());
  start();
  gd->get(LinkMaker().getSetting());
  ASSERT_TRUE(delegate.wait());
  EXPECT_EQ(delegate.replies[0].error, -1);

  // A failed post does not call onError. It calls onCompleteData with null data and text, which
  // the checks below tell apart from an empty body.
  gd->getByPost(LinkMaker().getLogin(), LinkMaker().LoginParms("a", "b"));
  ASSERT_TRUE(delegate.wait(2));
  EXPECT_EQ(delegate.replies[1].error, 0);
  EXPECT_TRUE(delegate.replies[1].data.isNull());
  EXPECT_TRUE(delegate.replies[1].text.isNull());
}

TEST_F(GetDataTest, OnlyWebUrlsAreRequested) {
  start();
  // Neither a file URL nor an unparsable string may reach the network, yet each still gets its own
  // -1 error, and the fake site records no request.
  gd->get(QStringLiteral("file:///etc/passwd"));
  gd->get(QStringLiteral("not a url"));
  ASSERT_TRUE(delegate.wait(2));
  EXPECT_EQ(delegate.replies[0].error, -1);
  EXPECT_EQ(delegate.replies[1].error, -1);
  EXPECT_TRUE(site.requests().empty());
}

TEST_F(GetDataTest, UrlNamesTheRequestStartedLast) {
  // The setting reply is the slower one, so the earlier request finishes after the later one.
  site.reply("tarvex_setting", "{}", 300);
  site.reply("tarvex_get_word", "{}");
  start();
  gd->get(LinkMaker().getSetting());
  gd->get(Config::siteUrl() + "/?tarvex_get_word");
  // URL changes as soon as a request starts, before any reply arrives.
  EXPECT_EQ(gd->URL, Config::siteUrl() + "/?tarvex_get_word");
  ASSERT_TRUE(delegate.wait(2));
  // Still names the later request after both replies, so a reply that finishes late does not
  // rewrite URL.
  EXPECT_EQ(gd->URL, Config::siteUrl() + "/?tarvex_get_word");
}

TEST_F(GetDataTest, PostBodyArrivesIntact) {
  site.reply("tarvex_login", "{\"error\":1}");
  start();
  // The title holds '+', '&', '%', a newline, a quote and non-ASCII letters, each of which form
  // encoding must carry unchanged.
  const QString title = QStringLiteral("a+b & 100% تخفیف\n\"quoted\"");
  // The password already contains %2B, which must arrive literally and not be decoded into '+'.
  gd->getByPost(LinkMaker().getLogin(), LinkMaker().LoginParms(title, QStringLiteral("p=&+%2B")));
  ASSERT_TRUE(delegate.wait());
  ASSERT_EQ(site.count("tarvex_login"), 1u);
  const FakeRequest r = site.requests("tarvex_login")[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded");
  // The site parses the form's in field as JSON, so equality shows every character survived the
  // round trip.
  EXPECT_EQ(r.in, Json({{"username", ss(title)}, {"pass", "p=&+%2B"}}));
  EXPECT_EQ(delegate.replies[0].text, QStringLiteral("{\"error\":1}"));
}

TEST_F(GetDataTest, DelegateDestroyedBeforeTheReplyIsNotCalled) {
  site.reply("tarvex_setting", "{}", 200);
  // Another delegate takes the place of the destroyed one at the same address, as a new screen may: the
  // client must not reach it through its stale pointer.
  alignas(Recorder) unsigned char place[sizeof(Recorder)];
  // Built in a raw buffer with placement new, so a second Recorder can later occupy exactly the
  // same address.
  auto* gone = new (place) Recorder();
  auto client = GetData::create();
  client->setGdata_delegate(gone);
  client->get(LinkMaker().getSetting());
  // Ends the first recorder's life while its request is still pending; the delayed reply cannot
  // have arrived yet.
  gone->~Recorder();
  auto* successor = new (place) Recorder();
  // The request keeps its client alive until its reply has been handled.
  const std::weak_ptr<GetData> handled = client;
  client.reset();
  // Waiting for the weak pointer to expire shows the reply was fully handled before the successor
  // is checked.
  ASSERT_TRUE(waitUntil([&] { return handled.expired(); }, 8000));
  // Had the client called through its stored pointer, the successor at the same address would have
  // recorded the reply.
  EXPECT_TRUE(successor->replies.empty());
  // Destroyed by hand, because placement new leaves destruction to the caller.
  successor->~Recorder();
}

// A server on 127.0.0.1 that answers every request with the given bytes and then closes the connection.
class RawServer {
 public:
  explicit RawServer(QByteArray bytes) : bytes_(std::move(bytes)) {
    // Listens on a free loopback port; url() reads that port back.
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      // Takes every queued connection, since one newConnection signal may cover several.
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          socket->readAll();
          // readyRead can fire more than once for one request, so the property makes each socket
          // answer only once.
          if (socket->property("answered").toBool()) return;
          socket->setProperty("answered", true);
          socket->write(bytes_);
          socket->disconnectFromHost();
        });
        // Each socket deletes itself once the peer is gone.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  QString url() const { return QStringLiteral("http://127.0.0.1:%1/?tarvex_setting").arg(server_.serverPort()); }

 private:
  QTcpServer server_;
  QByteArray bytes_;
};

// A site that streams a reply without end on a thread of its own, as a remote one does whatever the client is busy
// with: one connection after the other, each until the client hangs up or kCap bytes went out on it.
class EndlessServer {
 public:
  // 256 << 20 bytes, the most one connection sends before the server stops streaming to it.
  static constexpr qint64 kCap = 256LL << 20;
  struct Connection {
    qint64 sent = 0;
    bool clientHungUp = false;
  };

  EndlessServer() {
    // Uses plain POSIX sockets, so the server runs on its own thread with no Qt event loop.
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(at);
    // Binds port 0 so the system picks one; getsockname then writes the chosen port back into at.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&at), size) != 0 || ::listen(listener_, 4) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &size) != 0)
      ADD_FAILURE() << "no port for the endless server";
    port_ = ntohs(at.sin_port);
    // The thread starts last, after listener_ and port_ are set, because serve() reads listener_.
    thread_ = std::thread([this] { serve(); });
  }
  ~EndlessServer() {
    // Both serve() and stream() check stopping_ at least every 50 ms, so join returns promptly.
    stopping_ = true;
    thread_.join();
    ::close(listener_);
  }
  QString url() const { return QStringLiteral("http://127.0.0.1:%1/?tarvex_setting").arg(port_); }
  // The connections that have ended.
  std::vector<Connection> ended() const {
    // Returns a copy taken under the lock, because the server thread appends concurrently.
    std::lock_guard<std::mutex> lock(mutex_);
    return ended_;
  }

 private:
  void serve() {
    while (!stopping_) {
      pollfd waiting{listener_, POLLIN, 0};
      // Times out after 50 ms so stopping_ is rechecked instead of blocking in accept.
      if (::poll(&waiting, 1, 50) <= 0) continue;
      const int peer = ::accept(listener_, nullptr, nullptr);
      if (peer < 0) continue;
      char request[4096];
      // Reads the request once, at most 4096 bytes, before streaming; a peer that closes or fails
      // first gets nothing.
      if (::recv(peer, request, sizeof(request), 0) > 0) stream(peer);
      ::close(peer);
    }
  }
  void stream(int peer) {
    // The head opens a JSON array that never closes and sends no Content-Length, so the body ends
    // only when the connection does.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n[";
    const std::string chunk(256 * 1024, 'a');
    Connection c;
    // MSG_NOSIGNAL makes sending to a closed peer return an error instead of raising SIGPIPE.
    bool open = ::send(peer, head.data(), head.size(), MSG_NOSIGNAL) > 0;
    while (open && c.sent < kCap && !stopping_) {
      // Waits for room a little at a time, so stopping never waits on a client that reads no more.
      pollfd room{peer, POLLOUT, 0};
      if (::poll(&room, 1, 50) <= 0) continue;
      const ssize_t n = ::send(peer, chunk.data(), chunk.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      // EAGAIN or EWOULDBLOCK only means the buffer filled between poll and send, so the
      // connection stays open; a zero return or any other error counts as a hang-up.
      open = n > 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
      if (n > 0) c.sent += n;
    }
    // False when the loop ended by reaching kCap or by stopping.
    c.clientHungUp = !open;
    std::lock_guard<std::mutex> lock(mutex_);
    ended_.push_back(c);
  }

  int listener_ = -1;
  int port_ = 0;
  // Atomic because the destructor writes it on the test thread while serve() reads it.
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<Connection> ended_;
};

TEST_F(GetDataTest, ATransferCutShortIsNoReply) {
  // Content-Length promises 100 bytes but fewer are sent before the close, so the transfer ends
  // short.
  RawServer cut("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n{\"error\":1");
  RawServer garbage("not http at all\r\n\r\n");
  start();
  gd->get(cut.url());
  ASSERT_TRUE(delegate.wait());
  EXPECT_EQ(delegate.replies[0].error, -1);
  // A cut-short post gives the same null reply as an unanswered one.
  gd->getByPost(cut.url(), LinkMaker().LoginParms("a", "b"));
  ASSERT_TRUE(delegate.wait(2));
  EXPECT_EQ(delegate.replies[1].error, 0);
  EXPECT_TRUE(delegate.replies[1].data.isNull());
  gd->get(garbage.url());
  ASSERT_TRUE(delegate.wait(3));
  EXPECT_EQ(delegate.replies[2].error, -1);
}

TEST_F(GetDataTest, AReplyPastTheSizeLimitIsDropped) {
  EndlessServer endless;
  start();
  // The body never ends on its own, so only the client's size limit can end the request.
  gd->get(endless.url());
  ASSERT_TRUE(delegate.wait(1));
  EXPECT_EQ(delegate.replies[0].error, -1);
  // The client hangs up, having read not much past the limit however fast the site sends. What the site counts as
  // sent also holds what waits in both ends' socket buffers, which the system may grow to tens of megabytes.
  ASSERT_TRUE(waitUntil([&] { return !endless.ended().empty(); }, 10000));
  EXPECT_TRUE(endless.ended()[0].clientHungUp);
  EXPECT_LT(endless.ended()[0].sent, 8 * GetData::kMaxReplyBytes);

  gd->getByPost(endless.url(), LinkMaker().LoginParms("a", "b"));
  ASSERT_TRUE(delegate.wait(2));
  // The post is cut off too and yields a null reply; the message prints the size if any bytes got
  // through.
  EXPECT_TRUE(delegate.replies[1].data.isNull()) << delegate.replies[1].data.size() << " bytes";
}

TEST_F(GetDataTest, FullRepliesAreLoggedOnlyAtDebugLevel) {
  site.reply("tarvex_setting", "{\"app_setting\":{\"title\":\"whole-reply-text\"}}");
  // Collects log lines only while it lives, so only this request's logging is checked.
  LogCapture log;
  start();
  gd->get(LinkMaker().getSetting());
  ASSERT_TRUE(delegate.wait());
  EXPECT_FALSE(log.contains("whole-reply-text"));
  // Something about the request must still be logged, even though its body is not.
  EXPECT_TRUE(log.contains("tarvex.net"));
}

TEST(GetDataLog, PasswordsAreMasked) {
  const QString body = LinkMaker().LoginParms("ali", "s3cr3t");
  EXPECT_FALSE(net::forLog(body).contains("s3cr3t"));
  EXPECT_TRUE(net::forLog(body).contains("ali"));
  // The password sits inside an escaped URL, so masking must also work on percent-encoded JSON.
  const QString url = LinkMaker::escape("https://x.test/?tarvex_x&in={\"username\":\"u\",\"password\":\"hunter2\"}");
  EXPECT_FALSE(net::forLog(url).contains("hunter2"));
  // The whole password is masked, whatever it holds, in a body and in an escaped URL alike.
  for (const QString& pass : {QStringLiteral("my secret"), QStringLiteral("a,tail}x&y"), QStringLiteral("q\"uo te")}) {
    const QString masked = net::forLog(LinkMaker().LoginParms("ali", pass));
    // Checks the last three characters, which are what would be left if masking stopped early at a
    // space, comma, brace or quote.
    EXPECT_FALSE(masked.contains(pass.right(3))) << masked.toStdString();
    const QString record = ParseData().dic2Json({{"id", 1}, {"username", "ali"}, {"pass", ss(pass)}});
    const QString inUrl = net::forLog(LinkMaker().getUserADS(record));
    EXPECT_FALSE(inUrl.contains(pass.right(3))) << inUrl.toStdString();
    EXPECT_TRUE(inUrl.contains("ali"));
  }
  // Any letter case.
  for (const char* text : {"{\"Password\": \"Hunter2x\"}", "PASS=Hunter2x&user=ali", "{\"pAsS\":\"Hunter2x\"}"})
    EXPECT_FALSE(net::forLog(text).contains("Hunter2x")) << text;
  // A 5000-character text must be cut to under 2100 characters while still stating its full
  // length.
  const QString longText(5000, QLatin1Char('a'));
  EXPECT_LT(net::forLog(longText).size(), 2100);
  EXPECT_TRUE(net::forLog(longText).contains("5000"));
}

}  // namespace
