#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the log lines written while it lives (category and text), on any thread.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  QStringList lines() const;
  // The lines written under one logging category.
  QStringList lines(const char* category) const;
  bool contains(const QString& text) const;

 private:
  QtMessageHandler previous_;
};
