#pragma once

#include <QPoint>

class QWidget;

// Clicks the page shown in a web view (or in any widget holding one) at a point of that widget, as the user's
// pointer would; answers false when no page is showing there yet.
bool tapWeb(QWidget* view, QPoint at);
