/*
 * Gives each test the state of a first start: SetUp clears the stores and then points the
 * application at the fake site; TearDown closes the window, runs the deletions it left pending,
 * clears the stores again and reapplies the layout direction.
 */
#include "AppFixture.h"

#include <QFile>

#include "i18n/m_ml_Dic.h"
#include "platform/Files.h"
#include "platform/NavigationController.h"
#include "platform/SecretStore.h"
#include "platform/Storyboard.h"
#include "platform/Toast.h"
#include "platform/UserDefaults.h"
#include "platform/ViewController.h"
#include "platform/Window.h"

namespace {
void clearStores() {
  // Clearing the preferences removes the secrets file too; the default secret store reads it afresh.
  SecretStore::setShared(nullptr);
  UserDefaults::standard().clear();
  QFile::remove(Files::documentsFolder() + QStringLiteral("/dic.sqlite"));
  m_ml_Dic::forgetTranslations();
  Toast::clearShownTexts();
  Storyboard::main().clear();
}
}  // namespace

AppFixture::AppFixture() = default;
AppFixture::~AppFixture() = default;

void AppFixture::SetUp() {
  clearStores();
  site.install();
}

void AppFixture::TearDown() {
  // The window goes first and its pending deletions run before the stores are cleared, so screens
  // closing down do not write into freshly cleared state.
  window.reset();
  flushDeletes();
  clearStores();
  Window::applyLayoutDirection();
}

NavigationController* AppFixture::showInNavigation(ViewController* screen) {
  // The earlier window is closed and its pending deletions run before the new window is made.
  window.reset();
  flushDeletes();
  window = std::make_unique<Window>();
  auto* nav = new NavigationController(screen);
  window->setRootViewController(nav);
  window->makeKeyAndVisible();
  return nav;
}
