/*
 * Holds the title, the left and right bar buttons and the back-button flag that a screen shows in
 * the bar, and emits changed when a setter alters them or a watched button changes or is
 * destroyed. Buttons are stored through QPointer, so one deleted elsewhere drops out of the lists
 * the getters return.
 */
#include "platform/NavigationItem.h"

namespace {
// Skips destroyed buttons: a stored [a, deleted, b] is answered as [a, b].
QList<BarButtonItem*> alive(const QList<QPointer<BarButtonItem>>& items) {
  QList<BarButtonItem*> out;
  for (const auto& item : items)
    if (item) out.append(item);
  return out;
}

// Null pointers in the given list are not stored.
QList<QPointer<BarButtonItem>> guarded(const QList<BarButtonItem*>& items) {
  QList<QPointer<BarButtonItem>> out;
  for (BarButtonItem* item : items)
    if (item) out.append(item);
  return out;
}
}  // namespace

void NavigationItem::setTitle(const QString& title) {
  // An unchanged title emits nothing, so listeners see only real title changes.
  if (title == title_) return;
  title_ = title;
  emit changed();
}

QList<BarButtonItem*> NavigationItem::leftBarButtonItems() const { return alive(left_); }
QList<BarButtonItem*> NavigationItem::rightBarButtonItems() const { return alive(right_); }

BarButtonItem* NavigationItem::leftBarButtonItem() const {
  const auto items = leftBarButtonItems();
  return items.isEmpty() ? nullptr : items.first();
}

BarButtonItem* NavigationItem::rightBarButtonItem() const {
  const auto items = rightBarButtonItems();
  return items.isEmpty() ? nullptr : items.first();
}

void NavigationItem::setLeftBarButtonItems(const QList<BarButtonItem*>& items) {
  left_ = guarded(items);
  // Qt::UniqueConnection in watch keeps a button that is set again from being connected twice.
  watch(left_);
  emit changed();
}

void NavigationItem::setRightBarButtonItems(const QList<BarButtonItem*>& items) {
  right_ = guarded(items);
  watch(right_);
  emit changed();
}

void NavigationItem::setLeftBarButtonItem(BarButtonItem* item) {
  // A null item clears the side rather than storing a null entry.
  setLeftBarButtonItems(item ? QList<BarButtonItem*>{item} : QList<BarButtonItem*>{});
}

void NavigationItem::setRightBarButtonItem(BarButtonItem* item) {
  setRightBarButtonItems(item ? QList<BarButtonItem*>{item} : QList<BarButtonItem*>{});
}

void NavigationItem::setHidesBackButton(bool hides) {
  // Unlike setTitle, this emits changed even when the flag stays the same.
  hidesBackButton_ = hides;
  emit changed();
}

void NavigationItem::watch(const QList<QPointer<BarButtonItem>>& items) {
  for (const auto& item : items) {
    connect(item, &BarButtonItem::changed, this, &NavigationItem::changed, Qt::UniqueConnection);
    // A destroyed button also counts as a change, since it then drops out of the getters' lists.
    connect(item, &QObject::destroyed, this, &NavigationItem::changed, Qt::UniqueConnection);
  }
}
