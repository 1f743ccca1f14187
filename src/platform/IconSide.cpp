#include "platform/IconSide.h"

#include <QApplication>
#include <QLabel>

namespace IconSide {

void align(QLabel* label) {
  // Absolute: the text's own direction must not flip the side.
  label->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter |
                      (QApplication::isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft));
}

}  // namespace IconSide
