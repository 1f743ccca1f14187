#pragma once

class QWebEngineView;

// Keeps one engine view with its page, and so its renderer process, between web views: a web view made later takes
// it instead of waiting for the engine to start a new renderer.
namespace WebViewPool {
// Makes the kept view now when there is none, so the engine and a renderer start while nothing waits for them; the
// first call takes the engine's start on the main thread, so call it where the user reads rather than waits.
void warmUp();
// The kept view, or a new one when none is kept. Its page is a WebViewPage.
QWebEngineView* take();
// Takes back a view a web view is done with: its page drops what it showed, and the view is kept, or deleted when
// one is kept already or its page had a channel to its scripts.
void giveBack(QWebEngineView* view);
}  // namespace WebViewPool
