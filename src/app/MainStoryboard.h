#pragma once

class Storyboard;
class ViewController;

// The "Main" storyboard: the splash screen (the first screen), the main tab bar, the language chooser, the segue
// between the first two, and the browsing screens.
namespace MainStoryboard {

// The tab of the main ad list; the main-filter picker selects it.
constexpr int kMainListTab = 3;

void registerScreens(Storyboard& storyboard);
// Registers into Storyboard::main().
void registerScreens();

// A new main tab bar: profile, search, categories and the main ad list, each in its own navigation stack and made by
// storyboard identifier; the main list is selected.
ViewController* makeTabBarMain(const Storyboard& storyboard);

}  // namespace MainStoryboard
