#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "CategoryTree.h"
#include "JsonRead.h"

namespace demo {

// The demo's ads, made from a seed so every run (and every test) sees the same
// list; only the dates follow the clock, spread over the five weeks before now.
struct AdFactory {
  unsigned seed = 1403;
  int count = 130;
  int firstId = 101;
  std::string base;  // site URL the picture links start with
  std::time_t now = 0;

  std::vector<Json> make(const CategoryTree& tree) const;

  // Ads of the demo user (id 1) are every tenth one; some of them wait for
  // review or are drafts.
  static constexpr int kDemoUserId = 1;
};

std::string formatPostDate(std::time_t t);

}  // namespace demo
