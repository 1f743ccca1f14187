#pragma once

#include <functional>

// What sets one ad list's rows apart from another's; everything else of a row is the same in every list.
struct CellAdsOptions {
  enum class SoldSource {
    TopLevel,  // "sold" equal to 1
    Meta,      // the first "post_meta" / "cp_ad_sold" value is exactly "yes"
  };

  SoldSource soldSource = SoldSource::TopLevel;
  // Shows the publication status (the user's own ads).
  bool showStatus = false;

  // Paging: when the row is the last one of pagesAsked full pages of pageSize rows, nextPage is called. A pageSize of 0
  // means a list without pages.
  int pageSize = 0;
  int pagesAsked = 0;
  std::function<void()> nextPage;
};
