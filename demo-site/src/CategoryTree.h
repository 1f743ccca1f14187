#pragma once

#include <map>
#include <string>

#include "JsonRead.h"

namespace demo {

// The category list as parent links, for "this category or one below it".
class CategoryTree {
 public:
  explicit CategoryTree(const Json& categories);

  bool exists(int id) const { return parent_.count(id) != 0; }
  std::string name(int id) const;
  // True when cat is ancestor itself or lies anywhere below it.
  bool within(int cat, int ancestor) const;

 private:
  std::map<int, int> parent_;
  std::map<int, std::string> name_;
};

}  // namespace demo
