#include "app/MainStoryboard.h"

#include "account/AccountScreens.h"
#include "app/VCPlaceholder.h"
#include "app/VCSplash.h"
#include "browse/BrowseScreens.h"
#include "fields/FieldsScreens.h"
#include "i18n/m_ml_VCChoseLang.h"
#include "platform/IconFont.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/TabBarController.h"
#include "post/PostScreens.h"

namespace MainStoryboard {

namespace {

struct Tab {
  const char* screen;  // storyboard identifier of the tab's first screen
  QString title;       // Persian, translated by the screens
  const char* icon;    // Font Awesome icon name
};

}  // namespace

ViewController* makeTabBarMain(const Storyboard& storyboard) {
  const Tab tabs[] = {
      {"VCProfile", QStringLiteral("پروفایل"), "user"},
      {"VCSearch", QStringLiteral("جستجو"), "search"},
      {"VCCat", QStringLiteral("دسته بندی ها"), "th-large"},
      {"VCAdsList", QStringLiteral("آگهی ها"), "home"},
  };
  auto* bar = new TabBarController();
  // The tabs keep the storyboard's order (the main list last, at index kMainListTab) while the main list stands
  // at the reading start of the bar.
  bar->tabBar()->setLastTabAtReadingStart(true);
  QList<ViewController*> stacks;
  for (const Tab& tab : tabs) {
    const QString id = QString::fromLatin1(tab.screen);
    ViewController* root = storyboard.hasScreen(id) ? storyboard.instantiateViewControllerWithIdentifier(id) : nullptr;
    // A screen that is not built into the application yet gets a plain stand-in, so the tab still works.
    const bool standIn = !root;
    if (standIn) root = new VCPlaceholder(tab.title);
    auto* stack = new NavigationController(root);
    // Real screens translate their tab titles when they load; the stand-in comes translated.
    stack->tabBarItem()->setTitle(standIn ? root->title() : tab.title);
    stack->tabBarItem()->setIcon(IconFont::icon(QString::fromLatin1(tab.icon), QColor(0x55, 0x55, 0x55)));
    stacks.append(stack);
  }
  bar->setViewControllers(stacks);
  bar->setSelectedIndex(kMainListTab);
  return bar;
}

void registerScreens(Storyboard& storyboard) {
  storyboard.registerScreen(QStringLiteral("VCSplash"), [] { return new VCSplash(); });
  storyboard.registerScreen(QStringLiteral("tabBarMain"), [&storyboard] { return makeTabBarMain(storyboard); });
  storyboard.registerScreen(QStringLiteral("m-ml-VCChoseLang"), [] { return new m_ml_VCChoseLang(); });
  // Followed by a splash that is not the window's root; the splash at the root hands the window to the tab bar itself
  // (VCSplash::goNext).
  storyboard.registerSegue(QStringLiteral("VCSplash"), QStringLiteral("goMain"), QStringLiteral("tabBarMain"),
                           SegueKind::Modal);
  registerBrowseScreens(storyboard);
  registerFieldsScreens(storyboard);
  registerPostScreens(storyboard);
  registerAccountScreens(storyboard);
}

void registerScreens() { registerScreens(Storyboard::main()); }

}  // namespace MainStoryboard
