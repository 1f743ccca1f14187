/*
 * Splits a field's comma list into its choices.
 */
#include "fields/ChoiceValues.h"

namespace ChoiceValues {

QStringList split(const QString& values) {
  if (values.isNull()) return {};
  // Example: "a,,b" gives "a", "" and "b".
  return values.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

}  // namespace ChoiceValues
