/*
 * A base for fields whose value is picked on a pushed screen. A picker is built only while the
 * host has a navigation controller, and is deleted if the host lost it by push time.
 */
#include "fields/CVChoiceField.h"

#include "platform/NavigationController.h"
#include "platform/Storyboard.h"

CVChoiceField::CVChoiceField(ViewController* parentVC, int height, QWidget* parent)
    : CVField(height, parent), parentVC(parentVC) {}

ViewController* CVChoiceField::makePicker(const QString& identifier) const {
  // Checked before building, so no picker is made that could not be shown.
  if (!parentVC || !parentVC->navigationController()) return nullptr;
  return Storyboard::main().instantiateViewControllerWithIdentifier(identifier);
}

void CVChoiceField::pushPicker(ViewController* picker) const {
  // parentVC is a QPointer, so a host destroyed between making and pushing reads as null and the
  // picker is deleted.
  if (NavigationController* navigation = parentVC ? parentVC->navigationController() : nullptr)
    navigation->pushViewController(picker, true);
  else
    delete picker;
}
