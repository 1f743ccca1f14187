#pragma once

class BusyIndicator;
class QPushButton;

// The settings' action colours on a screen's main button and busy indicator.
namespace ActionStyle {
void apply(QPushButton* button, BusyIndicator* loading);
}
