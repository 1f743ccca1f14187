/*
 * Keeps one process-wide look, made on first use and never freed; each setter and reset emits
 * changed, even for an unchanged value, so listeners restyle their buttons.
 */
#include "platform/BarButtonAppearance.h"

BarButtonAppearance& BarButtonAppearance::shared() {
  static BarButtonAppearance* appearance = new BarButtonAppearance();
  return *appearance;
}

void BarButtonAppearance::setColor(const QColor& color) {
  color_ = color;
  emit changed();
}

void BarButtonAppearance::setFont(const QFont& font) {
  font_ = font;
  emit changed();
}

void BarButtonAppearance::reset() {
  color_.reset();
  font_.reset();
  emit changed();
}
