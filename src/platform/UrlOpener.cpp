/*
 * Keeps one process-wide opener, which is a DesktopUrlOpener until it is replaced, and
 * setShared(nullptr) restores that default. The desktop opener hands a URL to the system only when
 * the URL is valid and SchemeHandler accepts it.
 */
#include "platform/UrlOpener.h"

#include <QDesktopServices>

#include "platform/SchemeHandler.h"

namespace {
std::unique_ptr<UrlOpener>& current() {
  static std::unique_ptr<UrlOpener> opener = std::make_unique<DesktopUrlOpener>();
  return opener;
}
}  // namespace

UrlOpener& UrlOpener::shared() { return *current(); }

void UrlOpener::setShared(std::unique_ptr<UrlOpener> opener) {
  current() = opener ? std::move(opener) : std::make_unique<DesktopUrlOpener>();
}

bool DesktopUrlOpener::openURL(const QUrl& url) {
  return url.isValid() && SchemeHandler::canOpen(url) && QDesktopServices::openUrl(url);
}
