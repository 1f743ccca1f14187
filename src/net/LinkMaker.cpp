/*
 * Builds the site's request URLs by appending a query action to the configured base URL, and
 * builds POST bodies as "in=" plus pretty-printed JSON. Two escaping levels work together: escape
 * covers a whole URL and leaves its punctuation, while escapeValue covers one query value so that
 * JSON inside a GET query survives. GET-style endpoints embed their JSON after "&in=" through
 * escapeValue. POST endpoints return a bare URL, paired with a parms method whose text goes to
 * GetData::getByPost. Nothing is kept between calls.
 */
#include "net/LinkMaker.h"

#include <QUrl>

#include "net/GetData.h"
#include "net/NetLog.h"
#include "net/ParseData.h"
#include "platform/Config.h"

namespace {
// Joins base URL and path as plain text with no slash handling, so the path alone decides whether
// a slash separates them.
QString site(const char* path) { return Config::siteUrl() + QLatin1String(path); }
Json str(const QString& s) { return ss(s); }
}  // namespace

QString LinkMaker::escape(const QString& url) {
  // Unreserved characters and the URL punctuation stay; everything else (blanks, quotes, braces, line
  // breaks, "%", non-ASCII letters) becomes %XX. No link has a fragment, so "#" is escaped too: a "#" in a
  // password or user name would otherwise cut the JSON off the query.
  return QString::fromLatin1(QUrl::toPercentEncoding(url, "!$&'()*+,/:;=?@[]~"));
}

QString LinkMaker::escapeValue(const QString& value) {
  // As escape, and "&" and "+" too: a query decoder reads them as a field separator and a blank.
  return QString::fromLatin1(QUrl::toPercentEncoding(value, "!$'()*,/:;=?@[]~"));
}

// The JSON is left unescaped here because GetData's getByPost form-encodes whatever follows "in="
// before sending.
QString LinkMaker::body(const Json& dic) { return QStringLiteral("in=") + ParseData().dic2Json(dic); }

QString LinkMaker::getBaseURL() const { return Config::siteUrl(); }

QString LinkMaker::getSetting() const { return escape(site("/?tarvex_setting")); }

QString LinkMaker::getLogin() const { return escape(site("/?tarvex_login")); }

QString LinkMaker::LoginParms(const QString& username, const QString& pass) const {
  return body({{"username", str(username)}, {"pass", str(pass)}});
}

QString LinkMaker::getForgetPassword(const QString& user_name) const {
  // The user name travels inside the query: the JSON object is built, then escaped as one value
  // after the already-escaped prefix, so a name such as a&b stays whole as a%26b.
  return escape(site("/?tarvex_forget&in=")) + escapeValue(ParseData().dic2Json({{"user_name", str(user_name)}}));
}

QString LinkMaker::getRegister() const { return site("/?tarvex_register"); }

QString LinkMaker::getRegisterParms(const QString& username, const QString& pass, const QString& email) const {
  return body({{"username", str(username)}, {"pass", str(pass)}, {"email", str(email)}});
}

QString LinkMaker::getRegisterWithoutPassURL() const { return escape(site("/?tarvex_register_without_password")); }

QString LinkMaker::getRegisterWithoutPassParms(const QString& email) const { return body({{"email", str(email)}}); }

QString LinkMaker::getFilterADURL() const { return site("/?tarvex_new_get_ads"); }

// A null filter leaves its key out; count and page are always sent as numbers.
QString LinkMaker::getFilterADParms(const Json& filter, int page, int count) const {
  Json in = Json::object();
  if (!filter.is_null()) in["filter"] = filter;
  in["count"] = count;
  in["page"] = page;
  return body(in);
}

QString LinkMaker::getAdsURL() const { return site("/?tarvex_GET_ads"); }

QString LinkMaker::getAdsParms(const QString& category, const QString& main_filter, const QString& search, int page,
                               int count) const {
  // When main_filter equals the fixed word compared here, city goes as an empty string, the same
  // as a null one.
  const QString city = main_filter == QStringLiteral("همه") ? QString() : main_filter;
  // Null strings become empty strings, so all three keys are always present in the filter object.
  Json filter = {{"category", str(category.isNull() ? QStringLiteral("") : category)},
                 {"city", str(city.isNull() ? QStringLiteral("") : city)},
                 {"search", str(search.isNull() ? QStringLiteral("") : search)}};
  const QString parms = body({{"filter", filter}, {"count", count}, {"page", page}});
  // Logged only at debug level, and cut to forLog's length limit.
  qCDebug(lcNet).noquote() << "Parms=" + net::forLog(parms);
  return parms;
}

QString LinkMaker::getAdsCat() const { return site("?tarvex_GET_ads_cat"); }

QString LinkMaker::getUserADS(const QString& json) const {
  return escape(site("/?tarvex_my_ads&in=")) + escapeValue(json);
}

QString LinkMaker::getsetSold(int ad_id) const {
  // The id is formatted straight into JSON text, then escaped as one value: 42 gives {"id":42},
  // which becomes %7B%22id%22:42%7D because escapeValue keeps ":".
  return escape(site("/?tarvex_SET_sold&in=")) + escapeValue(QStringLiteral("{\"id\":%1}").arg(ad_id));
}

QString LinkMaker::getRemove(int ad_id) const {
  return escape(site("/?tarvex_delete_ads&in=")) + escapeValue(QStringLiteral("{\"id\":%1}").arg(ad_id));
}

QString LinkMaker::getNewADS_CF() const { return escape(site("/?tarvex_send_ads_cf")); }

QString LinkMaker::ADParms(const QString& user, const QString& cat, const QString& title, const QString& desc,
                           const Json& meta, const QString& featured, const Json& single, const QString& cat_p) const {
  return body(ADParmsDic(user, cat, title, desc, meta, featured, single, cat_p));
}

Json LinkMaker::ADParmsDic(const QString& user, const QString& cat, const QString& title, const QString& desc,
                           const Json& meta, const QString& featured, const Json& single, const QString& cat_p) const {
  Json in = Json::object();
  // A null QString drops the key, while an empty but non-null one sends an empty string.
  auto put = [&in](const char* key, const QString& v) {
    if (!v.isNull()) in[key] = ss(v);
  };
  put("user", user);
  put("cats", cat);
  put("title", title);
  put("desc", desc);
  if (!meta.is_null()) in["meta"] = meta;
  put("featured", featured);
  if (!single.is_null()) in["single"] = single;
  put("category", cat_p);
  return in;
}

QString LinkMaker::getNewADS() const { return escape(site("/?tarvex_send_ads")); }

QString LinkMaker::getEditADS() const { return escape(site("/?tarvex_edit_ads")); }

QString LinkMaker::getEditADS_CF() const { return escape(site("/?tarvex_edit_ads_cf")); }

QString LinkMaker::getNewADS_PIC() const { return escape(site("/?tarvex_img")); }

// Left unescaped; the only variable part is a decimal number.
QString LinkMaker::getAdShareLink(int ad_id) const {
  return site("/?post_type=ad_listing&p=") + QString::number(ad_id);
}

QString LinkMaker::getPayment() const { return escape(site("/?tarvex_payment")); }

QString LinkMaker::getPaymentParms(const QString& order_id, const QString& method, const QString& username,
                                   const QString& pass) const {
  return body(
      {{"order_id", str(order_id)}, {"gateway", str(method)}, {"username", str(username)}, {"password", str(pass)}});
}

QString LinkMaker::getPaymentExt(const QString& order_id, const QString& method, const QString& username,
                                 const QString& pass) const {
  // The credentials go as base64 of the pretty-printed JSON. escapeValue then turns base64's "+"
  // into %2B, while "/" and "=" stay as they are.
  const QString key = encodeStringTo64(ParseData().dic2Json({{"username", str(username)}, {"password", str(pass)}}));
  return escape(site("/?tarvex_payment&gateway=")) + escapeValue(method) + QStringLiteral("&order_id=") +
         escapeValue(order_id) + QStringLiteral("&api_key=") + escapeValue(key);
}

QString LinkMaker::getPeymentVIP(const QString& json) const {
  return escape(site("/?tarvex_payment&in=")) + escapeValue(json);
}

QString LinkMaker::getPeymentNARD(const QString& json) const {
  return escape(site("/?tarvex_on_top_payment&in=")) + escapeValue(json);
}

// Base64 of the UTF-8 bytes, so non-ASCII text survives; the result is pure ASCII, which is why
// Latin-1 decoding is enough.
QString LinkMaker::encodeStringTo64(const QString& text) const { return QString::fromLatin1(text.toUtf8().toBase64()); }
