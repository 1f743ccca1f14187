#pragma once

class NavigationController;

// The way into posting an ad, from whichever screen offers it.
class NewAdEntry {
 public:
  // Pushes the category chooser in its new-ad use; nothing when the storyboard has no "VCSelectCat".
  static void goNewAD(NavigationController* navigation);
};
