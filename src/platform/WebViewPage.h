#pragma once

#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>

class QWebChannel;
class WebView;

// The engine's page of a web view: keeps local files out of reach, shows texts served from memory, and asks the view
// that holds it before main-frame navigations. A page that no view holds goes nowhere but to its own texts.
class WebViewPage : public QWebEnginePage {
 public:
  explicit WebViewPage(QObject* parent);
  ~WebViewPage() override;

  void setOwner(WebView* owner);
  // Shows the UTF-8 text. The owner is asked about its load as a navigation to reportedUrl.
  void showText(const QByteArray& html, const QUrl& reportedUrl);
  // The address the text shown, or being loaded, is served at.
  QUrl textUrl() const { return text_; }
  // Publishes the channel's objects to the page's scripts. The engine lets go of a page's end of a channel only with
  // the page: a page that had one is never emptied for another view.
  void setChannel(QWebChannel* channel);
  bool reusable() const { return !hadChannel_; }
  // Drops what the page showed, its script and owner: an empty page with scripts off.
  void reset();

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  // A link that asks for a new window is a clicked link of this page.
  QWebEnginePage* createWindow(WebWindowType) override;
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                const QString& source) override;

 private:
  class Popup;
  bool ask(const QUrl& url, NavigationType type) const;

  QPointer<WebView> owner_;
  QUrl text_;
  QUrl reported_;
  bool textPending_ = false;
  bool hadChannel_ = false;
};
