#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "platform/Json.h"

class QAbstractButton;
class QLabel;
class QWidget;

// The application's door to its stored preferences: texts, arrays and dictionaries under fixed keys. It
// also carries the application font and the icon font. No state of its own: make one wherever needed.
class PrefSetting {
 public:
  // Stores the text and writes the store at once.
  void WriteKey(const QString& key, const QString& data);
  // The stored text, or "N/A" when the key holds nothing.
  QString ReadKey(const QString& key) const;
  // Whether the key holds exactly this text, given as UTF-8; the stored text is not decoded for the comparison.
  bool HoldsText(const QString& key, const QByteArray& utf8) const;
  // Stores the array (anything else as an empty array) and writes the store at once.
  void WriteArrKey(const QString& key, const Json& arr);
  // A copy of the stored array; an empty array when the key holds nothing.
  Json ReadArrKey(const QString& key) const;
  // Stores every member of the object under its key with one write of the store, so a process killed meanwhile
  // keeps all of them or none; false when the store could not be written (the values hold in memory).
  bool WriteKeys(const Json& values);
  // Stores the dictionary, JSON nulls included.
  void WriteDicKey(const QString& key, const Json& dic);
  // The stored dictionary, or a null Json when the key holds nothing.
  Json ReadDicKey(const QString& key) const;

  // The main filter value chosen for the lists ("selected_main_filter"); allMainFilter() while none is stored.
  QString selectedMainFilter() const;
  // What the lists show and store for no main filter: "همه".
  static QString allMainFilter();

  // The application font at the size on every label, text view, button and line edit of the tree. A
  // widget with child widgets is only changed through them.
  void setAllFonts(QWidget* view, int size);
  // The icon font at the size and the icon's glyph as the text; the widget is handed back.
  QLabel* setAwesomeFont(const QString& icon, int size, QLabel* label);
  QAbstractButton* setAwesomeFont(const QString& icon, int size, QAbstractButton* button);

  // "IRANSansMobileFaNum-Light", served by the bundled Vazirmatn font.
  static QString getFontName();
  static QFont getFont(int size);
  // The colour of the six hexadecimal digits after the text's first character ("#"); black when the text
  // holds no such colour.
  static QColor colorFromHexString(const QString& hex);

  // Shows the message, translated into the selected language, as a short toast at the top. Defined in
  // the i18n library (PrefSettingToast.cpp): the translation needs the dictionary.
  static void showToast(const QString& message);
};
