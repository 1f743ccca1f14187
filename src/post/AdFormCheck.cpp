/*
 * Runs the ad form's send checks in a fixed order and answers the first failure's message.
 */
#include "post/AdFormCheck.h"

#include "core/AppSetting.h"

namespace AdFormCheck {

QString firstFailure(const AdFormInput& input) {
  for (const AdFormInput::Field& field : input.fields) {
    if (field.valid) continue;
    // The field's label fills the message; a choice gets the wording for choosing, a text the
    // wording for entering.
    return field.choice ? QStringLiteral("لطفا %1 را انتخاب کنید").arg(field.label)
                        : QStringLiteral("لطفا %1 را وارد کنید").arg(field.label);
  }
  // Signed-in users skip the e-mail check.
  if (!input.registered && !AppSetting::IsValidEmail(input.email))
    return QStringLiteral("لطفا یک ایمیل معتبر وارد کنید");
  if (input.pictures == 0 && input.picturesRequired) return QStringLiteral("شما باید حداقل یک تصویر انتخاب کنید");
  if (input.packageRequired && input.packageIndex == -1) return QStringLiteral("لطفا یک بسته را انتخاب کنید");
  if (!input.rulesAccepted) return QStringLiteral("برای ارسال آگهی باید قوانین را بپذیرید");
  return {};
}

}  // namespace AdFormCheck
