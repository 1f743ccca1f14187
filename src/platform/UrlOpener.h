#pragma once

#include <QUrl>
#include <memory>

// Hands a URL to the system (browser, dialler, mail). Tests swap in a recorder through setShared().
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual bool openURL(const QUrl& url) = 0;

  static UrlOpener& shared();
  static void setShared(std::unique_ptr<UrlOpener> opener);
};

class DesktopUrlOpener : public UrlOpener {
 public:
  bool openURL(const QUrl& url) override;
};
