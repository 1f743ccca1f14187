#include "browse/SearchLook.h"

#include "core/ActionButtonStyle.h"
#include "core/BarStyle.h"

namespace SearchLook {

void styleBars(ViewController* screen) { BarStyle().setScreenBarStyle(screen); }

void styleButton(QPushButton* button) {
  ActionButtonStyle::apply(button, ActionButtonStyle::Disabled::Unchanged, QStringLiteral("6px 16px"));
}

}  // namespace SearchLook
