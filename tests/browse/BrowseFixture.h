/*
 * Provides settings and date helpers for the browse tests. settingsDoc parses a fixed site
 * settings document, with colours, bar and prompt flags, and one drop-down field. storeSettings
 * writes any document's JSON text under the "setting" preference key. postDate turns a time into
 * the site's date text.
 */
#pragma once

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <string>

#include "FakeSite.h"
#include "Pictures.h"
#include "core/PrefSetting.h"
#include "platform/Json.h"
#include "platform/UserDefaults.h"

namespace browsetest {

// A settings document as the site sends it, with the parts the lists read.
inline Json settingsDoc() {
  // Flags are the strings "1" and "0", not booleans; field_values is one comma-separated string;
  // main_filter_meta_name names the field the list filters by.
  return Json::parse(R"({
    "app_setting": {
      "clr_act_bg": "1E88E5", "clr_act_text": "FFFFFF", "clr_tab_bg": "FAFAFA", "clr_tab_text": "1565C0",
      "clr_sold_text": "D32F2F", "clr_vip_text": "F9A825",
      "mainpage_filter_display": "1", "mainpage_category_filter_display": "1",
      "first_login_filter_display": "0", "first_login_category_filter_display": "0",
      "main_filter_meta_name": "cp_city", "main_filter_meta_title": "شهر"
    },
    "cp_options": {"curr_symbol": "تومان"},
    "cp_ad_fields": [
      {"field_id": "1", "field_name": "cp_city", "field_label": "شهر", "field_type": "drop-down",
       "field_values": "تهران,مشهد,اصفهان"}
    ]
  })");
}

inline void storeSettings(const Json& doc) { PrefSetting().WriteKey("setting", qs(doc.dump())); }

// Gives local time to the second on a 24-hour clock, with no zone or milliseconds.
inline std::string postDate(const QDateTime& at) { return ss(at.toString("yyyy-MM-dd HH:mm:ss")); }

}  // namespace browsetest
