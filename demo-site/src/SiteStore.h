#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CategoryTree.h"
#include "DemoOptions.h"
#include "JsonRead.h"

namespace demo {

struct Order {
  int adId = 0;
  long long amount = 0;
  bool featured = false;
  bool paid = false;
};

// Everything the site knows for one run: the fixtures as served, and the ads,
// users, orders and pictures that requests add or change. Route handlers hold
// `mutex` while they read or write it.
class SiteStore {
 public:
  explicit SiteStore(DemoOptions options);

  // Reads the fixture folder and makes the ads; false with a message when a
  // fixture is missing or broken.
  bool load(std::string& error);

  const DemoOptions& options() const { return options_; }
  std::string base() const { return options_.base(); }

  std::mutex mutex;

  std::string settingsText, wordsText, langsText, categoriesText;
  Json settings;
  Json categories;
  std::unique_ptr<CategoryTree> tree;

  std::vector<Json> ads;
  std::vector<Json> users;
  std::map<int, Order> orders;
  std::map<std::string, std::string> pictures;  // file name under /images/ -> bytes

  // The user signed in last (a login or a guest registration); 0 for nobody.
  int signedInUser = 0;
  int nextAdId = 0;
  int nextUserId = 0;
  int nextOrderId = 5001;
  int nextInstallId = 1;
  int nextPassword = 0;
  int uploadsSeen = 0;
  int settingsAsked = 0;

  Json* findAd(int id);
  Json* findUserByName(const std::string& username);
  Json* findUserByEmail(const std::string& email);
  // The user whose name and password both match; nullptr otherwise.
  Json* checkUser(const std::string& username, const std::string& pass);

  std::string mainFilterName() const;
  std::string fieldType(const std::string& fieldName) const;

 private:
  DemoOptions options_;
};

}  // namespace demo
