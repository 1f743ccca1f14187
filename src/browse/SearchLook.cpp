/*
 * Gives search buttons the shared action style with 6px by 16px padding.
 */
#include "browse/SearchLook.h"

#include "core/ActionButtonStyle.h"

namespace SearchLook {

void styleButton(QPushButton* button) {
  ActionButtonStyle::apply(button, ActionButtonStyle::Disabled::Unchanged, QStringLiteral("6px 16px"));
}

}  // namespace SearchLook
