#pragma once

#include <QList>

#include "platform/NavigationBar.h"
#include "platform/ViewController.h"

class QStackedWidget;

// A stack of screens under a navigation bar. Screens popped off are destroyed once control returns to the
// event loop.
class NavigationController : public ViewController {
  Q_OBJECT
 public:
  explicit NavigationController(ViewController* root = nullptr, QWidget* parent = nullptr);

  void pushViewController(ViewController* screen, bool animated = true);
  // Answers whether a screen was popped; the root stays.
  bool popViewController(bool animated = true);
  void popToRootViewController(bool animated = true);
  // Pops the screens above the given one, which must be on the stack.
  void popToViewController(ViewController* screen, bool animated = true);

  QList<ViewController*> viewControllers() const;
  ViewController* topViewController() const;

  NavigationBar* navigationBar() const { return bar_; }
  bool isNavigationBarHidden() const;
  void setNavigationBarHidden(bool hidden);

 signals:
  // The screen on top changed (push or pop).
  void topChanged(ViewController* top);

 protected:
  ViewController* appearanceChild() const override { return topViewController(); }

 private:
  void popAbove(int index, bool animated);
  void showTop();

  NavigationBar* bar_;
  QStackedWidget* stack_;
  QList<ViewController*> screens_;
};
