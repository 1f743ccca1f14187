/*
 * Drives a screen's lazy loading, its appearance and its modal presentation. Loading happens once,
 * triggered by setVisible, showEvent or beginAppearance. Appearance passes down through
 * appearanceChild: beginAppearance marks the screen appeared and calls viewWillAppear,
 * endAppearance calls viewDidAppear, and disappear clears the mark. Presenting reparents a screen
 * onto the window over the presenter's outermost container, which disappears and appears again on
 * dismissal. An event filter keeps the presented screen the size of the window.
 */
#include "platform/ViewController.h"

#include <QEvent>
#include <QLayout>

#include "platform/NavigationController.h"
#include "platform/PlatformLog.h"
#include "platform/Storyboard.h"
#include "platform/TabBarController.h"

ViewController::ViewController(QWidget* parent)
    : QWidget(parent), navigationItem_(new NavigationItem(this)), tabBarItem_(new TabBarItem(this)) {
  // Screens stack over one another; one must never show through.
  setAutoFillBackground(true);
}

ViewController::~ViewController() {
  // A screen still shown over the window goes with its presenter.
  if (presented_) presented_->deleteLater();
}

void ViewController::loadViewIfNeeded() {
  if (loaded_) return;
  loaded_ = true;
  loadView();
  viewDidLoad();
}

void ViewController::setVisible(bool visible) {
  // Only when it really shows: a screen in a hidden tab loads when its tab is first shown.
  if (visible && (isWindow() || parentWidget()->isVisible())) loadViewIfNeeded();
  QWidget::setVisible(visible);
}

void ViewController::performSegue(const QString& identifier, QObject* sender) {
  Storyboard::main().performSegue(this, identifier, sender);
}

void ViewController::setTitle(const QString& title) {
  title_ = title;
  navigationItem_->setTitle(title);
}

NavigationController* ViewController::navigationController() const {
  // Nearest first: a screen in a navigation controller inside a tab bar gets the navigation
  // controller.
  for (ViewController* p = parentViewController_; p; p = p->parentViewController_)
    if (auto* nav = qobject_cast<NavigationController*>(p)) return nav;
  return nullptr;
}

TabBarController* ViewController::tabBarController() const {
  for (ViewController* p = parentViewController_; p; p = p->parentViewController_)
    if (auto* tabs = qobject_cast<TabBarController*>(p)) return tabs;
  return nullptr;
}

void ViewController::setParentViewController(ViewController* child, ViewController* parent) {
  if (child) child->parentViewController_ = parent;
}

ViewController* ViewController::outermost() {
  ViewController* top = this;
  while (top->parentViewController_) top = top->parentViewController_;
  return top;
}

void ViewController::presentViewController(ViewController* screen, bool animated, std::function<void()> completion) {
  if (!screen || screen == this) return;
  // A second present is handed to the screen already shown, recursively, so screens stack up to
  // the topmost.
  if (presented_) {
    qCWarning(lcPlatform) << "present: a screen is already presented; presenting over it";
    presented_->presentViewController(screen, animated, std::move(completion));
    return;
  }
  QWidget* host = window();
  // The whole tree under the outermost container is hidden by the screen, so that container, not
  // the presenter, disappears and is later restored.
  ViewController* covered = outermost();
  presented_ = screen;
  screen->presenting_ = this;
  screen->covered_ = covered;
  screen->setParent(host);
  screen->setGeometry(host->rect());
  // Lets eventFilter resize the screen along with the window.
  host->installEventFilter(screen);
  screen->loadViewIfNeeded();
  const bool onScreen = covered->appeared_;
  if (onScreen) covered->disappear();
  screen->raise();
  screen->show();
  // With nothing on screen and the window hidden, the screen is shown without appearance calls.
  if (onScreen || host->isVisible()) {
    screen->beginAppearance(animated);
    screen->endAppearance(animated);
  }
  if (completion) completion();
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion) {
  ViewController* screen = presented_;
  if (!screen) {
    // Called on the presented screen itself, or on a screen inside it.
    for (ViewController* p = this; p; p = p->parentViewController_)
      if (p->presenting_) {
        p->presenting_->dismissViewController(animated, std::move(completion));
        return;
      }
    if (completion) completion();
    return;
  }
  // Whatever was presented over that screen goes with it, without showing that screen again on the way.
  bool wasOnScreen = false;
  // True if the screen or any screen presented within it had appeared; for example, the screen
  // disappeared under a second screen that had appeared.
  for (ViewController* v = screen; v; v = v->presentedWithin()) wasOnScreen = wasOnScreen || v->appeared_;
  if (ViewController* above = screen->presentedWithin()) {
    // Clearing covered_ keeps that nested dismissal from making this screen appear again.
    above->covered_ = nullptr;
    if (above->presenting_) above->presenting_->dismissViewController(false);
  }
  presented_ = nullptr;
  screen->disappear();
  if (screen->parentWidget()) screen->parentWidget()->removeEventFilter(screen);
  screen->hide();
  screen->presenting_ = nullptr;
  ViewController* covered = screen->covered_;
  screen->deleteLater();
  // The covered screen appears again only if the dismissed chain was on screen.
  if (covered && wasOnScreen) {
    covered->beginAppearance(animated);
    covered->endAppearance(animated);
  }
  if (completion) completion();
}

ViewController* ViewController::presentedWithin() const {
  if (presented_) return presented_;
  ViewController* child = appearanceChild();
  return child ? child->presentedWithin() : nullptr;
}

// Presented screens take precedence over container children; for example, a tab bar holding a
// navigation controller with a screen presented from it yields that presented screen.
ViewController* ViewController::visibleViewController() {
  ViewController* vc = this;
  for (;;) {
    if (vc->presented_) {
      vc = vc->presented_;
      continue;
    }
    ViewController* child = vc->appearanceChild();
    if (!child) return vc;
    vc = child;
  }
}

void ViewController::beginAppearance(bool animated) {
  loadViewIfNeeded();
  appeared_ = true;
  viewWillAppear(animated);
  if (ViewController* child = appearanceChild()) child->beginAppearance(animated);
}

void ViewController::endAppearance(bool animated) {
  // Skipped when beginAppearance never ran or disappear came in between.
  if (!appeared_) return;
  viewDidAppear(animated);
  if (ViewController* child = appearanceChild()) child->endAppearance(animated);
}

void ViewController::disappear() {
  if (!appeared_) return;
  appeared_ = false;
  if (ViewController* child = appearanceChild()) child->disappear();
}

void ViewController::showEvent(QShowEvent* event) {
  if (!loaded_) {
    // Shown along with a container: widgets built now must show and lay out with the screen at once.
    loadViewIfNeeded();
    // Shows direct children except windows and those hidden explicitly, then activates the layout
    // so they are sized before the first paint.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!child->isWindow() && !(child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide)))
        child->show();
    if (layout()) layout()->activate();
  }
  QWidget::showEvent(event);
  // A screen shown as a window of its own has no container to tell it.
  if (isWindow() && !appeared_) {
    beginAppearance(false);
    endAppearance(false);
  }
}

void ViewController::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (isWindow()) disappear();
}

bool ViewController::eventFilter(QObject* watched, QEvent* event) {
  // Only a presented screen follows the resizes, and only those of its parent, the window.
  if (event->type() == QEvent::Resize && watched == parentWidget() && presenting_) setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(watched, event);
}
