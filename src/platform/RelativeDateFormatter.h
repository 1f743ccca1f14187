#pragma once

#include <QDateTime>
#include <QString>

// Phrases a past moment relative to now in the largest whole unit: "3 days ago", "۳ روز پیش". Persian (slug "fa") and
// English are worded; other languages get the English wording. A moment not yet past reads as "just now"; an invalid
// one gives the empty text.
class RelativeDateFormatter {
 public:
  explicit RelativeDateFormatter(const QString& language = QStringLiteral("fa")) : language_(language) {}

  QString language() const { return language_; }
  void setLanguage(const QString& language) { language_ = language; }

  QString localizedString(const QDateTime& date, const QDateTime& now = QDateTime::currentDateTime()) const;

 private:
  QString language_;
};
