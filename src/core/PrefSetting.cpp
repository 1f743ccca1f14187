/*
 * Wraps the shared user-defaults store with typed reads and writes, and builds the application and
 * icon fonts. Readers fall back to the "N/A" marker, an empty array or a null Json when a key is
 * missing or holds another type, so callers never get a missing value. WriteKeys sets several keys
 * without writing and then synchronizes once; the single-key writers call set without that flag.
 * The font helpers register a name substitution once, then walk a widget tree and set the font on
 * widgets that show text.
 */
#include "core/PrefSetting.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>
#include <string_view>

#include "platform/IconFont.h"
#include "platform/UserDefaults.h"

namespace {

// The font files carry their own family name; the application asks for its font by the old name.
void registerFontName() {
  // A function-local static runs its initializer once per process, even when first calls race, so
  // the substitution is inserted only once however often getFont runs.
  static const bool registered = [] {
    // Asks for the old family name resolve to the listed families, tried in that order.
    QFont::insertSubstitutions(PrefSetting::getFontName(),
                               {QStringLiteral("Vazirmatn"), QStringLiteral("Vazirmatn Light")});
    return true;
  }();
  (void)registered;
}

// qobject_cast also matches subclasses, so a QPushButton or QCheckBox counts as a QAbstractButton;
// containers and other widgets keep their own font.
bool takesAppFont(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QLineEdit*>(w);
}

void setFontIfText(QWidget* w, const QFont& font) {
  if (takesAppFont(w)) w->setFont(font);
}

// Recurses over direct children. The root is set only when it has no child widgets, while every
// descendant of a text kind is set after its own subtree, so a line edit that holds internal child
// widgets still gets the font.
void applyAllFonts(QWidget* view, const QFont& font) {
  const QList<QWidget*> subviews = view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  if (subviews.isEmpty()) setFontIfText(view, font);
  for (QWidget* sub : subviews) {
    applyAllFonts(sub, font);
    setFontIfText(sub, font);
  }
}

}  // namespace

void PrefSetting::WriteKey(const QString& key, const QString& data) { UserDefaults::standard().set(key, ss(data)); }

// Callers compare against the "N/A" marker, for example selectedMainFilter and SignIn's slot
// lookup.
QString PrefSetting::ReadKey(const QString& key) const {
  const Json* v = UserDefaults::standard().find(key);
  if (!v || v->is_null()) return QStringLiteral("N/A");
  // Strings are returned as stored; other types go through json::text, and a null result there
  // also becomes "N/A".
  if (v->is_string()) return qs(v->get_ref<const std::string&>());
  const QString text = json::text(v);
  return text.isNull() ? QStringLiteral("N/A") : text;
}

// Compares the stored bytes with the given UTF-8 buffer directly; a value that is not a string
// never matches.
bool PrefSetting::HoldsText(const QString& key, const QByteArray& utf8) const {
  const Json* v = UserDefaults::standard().find(key);
  return v && v->is_string() &&
         std::string_view(v->get_ref<const std::string&>()) == std::string_view(utf8.constData(), utf8.size());
}

void PrefSetting::WriteArrKey(const QString& key, const Json& arr) {
  // Anything other than an array is stored as an empty array, so ReadArrKey finds an array after
  // any write.
  UserDefaults::standard().set(key, arr.is_array() ? arr : Json::array());
}

Json PrefSetting::ReadArrKey(const QString& key) const {
  const Json* v = UserDefaults::standard().find(key);
  // Returns a copy: changing it alters nothing in the store until it is written back.
  return v && v->is_array() ? *v : Json::array();
}

// Input that is not an object sets nothing but still synchronizes, and the synchronize result is
// returned.
bool PrefSetting::WriteKeys(const Json& values) {
  UserDefaults& defaults = UserDefaults::standard();
  if (values.is_object())
    for (const auto& [key, value] : values.items()) defaults.set(qs(key), value, false);
  return defaults.synchronize();
}

void PrefSetting::WriteDicKey(const QString& key, const Json& dic) {
  // Written at once: a record kept only in memory would be lost if the application were killed.
  UserDefaults::standard().set(key, dic);
}

Json PrefSetting::ReadDicKey(const QString& key) const {
  const Json* v = UserDefaults::standard().find(key);
  // A stored value that is not an object, such as an array, reads as a null Json, the same as a
  // missing key.
  return v && v->is_object() ? *v : Json();
}

QString PrefSetting::selectedMainFilter() const {
  const QString stored = ReadKey(QStringLiteral("selected_main_filter"));
  // A literal "N/A" stored under the key also reads as the all filter.
  return stored == QLatin1String("N/A") ? allMainFilter() : stored;
}

QString PrefSetting::allMainFilter() { return QStringLiteral("همه"); }

void PrefSetting::setAllFonts(QWidget* view, int size) {
  if (!view) return;
  applyAllFonts(view, getFont(size));
}

QLabel* PrefSetting::setAwesomeFont(const QString& icon, int size, QLabel* label) {
  if (!label) return label;
  label->setFont(IconFont::font(size));
  label->setText(IconFont::glyph(icon));
  return label;
}

QAbstractButton* PrefSetting::setAwesomeFont(const QString& icon, int size, QAbstractButton* button) {
  if (!button) return button;
  button->setFont(IconFont::font(size));
  button->setText(IconFont::glyph(icon));
  return button;
}

QString PrefSetting::getFontName() { return QStringLiteral("IRANSansMobileFaNum-Light"); }

// Registers the substitution before building the font so the old name resolves; a size of zero or
// less keeps the font's default point size.
QFont PrefSetting::getFont(int size) {
  registerFontName();
  QFont font(getFontName());
  if (size > 0) font.setPointSize(size);
  return font;
}

QColor PrefSetting::colorFromHexString(const QString& hex) {
  // After trimming, the first character is dropped whatever it is. Example: " #1A2B3C " gives
  // "1A2B3C", the colour rgb(26,43,60); "1A2B3C" without "#" leaves the five characters "A2B3C",
  // so the result is black.
  const QString digits = hex.trimmed().mid(1);
  const bool sixHexDigits = digits.size() == 6 && std::all_of(digits.begin(), digits.end(), [](QChar c) {
                              return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
                            });
  if (!sixHexDigits) return QColor(Qt::black);
  // The parsed value fills only 24 bits; the OR sets the alpha byte so the colour is fully opaque.
  return QColor::fromRgb(QRgb(0xff000000u | digits.toUInt(nullptr, 16)));
}
