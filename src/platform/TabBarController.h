#pragma once

#include <QList>

#include "platform/TabBar.h"
#include "platform/ViewController.h"

class QStackedWidget;

// Screens side by side behind a tab bar; each keeps its own state (and navigation stack) while another
// tab is shown.
class TabBarController : public ViewController {
  Q_OBJECT
 public:
  explicit TabBarController(QWidget* parent = nullptr);

  // The controller takes the screens; those it held before are destroyed.
  void setViewControllers(const QList<ViewController*>& screens);
  QList<ViewController*> viewControllers() const { return screens_; }

  int selectedIndex() const { return selected_; }
  void setSelectedIndex(int index);
  ViewController* selectedViewController() const;

  TabBar* tabBar() const { return bar_; }

 signals:
  void selectedIndexChanged(int index);

 protected:
  ViewController* appearanceChild() const override { return selectedViewController(); }

 private:
  TabBar* bar_;
  QStackedWidget* stack_;
  QList<ViewController*> screens_;
  int selected_ = -1;
};
