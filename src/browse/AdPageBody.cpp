/*
 * Builds the ad page's HTML from bundled templates. fieldsBlock matches the settings' field rows
 * against the ad's post_meta and turns each field with a value into an escaped block, or the
 * settings' map field with a readable position into a map block. document then puts those blocks
 * and the description into the template of the reading direction. The nonce and box name drawn at
 * construction go into the document, the map fragment and contentSecurityPolicy alike, so all
 * three must come from one object.
 */
#include "browse/AdPageBody.h"

#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <cmath>

#include "browse/BrowseLog.h"
#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "i18n/DicSession.h"
#include "i18n/m_ml_Dic.h"
#include "platform/Config.h"
#include "platform/Files.h"
#include "platform/WebViewProfile.h"

namespace {

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// A text as a JavaScript string literal that cannot end its script element.
QString scriptString(const QString& text) {
  // The JSON dump gives a quoted, escaped string; turning "</" into "<\/" keeps its JavaScript
  // value but the HTML parser never meets "</script". Example: a</b gives "a<\/b".
  return qs(Json(ss(text)).dump()).replace(QStringLiteral("</"), QStringLiteral("<\\/"));
}

// C locale and the shortest form that reads back to the same double: 48.5 is written "48.5"
// whatever the user's locale, so the map script parses it as meant.
QString number(double value) { return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest); }

// The value is percent-encoded as a whole, so "48.1, 11.5" goes in as 48.1%2C%2011.5 and cannot
// add query parameters of its own.
QString mapLink(const char* path, const char* key, const QString& value) {
  return Config::mapWebUrl() + QLatin1String(path) + QLatin1String(key) +
         QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}  // namespace

AdPageBody::AdPageBody() {
  // Both values come from the system generator, 16 bytes each, drawn separately: the nonce as
  // base64 (24 characters), the box name as hex (32).
  QByteArray bytes(16, Qt::Uninitialized);
  QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
  nonce_ = QString::fromLatin1(bytes.toBase64());
  QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
  descriptionBox_ = QStringLiteral("ad-description-") + QString::fromLatin1(bytes.toHex());
}

std::vector<AdPageBody::Field> AdPageBody::getFields(const Json& postMeta) {
  std::vector<Field> fields;
  for (const Json& row : AppSetting().getFields()) {
    const QString name = json::text(row, "field_name");
    if (name.isEmpty()) continue;
    const Json* value = json::first(postMeta, ss(name).c_str());
    // Fields the ad does not carry are dropped; those kept follow the settings' order, not the
    // ad's.
    if (!value) continue;
    fields.push_back({name, json::text(row, "field_label"), json::text(value)});
  }
  return fields;
}

QString AdPageBody::fieldsBlock(const Json& ad) {
  const Json* meta = json::object(ad, "post_meta");
  if (!meta) return {};
  AppSetting settings;
  const Json mapFieldValue = settings.getMapField();
  const QString mapField = json::text(&mapFieldValue);
  const DicSession session;
  m_ml_Dic dic;
  QString html;
  for (const Field& f : getFields(*meta)) {
    if (f.value.isEmpty()) continue;
    const QString icon = settings.getFieldIcon(f.name);
    const QString label = dic.textTranslate(f.label);
    // Each helper returns the HTML so far plus its block, and fields with empty text make none.
    // With no map field set every field is a plain block; a map field whose value is no position
    // adds nothing.
    html = !mapField.isEmpty() && f.name == mapField ? addMetaHTMLMap(html, label, f.value, icon)
                                                     : addMetaHTML(html, label, f.value, icon);
  }
  return html;
}

QString AdPageBody::addMetaHTML(const QString& html, const QString& label, const QString& value,
                                const QString& icon) const {
  return html + fill(templateText(QStringLiteral("ad-field.html")), {{QStringLiteral("ICON"), iconAttribute(icon)},
                                                                     {QStringLiteral("LABEL"), escaped(label)},
                                                                     {QStringLiteral("VALUE"), escaped(value)}});
}

QString AdPageBody::addMetaHTMLMap(const QString& html, const QString& label, const QString& value,
                                   const QString& icon) {
  const auto at = position(value);
  if (!at) {
    qCInfo(lcBrowse) << "no map for the location" << value;
    return html;
  }
  hasMap_ = true;
  // The fragment carries the nonce its script needs under the policy; tile URL and library go in
  // as script strings, the style URL escaped for an attribute. The finished fragment fills MAP
  // below, and fill does not scan it again.
  const QString map = fill(templateText(QStringLiteral("ad-map-fragment.html")),
                           {{QStringLiteral("LAT"), number(at->first)},
                            {QStringLiteral("LNG"), number(at->second)},
                            {QStringLiteral("NONCE"), nonce_},
                            {QStringLiteral("TILES"), scriptString(Config::mapTileUrl())},
                            {QStringLiteral("LIBRARY"),
                             scriptString(WebViewProfile::bundleUrl(QStringLiteral("leaflet/leaflet.js")).toString())},
                            {QStringLiteral("STYLE"),
                             escaped(WebViewProfile::bundleUrl(QStringLiteral("leaflet/leaflet.css")).toString())}});
  return html + fill(templateText(QStringLiteral("ad-map.html")),
                     {{QStringLiteral("ICON"), iconAttribute(icon)},
                      {QStringLiteral("LABEL"), escaped(label)},
                      {QStringLiteral("MAP"), map},
                      {QStringLiteral("OPEN"), escaped(mapLink("/maps/search/", "?api=1&query=", value))},
                      {QStringLiteral("DIR"), escaped(mapLink("/maps/dir/", "?api=1&destination=", value))}});
}

// FIELDS and CONTENT go in as given: the fields are built of escaped parts and the content is the
// description's HTML.
QString AdPageBody::document(const QString& fields, const QString& content, bool rtl) const {
  return fill(templateText(rtl ? QStringLiteral("ad-body-rtl.html") : QStringLiteral("ad-body-ltr.html")),
              {{QStringLiteral("FONT"), escaped(PrefSetting::getFontName())},
               {QStringLiteral("SIZE"), QString::number(kFontSize)},
               {QStringLiteral("NONCE"), nonce_},
               {QStringLiteral("BOX"), descriptionBox_},
               {QStringLiteral("FIELDS"), fields},
               {QStringLiteral("CONTENT"), content}});
}

QString AdPageBody::contentSecurityPolicy() const {
  // library ends in a slash, so "%2leaflet.js" names the one script file while "%2" alone admits
  // the whole folder.
  const QString library = WebViewProfile::bundleUrl(QStringLiteral("leaflet/")).toString();
  // The description keeps its style attributes but brings no style sheet: a sheet would restyle the whole page.
  return QStringLiteral(
             "default-src 'none'; script-src 'nonce-%1' %2leaflet.js; style-src 'nonce-%1' %2; "
             "style-src-elem 'nonce-%1' %2; style-src-attr 'unsafe-inline'; img-src http: https: %2; font-src %3; "
             "object-src 'none'; frame-src 'none'; base-uri 'none'; form-action 'none'")
      .arg(nonce_, library, WebViewProfile::bundleUrl().toString());
}

std::optional<std::pair<double, double>> AdPageBody::position(const QString& value) {
  const QStringList parts = value.split(QLatin1Char(','));
  // Example: "48.14, 11.58, north" splits into three parts and gives (48.14, 11.58); a value
  // without a comma gives nothing.
  if (parts.size() < 2) return std::nullopt;
  bool latOk = false, lngOk = false;
  const double lat = parts[0].trimmed().toDouble(&latOk);
  const double lng = parts[1].trimmed().toDouble(&lngOk);
  // Parse failures and infinite or NaN results give nothing, as do "91,0" and "0,181" through the
  // range check below.
  if (!latOk || !lngOk || !std::isfinite(lat) || !std::isfinite(lng)) return std::nullopt;
  if (std::abs(lat) > 90 || std::abs(lng) > 180) return std::nullopt;
  return std::make_pair(lat, lng);
}

QString AdPageBody::iconAttribute(const QString& icon) {
  // A relative path or a javascript: link fails the scheme or host check and gives the empty text;
  // a valid address is fully percent-encoded, then escaped.
  const QUrl url(icon.trimmed(), QUrl::TolerantMode);
  if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
      url.host().isEmpty())
    return {};
  return escaped(url.toString(QUrl::FullyEncoded));
}

QString AdPageBody::fill(const QString& tmpl, const QHash<QString, QString>& values) {
  // A placeholder is a hash, a capital, more capitals or hyphens, a hash. With LABEL mapped to
  // "#VALUE#", "<b>#LABEL#</b>" becomes "<b>#VALUE#</b>"; a name absent from values stays as
  // written, copied with the next stretch.
  static const QRegularExpression placeholder(QStringLiteral("#([A-Z][A-Z-]*)#"));
  QString out;
  out.reserve(tmpl.size());
  qsizetype from = 0;
  for (auto it = placeholder.globalMatch(tmpl); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const auto value = values.constFind(m.captured(1));
    if (value == values.constEnd()) continue;
    out += QStringView(tmpl).mid(from, m.capturedStart() - from);
    out += *value;
    from = m.capturedEnd();
  }
  out += QStringView(tmpl).mid(from);
  return out;
}

QString AdPageBody::templateText(const QString& name) {
  // Kept for the life of the process, a missing resource included: it warns once and then gives
  // the empty text on every call.
  static QHash<QString, QString> cache;
  auto it = cache.constFind(name);
  if (it != cache.constEnd()) return *it;
  QFile file(Files::resource(name));
  if (!file.open(QIODevice::ReadOnly)) qCWarning(lcBrowse) << "template missing from the bundle:" << name;
  const QString text = QString::fromUtf8(file.readAll()).trimmed();
  cache.insert(name, text);
  return text;
}
