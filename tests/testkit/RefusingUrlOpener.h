#pragma once

#include <QList>
#include <QUrl>
#include <memory>

#include "platform/UrlOpener.h"

// A machine where no program takes any URL: each is recorded and refused. Installed for the life of the object.
class RefusingUrlOpener {
 public:
  RefusingUrlOpener() {
    auto opener = std::make_unique<Refuser>();
    refuser_ = opener.get();
    UrlOpener::setShared(std::move(opener));
  }
  ~RefusingUrlOpener() { UrlOpener::setShared(nullptr); }
  const QList<QUrl>& tried() const { return refuser_->tried; }

 private:
  struct Refuser : UrlOpener {
    bool openURL(const QUrl& url) override {
      tried.append(url);
      return false;
    }
    QList<QUrl> tried;
  };
  Refuser* refuser_;
};
