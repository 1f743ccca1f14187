#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "CategoryTree.h"
#include "JsonRead.h"

namespace demo {

// Ads that try the ad page where sites go wrong, listed first (featured and new): one with a thousand pictures, one
// whose description tries to draw over the fields and to attach a file to an e-mail, and one whose pictures are on
// another host (one that never answers, for a walk against a silent host). Their ids follow from firstId.
std::vector<Json> trialAds(const CategoryTree& tree, int firstId, const std::string& base,
                           const std::string& pictureHost, std::time_t now);

}  // namespace demo
