#pragma once

#include <QStringList>

#include "platform/ViewController.h"

// A screen that writes its life into a shared log: "name:load", "name:will", "name:did",
// "name:prepare:<segue>".
class LoggingScreen : public ViewController {
  Q_OBJECT
 public:
  explicit LoggingScreen(const QString& name) : name_(name) { setTitle(name); }

  static QStringList& log() {
    static QStringList events;
    return events;
  }
  // The log entries of one kind ("will", "load", ...), as "name" only.
  static QStringList names(const QString& kind) {
    QStringList out;
    for (const QString& e : log())
      if (e.section(QLatin1Char(':'), 1, 1) == kind) out.append(e.section(QLatin1Char(':'), 0, 0));
    return out;
  }

  void viewDidLoad() override { log().append(name_ + ":load"); }
  void viewWillAppear(bool) override { log().append(name_ + ":will"); }
  void viewDidAppear(bool) override { log().append(name_ + ":did"); }
  void prepareForSegue(const Segue& segue, QObject*) override {
    log().append(name_ + ":prepare:" + segue.identifier);
    if (auto* next = segue.destinationAs<LoggingScreen>()) next->handedOver = handOver;
  }

  QString name() const { return name_; }
  QString handOver;    // what this screen hands to the next in prepareForSegue
  QString handedOver;  // what the screen before handed to this one

 private:
  QString name_;
};
