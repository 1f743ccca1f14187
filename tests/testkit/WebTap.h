#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>

class QWidget;
class WebView;

// Clicks the page shown in a web view (or in any widget holding one) at a point of that widget, as the user's
// pointer would; answers false when no page is showing there yet.
bool tapWeb(QWidget* view, QPoint at);

// Taps until done() holds, a few times at most: a page that reported its finished load may not take pointer
// events until its first frame is drawn, or until its widget has grown to cover the point, which a loaded machine can
// delay. Answers done() at the end. A slow page may take more than one tap: done() must hold after several.
bool tapWebUntil(QWidget* view, QPoint at, const std::function<bool()>& done, int tries = 5);

// Page text of links one below the other, each a block 100 pixels tall from the top of the body (8 pixels down, the
// body's default margin), and a point inside the one at an index.
QString stackedLinks(const QList<QUrl>& urls);
QPoint stackedLinkPoint(int index);

// The value of a script run in the page a web view shows; an invalid value when no answer came in time. An answer
// that comes later is dropped.
QVariant runInPage(WebView* view, const QString& script, int timeoutMs = 30000);
