#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "platform/Segue.h"

class ViewController;

// The "Main" storyboard: screens made by identifier and the segues between them. The application fills
// it in at start; screens then open one another with performSegue.
class Storyboard {
 public:
  using Factory = std::function<ViewController*()>;

  // A segue that was followed, as tests read it.
  struct Performed {
    QString identifier;
    QString source;       // the source's storyboard identifier, else its class name
    QString destination;  // the destination's storyboard identifier
    SegueKind kind;
  };

  static Storyboard& main();

  void registerScreen(const QString& identifier, Factory factory);
  // A segue that any screen may follow.
  void registerSegue(const QString& identifier, const QString& destination, SegueKind kind);
  // A segue of one source only (its storyboard identifier or class name); it wins over one of any screen.
  void registerSegue(const QString& source, const QString& identifier, const QString& destination, SegueKind kind);
  bool hasScreen(const QString& identifier) const;

  // A new screen, not yet loaded; nullptr (and a log line) for an unknown identifier.
  ViewController* instantiateViewControllerWithIdentifier(const QString& identifier) const;

  // Makes the destination, lets the source prepare it, then pushes or presents it. Answers whether the
  // segue was followed; an unknown one is logged and changes nothing.
  bool performSegue(ViewController* source, const QString& identifier, QObject* sender = nullptr);

  const QList<Performed>& performedSegues() const { return performed_; }
  QStringList performedIdentifiers() const;
  void clearPerformed() { performed_.clear(); }
  // Forgets every screen and segue (tests).
  void clear();

 private:
  struct Route {
    QString destination;
    SegueKind kind;
  };
  static QString className(const ViewController* source);

  QHash<QString, Factory> screens_;
  QHash<QString, Route> segues_;  // by "source\nidentifier"; an empty source means any
  QList<Performed> performed_;
};
