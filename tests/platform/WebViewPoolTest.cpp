#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <QWebChannel>
#include <QWidget>
#include <memory>

#include "Wait.h"
#include "platform/WebView.h"
#include "platform/WebViewProfile.h"

namespace {

struct Finished : WebViewDelegate {
  void webViewDidFinishLoad(WebView*) override { ++count; }
  int count = 0;
};

// A window of its own holding a web view, as each screen's window holds one.
struct Host {
  QWidget window;
  WebView* view = new WebView;
  Host() {
    window.resize(390, 300);
    (new QVBoxLayout(&window))->addWidget(view);
    window.show();
  }
};

// The page of a closed view goes on to the next view; one that carried a channel to its scripts (the map's) must
// leave nothing of it behind that the engine still reaches. Closed at every stage of its load, with the next view
// loading at once, as a form with a map that the user leaves at once and the next screen's page.
TEST(WebViewPoolTest, ViewsClosedWithAChannelWhileTheyLoadLeaveTheNextViewsWhole) {
  const QString channelPage =
      QStringLiteral(
          "<script src='%1'></script>"
          "<script>new QWebChannel(qt.webChannelTransport, function (c) { c.objects.bridge.objectName; });</script>"
          "<iframe srcdoc='<p>frame</p>'></iframe><p>map</p>")
          .arg(WebViewProfile::bundleUrl(QStringLiteral("qwebchannel.js")).toString());
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE(round);
    {
      QWebChannel channel;
      QObject bridge;
      bridge.setObjectName(QStringLiteral("bridge"));
      channel.registerObject(QStringLiteral("bridge"), &bridge);
      auto host = std::make_unique<Host>();
      Finished finished;
      host->view->setDelegate(&finished);
      host->view->setJavaScriptEnabled(true);
      host->view->setWebChannel(&channel);
      host->view->loadHTMLString(channelPage);
      // Closed before, around and after its first load finishes.
      if (round % 3 == 1) spin(5 * (round % 7));
      if (round % 3 == 2) waitUntil([&] { return finished.count > 0; });
      host.reset();
    }
    Host next;
    Finished finished;
    next.view->setDelegate(&finished);
    next.view->loadHTMLString(QStringLiteral("<p>next</p>"));
    ASSERT_TRUE(waitUntil([&] { return finished.count > 0; }, 15000));
  }
}

}  // namespace
