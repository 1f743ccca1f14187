#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Json.h"

// The HTML body of the ad page: one block per custom field of the ad (icon, translated label, value), the location
// field as a small map with its open and route links, then the ad's own description, in the template of the reading
// direction. Site texts go in as text (escaped); only the description stays HTML, and the page's content-security
// policy lets no script of it run: only the bundled map library and the map's own script, marked by a nonce that is
// new for every body. The description draws only inside a box of its own (fixed and absolute blocks are placed and
// clipped there), whose element name is new for every body so that no end tag of the description can close it, and
// it brings no style sheet: its ordinary styles are the style attributes of its own elements.
class AdPageBody {
 public:
  // One custom field of an ad: its name, its label as the settings give it, the first value of the ad's list.
  struct Field {
    QString name;
    QString label;
    QString value;
  };

  AdPageBody();

  // The ad's fields with a value, in the settings' field order.
  static std::vector<Field> getFields(const Json& postMeta);
  // The whole fields block of an ad: labels translated, the location field as a map.
  QString fieldsBlock(const Json& ad);
  QString addMetaHTML(const QString& html, const QString& label, const QString& value, const QString& icon) const;
  // The map block, or the HTML unchanged when the value is no position.
  QString addMetaHTMLMap(const QString& html, const QString& label, const QString& value, const QString& icon);
  // The complete document: the right-to-left or left-to-right template with the font, the fields and the description.
  QString document(const QString& fields, const QString& content, bool rtl) const;

  // What the document may load and run.
  QString contentSecurityPolicy() const;
  // Whether the body holds a map, whose script needs JavaScript.
  bool hasMap() const { return hasMap_; }
  QString nonce() const { return nonce_; }
  // The element name of the description's box.
  QString descriptionBox() const { return descriptionBox_; }

  // Latitude and longitude of a "lat,lng" value (further parts ignored): both finite and in range, else nothing.
  static std::optional<std::pair<double, double>> position(const QString& value);
  // An http or https URL, ready for a double-quoted attribute; else the empty text.
  static QString iconAttribute(const QString& icon);
  // Replaces the template's "#NAME#" placeholders in one pass: what goes in is never looked at again.
  static QString fill(const QString& tmpl, const QHash<QString, QString>& values);

  static constexpr int kFontSize = 14;

 private:
  static QString templateText(const QString& name);

  QString nonce_;
  QString descriptionBox_;
  bool hasMap_ = false;
};
