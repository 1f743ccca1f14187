/*
 * Stacks the screens in a QStackedWidget above a TabBar and keeps the selected index in step
 * between the two. setViewControllers replaces the screens and selects the first; a tap on the bar
 * reaches setSelectedIndex, which makes the old screen disappear and, when the controller itself
 * has appeared, lets the new one appear.
 */
#include "platform/TabBarController.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include "platform/ScreenFocus.h"
#include "platform/TabBarItem.h"

TabBarController::TabBarController(QWidget* parent) : ViewController(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  stack_ = new QStackedWidget(this);
  bar_ = new TabBar(this);
  column->addWidget(stack_, 1);
  column->addWidget(bar_);
  connect(bar_, &TabBar::tapped, this, &TabBarController::setSelectedIndex);
}

void TabBarController::setViewControllers(const QList<ViewController*>& screens) {
  const bool onScreen = isAppeared();
  if (ViewController* old = selectedViewController()) old->disappear();
  for (ViewController* old : screens_) {
    // Screens missing from the new list are unparented and deleted later; those kept stay in the
    // stack as they are.
    if (screens.contains(old)) continue;
    stack_->removeWidget(old);
    setParentViewController(old, nullptr);
    old->hide();
    old->deleteLater();
  }
  screens_.clear();
  QList<TabBarItem*> items;
  for (ViewController* screen : screens) {
    // Null entries and repeats are skipped, so the items and screens_ stay paired by index.
    if (!screen || screens_.contains(screen)) continue;
    setParentViewController(screen, this);
    if (stack_->indexOf(screen) < 0) stack_->addWidget(screen);
    screens_.append(screen);
    items.append(screen->tabBarItem());
  }
  bar_->setItems(items);
  selected_ = -1;
  if (screens_.isEmpty()) {
    bar_->setSelectedIndex(-1);
    return;
  }
  selected_ = 0;
  bar_->setSelectedIndex(0);
  stack_->setCurrentWidget(screens_[0]);
  // Appearance runs only when the controller itself has appeared.
  if (onScreen) {
    screens_[0]->beginAppearance(false);
    screens_[0]->endAppearance(false);
  }
}

ViewController* TabBarController::selectedViewController() const {
  return selected_ >= 0 && selected_ < screens_.size() ? screens_[selected_] : nullptr;
}

void TabBarController::setSelectedIndex(int index) {
  // An out-of-range or already selected index only puts the bar back on the current selection, as
  // after a tap that toggled the checked button off.
  if (index < 0 || index >= screens_.size() || index == selected_) {
    bar_->setSelectedIndex(selected_);
    return;
  }
  const bool onScreen = isAppeared();
  if (ViewController* old = selectedViewController()) old->disappear();
  selected_ = index;
  bar_->setSelectedIndex(index);
  ViewController* screen = screens_[index];
  ScreenFocus::show(stack_, screen, ScreenFocus::Landing::Screen);
  if (onScreen) {
    screen->beginAppearance(false);
    screen->endAppearance(false);
  }
  emit selectedIndexChanged(index);
}
