#include "fields/FieldsScreens.h"

#include "fields/VCMultiChoise.h"
#include "fields/VCSingleChoice.h"
#include "platform/Storyboard.h"

void registerFieldsScreens(Storyboard& storyboard) {
  storyboard.registerScreen(QStringLiteral("VCSingleChoice"), [] { return new VCSingleChoice(); });
  storyboard.registerScreen(QStringLiteral("VCMultiChoise"), [] { return new VCMultiChoise(); });
}
