/*
 * Reads the six members of one language object into a LangEntry through the json helpers.
 */
#include "i18n/LangEntry.h"

LangEntry LangEntry::fromJson(const Json& entry) {
  LangEntry e;
  e.ID = json::number(entry, "ID");
  e.slug = json::text(entry, "slug");
  e.title = json::text(entry, "title");
  e.icon = json::text(entry, "icon");
  e.direction = json::text(entry, "direction");
  e.display = json::text(entry, "display");
  return e;
}
