/*
 * Drives ObjCollection's usage report against FakeSite, which records each request and serves the
 * reply a test sets for a path. The tests check the form-encoded POST body and how the install_id
 * handed out by replies is kept in UserDefaults. Each test clears the defaults and installs the
 * site first. report() builds a ReportProbe, calls setAV(1) and waits until the overridden
 * onCompleteData has run, so checks on the stored id come only after the reply was handled.
 */
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <QFile>
#include <QSysInfo>
#include <QUrl>

#include "FakeSite.h"
#include "LogCapture.h"
#include "Wait.h"
#include "core/ObjCollection.h"
#include "platform/Config.h"
#include "platform/UserDefaults.h"

namespace {

// Notes when the reply has been handled, so a test can look at the store afterwards.
class ReportProbe : public ObjCollection {
 public:
  void onCompleteData(const QByteArray& data, const QString& str_data) override {
    // The base handler runs first, so any stored id is in place before answered turns true.
    ObjCollection::onCompleteData(data, str_data);
    answered = true;
  }
  bool answered = false;
};

std::string storedInstallId() {
  const Json* v = UserDefaults::standard().find(QStringLiteral("install_id"));
  return v && v->is_string() ? v->get<std::string>() : std::string("<none>");
}

class ObjCollectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UserDefaults::standard().clear();
    site.install();
  }
  // Sends one report and waits until its reply has been handled.
  void report() {
    ReportProbe probe;
    probe.setAV(1);
    // The probe stays alive until the wait ends or 8000 passes.
    ASSERT_TRUE(waitUntil([&] { return probe.answered; }, 8000));
  }
  FakeSite site;
};

TEST_F(ObjCollectionTest, ReportCarriesTheDeviceAndTheInstallIdTheEndpointHandsOut) {
  site.reply("/api/newav", R"({"av":{"install_id":"inst-7731"}})");
  LogCapture log;
  report();
  // The first report sends install_id=0 because nothing is stored yet. The second sends
  // "inst-7731", taken from the first reply.
  report();
  // The form type is named, so the network layer has nothing to guess (and warns of nothing).
  EXPECT_FALSE(log.contains("content-type missing")) << log.lines().join('\n').toStdString();

  const auto requests = site.requests("/api/newav");
  ASSERT_EQ(requests.size(), 2u);
  struct utsname u {};
  ASSERT_EQ(uname(&u), 0);
  QString osver = QSysInfo::productVersion();
  // Builds the expected value with the same fallback: kernel version when the product version is
  // empty or "unknown". It is percent-encoded in the body and decoded again in params.
  if (osver.isEmpty() || osver == QLatin1String("unknown")) osver = QSysInfo::kernelVersion();
  const std::string head = "pkg_name=" + ss(Config::bundleIdentifier()) + "&time=0&device=" + u.machine +
                           "&os=2&osver=" + ss(QString::fromLatin1(QUrl::toPercentEncoding(osver)));
  const std::string tail = "&appver=" + ss(Config::bundleVersion()) + "&event=1";
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(requests[0].body, head + "&install_id=0" + tail);
  EXPECT_EQ(requests[1].body, head + "&install_id=inst-7731" + tail);
  EXPECT_EQ(requests[1].params.at("osver"), ss(osver));
  EXPECT_EQ(storedInstallId(), "inst-7731");
}

TEST_F(ObjCollectionTest, ANewIdReplacesTheStoredOne) {
  UserDefaults::standard().set(QStringLiteral("install_id"), "old-id");
  // A numeric id in the reply is stored as the string "90210", replacing "old-id", which is what
  // went out.
  site.reply("/api/newav", R"({"ok":1,"av":{"install_id":90210}})");
  report();
  EXPECT_EQ(site.requests("/api/newav").at(0).params.at("install_id"), "old-id");
  EXPECT_EQ(storedInstallId(), "90210");
}

TEST_F(ObjCollectionTest, AnInstallIdCannotAddFieldsToTheReport) {
  // The stored id contains '&', '=' and a space. Encoding must keep it a single value, so event
  // stays 1 and os stays 2.
  UserDefaults::standard().set(QStringLiteral("install_id"), "7&event=9&os=1 x");
  site.reply("/api/newav", "{}");
  report();
  const FakeRequest sent = site.requests("/api/newav").at(0);
  EXPECT_EQ(sent.params.at("install_id"), "7&event=9&os=1 x");
  EXPECT_EQ(sent.params.at("event"), "1");
  EXPECT_EQ(sent.params.at("os"), "2");
}

TEST_F(ObjCollectionTest, RepliesWithoutANewIdWriteNothing) {
  const struct {
    const char* name;
    const char* body;
    int status;
  } cases[] = {
      {"same id", R"({"av":{"install_id":"kept-1"}})", 200},
      {"no av", R"({"status":"ok"})", 200},
      {"av without id", R"({"av":{"other":3}})", 200},
      {"empty id", R"({"av":{"install_id":""}})", 200},
      {"null id", R"({"av":{"install_id":null}})", 200},
      {"av not an object", R"({"av":"install_id"})", 200},
      {"not json", "<html>busy</html>", 503},
      {"empty body", "", 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UserDefaults::standard().clear();
    UserDefaults::standard().set(QStringLiteral("install_id"), "kept-1");
    // Any write would bring the file back.
    ASSERT_TRUE(QFile::remove(UserDefaults::standardPath()));
    FakeReply reply;
    reply.body = c.body;
    reply.status = c.status;
    site.reply("/api/newav", reply);
    report();
    EXPECT_EQ(storedInstallId(), "kept-1");
    EXPECT_FALSE(QFile::exists(UserDefaults::standardPath()));
  }
}

TEST_F(ObjCollectionTest, TheInstallIdIsKeptWhenTheReporterIsGoneBeforeTheReply) {
  // The splash hands over to the main screen without waiting for the statistics host.
  site.reply("/api/newav", R"({"av":{"install_id":"late-42"}})", 300);
  { ObjCollection().setAV(1); }
  EXPECT_TRUE(waitUntil([] { return storedInstallId() == "late-42"; }, 8000)) << storedInstallId();
}

TEST_F(ObjCollectionTest, NoReplyAtAllKeepsTheInstallIdZero) {
  // The closed URL gets no reply, so nothing is stored and readInstallID falls back to "0".
  Config::setStatsUrl(closedSiteUrl() + QStringLiteral("/api/newav"));
  report();
  EXPECT_EQ(storedInstallId(), "<none>");
  EXPECT_EQ(ObjCollection().readInstallID(), QStringLiteral("0"));
}

}  // namespace
