#pragma once

class Storyboard;

// Registers the choosers of the form fields and their segues in the storyboard.
void registerFieldsScreens(Storyboard& storyboard);
