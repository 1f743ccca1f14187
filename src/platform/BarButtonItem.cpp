/*
 * Stores what a bar button shows and whether it is enabled; every setter emits changed, even for
 * an unchanged value, so the bar rereads the item through its getters and rebuilds its button.
 */
#include "platform/BarButtonItem.h"

BarButtonItem::BarButtonItem(const QString& title, QObject* parent) : QObject(parent), title_(title) {}

BarButtonItem::BarButtonItem(const QIcon& icon, QObject* parent) : QObject(parent), icon_(icon) {}

void BarButtonItem::setTitle(const QString& title) {
  title_ = title;
  emit changed();
}

void BarButtonItem::setIcon(const QIcon& icon) {
  icon_ = icon;
  emit changed();
}

void BarButtonItem::setTintColor(const QColor& color) {
  tint_ = color;
  emit changed();
}

void BarButtonItem::setFont(const QFont& font) {
  font_ = font;
  emit changed();
}

// One changed signal covers both fields, so the button is restyled once rather than twice.
void BarButtonItem::setTitleTextAttributes(const QColor& color, const QFont& font) {
  tint_ = color;
  font_ = font;
  emit changed();
}

void BarButtonItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  emit changed();
}

void BarButtonItem::trigger() {
  if (!enabled_) return;
  // The action may close the screen that owns this item; keep nothing of it after the call.
  auto action = action_;
  // Listeners of triggered run before the stored action; a disabled item sends neither.
  emit triggered();
  if (action) action();
}
