#pragma once

class QUrl;
class WebView;

// How a navigation came about; a screen sends the links the user clicked to the browser.
enum class WebViewNavigationType { LinkClicked, FormSubmitted, BackForward, Reload, Other };

// What a WebView asks and tells its screen. All optional.
class WebViewDelegate {
 public:
  virtual ~WebViewDelegate() = default;
  // Asked before the main frame goes anywhere, the loading of a text included (its base URL, or about:blank);
  // false refuses the navigation.
  virtual bool shouldStartLoadWithRequest(WebView* webView, const QUrl& url, WebViewNavigationType type) {
    (void)webView;
    (void)url;
    (void)type;
    return true;
  }
  virtual void webViewDidFinishLoad(WebView* webView) { (void)webView; }
  virtual void webViewDidFailLoad(WebView* webView) { (void)webView; }
  // The height of the page's content changed (it may change after the finished load, when the page lays out).
  virtual void webViewContentHeightDidChange(WebView* webView, int height) {
    (void)webView;
    (void)height;
  }
};
