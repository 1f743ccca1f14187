#pragma once

class Storyboard;

// Registers the field pickers and choosers in the storyboard.
void registerFieldsScreens(Storyboard& storyboard);
