/*
 * Drives the login screen from the real storyboard against a fake site: empty inputs, success,
 * refusals and failures, replies that arrive after the screen has closed, the forgotten-password
 * request, overlapping requests and the keyboard. show pushes VCLogin over a profile root, type
 * fills both fields and closed waits until the login screen is no longer on top. storedState
 * compares the whole stored sign-in state, so a failed attempt is shown to leave everything as it
 * was.
 */
#include <QFile>
#include <QPointer>

#include "AccountFixture.h"
#include "Input.h"
#include "LogCapture.h"
#include "SecretLeak.h"
#include "account/VCLogin.h"
#include "account/VCProfile.h"
#include "platform/BusyIndicator.h"
#include "platform/Config.h"

using namespace accounttest;

namespace {

class LoginTest : public AccountTest {
 protected:
  // Keeps the screen in login, the member that type and closed work on.
  VCLogin* show() { return login = showPushed<VCLogin>("VCLogin"); }
  void type(const QString& user, const QString& pass) {
    login->txt_username->setText(user);
    login->txt_pass->setText(pass);
  }
  bool closed() {
    // The screen is popped only once the reply arrives, so this waits instead of checking at once.
    return waitUntil([&] { return top() != login; });
  }

  VCLogin* login = nullptr;
};

TEST_F(LoginTest, EmptyUserNameOrPasswordIsRefusedWithoutARequest) {
  // Only the forgotten-password reply is set. Counting login requests below shows that the three
  // taps sent none.
  site.reply("tarvex_forget", "1");
  show();
  const std::pair<QString, QString> cases[] = {{"demo", ""}, {"", "secret"}, {"", ""}};
  for (const auto& [user, pass] : cases) {
    type(user, pass);
    login->btnLogin->click();
  }
  // Checked without waiting: each empty field is refused on the spot, one toast per tap.
  EXPECT_EQ(Toast::shownTexts(), QStringList(3, kRefused));
  // A forgotten-password request afterwards is the first thing the site hears.
  type("demo", "");
  login->btnForget->click();
  // The first request the site gets is the forgotten-password one, and no login request was
  // counted.
  ASSERT_TRUE(site.waitForRequests(1));
  EXPECT_EQ(site.count("tarvex_login"), 0u);
}

TEST_F(LoginTest, SuccessReplacesAnEarlierUserAndKeepsPasswordsOutOfThePreferences) {
  // The earlier user is stored with has_login false, so a success has to change it.
  storeSignedIn(earlierUser(), false);
  // The reply is held back, which lets the test see the button's state while the request runs.
  site.reply("tarvex_login",
             R"({"error":1,"user":{"id":9,"username":"demo","pass":"site-pass","email":"d@x.ir","phone":null}})", 300);
  auto* profile = showRoot<VCProfile>("VCProfile");
  profile->v_login->click();
  login = dynamic_cast<VCLogin*>(top());
  ASSERT_NE(login, nullptr);
  type("demo", "typed + pass");
  LogCapture log;
  login->btnLogin->click();
  // A second tap while the request runs sends nothing.
  EXPECT_FALSE(login->btnLogin->isEnabled());
  EXPECT_TRUE(login->loading->isAnimating());
  login->btnLogin->click();
  ASSERT_TRUE(closed());
  EXPECT_EQ(top(), profile);
  ASSERT_EQ(site.count("tarvex_login"), 1u);
  EXPECT_EQ(site.requests("tarvex_login")[0].in, Json({{"username", "demo"}, {"pass", "typed + pass"}}));

  EXPECT_EQ(Toast::shownTexts(), QStringList{"ورود با موفقیت انجام گردید."});
  EXPECT_EQ(profile->lbl_login->text(), "demo");
  EXPECT_EQ(PrefSetting().ReadKey("has_login"), "YES");
  // The preferences copy has no "pass", while UserRecord::load() below still returns it: the
  // site's password is kept outside the preferences.
  EXPECT_EQ(PrefSetting().ReadDicKey("user_data"),
            Json::parse(R"({"id":9,"username":"demo","email":"d@x.ir","phone":null})"));
  EXPECT_EQ(UserRecord::load()["pass"], "site-pass");
  EXPECT_EQ(UserSetting().getUsername(), "demo");
  EXPECT_EQ(UserSetting().getPassword(), "typed + pass");
  // Flushed first, so the file read below holds everything the screen stored.
  ASSERT_TRUE(UserDefaults::standard().synchronize());
  QFile defaults(UserDefaults::standardPath());
  ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
  const QByteArray stored = defaults.readAll();
  EXPECT_FALSE(stored.contains("site-pass"));
  EXPECT_FALSE(stored.contains("typed + pass"));
  EXPECT_FALSE(stored.contains("old-site-pass"));
  // A non-empty log keeps the leak checks below from passing with nothing to check.
  EXPECT_FALSE(log.lines().isEmpty());
  for (const char* secret : {"site-pass", "typed + pass"}) {
    const QString leak = lineShowing(log.lines(), secret);
    EXPECT_TRUE(leak.isEmpty()) << leak.toStdString();
  }
}

TEST_F(LoginTest, RefusalsAndFailuresLeaveTheStoredStateAsItWas) {
  struct Case {
    const char* name;
    std::string reply;  // empty: the site cannot be reached
    QString toast;
  };
  // The first three are answers from the site and show kRefused. A body that is not JSON, an empty
  // body and an unreachable site show kFailed.
  const Case cases[] = {
      {"refused", R"({"error":0})", kRefused},
      {"success without a user", R"({"error":1})", kRefused},
      {"success with a user that is no object", R"({"error":1,"user":"demo"})", kRefused},
      {"not JSON", "<html>Database error</html>", kFailed},
      {"empty reply", "", kFailed},
      {"no site", "", kFailed},
  };
  storeSignedIn(earlierUser());
  const Json before = storedState();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Toast::clearShownTexts();
    // This case runs last, so the closed URL reaches no other case.
    if (std::string(c.name) == "no site")
      Config::setSiteUrl(closedSiteUrl());
    else
      site.reply("tarvex_login", c.reply);
    // A fresh login screen each round, pushed over the profile root.
    show();
    type("demo", "demo123");
    login->btnLogin->click();
    ASSERT_TRUE(toastsAre({c.toast}));
    EXPECT_EQ(top(), login);
    EXPECT_TRUE(login->btnLogin->isEnabled());
    EXPECT_FALSE(login->loading->isAnimating());
    // The typed password is kept for another try.
    EXPECT_EQ(login->txt_pass->text(), "demo123");
    EXPECT_EQ(storedState(), before);
  }
}

TEST_F(LoginTest, AReplyThatComesAfterTheUserWentBackIsAppliedAndTold) {
  const struct {
    const char* name;
    std::string reply;
    QString toast;
    bool signsIn;
  } cases[] = {
      {"success", R"({"error":1,"user":{"id":9,"username":"demo","pass":"site-pass"}})", "ورود با موفقیت انجام گردید.",
       true},
      {"refused", R"({"error":0})", kRefused, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset every round, so the success case has to flip has_login on its own.
    storeSignedIn(earlierUser(), false);
    const Json before = storedState();
    Toast::clearShownTexts();
    site.reply("tarvex_login", c.reply, 200);
    QPointer<VCLogin> shown = show();
    auto* profile = qobject_cast<VCProfile*>(nav->viewControllers().first());
    type("demo", "typed + pass");
    login->btnLogin->click();
    nav->popViewController(false);
    flushDeletes();
    // Makes sure the screen is really destroyed before its delayed reply comes in.
    ASSERT_TRUE(shown.isNull());

    ASSERT_TRUE(toastsAre({c.toast}));
    EXPECT_EQ(profile->lbl_login->text().toStdString(), c.signsIn ? "demo" : "ورود و ثبت نام");
    // user_data here includes "pass" because storedState reads UserRecord::load(), not the
    // preferences key.
    const Json signedIn = {{"has_login", "YES"},
                           {"user_data", {{"id", 9}, {"username", "demo"}, {"pass", "site-pass"}}},
                           {"username", "demo"},
                           {"password", "typed + pass"}};
    EXPECT_EQ(storedState(), c.signsIn ? signedIn : before);
  }
}

TEST_F(LoginTest, ForgottenPasswordReplyMeansUnknownOnlyWhenItIsExactlyMinusOne) {
  // Only the exact text "-1" means an unknown user: a leading blank, a trailing newline or an
  // empty body all count as sent.
  const std::pair<std::string, QString> cases[] = {
      {"-1", "نام کاربری صحیح نمی باشد"},
      {" -1", "رمز عبور به ایمیل شما ارسال شد"},
      {"-1\n", "رمز عبور به ایمیل شما ارسال شد"},
      {"", "رمز عبور به ایمیل شما ارسال شد"},
  };
  show();
  for (const auto& [reply, toast] : cases) {
    Toast::clearShownTexts();
    site.reply("tarvex_forget", reply);
    // The ampersand, plus and non-Latin letters must reach the site as typed, which is checked
    // after the loop.
    type("کاربر & +", "");
    login->btnForget->click();
    EXPECT_TRUE(login->loading->isAnimating());
    ASSERT_TRUE(toastsAre({toast})) << reply;
    EXPECT_FALSE(login->loading->isAnimating());
  }
  EXPECT_EQ(site.requests("tarvex_forget").back().in, Json({{"user_name", "کاربر & +"}}));

  Toast::clearShownTexts();
  // An empty user name is turned away locally with a prompt, so no wait is needed.
  type("", "x");
  login->btnForget->click();
  EXPECT_EQ(Toast::shownTexts(), QStringList{"نام کاربری را وارد کنید"});
}

// Forget is delayed 200 and login 600, so the forget toast comes first. In the second round the
// delays are reversed, and each toast still follows its own request.
TEST_F(LoginTest, OverlappingRequestsAreEachAnsweredByTheirOwnReply) {
  // The forgotten-password reply comes while a later login is still running, and the other way round.
  site.reply("tarvex_forget", "-1", 200);
  site.reply("tarvex_login", R"({"error":0})", 600);
  show();
  type("demo", "demo123");
  login->btnForget->click();
  login->btnLogin->click();
  ASSERT_TRUE(toastsAre({"نام کاربری صحیح نمی باشد"}));
  // The earlier forget reply does not stop the indicator that the still-running login needs.
  EXPECT_TRUE(login->loading->isAnimating());
  ASSERT_TRUE(toastsAre({"نام کاربری صحیح نمی باشد", kRefused}));
  EXPECT_FALSE(login->loading->isAnimating());

  Toast::clearShownTexts();
  site.reply("tarvex_login", R"({"error":0})", 100);
  site.reply("tarvex_forget", "1", 500);
  login->btnForget->click();
  login->btnLogin->click();
  ASSERT_TRUE(toastsAre({kRefused, "رمز عبور به ایمیل شما ارسال شد"}));
}

TEST_F(LoginTest, TheKeysAloneLogInReturnInThePasswordAsTheButtonDoes) {
  site.reply("tarvex_login", R"({"error":1,"user":{"id":9,"username":"demo"}})", 300);
  auto* profile = showRoot<VCProfile>("VCProfile");
  // Key presses reach the controls only once the window is active.
  window->activateWindow();
  ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
  const auto tabTo = [](QWidget* control) {
    // At most 30 Tab presses, so a control that never gets focus fails instead of looping.
    for (int i = 0; i < 30 && !control->hasFocus(); ++i) pressKey(Qt::Key_Tab);
    return control->hasFocus();
  };

  // Enter (here the keypad's) on the focused row opens it, as a tap does.
  ASSERT_TRUE(tabTo(profile->v_login));
  pressKey(Qt::Key_Enter, Qt::KeypadModifier);
  login = dynamic_cast<VCLogin*>(top());
  ASSERT_NE(login, nullptr);

  // Return after the password makes the button's own check.
  type("demo", "");
  login->txt_pass->setFocus(Qt::TabFocusReason);
  pressKey(Qt::Key_Return);
  // Return with an empty password gives the same immediate refusal as the button.
  EXPECT_EQ(Toast::shownTexts(), QStringList{kRefused});

  // And sends once, however often it is pressed while the login runs.
  type("demo", "secret");
  // Two Return presses while the delayed login runs, and only one request may go out.
  for (int i = 0; i < 2; ++i) {
    login->txt_pass->setFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_Return);
  }
  ASSERT_TRUE(closed());
  EXPECT_EQ(site.count("tarvex_login"), 1u);
  EXPECT_EQ(site.requests("tarvex_login")[0].in, Json({{"username", "demo"}, {"pass", "secret"}}));
}

TEST_F(LoginTest, RegistrationIsReachedFromTheLoginScreen) {
  show();
  login->btnRegister->click();
  EXPECT_EQ(top()->storyboardIdentifier(), "VCRegister");
}

}  // namespace
