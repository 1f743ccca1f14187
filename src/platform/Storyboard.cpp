/*
 * Keeps screen factories by identifier and segue routes keyed by source and segue identifier, both
 * filled by the register calls before any performSegue. performSegue looks up a route, makes the
 * destination through the screen table, lets the source prepare it, records it in the performed
 * list, then pushes or presents it. The one instance from main() holds this state for the whole
 * program, and clear() empties all three tables.
 */
#include "platform/Storyboard.h"

#include "platform/NavigationController.h"
#include "platform/PlatformLog.h"
#include "platform/ViewController.h"

namespace {
// A source that is empty gives a key that starts with the newline; registerSegue without a source
// and the last lookup of performSegue both build that key.
QString routeKey(const QString& source, const QString& identifier) { return source + QLatin1Char('\n') + identifier; }
}  // namespace

Storyboard& Storyboard::main() {
  static Storyboard board;
  return board;
}

void Storyboard::registerScreen(const QString& identifier, Factory factory) {
  // insert replaces a factory already held under the same identifier, so the last registration
  // wins.
  screens_.insert(identifier, std::move(factory));
}

void Storyboard::registerSegue(const QString& identifier, const QString& destination, SegueKind kind) {
  registerSegue(QString(), identifier, destination, kind);
}

void Storyboard::registerSegue(const QString& source, const QString& identifier, const QString& destination,
                               SegueKind kind) {
  segues_.insert(routeKey(source, identifier), Route{destination, kind});
}

bool Storyboard::hasScreen(const QString& identifier) const { return screens_.contains(identifier); }

ViewController* Storyboard::instantiateViewControllerWithIdentifier(const QString& identifier) const {
  const auto it = screens_.constFind(identifier);
  // An identifier registered with an empty factory counts as unknown here, though hasScreen still
  // answers true for it.
  if (it == screens_.constEnd() || !*it) {
    qCWarning(lcPlatform).noquote() << "Storyboard: no screen with identifier" << identifier;
    return nullptr;
  }
  ViewController* screen = (*it)();
  // Each new screen learns its identifier, so performSegue can find the segues registered for it
  // by that name.
  if (screen) screen->setStoryboardIdentifier(identifier);
  return screen;
}

QString Storyboard::className(const ViewController* source) {
  return QString::fromLatin1(source->metaObject()->className());
}

bool Storyboard::performSegue(ViewController* source, const QString& identifier, QObject* sender) {
  if (!source) return false;
  // The source's own segue first (by storyboard identifier, then class), then one of any screen.
  QStringList names;
  if (!source->storyboardIdentifier().isEmpty()) names << source->storyboardIdentifier();
  // Example: a screen with identifier "Home" of class HomeController tries "Home\nid", then
  // "HomeController\nid", then "\nid".
  names << className(source) << QString();
  const Route* route = nullptr;
  for (const QString& name : names) {
    const auto it = segues_.constFind(routeKey(name, identifier));
    if (it != segues_.constEnd()) {
      route = &*it;
      break;
    }
  }
  if (!route) {
    qCWarning(lcPlatform).noquote() << "Storyboard: no segue" << identifier << "from" << className(source);
    return false;
  }
  // The route is copied out of the hash before the factory runs, so a factory that registers
  // segues cannot leave it pointing at a moved entry.
  const Route chosen = *route;
  ViewController* destination = instantiateViewControllerWithIdentifier(chosen.destination);
  if (!destination) return false;

  const Segue segue{identifier, source, destination, chosen.kind};
  source->prepareForSegue(segue, sender);
  const QString from = source->storyboardIdentifier().isEmpty() ? className(source) : source->storyboardIdentifier();
  performed_.append(Performed{identifier, from, chosen.destination, chosen.kind});

  NavigationController* nav = source->navigationController();
  // A navigation controller that is itself the source pushes onto its own stack.
  if (auto* self = qobject_cast<NavigationController*>(source)) nav = self;
  if (chosen.kind == SegueKind::Push && nav) {
    nav->pushViewController(destination, true);
  } else {
    if (chosen.kind == SegueKind::Push)
      qCInfo(lcPlatform).noquote() << "Storyboard: segue" << identifier << "has no navigation stack; presenting it";
    source->presentViewController(destination, true);
  }
  return true;
}

QStringList Storyboard::performedIdentifiers() const {
  QStringList out;
  for (const Performed& p : performed_) out.append(p.identifier);
  return out;
}

void Storyboard::clear() {
  screens_.clear();
  segues_.clear();
  performed_.clear();
}
