#pragma once

#include <QUrl>

// Whether a program on this machine handles a URL's scheme (tel:, sms:, mailto:, a browser for web links). Where
// the desktop cannot tell, the answer is yes and opening the URL decides.
namespace SchemeHandler {

bool canOpen(const QUrl& url);

}  // namespace SchemeHandler
