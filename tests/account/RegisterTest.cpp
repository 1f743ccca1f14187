/*
 * Checks the registration screen pushed onto a navigation stack: the order of its input checks,
 * the fields it sends, and how it behaves on refusals, failures, double taps and replies that
 * arrive after the screen is gone. fill types all four fields before each tap. Toasts are compared
 * as exact texts against the constants below.
 */
#include <QPointer>

#include "AccountFixture.h"
#include "account/VCRegister.h"
#include "platform/BusyIndicator.h"
#include "platform/Config.h"

using namespace accounttest;

namespace {

// Expected toast texts. They are compared exactly, so kRegistered keeps its leading space.
const QString kMissing = QStringLiteral("لطفا اطلاعات را تکمیل کنید");
const QString kMismatch = QStringLiteral("تکرار رمز عبور صحیح نیست");
const QString kDuplicate = QStringLiteral("نام کاربری یا ایمیل تکراری است");
const QString kRegistered = QStringLiteral(" ثبت نام با موفقیت انجام شد لطفا وارد شوید");

class RegisterTest : public AccountTest {
 protected:
  VCRegister* show() { return reg = showPushed<VCRegister>("VCRegister"); }
  void fill(const QString& user, const QString& email, const QString& pass1, const QString& pass2) {
    reg->txt_username->setText(user);
    reg->txt_email->setText(email);
    reg->txt_pass1->setText(pass1);
    reg->txt_pass2->setText(pass2);
  }

  VCRegister* reg = nullptr;
};

// The checks run in order. Any empty name, email or first password gives the missing-fields toast.
// Only after that does a differing repeat give the mismatch toast, so ("p", "") is a mismatch
// while ("", "") counts as missing. The accepted case shows that spaces, an email without "@" and
// "+" or "&" in the password all go out unchanged.
TEST_F(RegisterTest, ChecksInOrderThenSendsTheFieldsAsTyped) {
  // A reply with error 1 counts as success.
  site.reply("tarvex_register", R"({"error":1})");
  show();
  const struct {
    QString user, email, pass1, pass2, toast;
  } refused[] = {
      {"", "", "", "", kMissing},
      {"nima", "", "p", "p", kMissing},
      {"nima", "n@x.ir", "", "", kMissing},
      {"nima", "n@x.ir", "p", "", kMismatch},
      {"nima", "n@x.ir", "p", "P", kMismatch},
  };
  for (const auto& c : refused) {
    Toast::clearShownTexts();
    fill(c.user, c.email, c.pass1, c.pass2);
    reg->btnRegister->click();
    EXPECT_EQ(Toast::shownTexts(), QStringList{c.toast}) << c.user.toStdString() << c.email.toStdString();
  }

  Toast::clearShownTexts();
  fill(" نیما ", "nima.example.com", "p+a&ss ", "p+a&ss ");
  reg->btnRegister->click();
  ASSERT_TRUE(toastsAre({kRegistered}));
  // Exactly one request, so none of the refused taps reached the site.
  ASSERT_EQ(site.count("tarvex_register"), 1u);
  EXPECT_EQ(site.requests("tarvex_register")[0].in,
            Json({{"username", " نیما "}, {"pass", "p+a&ss "}, {"email", "nima.example.com"}}));
  // After success the screen leaves the top of the stack.
  EXPECT_TRUE(waitUntil([&] { return top() != reg; }));
}

// A reply of error 2 or error 0 gives the duplicate toast. A body that is not JSON, or a site that
// cannot be reached, gives the failure toast. In each case the screen stays, the button comes
// back, the spinner stops, the typed name stays and stored state does not change.
TEST_F(RegisterTest, RefusalsAndFailuresKeepTheScreenAndStoreNothing) {
  const struct {
    const char* name;
    std::string reply;
    QString toast;
  } cases[] = {
      {"error 2", R"({"error":2})", kDuplicate},
      {"error 0", R"({"error":0})", kDuplicate},
      {"not JSON", "<b>Fatal error</b>", kFailed},
      {"no site", "", kFailed},
  };
  storeSignedIn(earlierUser(), false);
  const Json before = storedState();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Toast::clearShownTexts();
    // The closed-site case is the last one, so pointing Config at a closed URL cannot affect the
    // other cases.
    if (std::string(c.name) == "no site")
      Config::setSiteUrl(closedSiteUrl());
    else
      site.reply("tarvex_register", c.reply);
    show();
    fill("nima", "n@x.ir", "pw", "pw");
    reg->btnRegister->click();
    // The button is disabled from the tap until the reply has been handled.
    EXPECT_FALSE(reg->btnRegister->isEnabled());
    ASSERT_TRUE(toastsAre({c.toast}));
    EXPECT_EQ(top(), reg);
    EXPECT_TRUE(reg->btnRegister->isEnabled());
    EXPECT_FALSE(reg->loading->isAnimating());
    EXPECT_EQ(reg->txt_username->text(), "nima");
    EXPECT_EQ(storedState(), before);
  }
}

TEST_F(RegisterTest, SuccessLeavesTheSignInStateAsItWas) {
  site.reply("tarvex_register", R"({"error":1})", 200);
  for (const bool signedIn : {false, true}) {
    storeSignedIn(earlierUser(), signedIn);
    const Json before = storedState();
    Toast::clearShownTexts();
    show();
    fill("nima", "n@x.ir", "pw", "pw");
    reg->btnRegister->click();
    // The second tap falls while the first request is in flight and sends nothing. Two passes give
    // two requests in all, not four.
    reg->btnRegister->click();
    ASSERT_TRUE(toastsAre({kRegistered}));
    EXPECT_TRUE(waitUntil([&] { return top() != reg; }));
    EXPECT_EQ(storedState(), before);
  }
  EXPECT_EQ(site.count("tarvex_register"), 2u);
}

// The screen is deleted before the reply is handled, yet the reply's toast still shows and nothing
// is stored, for both success and duplicate.
TEST_F(RegisterTest, AReplyThatComesAfterTheUserWentBackIsStillTold) {
  storeSignedIn(earlierUser(), false);
  const Json before = storedState();
  for (const auto& [reply, toast] : {std::pair{R"({"error":1})", kRegistered}, {R"({"error":2})", kDuplicate}}) {
    SCOPED_TRACE(reply);
    Toast::clearShownTexts();
    site.reply("tarvex_register", reply, 200);
    QPointer<VCRegister> shown = show();
    fill("nima", "n@x.ir", "pw", "pw");
    reg->btnRegister->click();
    nav->popViewController(false);
    // Runs the deferred deletions, so the QPointer can be checked as null.
    flushDeletes();
    ASSERT_TRUE(shown.isNull());
    ASSERT_TRUE(toastsAre({toast}));
    EXPECT_EQ(storedState(), before);
  }
}

}  // namespace
