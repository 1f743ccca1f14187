#pragma once

#include <QString>

#include "platform/Json.h"

class QWidget;
class ViewController;

// The translator of the application's Persian texts into the selected language, through the local
// dictionary "dic.sqlite" that the site's word list rebuilds at every start.
//
// One connection serves the whole process; it is open only within a DicSession. A single lookup opens a
// session of its own; a caller with many lookups holds one around them. Everything runs on the main thread.
class m_ml_Dic {
 public:
  // Source language ids of the Persian texts: laid out in layouts, and written in code.
  static constexpr int kLayoutTexts = 87;
  static constexpr int kCodeTexts = 234415;

  void createCopyOfDatabaseIfNeeded();

  // Replaces the dictionary with the "words" of a word list reply, in one transaction. A reply without a
  // "words" array leaves the dictionary as it was, and so does the very text the dictionary was last built
  // from: the rows would come out the same.
  void updateDic(const QString& reply);
  // Within a rebuild.
  void emptyWordsTable();
  void insert2Dic(const Json& words);

  // The text of the target language for text T of source language S; T itself when either step misses.
  QString translate(const QString& text, int lang1, int lang2);
  // A code text in the selected language; unchanged for Persian.
  QString textTranslate(const QString& text);
  static QString translated(const QString& text) { return m_ml_Dic().textTranslate(text); }
  // A code text holding "%@", worded in the selected language before the value goes in: the dictionary holds the text
  // with its "%@", never one filled.
  static QString translated(const QString& format, const QString& value) {
    return translated(format).replace(QStringLiteral("%@"), value);
  }
  // Translates a widget tree's layout texts in place; opens and closes the database itself.
  void viewTranslater(QWidget* view);
  void returnVT(QWidget* view, int lang1, int lang2);
  // Translates a widget tree and its window title.
  void vcTranslate(QWidget* screen);
  // Translates a whole screen: its widget tree (layout texts), then its title, its navigation item, the
  // items of its navigation bar and its bar buttons (code texts).
  void vcTranslate(ViewController* screen);
  // Relative times come worded by the formatter already.
  QString agoConvert(const QString& text) const { return text; }

  // Drops the remembered translations (the dictionary or the language changed).
  static void forgetTranslations();

 private:
  friend class DicSession;
  void openDB();
  void closeDB();
  bool isPersian() const;
};
