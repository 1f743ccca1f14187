#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/NavigationItem.h"
#include "platform/Segue.h"
#include "platform/TabBarItem.h"

class NavigationController;
class TabBarController;

// A screen. Its life, as the containers drive it:
//  - loadView and viewDidLoad run once, before the screen is first shown (a segue's prepareForSegue runs
//    before them);
//  - viewWillAppear and viewDidAppear run every time the screen comes on top: when it is pushed, shown in
//    its tab, or uncovered because a screen above it was popped or a modal screen was dismissed.
class ViewController : public QWidget {
  Q_OBJECT
 public:
  explicit ViewController(QWidget* parent = nullptr);
  ~ViewController() override;

  // Builds the widgets (a layout's setupUi, say). Runs just before viewDidLoad.
  virtual void loadView() {}
  virtual void viewDidLoad() {}
  virtual void viewWillAppear(bool animated) { (void)animated; }
  virtual void viewDidAppear(bool animated) { (void)animated; }
  // Called on the source of a segue once the destination exists and before it loads.
  virtual void prepareForSegue(const Segue& segue, QObject* sender) {
    (void)segue;
    (void)sender;
  }

  void loadViewIfNeeded();
  // Builds the screen before it first shows, so its widgets show and lay out with it.
  void setVisible(bool visible) override;
  bool isViewLoaded() const { return loaded_; }
  // Whether the screen is among those the user sees now.
  bool isAppeared() const { return appeared_; }

  // Follows the segue of the "Main" storyboard registered for this screen; an unknown identifier is
  // logged and ignored.
  void performSegue(const QString& identifier, QObject* sender = nullptr);

  QString title() const { return title_; }
  // Also the title of the navigation item.
  void setTitle(const QString& title);
  NavigationItem* navigationItem() const { return navigationItem_; }
  TabBarItem* tabBarItem() const { return tabBarItem_; }

  // The nearest navigation or tab bar controller holding this screen, or nullptr.
  NavigationController* navigationController() const;
  TabBarController* tabBarController() const;
  ViewController* parentViewController() const { return parentViewController_; }

  // Shows the screen over the whole window until it is dismissed; the screen then belongs to the window.
  void presentViewController(ViewController* screen, bool animated = true, std::function<void()> completion = {});
  // Dismisses the screen this one presented, or else the presented screen that holds this one.
  void dismissViewController(bool animated = true, std::function<void()> completion = {});
  ViewController* presentedViewController() const { return presented_; }
  ViewController* presentingViewController() const { return presenting_; }

  // The storyboard identifier this screen was made by; empty for screens made otherwise.
  QString storyboardIdentifier() const { return storyboardIdentifier_; }
  void setStoryboardIdentifier(const QString& identifier) { storyboardIdentifier_ = identifier; }

  // The screen the user sees inside this one: itself, or the visible screen of a container or of a
  // screen presented over it.
  ViewController* visibleViewController();

  // Appearance as the containers and the window drive it.
  void beginAppearance(bool animated);
  void endAppearance(bool animated);
  void disappear();

 protected:
  // The child screen that appears and disappears with this container.
  virtual ViewController* appearanceChild() const { return nullptr; }
  // Containers name themselves as the parent of the screens they hold.
  static void setParentViewController(ViewController* child, ViewController* parent);
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ViewController* outermost();
  // The screen presented by this one or by the screen shown inside it.
  ViewController* presentedWithin() const;

  QString title_;
  QString storyboardIdentifier_;
  NavigationItem* navigationItem_;
  TabBarItem* tabBarItem_;
  QPointer<ViewController> parentViewController_;
  QPointer<ViewController> presented_;
  QPointer<ViewController> presenting_;
  // The screen hidden under this one while it is presented; it appears again on dismissal.
  QPointer<ViewController> covered_;
  bool loaded_ = false;
  bool appeared_ = false;
};
