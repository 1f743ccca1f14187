/*
 * Sorts one form view's value into the ad body's title, description or meta entries.
 */
#include "post/AdBody.h"

#include "post/PostLog.h"

using FieldViews::Kind;

void AdBody::add(Kind kind, const QString& name, const std::optional<QString>& value) {
  switch (kind) {
    case Kind::Map:
      qCDebug(lcPost) << "MAP !";
      break;
    case Kind::TextBox:
      qCDebug(lcPost) << "TEXTBOX !";
      if (name == QLatin1String("post_title")) {
        // A field without a value still sets the title, to an empty string that is no longer null.
        title = value.value_or(QStringLiteral(""));
        return;
      }
      break;
    case Kind::TextArea:
      qCDebug(lcPost) << "TextArea !";
      if (name == QLatin1String("post_content")) {
        desc = value.value_or(QStringLiteral(""));
        return;
      }
      break;
    case Kind::CheckBox:
      qCDebug(lcPost) << "CheckBox !";
      break;
    case Kind::SelectValue:
      qCDebug(lcPost) << "SelectV !";
      break;
    // Range selections and views of no kind never reach meta, with a value or without one.
    case Kind::SelectRange:
    case Kind::None:
      return;
  }
  if (!value) return;
  meta[ss(name)] = ss(*value);
}
