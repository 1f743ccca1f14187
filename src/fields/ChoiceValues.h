#pragma once

#include <QString>
#include <QStringList>

namespace ChoiceValues {

// The choices of a field's "field_values", split at every "," and not trimmed: an empty part is a choice with empty
// text, and so is an empty text. A null text (the field has no values) gives no choices.
QStringList split(const QString& values);

}  // namespace ChoiceValues
