/*
 * Tests a shared storyboard that builds screens from registered identifiers and follows named
 * segues between them, using LoggingScreen to record load, appear and prepare events. Each test
 * registers three screens and two segues on the single main board in SetUp and clears it in
 * TearDown, because the board outlives each test. showListInStack puts the list screen in a
 * navigation stack inside a window and empties the log, so assertions see only the events the
 * segue under test causes. Cases cover push and modal segues, unknown names, and a source-specific
 * segue overriding the shared one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Screens.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/Window.h"

namespace {

class StoryboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is a static list shared by every LoggingScreen, so it is cleared before each test.
    LoggingScreen::log().clear();
    Storyboard& board = Storyboard::main();
    board.clear();
    board.registerScreen("VCList", [] { return new LoggingScreen("list"); });
    board.registerScreen("VCShow", [] { return new LoggingScreen("show"); });
    board.registerScreen("VCFilter", [] { return new LoggingScreen("filter"); });
    // goShow pushes onto a stack; goFilter presents modally.
    board.registerSegue("goShow", "VCShow", SegueKind::Push);
    board.registerSegue("goFilter", "VCFilter", SegueKind::Modal);
    window = std::make_unique<Window>();
  }
  void TearDown() override { Storyboard::main().clear(); }

  LoggingScreen* showListInStack() {
    // Building the list through the board gives it the VCList identifier that segues and the
    // performed record refer to; the cast holds because VCList's factory makes a LoggingScreen.
    auto* list = static_cast<LoggingScreen*>(Storyboard::main().instantiateViewControllerWithIdentifier("VCList"));
    nav = new NavigationController(list);
    window->setRootViewController(nav);
    window->show();
    // Clearing after show drops the list's own load and appear entries.
    LoggingScreen::log().clear();
    return list;
  }

  std::unique_ptr<Window> window;
  NavigationController* nav = nullptr;
};

TEST_F(StoryboardTest, SegueLetsTheSourcePrepareTheDestinationBeforeItLoads) {
  LoggingScreen* list = showListInStack();
  EXPECT_EQ(list->storyboardIdentifier(), "VCList");
  list->handOver = "ad 42";
  list->performSegue("goShow");

  // prepare comes first, so the hand-over is set before the destination loads.
  EXPECT_EQ(LoggingScreen::log(), QStringList({"list:prepare:goShow", "show:load", "show:will", "show:did"}));
  auto* shown = qobject_cast<LoggingScreen*>(nav->topViewController());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->name(), "show");
  EXPECT_EQ(shown->handedOver, "ad 42");
  ASSERT_EQ(Storyboard::main().performedSegues().size(), 1);
  const Storyboard::Performed& p = Storyboard::main().performedSegues().first();
  EXPECT_EQ(p.identifier, "goShow");
  EXPECT_EQ(p.source, "VCList");
  EXPECT_EQ(p.destination, "VCShow");
}

TEST_F(StoryboardTest, ModalSegueAndPushWithoutStackPresentOverTheWindow) {
  LoggingScreen* list = showListInStack();
  list->performSegue("goFilter");
  // The modal segue leaves the stack at one screen.
  EXPECT_EQ(nav->viewControllers().size(), 1);
  auto* filter = qobject_cast<LoggingScreen*>(window->visibleViewController());
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->name(), "filter");
  EXPECT_EQ(filter->presentingViewController(), list);

  // The filter screen has no navigation stack: a push segue from it is presented instead.
  filter->performSegue("goShow");
  auto* shown = qobject_cast<LoggingScreen*>(window->visibleViewController());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->name(), "show");
}

TEST_F(StoryboardTest, UnknownSeguesAndScreensChangeNothing) {
  LoggingScreen* list = showListInStack();
  list->performSegue("goNowhere");
  // A segue whose destination is not registered is ignored just like an unknown name.
  Storyboard::main().registerSegue("goBroken", "VCMissing", SegueKind::Push);
  list->performSegue("goBroken");
  EXPECT_EQ(nav->viewControllers().size(), 1);
  EXPECT_TRUE(LoggingScreen::log().isEmpty());  // not even prepareForSegue
  EXPECT_TRUE(Storyboard::main().performedSegues().isEmpty());
  EXPECT_EQ(Storyboard::main().instantiateViewControllerWithIdentifier("VCMissing"), nullptr);
}

TEST_F(StoryboardTest, SourceOwnSegueWinsOverTheSharedOne) {
  // The four-argument form ties goShow to VCList only.
  Storyboard::main().registerSegue("VCList", "goShow", "VCFilter", SegueKind::Push);
  LoggingScreen* list = showListInStack();
  list->performSegue("goShow");
  EXPECT_EQ(qobject_cast<LoggingScreen*>(nav->topViewController())->name(), "filter");

  // Other screens still follow the shared one.
  auto* filter = qobject_cast<LoggingScreen*>(nav->topViewController());
  filter->performSegue("goShow");
  EXPECT_EQ(qobject_cast<LoggingScreen*>(nav->topViewController())->name(), "show");
  // Both runs are recorded by name even though they led to different screens.
  EXPECT_EQ(Storyboard::main().performedIdentifiers(), QStringList({"goShow", "goShow"}));
}

}  // namespace
