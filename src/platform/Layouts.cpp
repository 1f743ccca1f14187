/*
 * Keeps a process-wide table of named setup functions that build a widget's layout. load finds one
 * by name and runs it on the owner, and loadTwin chooses the name from the stored language
 * direction.
 */
#include "platform/Layouts.h"

#include <QHash>

#include "platform/PlatformLog.h"
#include "platform/UserDefaults.h"

namespace Layouts {

namespace {
QHash<QString, Setup>& registry() {
  static QHash<QString, Setup> layouts;
  return layouts;
}
}  // namespace

bool isLeftToRight() {
  // Left-to-right only when the stored selected_lang_dir reads "ltr"; a missing value counts as
  // right-to-left.
  return json::text(UserDefaults::standard().find(QStringLiteral("selected_lang_dir"))) == QLatin1String("ltr");
}

// E.g. base "Login" becomes "LoginL" in left-to-right and stays "Login" otherwise.
QString nameFor(const QString& base) { return isLeftToRight() ? base + QLatin1Char('L') : base; }

// Registering a name again replaces the earlier setup.
void registerLayout(const QString& name, Setup setup) { registry().insert(name, std::move(setup)); }

bool hasLayout(const QString& name) { return registry().contains(name); }

bool load(const QString& name, QWidget* owner) {
  const auto it = registry().constFind(name);
  if (it == registry().constEnd() || !owner) {
    qCWarning(lcPlatform).noquote() << "Layouts: no layout named" << name;
    return false;
  }
  (*it)(owner);
  return true;
}

bool loadTwin(const QString& base, QWidget* owner) { return load(nameFor(base), owner); }

}  // namespace Layouts
