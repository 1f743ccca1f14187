#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "FakeSite.h"
#include "Wait.h"  // flushDeletes for the fixtures

class NavigationController;
class ViewController;
class Window;

// A test that meets the application as a first start does: empty preferences and secrets, no dictionary copy and no
// remembered translations, no toasts shown, an empty main storyboard, and the fake site installed (the site and
// statistics URLs point at it). The home and XDG folders are the test program's own fresh folder (TestMain).
class AppFixture : public ::testing::Test {
 protected:
  AppFixture();
  ~AppFixture() override;
  void SetUp() override;
  void TearDown() override;

  // Shows the screen at the root of a navigation controller in a new key window (the one before is closed).
  NavigationController* showInNavigation(ViewController* screen);

  FakeSite site;
  std::unique_ptr<Window> window;
};
