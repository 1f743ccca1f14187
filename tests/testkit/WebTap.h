#pragma once

#include <QPoint>
#include <functional>

class QWidget;

// Clicks the page shown in a web view (or in any widget holding one) at a point of that widget, as the user's
// pointer would; answers false when no page is showing there yet.
bool tapWeb(QWidget* view, QPoint at);

// Taps until done() holds, a few times at most: a page that reported its finished load may not take pointer
// events until its first frame is drawn, which a loaded machine can delay. Answers done() at the end.
bool tapWebUntil(QWidget* view, QPoint at, const std::function<bool()>& done, int tries = 5);
