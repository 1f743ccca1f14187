#pragma once

#include <QPointer>

#include "fields/CVField.h"
#include "platform/ViewController.h"

// A field view whose value is picked on a screen pushed over the host screen: the single and multiple choices.
class CVChoiceField : public CVField {
  Q_OBJECT
 public:
  // The host screen whose navigation stack the picker is pushed on; a view without one opens nothing.
  QPointer<ViewController> parentVC;

 protected:
  CVChoiceField(ViewController* parentVC, int height, QWidget* parent);

  // Makes the picker of the storyboard identifier, hands it the field's choices and the view (self), and pushes it.
  template <class Picker, class Field>
  void openPicker(const QString& identifier, Field* self) {
    ViewController* made = makePicker(identifier);
    auto* picker = qobject_cast<Picker*>(made);
    if (!picker) {
      delete made;
      return;
    }
    picker->str_values = json::text(data_field, "field_values");
    picker->parent = self;
    pushPicker(picker);
  }

 private:
  // A new picker; nullptr when the view has no host in a navigation stack.
  ViewController* makePicker(const QString& identifier) const;
  void pushPicker(ViewController* picker) const;
};
