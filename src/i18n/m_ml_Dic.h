#pragma once

#include <QString>

#include "platform/Json.h"

class QWidget;
class ViewController;

// The translator of the application's Persian texts into the selected language, through the local
// dictionary "dic.sqlite" that the site's word list rebuilds at every start.
//
// One connection serves the whole process. openDB and closeDB nest: the connection opens at the outermost
// openDB and closes at its matching closeDB, so a toast translated inside a screen's own openDB/closeDB
// cannot close the screen's connection. Everything runs on the main thread.
class m_ml_Dic {
 public:
  // Source language ids of the Persian texts: laid out in layouts, and written in code.
  static constexpr int kLayoutTexts = 87;
  static constexpr int kCodeTexts = 234415;

  void createCopyOfDatabaseIfNeeded();
  void openDB();
  void closeDB();

  // Replaces the dictionary with the "words" of a word list reply. A reply without a "words" array
  // leaves the dictionary as it was; the replacement is one transaction.
  void updateDic(const QString& reply);
  void emptyWordsTable();
  void insert2Dic(const Json& words);

  // The text of the target language for text T of source language S; T itself when either step misses.
  // Needs an open database.
  QString translate(const QString& text, int lang1, int lang2);
  // A code text in the selected language; unchanged for Persian. Needs an open database.
  QString textTranslate(const QString& text);
  // textTranslate of one text, opening and closing the database around it.
  static QString translated(const QString& text);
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
  bool isPersian() const;
};
