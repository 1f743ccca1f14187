#pragma once

#include <QString>

class WebView;

// The text a web view shows, as the page lays it out (it works with the page's scripts off); an empty text when none
// comes within the time.
QString pageText(WebView* view, int timeoutMs = 10000);
