/*
 * Registers the three picker screens by name, plus the two segues that leave the category chooser.
 */
#include "fields/FieldsScreens.h"

#include "fields/VCMultiChoise.h"
#include "fields/VCSelectCat.h"
#include "fields/VCSingleChoice.h"
#include "platform/Storyboard.h"

void registerFieldsScreens(Storyboard& storyboard) {
  // These names must match the ones views pass when opening a picker, such as "VCSingleChoice" in
  // CVSelectValue.
  storyboard.registerScreen(QStringLiteral("VCSingleChoice"), [] { return new VCSingleChoice(); });
  storyboard.registerScreen(QStringLiteral("VCMultiChoise"), [] { return new VCMultiChoise(); });
  storyboard.registerScreen(QStringLiteral("VCSelectCat"), [] { return new VCSelectCat(); });

  // "goItself" pushes another VCSelectCat, which shows the next level of the tree.
  storyboard.registerSegue(QStringLiteral("VCSelectCat"), QStringLiteral("goItself"), QStringLiteral("VCSelectCat"),
                           SegueKind::Push);
  // The chooser's second exit pushes the screen named "VCNew_EditAD_Custom".
  storyboard.registerSegue(QStringLiteral("VCSelectCat"), QStringLiteral("goNewCustom"),
                           QStringLiteral("VCNew_EditAD_Custom"), SegueKind::Push);
}
