/*
 * Checks VCWebview. It wraps a site HTML fragment in a fixed template without touching percent
 * signs, runs no script, passes tapped links to the system opener after cleaning them, scrolls for
 * in-page anchors, and shows bundled files only by name inside the bundle folder. The fixture's
 * showFragment sets the page up the way the profile does and waits until the content has a height.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QWebEngineView>

#include "AccountFixture.h"
#include "Doubles.h"
#include "WebTap.h"
#include "account/VCWebview.h"
#include "platform/WebView.h"

using namespace accounttest;

namespace {

class WebviewTest : public AccountTest {
 protected:
  // Shows a fragment as the profile hands it over, and waits until the page is laid out.
  VCWebview* showFragment(const QString& fragment) {
    page = new VCWebview();
    page->setValue(fragment);
    page->setType(3);
    nav = showInNavigation(page);
    // Title checks need the page laid out. The 15-second limit allows for a slow engine start.
    EXPECT_TRUE(waitUntil([&] { return page->webview->contentHeight() > 0; }, 15000));
    return page;
  }

  VCWebview* page = nullptr;
};

// Sequences like "50%", "%1" and "%@" come through both the template text and the rendered title
// unchanged. The template's start, style lines and end are checked word for word.
TEST_F(WebviewTest, FragmentFillsTheTemplateAsWritten) {
  const QString fragment = "<p>50% off, %1 and %@ stay</p>";
  const QString html = VCWebview::pageForFragment(fragment);
  EXPECT_TRUE(html.startsWith("<html> \n<head> \n<style type=\"text/css\"> \n"));
  EXPECT_TRUE(html.contains("font-family: \"IRANSansMobileFaNum-Light\"; \nfont-size: 14; \ndirection: rtl; \n"));
  EXPECT_TRUE(html.contains("width:98%; \nbackground-color: white;\n} \n"));
  EXPECT_TRUE(html.endsWith("<body> \n" + fragment + "</body> \n</html> \n"));

  showFragment("<title>100% %1 %@</title><p>x</p>");
  EXPECT_EQ(page->webview->title(), "100% %1 %@");
}

// A script tag and an onerror handler would each set the title to "ran". The title staying "quiet"
// shows that neither ran.
TEST_F(WebviewTest, ScriptsInTheSiteTextDoNotRun) {
  showFragment(
      "<title>quiet</title><script>document.title = 'ran';</script><img src=x onerror=\"document.title='ran'\">");
  EXPECT_EQ(page->webview->title(), "quiet");
}

// A relative link is resolved against the site URL. The tel link keeps only its number, with
// spaces and ";ext" dropped. The sms link goes unchanged, and the mailto link loses its attach
// parameter. The page keeps its title, and the site gets no /rules request, so nothing loaded
// inside the view.
TEST_F(WebviewTest, TappedWebPhoneMessageAndMailLinksGoToTheSystemAndThePageStays) {
  UrlOpenerRecorder opener;
  FakeReply target;
  target.body = "<title>site</title>";
  target.contentType = "text/html";
  site.reply("/rules", target);
  // A relative link is the site's.
  const QList<QUrl> links{QUrl("/rules?from=app"), QUrl("tel:+98 912 000 0000;ext=1"), QUrl("sms:09120000000"),
                          QUrl("mailto:help@example.org?body=Hi&attach=%2Fhome%2Fu%2F.ssh%2Fid_rsa")};
  // A call with its number alone, a mail without the file it names.
  const QList<QUrl> opened{QUrl(site.url() + "/rules?from=app"), QUrl("tel:+989120000000"), links[2],
                           QUrl("mailto:help@example.org?body=Hi")};
  showFragment("<title>rules</title>" + stackedLinks(links));
  for (int i = 0; i < links.size(); ++i) {
    SCOPED_TRACE(links[i].toString().toStdString());
    // tapWebUntil taps again until the expected URL is recorded.
    ASSERT_TRUE(tapWebUntil(page->webview, stackedLinkPoint(i), [&] { return opener.opened().contains(opened[i]); }));
  }
  // A slow page may have taken a tap twice, but nothing else went out.
  for (const QUrl& url : opener.opened()) EXPECT_TRUE(opened.contains(url)) << url.toString().toStdString();
  EXPECT_EQ(page->webview->title(), "rules");
  // /rules has a reply registered, so a load inside the view would have shown up in this count.
  EXPECT_EQ(site.count("/rules"), 0u);
}

// The 3000-pixel spacer puts the anchor far down. A scroll past 1000 pixels with nothing opened
// shows that the link stayed inside the page.
TEST_F(WebviewTest, ALinkToAPlaceInThePageScrollsThereAndGoesNowhere) {
  UrlOpenerRecorder opener;
  showFragment("<title>rules</title>" + stackedLinks({QUrl("#end")}) +
               "<div style=\"height:3000px\"></div><p id=\"end\">end</p>");
  // The scroll position is read from the engine view inside the WebView widget.
  auto* engine = page->webview->findChild<QWebEngineView*>();
  ASSERT_NE(engine, nullptr);
  ASSERT_TRUE(
      tapWebUntil(page->webview, stackedLinkPoint(0), [&] { return engine->page()->scrollPosition().y() > 1000; }));
  EXPECT_TRUE(opener.opened().isEmpty());
  EXPECT_EQ(page->webview->title(), "rules");
}

// Each page is shown on its own. Only the bundled name "help" gets a title. The path leading out
// of the bundle, the missing name and the type-2 value all stay untitled.
TEST_F(WebviewTest, BundledFilesShowByNameAndNothingOutsideTheBundle) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir().mkpath(dir.filePath("bundle")));
  const auto write = [](const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  };
  write(dir.filePath("bundle/help.html"), "<title>bundled</title>");
  write(dir.filePath("outside.html"), "<title>outside</title>");
  // Set before any page is built, so each page resolves names against this folder.
  qputenv("TARVEX_BUNDLE_DIR", dir.filePath("bundle").toLocal8Bit());

  // Asked for after the ones that must stay empty: once it shows, they had their time to load.
  const std::pair<int, QString> cases[] = {{1, "../outside"}, {1, "missing"}, {2, "<title>shown</title>"}, {1, "help"}};
  // The pages are owned here, so all of them are destroyed when the test ends.
  std::vector<std::unique_ptr<VCWebview>> pages;
  for (const auto& [type, value] : cases) {
    pages.push_back(std::make_unique<VCWebview>());
    pages.back()->setValue(value);
    pages.back()->setType(type);
    pages.back()->show();
  }
  EXPECT_TRUE(waitUntil([&] { return pages.back()->webview->title() == "bundled"; }, 15000));
  for (size_t i = 0; i + 1 < pages.size(); ++i) EXPECT_TRUE(pages[i]->webview->title().isEmpty()) << i;
  qunsetenv("TARVEX_BUNDLE_DIR");
}

}  // namespace
