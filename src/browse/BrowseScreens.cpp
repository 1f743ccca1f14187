#include "browse/BrowseScreens.h"

#include "platform/Storyboard.h"

void registerBrowseScreens(Storyboard& storyboard) { (void)storyboard; }
