// The window and the web engine's views, which are Quick widgets: where they draw through OpenGL, the first one to
// join the window must find the surface it needs, or Qt replaces the window's native window (a flash, and without a
// window manager the keyboard focus falls out of the application). Offscreen, Qt never replaces it; under a display
// (QT_QPA_PLATFORM=xcb) the test also sees the native window and the keys.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QQuickWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "AppFixture.h"
#include "Input.h"
#include "Wait.h"
#include "platform/Rendering.h"
#include "platform/ViewController.h"
#include "platform/WebView.h"
#include "platform/WebViewDelegate.h"
#include "platform/Window.h"

namespace {

struct Loads : WebViewDelegate {
  void webViewDidFinishLoad(WebView*) override { ++finished; }
  int finished = 0;
};

class WindowSurfaceTest : public AppFixture {};

TEST_F(WindowSurfaceTest, TheFirstWebViewKeepsTheWindowAndItsKeys) {
  if (!Rendering::drawsWithOpenGL()) GTEST_SKIP() << "the web views draw in software here";
  window = std::make_unique<Window>();
  // Before the window is first made it holds what asks for that surface, unseen and out of the keys' way.
  const QList<QQuickWidget*> quick = window->findChildren<QQuickWidget*>();
  ASSERT_EQ(quick.size(), 1);
  EXPECT_TRUE(quick[0]->isHidden());
  EXPECT_TRUE(quick[0]->size().isEmpty());
  EXPECT_EQ(quick[0]->focusPolicy(), Qt::NoFocus);

  auto* screen = new ViewController();
  auto* column = new QVBoxLayout(screen);
  auto* first = new QPushButton(QStringLiteral("first"), screen);
  auto* second = new QPushButton(QStringLiteral("second"), screen);
  column->addWidget(first);
  column->addWidget(second);
  window->setRootViewController(screen);
  window->show();
  window->activateWindow();
  ASSERT_TRUE(waitUntil(
      [&] { return QGuiApplication::focusWindow() && QGuiApplication::focusWindow() == window->windowHandle(); }));
  QWindow* const native = window->windowHandle();
  const WId id = window->winId();

  // A screen with a page opens, as the first ad page does.
  Loads loads;
  auto* page = new WebView(screen);
  page->setDelegate(&loads);
  column->addWidget(page);
  page->show();
  page->loadHTMLString(QStringLiteral("<p>page</p>"));
  ASSERT_TRUE(waitUntil([&] { return loads.finished > 0; }, 15000));
  EXPECT_EQ(window->windowHandle(), native);
  EXPECT_EQ(window->winId(), id);
  EXPECT_EQ(QGuiApplication::focusWindow(), native);

  first->setFocus(Qt::TabFocusReason);
  pressKey(Qt::Key_Tab);
  EXPECT_TRUE(second->hasFocus());
  page->setDelegate(nullptr);
}

}  // namespace
