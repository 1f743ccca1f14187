/*
 * Tests ConfirmationDialog, ShareSheet, SystemLauncher and DesktopUrlOpener, each shown over a
 * button that fills the window as the screen beneath. UrlOpenerRecorder captures every URL the
 * code tries to open, and Toast's recorded texts show what the user was told; SetUp clears those
 * texts so counts start at zero. The last test empties PATH and the browser variables, then checks
 * that a web link carrying a key is refused and never logged. It restores the environment before
 * asserting.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <memory>

#include "Doubles.h"
#include "Input.h"
#include "LogCapture.h"
#include "Wait.h"
#include "platform/ConfirmationDialog.h"
#include "platform/ShareSheet.h"
#include "platform/SystemLauncher.h"
#include "platform/Toast.h"
#include "platform/UrlOpener.h"
#include "platform/Window.h"

namespace {

class DialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shown texts are kept statically, so each test clears them before counting.
    Toast::clearShownTexts();
    window = std::make_unique<Window>();
    // A child of the window sized to fill it, so a dialog over it must cover every point.
    screen = new QPushButton("under", window.get());
    screen->setGeometry(0, 0, Window::kWidth, Window::kHeight);
    window->show();
  }

  std::unique_ptr<Window> window;
  QPushButton* screen;
};

TEST_F(DialogsTest, ConfirmationDialogButtonsEachReachTheirOwnCallbackOnce) {
  QStringList heard;
  const auto ask = [&] {
    auto* dialog = new ConfirmationDialog();
    dialog->setTitle("حذف آگهی");
    dialog->setSubtitle("آیا از حذف آگهی مطمین هستید؟");
    dialog->setAccentColor(QColor("#3366cc"));
    dialog->setAction("بله آگهی را حذف کن", [&] { heard.append("action"); });
    dialog->setCloseButton("بازگشت", [&] { heard.append("close"); });
    dialog->showOver(screen);
    return dialog;
  };

  ConfirmationDialog* first = ask();
  ASSERT_EQ(ConfirmationDialog::visibleDialogs(), QList<ConfirmationDialog*>({first}));
  EXPECT_EQ(first->titleText(), "حذف آگهی");
  EXPECT_EQ(first->geometry(), window->rect());  // covers the whole screen
  // Buttons stacked: the action above the close button.
  EXPECT_LT(first->actionButton()->geometry().bottom(), first->closeButton()->geometry().top());
  // The screen below cannot be used while the dialog shows.
  int under = 0;
  QObject::connect(screen, &QPushButton::clicked, [&] { ++under; });
  // The widget at (10,10) belongs to the same window yet is not the screen button, so the dialog
  // takes taps there.
  EXPECT_EQ(window->childAt(10, 10)->window(), window.get());
  EXPECT_NE(window->childAt(10, 10), screen);
  first->actionButton()->click();
  first->actionButton()->click();  // a second tap on a closing dialog does nothing
  EXPECT_EQ(heard, QStringList({"action"}));
  EXPECT_TRUE(ConfirmationDialog::visibleDialogs().isEmpty());

  ConfirmationDialog* second = ask();
  second->closeButton()->click();
  EXPECT_EQ(heard, QStringList({"action", "close"}));
  EXPECT_TRUE(ConfirmationDialog::visibleDialogs().isEmpty());
  // No tap through either dialog reached the button beneath.
  EXPECT_EQ(under, 0);
}

TEST_F(DialogsTest, ShareSheetCopiesTextAndLinkOrMailsThemWithEveryPartEncoded) {
  UrlOpenerRecorder opener;
  const QUrl link("http://127.0.0.1:8086/?post_type=ad_listing&p=42");
  // The text holds & and ?, so the mail link must keep them inside its subject and body values.
  ShareSheet* sheet = ShareSheet::present(screen, "پراید & سمند?", link);
  ASSERT_EQ(ShareSheet::visibleSheets(), QList<ShareSheet*>({sheet}));
  sheet->copyButton()->click();
  // Copy joins text and link with a newline and closes the sheet.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "پراید & سمند?\n" + link.toString());
  EXPECT_TRUE(ShareSheet::visibleSheets().isEmpty());

  ShareSheet::present(screen, "پراید & سمند?", link)->mailButton()->click();
  ASSERT_EQ(opener.opened().size(), 1);
  const QUrl mail = opener.opened()[0];
  EXPECT_EQ(mail.scheme(), "mailto");
  const QUrlQuery query(mail);
  EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "پراید & سمند?");
  EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), "پراید & سمند?\n" + link.toString());

  // Cancel and a tap beside the sheet share nothing.
  ShareSheet::present(screen, "t", link)->cancelButton()->click();
  tapAt(ShareSheet::present(screen, "t", link), QPointF(20, 20));
  EXPECT_TRUE(ShareSheet::visibleSheets().isEmpty());
  EXPECT_EQ(opener.opened().size(), 1);
}

TEST_F(DialogsTest, CallAndMessageEncodeNumberAndBodyEachOnItsOwn) {
  UrlOpenerRecorder opener;
  EXPECT_TRUE(SystemLauncher::call("0912 345 6789"));
  // The number holds a space, + and &, and the body holds &, = and #; each must stay within its
  // own part of the URL.
  EXPECT_TRUE(SystemLauncher::sendMessage("+98 912&x", "پژو ۲۰۶ & body=1#top"));
  ASSERT_EQ(opener.opened().size(), 2);
  EXPECT_EQ(opener.opened()[0].toString(QUrl::FullyEncoded), "tel:0912%20345%206789");
  const QUrl sms = opener.opened()[1];
  EXPECT_EQ(sms.scheme(), "sms");
  EXPECT_EQ(sms.path(QUrl::FullyDecoded), "+98 912&x");
  EXPECT_EQ(QUrlQuery(sms).queryItemValue("body", QUrl::FullyDecoded), "پژو ۲۰۶ & body=1#top");
  // A single query item means the & in the body did not split it.
  EXPECT_EQ(QUrlQuery(sms).queryItems().size(), 1);
  EXPECT_TRUE(sms.fragment().isEmpty());
  EXPECT_TRUE(Toast::shownTexts().isEmpty());
}

TEST_F(DialogsTest, WithNothingToHandleThemCallMessageAndMailEachTellTheUser) {
  // With false, every open is recorded but reported as failed.
  UrlOpenerRecorder nobody(false);
  EXPECT_FALSE(SystemLauncher::call("0912"));
  EXPECT_FALSE(SystemLauncher::sendMessage("0912", "hi"));
  ShareSheet::present(screen, "t", QUrl("http://x.test/"))->mailButton()->click();
  // All three opens were attempted before each failure was reported.
  EXPECT_EQ(nobody.opened().size(), 3);
  ASSERT_EQ(Toast::shownTexts().size(), 3);
  EXPECT_NE(Toast::shownTexts()[0], Toast::shownTexts()[1]);  // each says what could not be done
  for (const QString& text : Toast::shownTexts()) EXPECT_FALSE(text.isEmpty());
}

}  // namespace

TEST(DesktopUrlOpenerTest, WithNoBrowserAWebLinkIsRefusedAndNeverLogged) {
  QTemporaryDir emptyBin;
  // Saved so the environment can be put back once the open has been tried.
  const QByteArray path = qgetenv("PATH"), browser = qgetenv("BROWSER"), defaultBrowser = qgetenv("DEFAULT_BROWSER");
  // An empty temporary directory as PATH leaves no program to launch.
  qputenv("PATH", emptyBin.path().toUtf8());
  qunsetenv("BROWSER");
  qunsetenv("DEFAULT_BROWSER");
  const QUrl link(QStringLiteral("https://example.test/?tarvex_payment&api_key=c2VjcmV0LXBhc3M%3D"));
  bool opened = true;
  QStringList lines;
  {
    LogCapture log;
    opened = DesktopUrlOpener().openURL(link);
    lines = log.lines();
  }
  qputenv("PATH", path);
  // Variables that were unset or empty before stay unset.
  if (!browser.isEmpty()) qputenv("BROWSER", browser);
  if (!defaultBrowser.isEmpty()) qputenv("DEFAULT_BROWSER", defaultBrowser);
  EXPECT_FALSE(opened);
  // No captured line may even name api_key, so the key's value cannot appear in any logged line.
  EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("api_key"))) << lines.join('\n').toStdString();
}
