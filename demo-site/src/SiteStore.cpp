/*
 * Loads the fixture folder into SiteStore and builds the run's data. load reads four documents,
 * puts in the base URL, checks their shape and applies an optional settings variant. It then reads
 * the users and builds the category tree, the generated ads and the trial ads. It stops at the
 * first bad file with a message. The lookups scan vectors and return pointers into them, which
 * stay valid only until that vector grows.
 */
#include "SiteStore.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "AdFactory.h"
#include "TrialAds.h"

namespace demo {
namespace {

bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// Fixture links name the demo site as "{{base}}" so they follow the port it
// runs on.
void putBase(std::string& s, const std::string& base) {
  static const std::string kMark = "{{base}}";
  // Searching resumes after the inserted text, so a base that itself contains the mark cannot
  // loop.
  for (size_t at = s.find(kMark); at != std::string::npos; at = s.find(kMark, at + base.size()))
    s.replace(at, kMark.size(), base);
}

}  // namespace

SiteStore::SiteStore(DemoOptions options) : options_(std::move(options)) {}

bool SiteStore::load(std::string& error) {
  const std::string dir = options_.fixtures + "/";
  struct Item {
    const char* file;
    std::string* text;
    const char* member;  // a member the document must have; nullptr for the
                         // category list
  } items[] = {{"settings.json", &settingsText, "app_setting"},
               {"words.json", &wordsText, "words"},
               {"languages.json", &langsText, "language"},
               {"categories.json", &categoriesText, nullptr}};
  // Each file is kept as text with the base put in, and that text is what the routes serve. Only
  // settings and categories are also kept parsed.
  for (const Item& item : items) {
    if (!readFile(dir + item.file, *item.text)) {
      error = "cannot read " + dir + item.file;
      return false;
    }
    putBase(*item.text, base());
    const Json doc = Json::parse(*item.text, nullptr, false);
    // A named member means an object that holds it; the category file must instead be an array.
    const bool ok = item.member ? doc.is_object() && doc.contains(item.member) : doc.is_array();
    if (doc.is_discarded() || !ok) {
      error = dir + item.file + " is not the expected JSON document";
      return false;
    }
    if (item.text == &settingsText) settings = doc;
    if (item.text == &categoriesText) categories = doc;
  }
  if (!options_.settingsVariant.empty()) {
    const std::string file = dir + "settings-" + options_.settingsVariant + ".json";
    std::string patchText;
    // An unreadable variant leaves patchText empty; that fails to parse and ends the load with an
    // error.
    if (readFile(file, patchText)) putBase(patchText, base());
    const Json patch = Json::parse(patchText, nullptr, false);
    if (patch.is_discarded() || !patch.is_object()) {
      error = "cannot read the settings variant " + file;
      return false;
    }
    // In a merge patch, objects merge key by key, null values remove keys and other values
    // replace. settingsText is dumped again so the served text matches.
    settings.merge_patch(patch);
    settingsText = dump(settings);
  }
  std::string usersText;
  const Json userDoc = readFile(dir + "users.json", usersText) ? Json::parse(usersText, nullptr, false) : Json();
  if (!userDoc.is_object() || !userDoc["users"].is_array()) {
    error = "cannot read the user list " + dir + "users.json";
    return false;
  }
  users.assign(userDoc["users"].begin(), userDoc["users"].end());
  // The next user id is one above the largest fixture id, so new users never reuse one.
  for (const auto& u : users) nextUserId = std::max(nextUserId, static_cast<int>(number(u, "id")) + 1);

  tree = std::make_unique<CategoryTree>(categories);
  AdFactory factory;
  factory.seed = options_.seed;
  factory.count = options_.adCount;
  factory.base = base();
  factory.now = std::time(nullptr);
  ads = factory.make(*tree);
  // Generated ads take ids from firstId on, and trial ads follow them: with firstId 1 and 130 ads,
  // the trial ads get 131, 132 and 133.
  nextAdId = factory.firstId + factory.count;
  if (!options_.trialPictureHost.empty())
    for (Json& ad : trialAds(*tree, nextAdId, base(), options_.trialPictureHost, factory.now)) {
      ads.push_back(std::move(ad));
      ++nextAdId;
    }
  return true;
}

Json* SiteStore::findAd(int id) {
  for (auto& ad : ads)
    if (number(ad, "ID") == id) return &ad;
  return nullptr;
}

Json* SiteStore::findUserByName(const std::string& username) {
  for (auto& u : users)
    if (!username.empty() && text(u, "username") == username) return &u;
  return nullptr;
}

Json* SiteStore::findUserByEmail(const std::string& email) {
  for (auto& u : users)
    if (!email.empty() && text(u, "email") == email) return &u;
  return nullptr;
}

Json* SiteStore::checkUser(const std::string& username, const std::string& pass) {
  Json* u = findUserByName(username);
  // An empty password never passes, even against a record that stores one.
  return u && !pass.empty() && text(*u, "pass") == pass ? u : nullptr;
}

std::string SiteStore::mainFilterName() const {
  return settings.contains("app_setting") ? text(settings["app_setting"], "main_filter_meta_name") : "";
}

std::string SiteStore::fieldType(const std::string& fieldName) const {
  auto fields = settings.find("cp_ad_fields");
  if (fields == settings.end() || !fields->is_array()) return "";
  // The first entry with this name wins; the result is "" when cp_ad_fields is missing, is not an
  // array or has no such entry.
  for (const auto& f : *fields)
    if (text(f, "field_name") == fieldName) return text(f, "field_type");
  return "";
}

}  // namespace demo
