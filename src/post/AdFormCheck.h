#pragma once

#include <QString>
#include <vector>

// What the ad form holds when the user taps send, as its checks read it.
struct AdFormInput {
  // A text or choice field view, in form order; map views are never checked and are left out.
  struct Field {
    QString label;
    bool choice = false;  // a choice is "chosen", a text is "entered"
    bool valid = true;
  };
  std::vector<Field> fields;
  bool registered = false;
  QString email;
  int pictures = 0;
  bool picturesRequired = false;
  bool packageRequired = false;
  int packageIndex = -1;
  bool rulesAccepted = false;
};

namespace AdFormCheck {

// The message of the first check that fails, in the form's fixed order (fields, the guest's e-mail, pictures, the
// package, the rules); a null QString when every check passes.
QString firstFailure(const AdFormInput& input);

}  // namespace AdFormCheck
