/*
 * Prepares the process for the web engine and builds the one profile every page shares.
 * prepareProcess must run before the application object exists; shared() then makes the profile on
 * its first call and installs the scheme handler that bundleUrl's addresses reach.
 */
#include "platform/WebViewProfile.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QWebEngineProfile>
#include <QWebEngineUrlScheme>

#include "platform/WebViewBundleScheme.h"

namespace WebViewProfile {

void prepareProcess() {
  // A value the environment already sets for this variable is left as it is.
  if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // An unknown scheme comes back with an empty name, so a second call does not register it again.
  if (QWebEngineUrlScheme::schemeByName(WebViewBundleScheme::scheme).name().isEmpty()) {
    QWebEngineUrlScheme scheme(WebViewBundleScheme::scheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
  }
}

QWebEngineProfile* shared() {
  static QWebEngineProfile* profile = [] {
    // No storage name: nothing the pages do is written to disk.
    auto* p = new QWebEngineProfile(qApp);
    p->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    p->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    p->installUrlSchemeHandler(WebViewBundleScheme::scheme, new WebViewBundleScheme(p));
    return p;
  }();
  return profile;
}

QUrl bundleUrl(const QString& path) {
  return QUrl(QStringLiteral("%1://%2/%3")
                  .arg(QLatin1String(WebViewBundleScheme::scheme), QLatin1String(WebViewBundleScheme::host), path));
}

}  // namespace WebViewProfile
