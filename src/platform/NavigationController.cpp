/*
 * Keeps a stack of screens in a QStackedWidget under a NavigationBar: screens_ holds the order,
 * and its last entry is the screen on top. A push and each of the three pops end in showTop, which
 * raises the top screen, gives the bar that screen's item and back title, and emits topChanged.
 * The three pops share popAbove. A new top gets beginAppearance and endAppearance only while the
 * controller itself has appeared.
 */
#include "platform/NavigationController.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include "platform/ScreenFocus.h"

NavigationController::NavigationController(ViewController* root, QWidget* parent) : ViewController(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  bar_ = new NavigationBar(this);
  stack_ = new QStackedWidget(this);
  column->addWidget(bar_);
  column->addWidget(stack_, 1);
  // The bar's back button pops one animated screen; with only the root left, popViewController
  // does nothing.
  connect(bar_, &NavigationBar::backTapped, this, [this] { popViewController(true); });
  // A null root leaves the stack empty, so topViewController answers null until the first push.
  if (root) pushViewController(root, false);
}

QList<ViewController*> NavigationController::viewControllers() const { return screens_; }

ViewController* NavigationController::topViewController() const {
  return screens_.isEmpty() ? nullptr : screens_.last();
}

bool NavigationController::isNavigationBarHidden() const { return bar_->isHidden(); }

void NavigationController::setNavigationBarHidden(bool hidden) { bar_->setHidden(hidden); }

void NavigationController::pushViewController(ViewController* screen, bool animated) {
  // Refusing a screen already on the stack keeps screens_ free of duplicates, which popAbove would
  // otherwise disappear and delete twice.
  if (!screen || screens_.contains(screen)) return;
  ViewController* below = topViewController();
  setParentViewController(screen, this);
  stack_->addWidget(screen);
  screens_.append(screen);
  // The old top is told to disappear before the new one shows, and only while the controller is on
  // screen.
  const bool onScreen = isAppeared();
  if (below && onScreen) below->disappear();
  showTop();
  if (onScreen) {
    screen->beginAppearance(animated);
    screen->endAppearance(animated);
  }
}

bool NavigationController::popViewController(bool animated) {
  // With three screens the index is 1, so only the third goes; with one screen or none, nothing
  // does.
  if (screens_.size() < 2) return false;
  popAbove(screens_.size() - 2, animated);
  return true;
}

void NavigationController::popToRootViewController(bool animated) {
  if (screens_.size() > 1) popAbove(0, animated);
}

void NavigationController::popToViewController(ViewController* screen, bool animated) {
  const int index = screens_.indexOf(screen);
  if (index >= 0 && index < screens_.size() - 1) popAbove(index, animated);
}

// Callers pass an index below the last position, so at least one screen goes and screens_ keeps at
// least one.
void NavigationController::popAbove(int index, bool animated) {
  const bool onScreen = isAppeared();
  QList<ViewController*> gone = screens_.mid(index + 1);
  screens_ = screens_.mid(0, index + 1);
  // The screen that comes back shows before the others go, so the keys go back to where they were in it.
  ScreenFocus::show(stack_, screens_.last(), ScreenFocus::Landing::FirstControl);
  for (ViewController* screen : gone) {
    screen->disappear();
    // Taken out of the stack widget and unparented first, so nothing still refers to a screen
    // waiting for deletion.
    stack_->removeWidget(screen);
    screen->hide();
    setParentViewController(screen, nullptr);
    // Later: the pop may come from inside one of these screens (a button's action).
    screen->deleteLater();
  }
  showTop();
  if (onScreen) {
    ViewController* top = topViewController();
    top->beginAppearance(animated);
    top->endAppearance(animated);
  }
}

void NavigationController::showTop() {
  ViewController* top = topViewController();
  if (!top) return;
  ScreenFocus::show(stack_, top, ScreenFocus::Landing::FirstControl);
  const int n = screens_.size();
  // With [A, B, C] C shows and the back button reads B's title; a lone screen gets no back button
  // and an empty title.
  const QString backTitle = n > 1 ? screens_[n - 2]->navigationItem()->title() : QString();
  bar_->showItem(top->navigationItem(), n > 1, backTitle);
  emit topChanged(top);
}
