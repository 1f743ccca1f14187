/*
 * Maps icon names to single glyphs of the bundled icon font, and wraps a glyph in a QIcon that is
 * drawn at whatever size is asked. table builds a hash from kIcons on first use. glyph trims a
 * name, strips a leading "fa-" and looks it up. icon hands the glyph and a colour to
 * GlyphIconEngine, which draws it with IconFont::font. Several names share one code, as "close"
 * and "times" do.
 */
#include "platform/IconFont.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace {

// The code is a single Unicode code point, turned into a QString by fromUcs4.
struct Icon {
  const char* name;
  char32_t code;
};

// The icons the screens use, with the common ones around them; codepoints of Font Awesome 4.7.
constexpr Icon kIcons[] = {
    {"angle-down", 0xf107},
    {"angle-left", 0xf104},
    {"angle-right", 0xf105},
    {"angle-up", 0xf106},
    {"arrow-down", 0xf063},
    {"arrow-left", 0xf060},
    {"arrow-right", 0xf061},
    {"arrow-up", 0xf062},
    {"ban", 0xf05e},
    {"bars", 0xf0c9},
    {"bell", 0xf0f3},
    {"bell-o", 0xf0a2},
    {"bolt", 0xf0e7},
    {"book", 0xf02d},
    {"bookmark", 0xf02e},
    {"bookmark-o", 0xf097},
    {"briefcase", 0xf0b1},
    {"building", 0xf1ad},
    {"building-o", 0xf0f7},
    {"calendar", 0xf073},
    {"camera", 0xf030},
    {"camera-retro", 0xf083},
    {"car", 0xf1b9},
    {"caret-down", 0xf0d7},
    {"caret-left", 0xf0d9},
    {"caret-right", 0xf0da},
    {"caret-up", 0xf0d8},
    {"certificate", 0xf0a3},
    {"check", 0xf00c},
    {"check-circle", 0xf058},
    {"check-square-o", 0xf046},
    {"chevron-down", 0xf078},
    {"chevron-left", 0xf053},
    {"chevron-right", 0xf054},
    {"chevron-up", 0xf077},
    {"circle", 0xf111},
    {"circle-o", 0xf10c},
    {"clock-o", 0xf017},
    {"close", 0xf00d},
    {"cloud-download", 0xf0ed},
    {"cloud-upload", 0xf0ee},
    {"cog", 0xf013},
    {"cogs", 0xf085},
    {"comment", 0xf075},
    {"comment-o", 0xf0e5},
    {"commenting-o", 0xf27b},
    {"comments", 0xf086},
    {"compass", 0xf14e},
    {"credit-card", 0xf09d},
    {"diamond", 0xf219},
    {"dollar", 0xf155},
    {"dot-circle-o", 0xf192},
    {"download", 0xf019},
    {"edit", 0xf044},
    {"ellipsis-h", 0xf141},
    {"ellipsis-v", 0xf142},
    {"envelope", 0xf0e0},
    {"envelope-o", 0xf003},
    {"exclamation-circle", 0xf06a},
    {"exclamation-triangle", 0xf071},
    {"external-link", 0xf08e},
    {"eye", 0xf06e},
    {"eye-slash", 0xf070},
    {"facebook", 0xf09a},
    {"file-text-o", 0xf0f6},
    {"filter", 0xf0b0},
    {"fire", 0xf06d},
    {"flag", 0xf024},
    {"folder", 0xf07b},
    {"folder-open", 0xf07c},
    {"gift", 0xf06b},
    {"globe", 0xf0ac},
    {"heart", 0xf004},
    {"heart-o", 0xf08a},
    {"history", 0xf1da},
    {"home", 0xf015},
    {"image", 0xf03e},
    {"info", 0xf129},
    {"info-circle", 0xf05a},
    {"instagram", 0xf16d},
    {"key", 0xf084},
    {"language", 0xf1ab},
    {"link", 0xf0c1},
    {"list", 0xf03a},
    {"list-alt", 0xf022},
    {"list-ul", 0xf0ca},
    {"location-arrow", 0xf124},
    {"lock", 0xf023},
    {"map", 0xf279},
    {"map-marker", 0xf041},
    {"map-o", 0xf278},
    {"minus", 0xf068},
    {"mobile", 0xf10b},
    {"money", 0xf0d6},
    {"navicon", 0xf0c9},
    {"newspaper-o", 0xf1ea},
    {"paper-plane", 0xf1d8},
    {"paypal", 0xf1ed},
    {"pencil", 0xf040},
    {"pencil-square-o", 0xf044},
    {"percent", 0xf295},
    {"phone", 0xf095},
    {"phone-square", 0xf098},
    {"photo", 0xf03e},
    {"picture-o", 0xf03e},
    {"plus", 0xf067},
    {"plus-circle", 0xf055},
    {"power-off", 0xf011},
    {"print", 0xf02f},
    {"question-circle", 0xf059},
    {"refresh", 0xf021},
    {"reorder", 0xf0c9},
    {"search", 0xf002},
    {"search-plus", 0xf00e},
    {"send", 0xf1d8},
    {"share", 0xf064},
    {"share-alt", 0xf1e0},
    {"share-square-o", 0xf045},
    {"shopping-bag", 0xf290},
    {"shopping-cart", 0xf07a},
    {"sign-in", 0xf090},
    {"sign-out", 0xf08b},
    {"sliders", 0xf1de},
    {"sort", 0xf0dc},
    {"sort-amount-asc", 0xf160},
    {"sort-amount-desc", 0xf161},
    {"spinner", 0xf110},
    {"square-o", 0xf096},
    {"star", 0xf005},
    {"star-half-o", 0xf123},
    {"star-o", 0xf006},
    {"tag", 0xf02b},
    {"tags", 0xf02c},
    {"telegram", 0xf2c6},
    {"th", 0xf00a},
    {"th-large", 0xf009},
    {"th-list", 0xf00b},
    {"thumbs-o-up", 0xf087},
    {"thumbs-up", 0xf164},
    {"times", 0xf00d},
    {"times-circle", 0xf057},
    {"trash", 0xf1f8},
    {"trash-o", 0xf014},
    {"twitter", 0xf099},
    {"unlock", 0xf09c},
    {"upload", 0xf093},
    {"usd", 0xf155},
    {"user", 0xf007},
    {"user-circle", 0xf2bd},
    {"user-o", 0xf2c0},
    {"user-plus", 0xf234},
    {"users", 0xf0c0},
    {"warning", 0xf071},
    {"whatsapp", 0xf232},
};

// Draws one glyph, centred, at about two thirds of the side asked for.
class GlyphIconEngine : public QIconEngine {
 public:
  // The glyph is empty for an unknown name, and drawText then draws nothing.
  GlyphIconEngine(QString glyph, QColor color) : glyph_(std::move(glyph)), color_(color) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    (void)mode;
    (void)state;
    QFont font = IconFont::font(0);
    // The point size is 0.6875 of the shorter side: a 32x24 rect gives 16.5. The floor of 1 keeps
    // the size positive for tiny rects.
    font.setPointSizeF(std::max(1.0, std::min(rect.width(), rect.height()) * 0.6875));
    // The caller's font and pen are restored afterwards.
    painter->save();
    painter->setFont(font);
    painter->setPen(color_);
    painter->drawText(rect, Qt::AlignCenter, glyph_);
    painter->restore();
  }

  // Starts transparent and draws through paint, so pixmaps and direct painting look alike.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, pixmap.rect(), mode, state);
    return pixmap;
  }

  QIconEngine* clone() const override { return new GlyphIconEngine(glyph_, color_); }

 private:
  QString glyph_;
  QColor color_;
};

const QHash<QString, QString>& table() {
  // A function-local static, built once on the first call; C++ makes that initialisation
  // thread-safe.
  static const QHash<QString, QString> glyphs = [] {
    QHash<QString, QString> map;
    for (const Icon& icon : kIcons) map.insert(QLatin1String(icon.name), QString::fromUcs4(&icon.code, 1));
    return map;
  }();
  return glyphs;
}

}  // namespace

namespace IconFont {

QString family() { return QStringLiteral("FontAwesome"); }

QFont font(int size) {
  QFont f(family());
  // A size of 0 or less keeps the font's default size; paint passes 0 and then sets its own.
  if (size > 0) f.setPointSize(size);
  return f;
}

QString glyph(const QString& name) {
  QString key = name.trimmed();
  // " fa-star " becomes "star"; an unknown name gives an empty text from value.
  if (key.startsWith(QLatin1String("fa-"))) key = key.mid(3);
  return table().value(key);
}

QIcon icon(const QString& name, const QColor& color) { return QIcon(new GlyphIconEngine(glyph(name), color)); }

}  // namespace IconFont
