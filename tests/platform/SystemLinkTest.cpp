#include <gtest/gtest.h>

#include "Doubles.h"
#include "platform/SystemLauncher.h"
#include "platform/Toast.h"

namespace {

// Links a page hands to the system carry only what the kind of link is for.
TEST(SystemLinkTest, LinksAreRebuiltFromTheirPartsAndOtherKindsAreNotHandedOn) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://example.org/more?a=1&b=2#top", "https://example.org/more?a=1&b=2#top"},
      {"HTTP://example.org/", "http://example.org/"},
      // Mail: addresses, subject, copy and body; no attachment, hidden copy or other field, however written.
      {"mailto:seller@example.org?attach=/etc/passwd", "mailto:seller@example.org"},
      {"mailto:seller@example.org?Subject=Hi%20there&Attachment=%2Fetc%2Fpasswd&BODY=line%0Atwo&cc=b@example.org&"
       "bcc=spy@example.org&att%61ch=x&subject=second",
       "mailto:seller@example.org?subject=Hi%20there&cc=b@example.org&body=line%0Atwo"},
      {"mailto:?to=a@example.org,b@example.org&subject=x", "mailto:a@example.org,b@example.org?subject=x"},
      {"mailto:%D9%81%D8%B1%D9%88%D8%B4@example.org", "mailto:%D9%81%D8%B1%D9%88%D8%B4@example.org"},
      // What a mail program would take apart: separators stay inside the values, addresses with them go.
      {"mailto:a@example.org?subject=a%26attach%3D%2Fetc%2Fpasswd%27%2C",
       "mailto:a@example.org?subject=a%26attach%3D%2Fetc%2Fpasswd%27%2C"},
      {"mailto:a%27%2Cattachment%3D%27%2Fetc%2Fpasswd@example.org,b@example.org", "mailto:b@example.org"},
      {"mailto:a%27%2Cattachment%3D%27%2Fetc%2Fpasswd@example.org", ""},
      {"mailto:", ""},
      // Calls and messages: the number alone, a message's body with it.
      {"tel:+98 912-000-0000", "tel:+989120000000"},
      {"tel:0912;ext=5", "tel:0912"},
      {"tel:0912,,123", "tel:0912"},
      {"tel:%DB%B0%DB%B9%DB%B1%DB%B2", "tel:0912"},
      {"tel:*2767*3855%23", ""},
      {"tel:0912p123", ""},
      {"tel:", ""},
      {"sms:0912?body=hi%20there&attach=x", "sms:0912?body=hi%20there"},
      {"sms:0912,0935", "sms:0912"},
      {"sms:0912", "sms:0912"},
      {"sms:#21#?body=x", ""},
      // Nothing else leaves for the system.
      {"javascript:alert(1)", ""},
      {"file:///etc/passwd", ""},
      {"data:text/html,x", ""},
      {"ftp://example.org/x", ""},
      {"intent://scan/#Intent;scheme=zxing;end", ""},
  };
  for (const auto& [link, handed] : cases) {
    SCOPED_TRACE(link);
    EXPECT_EQ(SystemLauncher::linkToHandOn(QUrl(QString::fromUtf8(link))).toString(QUrl::FullyEncoded),
              QString::fromUtf8(handed));
  }
}

TEST(SystemLinkTest, OpeningALinkHandsOnTheRebuiltOneAndNothingForOtherKinds) {
  Toast::clearShownTexts();
  UrlOpenerRecorder opener;
  EXPECT_TRUE(SystemLauncher::openLink(QUrl("mailto:seller@example.org?subject=Hi&attach=/home/user/.ssh/id_rsa")));
  EXPECT_FALSE(SystemLauncher::openLink(QUrl("javascript:alert(1)")));
  EXPECT_FALSE(SystemLauncher::openLink(QUrl("tel:*#06#")));
  ASSERT_EQ(opener.opened().size(), 1);
  EXPECT_EQ(opener.opened()[0], QUrl("mailto:seller@example.org?subject=Hi"));
  // Only a link that nothing on the machine takes is told in a toast.
  EXPECT_TRUE(Toast::shownTexts().isEmpty());
}

}  // namespace
