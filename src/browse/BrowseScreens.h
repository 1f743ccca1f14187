#pragma once

class Storyboard;

// Registers the browsing screens and their segues in the storyboard.
void registerBrowseScreens(Storyboard& storyboard);
