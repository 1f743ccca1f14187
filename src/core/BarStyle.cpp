/*
 * Applies the settings' colours and the preference fonts to a screen's navigation bar, tab bar and
 * bar buttons. Methods that change several properties hold a StylingBatch while they do so. The
 * screen-level methods do nothing when the screen is null or has no navigation or tab controller.
 * The exception is setScreenBarStyle, which still sets the shared bar-button appearance in that
 * case.
 */
#include "core/BarStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "platform/BarButtonAppearance.h"
#include "platform/BarButtonItem.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/StylingBatch.h"
#include "platform/TabBar.h"
#include "platform/TabBarController.h"
#include "platform/TabBarItem.h"
#include "platform/ViewController.h"

void BarStyle::setNavigationStyle(ViewController* screen) const {
  NavigationController* navigation = screen ? screen->navigationController() : nullptr;
  if (!navigation) return;
  const StylingBatch batch;
  NavigationBar* bar = navigation->navigationBar();
  // Each call makes its own AppSetting, and all of them read the same cached document.
  bar->setBarTintColor(AppSetting().getColor(QStringLiteral("clr_act_bg")));
  bar->setTintColor(AppSetting().getColor(QStringLiteral("clr_act_text")));
  bar->setTitleTextAttributes(AppSetting().getColor(QStringLiteral("clr_act_text")), PrefSetting::getFont(17));
}

void BarStyle::setScreenBarStyle(ViewController* screen) const {
  // The shared bar button look restyles every navigation bar: once for colour and font together.
  const StylingBatch batch;
  AppSetting settings;
  const QColor text = settings.getColor(QStringLiteral("clr_act_text"));
  if (NavigationController* navigation = screen ? screen->navigationController() : nullptr) {
    NavigationBar* bar = navigation->navigationBar();
    bar->setBarTintColor(settings.getColor(QStringLiteral("clr_act_bg")));
    bar->setTintColor(text);
    bar->setTitleTextAttributes(text, PrefSetting::getFont(19));
  }
  // This runs whether or not the screen had a navigation bar.
  BarButtonAppearance::shared().setColor(text);
  BarButtonAppearance::shared().setFont(PrefSetting::getFont(15));
}

void BarStyle::setItemStyle(BarButtonItem* item) const {
  item->setTitleTextAttributes(AppSetting().getColor(QStringLiteral("clr_act_text")), PrefSetting::getFont(15));
}

void BarStyle::setAppNameItem(BarButtonItem* item) const {
  const QString name = QApplication::applicationDisplayName();
  // Falls back to the application name when no display name was set.
  item->setTitle(name.isEmpty() ? QCoreApplication::applicationName() : name);
  setItemStyle(item);
}

void BarStyle::setTabBarStyle(ViewController* screen) const {
  TabBarController* tabs = screen ? screen->tabBarController() : nullptr;
  if (!tabs) return;
  const StylingBatch batch;
  TabBar* bar = tabs->tabBar();
  bar->setBackgroundImage(
      imageWithColor(AppSetting().getColor(QStringLiteral("clr_tab_bg")), QRect(0, 0, bar->width(), bar->height())));
  QColor text = AppSetting().getColor(QStringLiteral("clr_tab_text"));
  bar->setTintColor(text);
  // Unselected items use the same colour at 70% opacity, replacing any alpha the setting carried.
  text.setAlphaF(0.7f);
  bar->setUnselectedItemTintColor(text);
  // Controllers that are null or have no tab item are skipped.
  for (ViewController* vc : tabs->viewControllers())
    if (vc && vc->tabBarItem()) vc->tabBarItem()->setFont(PrefSetting::getFont(10));
}

QPixmap BarStyle::imageWithColor(const QColor& color, const QRect& bounds) {
  // Drawn at the device pixel ratio so the fill stays sharp. With no application object, the ratio
  // is 1.
  const qreal scale = qApp ? qApp->devicePixelRatio() : 1.0;
  // At least 1×1 logical pixel, so an empty rectangle still yields a usable picture.
  QPixmap image(QSize(qMax(1, bounds.width()), qMax(1, bounds.height())) * scale);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // Fills in logical coordinates from the origin. The painter follows the pixmap's ratio, so the
  // whole picture is covered.
  painter.fillRect(QRect(QPoint(0, 0), bounds.size()), color);
  return image;
}
