#pragma once

class Storyboard;

// Registers the payment screens (gateway choice, hand-off, promotion) and their segues in the storyboard.
void registerPaymentScreens(Storyboard& storyboard);
