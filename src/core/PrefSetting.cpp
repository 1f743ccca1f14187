#include "core/PrefSetting.h"

#include "platform/UserDefaults.h"

void PrefSetting::WriteKey(const QString& key, const QString& data) {
  UserDefaults::standard().set(key, ss(data));
}

QString PrefSetting::ReadKey(const QString& key) const {
  const Json* v = UserDefaults::standard().find(key);
  if (!v || v->is_null()) return QStringLiteral("N/A");
  if (v->is_string()) return qs(v->get_ref<const std::string&>());
  const QString text = json::text(v);
  return text.isNull() ? QStringLiteral("N/A") : text;
}

void PrefSetting::WriteArrKey(const QString& key, const Json& arr) {
  UserDefaults::standard().set(key, arr.is_array() ? arr : Json::array());
}

Json PrefSetting::ReadArrKey(const QString& key) const {
  const Json* v = UserDefaults::standard().find(key);
  return v && v->is_array() ? *v : Json::array();
}

void PrefSetting::WriteDicKey(const QString& key, const Json& dic) {
  UserDefaults::standard().set(key, dic);
}

Json PrefSetting::ReadDicKey(const QString& key) const {
  const Json* v = UserDefaults::standard().find(key);
  return v && v->is_object() ? *v : Json();
}
