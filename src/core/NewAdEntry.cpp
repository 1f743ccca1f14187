#include "core/NewAdEntry.h"

#include <QVariant>

#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/ViewController.h"

void NewAdEntry::goNewAD(NavigationController* navigation) {
  if (!navigation) return;
  ViewController* chooser = Storyboard::main().instantiateViewControllerWithIdentifier(QStringLiteral("VCSelectCat"));
  if (!chooser) return;
  // The chooser's class lives above this layer; it reads its use from this property.
  chooser->setProperty("callType", 1);
  navigation->pushViewController(chooser, true);
}
