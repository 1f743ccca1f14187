#pragma once

class Storyboard;

// Registers the account screens and their segues in the storyboard.
void registerAccountScreens(Storyboard& storyboard);
