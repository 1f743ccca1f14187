#include "post/PostScreens.h"

#include "platform/Storyboard.h"
#include "post/VCNew_EditAD_Custom.h"

void registerPostScreens(Storyboard& storyboard) {
  storyboard.registerScreen(QStringLiteral("VCNew_EditAD_Custom"), [] { return new VCNew_EditAD_Custom(); });
  storyboard.registerSegue(QStringLiteral("goEditCF"), QStringLiteral("VCNew_EditAD_Custom"), SegueKind::Push);
}
