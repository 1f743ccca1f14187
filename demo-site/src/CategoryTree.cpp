/*
 * Builds parent and name maps from the category list and answers whether one category sits under
 * another by walking parent links upward.
 */
#include "CategoryTree.h"

namespace demo {

CategoryTree::CategoryTree(const Json& categories) {
  if (!categories.is_array()) return;
  for (const auto& c : categories) {
    const int id = static_cast<int>(number(c, "cat_ID"));
    // A repeated cat_ID keeps the parent and name of its last entry.
    parent_[id] = static_cast<int>(number(c, "parent"));
    name_[id] = text(c, "name");
  }
}

std::string CategoryTree::name(int id) const {
  auto it = name_.find(id);
  return it == name_.end() ? "" : it->second;
}

bool CategoryTree::within(int cat, int ancestor) const {
  // The depth bound keeps a looping parent chain from hanging a request.
  for (int depth = 0; depth < 32; ++depth) {
    if (cat == ancestor) return true;
    auto it = parent_.find(cat);
    // Parent 0 marks a top-level category, and an unknown id also ends the walk. Example: 12 has
    // parent 5 and 5 has parent 0, so within(12,5) is true on the second step and within(12,7) is
    // false.
    if (it == parent_.end() || it->second == 0) return false;
    cat = it->second;
  }
  return false;
}

}  // namespace demo
