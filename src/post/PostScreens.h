#pragma once

class Storyboard;

// Registers the ad forms and their segues in the storyboard.
void registerPostScreens(Storyboard& storyboard);
