#pragma once

#include <QVBoxLayout>
#include <string>

#include "AppFixture.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "fields/FieldsScreens.h"
#include "i18n/m_ml_Setting.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/ViewController.h"
#include "platform/Window.h"

namespace fieldstest {

// One field definition as the settings reader assembles it.
inline Json field(const std::string& name, const std::string& type, const std::string& values = "",
                  const Json& req = "1") {
  Json f = {{"field_name", name}, {"field_label", "برچسب " + name}, {"field_type", type}, {"field_values", values}};
  if (!req.is_null()) f["field_req"] = req;
  return f;
}

// Stores a settings document with the map field's name and the fields' own settings.
inline void storeSettings(const Json& settingFields, const Json& mapField = "cp_map") {
  Json doc = sitedocs::settings();
  doc["setting_fields"] = settingFields;
  if (!mapField.is_null()) doc["app_setting"]["str_map_field"] = mapField;
  sitedocs::storeSettings(doc);
}

// A host screen in a navigation stack in a shown window, with the field pickers in the storyboard; the views a test
// makes go into the host's column.
class FieldsTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    registerFieldsScreens(Storyboard::main());
    storeSettings(Json::object());
  }

  void showHost() {
    host = new ViewController();
    column = new QVBoxLayout(host);
    nav = showInNavigation(host);
  }
  template <class View>
  View* place(View* view) {
    column->addWidget(view);
    return view;
  }
  static void useLeftToRight() { m_ml_Setting().setLang("en", 2, "ltr"); }

  template <class Screen>
  Screen* topIs() {
    Screen* top = nullptr;
    waitUntil([&] { return (top = qobject_cast<Screen*>(nav->topViewController())) != nullptr; });
    return top;
  }
  bool hostOnTop() {
    return waitUntil([&] { return nav->topViewController() == host; });
  }

  ViewController* host = nullptr;
  QVBoxLayout* column = nullptr;
  NavigationController* nav = nullptr;
};

}  // namespace fieldstest
