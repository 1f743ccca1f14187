#pragma once

#include <QCoreApplication>
#include <QPointer>

// An application-wide event filter of the given kind, installed once: it sees every event before its receiver does.
namespace AppEventFilter {

// Installs the filter when none of its kind is installed yet; answers whether this call installed it.
template <class Filter>
bool installOnce() {
  static QPointer<Filter> installed;
  if (installed || !qApp) return false;
  installed = new Filter(qApp);
  qApp->installEventFilter(installed);
  return true;
}

}  // namespace AppEventFilter
