#pragma once

#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>

#include "platform/WebViewDelegate.h"

class QTimer;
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

  // The height of the laid-out page; 0 before the first layout of the text loaded last.
  int contentHeight() const { return contentHeight_; }
  // When on, the view's height follows the height of its content from the text's first layout on, as it grows, also
  // while pictures of it are still on their way (pages that are part of a longer screen), and the wheel over it scrolls
  // the scroll area around it. Past kTallest the view stays that tall and scrolls its content, handing the wheel on at
  // either end: the engine draws no taller surface.
  void setSizesToContent(bool on);
  static constexpr int kTallest = 16384;
  // When on, a wheel turned without Ctrl over the view scrolls the scroll area around it, and the page sees only the
  // wheel with Ctrl held (an embedded map zooms with it, as with a pinch).
  void setPlainWheelScrollsAround(bool on) { plainWheelScrollsAround_ = on; }

  QString title() const;
  // Runs a script in the page (JavaScript must be on) and hands its result to the callback on the main thread.
  void evaluateJavaScript(const QString& script, std::function<void(const QVariant&)> callback = {});
  // Objects published to the page's scripts through Qt WebChannel ("qt.webChannelTransport").
  void setWebChannel(QWebChannel* channel);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class WebViewPage;
  bool askDelegate(const QUrl& url, WebViewNavigationType type);
  // Asks the page for its address, load state and height; afterLoad when the engine reported a finished load.
  void measure(bool afterLoad = false);
  void takeMeasure(const QVariantList& answer, bool afterLoad);
  void onContentsSize(const QSizeF& size);
  void watchEngineWidgets(QObject* object, bool on);
  bool passWheelOn(QEvent* event);
  int tallest() const;

  QWebEngineView* view_;
  WebViewPage* page_;
  WebViewDelegate* delegate_ = nullptr;
  QString contentSecurityPolicy_;
  int contentHeight_ = 0;
  // The text this view loaded last, and whether the page has been seen showing it: until then every size the page
  // reports is the text's before, which in a kept page is not even this view's.
  QUrl shownText_;
  bool textSeen_ = false;
  bool loadTold_ = false;
  // Asks for the size until the text has loaded: the engine reports no size when the new text is as tall as the one
  // before, and a load may never finish (a picture whose host never answers).
  QTimer* settle_;
  bool settling_ = false;
  bool sizesToContent_ = false;
  bool plainWheelScrollsAround_ = false;
};
