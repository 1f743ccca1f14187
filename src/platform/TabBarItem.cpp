/*
 * Each setter stores its value and emits changed, even when the value is unchanged.
 */
#include "platform/TabBarItem.h"

void TabBarItem::setTitle(const QString& title) {
  title_ = title;
  emit changed();
}

void TabBarItem::setIcon(const QIcon& icon) {
  icon_ = icon;
  emit changed();
}

void TabBarItem::setFont(const QFont& font) {
  font_ = font;
  emit changed();
}
