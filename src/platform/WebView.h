#pragma once

#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>

#include "platform/WebViewDelegate.h"

class QWebChannel;
class QWebEngineView;
class WebViewPage;

// Shows an HTML text in the application's shared off-the-record web profile. Pages run no script unless the screen
// turns JavaScript on, never read local files, and follow the content-security policy the screen sets. The delegate
// is asked before every main-frame navigation. The engine's page comes warm from WebViewPool and goes back to it,
// emptied, with the view.
class WebView : public QWidget {
  Q_OBJECT
 public:
  explicit WebView(QWidget* parent = nullptr);
  ~WebView() override;

  void setDelegate(WebViewDelegate* delegate) { delegate_ = delegate; }
  WebViewDelegate* delegate() const { return delegate_; }

  // Shows the text, whatever its size. Relative references resolve against baseUrl; WebViewProfile::bundleUrl() makes
  // them bundled files. Every text has the same origin, which keeps no storage.
  void loadHTMLString(const QString& html, const QUrl& baseUrl = {});

  // Off by default; applies from the next load.
  void setJavaScriptEnabled(bool enabled);
  bool javaScriptEnabled() const;
  // Put into every text loaded from now on (a <meta> policy); empty for none.
  void setContentSecurityPolicy(const QString& policy) { contentSecurityPolicy_ = policy; }
  QString contentSecurityPolicy() const { return contentSecurityPolicy_; }

  // The height of the laid-out page; 0 before the first layout.
  int contentHeight() const { return contentHeight_; }
  // When on, the view's height follows the height of its content (pages that are part of a longer screen), and the
  // wheel over it scrolls the scroll area around it. Past kTallest the view stays that tall and scrolls its content,
  // handing the wheel on at either end: the engine draws no taller surface.
  void setSizesToContent(bool on);
  static constexpr int kTallest = 16384;
  // When on, a wheel turned without Ctrl over the view scrolls the scroll area around it, and the page sees only the
  // wheel with Ctrl held (an embedded map zooms with it, as with a pinch).
  void setPlainWheelScrollsAround(bool on) { plainWheelScrollsAround_ = on; }

  QString title() const;
  // Whether a clicked link is for the system rather than the page: web addresses (the browser), phone calls, text
  // messages and e-mails.
  static bool isSystemLink(const QUrl& url);
  // Runs a script in the page (JavaScript must be on) and hands its result to the callback on the main thread.
  void evaluateJavaScript(const QString& script, std::function<void(const QVariant&)> callback = {});
  // Objects published to the page's scripts through Qt WebChannel ("qt.webChannelTransport").
  void setWebChannel(QWebChannel* channel);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class WebViewPage;
  bool askDelegate(const QUrl& url, WebViewNavigationType type);
  void didFinishLoad();
  void onContentsSize(const QSizeF& size);
  void watchEngineWidgets(QObject* object, bool on);
  bool passWheelOn(QEvent* event);
  int tallest() const;

  QWebEngineView* view_;
  WebViewPage* page_;
  WebViewDelegate* delegate_ = nullptr;
  QString contentSecurityPolicy_;
  int contentHeight_ = 0;
  // The text this view loaded last, and whether the sizes the page reports are that text's.
  QUrl shownText_;
  bool sizeIsOwn_ = false;
  bool sizesToContent_ = false;
  bool plainWheelScrollsAround_ = false;
};
