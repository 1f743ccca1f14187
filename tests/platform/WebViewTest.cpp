/*
 * Exercises the WebView wrapper through a Recorder delegate that logs each navigation question
 * with its type, counts finished loads and tracks reported heights. load() waits for the finished
 * count to pass its value from before the call. The tests cover how a text reports its base URL
 * and sizes the view to its content, even while a picture never arrives or a taller page came
 * first. They also cover refusing clicked links, when scripts run, which local files a page can
 * read, and how a very tall page shares the wheel with a scroll area around it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "FakeSite.h"
#include "Input.h"
#include "SilentHost.h"
#include "Wait.h"
#include "WebTap.h"
#include "platform/WebView.h"
#include "platform/WebViewProfile.h"

namespace {

// Records what the view asked and told; refuses clicked links when told to.
struct Recorder : WebViewDelegate {
  // Every request is logged before it is answered, and only link clicks are refused, and only
  // while refuseClicks is set, so the load of the text itself, typed Other, still goes ahead.
  bool shouldStartLoadWithRequest(WebView*, const QUrl& url, WebViewNavigationType type) override {
    asked.append({url, type});
    return !(refuseClicks && type == WebViewNavigationType::LinkClicked);
  }
  void webViewDidFinishLoad(WebView*) override { ++finished; }
  void webViewContentHeightDidChange(WebView*, int h) override {
    height = h;
    heights.append(h);
  }
  // Only a question typed as a link click counts; a request of another type for the same URL does
  // not.
  bool clicked(const QUrl& url) const {
    for (const auto& a : asked)
      if (a.first == url && a.second == WebViewNavigationType::LinkClicked) return true;
    return false;
  }
  QList<QPair<QUrl, WebViewNavigationType>> asked;
  bool refuseClicks = false;
  int finished = 0;
  int height = 0;
  QList<int> heights;
};

class WebViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view.resize(400, 300);
    view.setDelegate(&recorder);
    view.show();
  }
  // Loads the text and waits for its finished load.
  void load(const QString& html, const QUrl& base = {}) {
    // The count is read before the call, so a finish left from an earlier load cannot end the
    // wait.
    const int before = recorder.finished;
    view.loadHTMLString(html, base);
    ASSERT_TRUE(waitUntil([&] { return recorder.finished > before; }));
  }

  Recorder recorder;
  WebView view;
};

TEST_F(WebViewTest, LoadsATextAsksForItsBaseUrlAndReportsTheFinishedLoadAndHeight) {
  view.setSizesToContent(true);
  load("<html><head><title>سلام hello</title></head><body><div style='height:700px'>x</div></body></html>",
       QUrl("http://127.0.0.1:1/page/"));
  EXPECT_EQ(view.title(), "سلام hello");
  ASSERT_FALSE(recorder.asked.isEmpty());
  // The first question is the load of the text itself, asked under its base URL and typed Other,
  // not as a link click.
  EXPECT_EQ(recorder.asked.first().first, QUrl("http://127.0.0.1:1/page/"));
  EXPECT_EQ(recorder.asked.first().second, WebViewNavigationType::Other);
  ASSERT_TRUE(waitUntil([&] { return view.contentHeight() >= 700; }));
  // With sizing to content on, the view's own height follows the content height, and the delegate
  // was told that same value.
  EXPECT_EQ(view.height(), view.contentHeight());
  EXPECT_EQ(recorder.height, view.contentHeight());
}

TEST_F(WebViewTest, ATextLoadedAgainTakesItsHeightAgain) {
  view.setSizesToContent(true);
  const QString text = "<body style='margin:0'><div style='height:640px'>x</div></body>";
  load(text);
  ASSERT_TRUE(waitUntil([&] { return view.height() == 640; }));
  // Shrunk for the new load, the view grows again though the engine sees no change of size.
  load(text);
  EXPECT_TRUE(waitUntil([&] { return view.height() == 640; })) << view.height();
  EXPECT_EQ(view.contentHeight(), 640);
}

// The height comes from the text's first layout on, not from its finished load, which a picture whose host never
// answers holds back for good; and never from the text the page showed before, this view's or, in a kept page,
// another's.
TEST_F(WebViewTest, ATextTakesItsHeightWhileAPictureOfItNeverArrivesAndNeverTheHeightOfTheTextBefore) {
  SilentHost silent;
  // A picture of its own each time: a request for the same one would wait on the first instead of asking the host.
  int pictures = 0;
  const auto text = [&] {
    return QString("<body style='margin:0'><div style='height:500px'>text</div><img src='%1/%2.png'></body>")
        .arg(silent.url())
        .arg(++pictures);
  };
  const QString taller = "<body style='margin:0'><div style='height:3000px'>taller</div></body>";
  // Loads a fresh text into the given view and checks three things: it grew to at least 500 while
  // the silent host holds the picture's request open, no reported height reached the taller text's
  // 3000, and no load finished.
  const auto showsWhileSilent = [&](WebView& shown, Recorder& told) {
    const int finished = told.finished;
    const int connections = silent.connections();
    told.heights.clear();
    shown.loadHTMLString(text());
    // A rising connection count proves the picture request reached the host, so the height was
    // taken while the load was still unfinished.
    EXPECT_TRUE(waitUntil([&] { return shown.height() >= 500 && silent.connections() > connections; }))
        << shown.height();
    EXPECT_LT(shown.height(), 3000);
    for (int h : told.heights) EXPECT_LT(h, 3000);
    EXPECT_EQ(told.finished, finished);  // the picture is still on its way
  };
  view.setSizesToContent(true);
  {
    SCOPED_TRACE("first text");
    showsWhileSilent(view, recorder);
  }
  {
    SCOPED_TRACE("after a taller text of the same view");
    load(taller);
    ASSERT_TRUE(waitUntil([&] { return view.height() == 3000; }));
    showsWhileSilent(view, recorder);
  }
  {
    SCOPED_TRACE("after a taller text of a closed view, in its kept page");
    {
      Recorder firstTold;
      WebView first;
      first.setDelegate(&firstTold);
      first.resize(400, 300);
      first.show();
      first.loadHTMLString(taller);
      ASSERT_TRUE(waitUntil([&] { return firstTold.finished > 0; }));
    }
    Recorder told;
    WebView next;
    next.setDelegate(&told);
    next.setSizesToContent(true);
    next.resize(400, 300);
    next.show();
    showsWhileSilent(next, told);
  }
}

TEST_F(WebViewTest, AClickedLinkIsAskedAboutAndARefusalKeepsThePage) {
  FakeSite site;
  FakeReply next;
  next.body = "<title>next</title>";
  next.contentType = "text/html";
  site.reply("/next", next);
  const QUrl nextUrl(site.url() + "/next");
  // Both a same-frame link and one aimed at a new window must reach the delegate as a link click.
  for (const QString target : {"_self", "_blank"}) {
    SCOPED_TRACE(target.toStdString());
    site.clearRequests();
    const QString page =
        QString("<title>first</title><a href='%1' target='%2' style='display:block;position:fixed;inset:0'>go</a>")
            .arg(nextUrl.toString(), target);

    recorder.refuseClicks = true;
    recorder.asked.clear();
    load(page);
    // The link covers the whole page through fixed positioning with inset 0, so a tap at the
    // view's middle lands on it; tapping repeats until the click is recorded.
    ASSERT_TRUE(tapWebUntil(&view, {200, 150}, [&] { return recorder.clicked(nextUrl); }));

    // The link is still there to click (a followed link would have left this page), and the site saw nothing.
    recorder.refuseClicks = false;
    recorder.asked.clear();
    ASSERT_TRUE(tapWebUntil(&view, {200, 150}, [&] { return recorder.clicked(nextUrl); }));
    ASSERT_TRUE(waitUntil([&] { return view.title() == "next"; }));
    // Requests are cleared for each target, so a single request here shows that the refused first
    // click never reached the site.
    EXPECT_EQ(site.count("/next"), 1u);
  }
}

TEST_F(WebViewTest, ScriptsRunOnlyWhenTurnedOnAndThePolicyAllowsThem) {
  struct Case {
    bool javaScript;
    QString policy;
    QString title;
  } cases[] = {
      {false, "", "before"},
      {true, "", "ran"},
      {true, "script-src 'none'", "before"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.policy.toStdString() + (c.javaScript ? " js" : " no js"));
    // Both settings stay on the view between loads, so each case sets both, even where the
    // previous case left the same values.
    view.setJavaScriptEnabled(c.javaScript);
    view.setContentSecurityPolicy(c.policy);
    // The title stays 'before' unless the inline script runs; an empty policy adds no restriction,
    // while script-src 'none' blocks the script even with scripts turned on.
    load("<!DOCTYPE html><title>before</title><script>document.title = 'ran'</script>");
    EXPECT_EQ(view.title(), c.title) << view.title().toStdString();
  }
}

TEST_F(WebViewTest, LoadedTextReadsNoLocalFileButReachesTheBundle) {
  QTemporaryDir dir;
  QFile secret(dir.filePath("secret.txt"));
  ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
  secret.write("secret");
  secret.close();
  const QString fileUrl = QUrl::fromLocalFile(secret.fileName()).toString();
  const QString reader =
      QString(
          "<script>"
          "function read(url, done) {"
          "  try { var x = new XMLHttpRequest(); x.open('GET', url);"
          "    x.onload = function () { done(x.responseText); };"
          "    x.onerror = function () { done('blocked'); }; x.send(); }"
          "  catch (e) { done('blocked'); } }"
          "read('%1', function (t) {"
          "  read('%2', function (b) { document.title = t + ',' + (b.length > 0 ? 'bundle' : ''); }); });"
          "</script>")
          .arg(fileUrl, WebViewProfile::bundleUrl("leaflet/LICENSE").toString());
  view.setJavaScriptEnabled(true);
  // Each base gives the same result: no base, an unreachable local address, the temporary
  // directory itself and the bundle. The file read fails and the bundle read returns content.
  for (const QUrl& base :
       {QUrl(), QUrl("http://127.0.0.1:1/"), QUrl::fromLocalFile(dir.path() + "/"), WebViewProfile::bundleUrl()}) {
    SCOPED_TRACE(base.toString().toStdString());
    load("<title>waiting</title>" + reader, base);
    ASSERT_TRUE(waitUntil([&] { return view.title() != "waiting"; }));
    // The title joins both outcomes: an XHR error and a thrown exception both become 'blocked',
    // and any non-empty bundle response becomes 'bundle'.
    EXPECT_EQ(view.title().toStdString(), "blocked,bundle");
  }
}

TEST_F(WebViewTest, APageWithoutABaseUrlRunsTheBundledMapLibrary) {
  view.setJavaScriptEnabled(true);
  load(QString("<title>none</title><link rel='stylesheet' href='%1'><script src='%2'></script>"
               "<script>document.title = typeof L.map;</script>")
           .arg(WebViewProfile::bundleUrl("leaflet/leaflet.css").toString(),
                WebViewProfile::bundleUrl("leaflet/leaflet.js").toString()));
  // typeof L.map gives 'function' only if the bundled script loaded and defined L; without it the
  // script throws and the title stays 'none'.
  EXPECT_EQ(view.title().toStdString(), "function");
}

TEST_F(WebViewTest, APageTallerThanTheEngineDrawsScrollsItselfAndHandsTheWheelOnAtItsEnds) {
  QScrollArea area;
  area.resize(400, 600);
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  // The 300-point spacing above the body gives the outer area room to scroll once the wheel is
  // handed on.
  layout->addSpacing(300);
  auto* body = new WebView;
  layout->addWidget(body);
  area.setWidget(column);
  area.setWidgetResizable(true);
  area.show();
  Recorder told;
  body->setDelegate(&told);
  body->setJavaScriptEnabled(true);
  body->setSizesToContent(true);
  body->loadHTMLString("<body style='margin:0'><div style='height:40000px'></div></body>");
  ASSERT_TRUE(waitUntil([&] { return told.finished > 0 && body->contentHeight() == 40000; }, 15000));
  // 40000 is beyond WebView::kTallest, so the view stops at that cap and the page scrolls the rest
  // itself.
  EXPECT_EQ(body->height(), WebView::kTallest);
  const auto scrolled = [&] { return runInPage(body, "window.scrollY").toInt(); };
  const auto wheelOver = [&](int notches) { wheelNotches(body->findChild<QWebEngineView*>()->focusProxy(), notches); };
  QScrollBar* outer = area.verticalScrollBar();

  // In the middle of its content the body scrolls itself; the screen around it stays.
  ASSERT_TRUE(waitUntil([&] {
    wheelOver(-1);
    return scrolled() > 0;
  }));
  EXPECT_EQ(outer->value(), 0);
  // At its end the wheel moves the screen on.
  body->evaluateJavaScript("window.scrollTo(0, 40000)");
  ASSERT_TRUE(waitUntil([&] {
    wheelOver(-1);
    return outer->value() > 0;
  }));
}

}  // namespace
