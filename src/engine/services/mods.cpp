/*
 * Gives scripts the mod operations of Mods as plain results. rkModsLoad fills the list of found
 * mods, and rkModInfo then reads it by index, so an index holds until the next search. Failures
 * come back as ok and a message.
 */
#include "engine/services/mods.h"

#include "core/installed.h"
#include "core/lists.h"
#include "core/scripting/moddable.h"

namespace marrowick {

ModSearch rkModsLoad() {
  MODDABLE(rkModsLoad);
  Mods& mods = current<Mods>();
  const Outcome search = mods.search();
  return {.ok = search.ok, .count = length(mods.found()), .error = search.message.value_or("")};
}

ModInfo rkModInfo(int index) {
  MODDABLE(rkModInfo, index);
  const std::vector<ModFolder>& found = current<Mods>().found();
  // An index outside the list gives an empty ModInfo, whose ok is left at its default.
  if (index < 0 || index >= length(found)) return {};
  const ModFolder& mod = found[index];
  // A mod's folder name, shortDir, doubles as its uniqueID.
  return {.ok = true,
          .name = mod.name,
          .isSteam = false,
          .uniqueID = mod.shortDir,
          .description = mod.description,
          .fullPath = mod.fullPath,
          .shortDir = mod.shortDir};
}

ModLoading rkModLoad(int index) {
  MODDABLE(rkModLoad, index);
  // The index goes on unchecked; the Outcome tells whether the loading worked.
  const Outcome loading = current<Mods>().load(index);
  return {loading.ok, loading.message};
}

void describe(Fields<ModSearch>& fields) {
  fields.spread();
  fields.add("ok", &ModSearch::ok);
  // One field for two members: a search that found 3 mods gives 3, a failed one its message.
  fields.addComputed(
      "countOrError",
      [](const ModSearch& search) { return search.ok ? Value(search.count) : Value(search.error); },
      [](ModSearch& search, const Value& value) {
        // Writing goes by ok as well, so ok must have its value before this field is set.
        if (search.ok) {
          search.count = fromValue<int>(value);
        } else {
          search.error = value.toString();
        }
      });
}

void describe(Fields<ModInfo>& fields) {
  fields.spread();
  fields.add("ok", &ModInfo::ok);
  fields.add("name", &ModInfo::name);
  fields.add("isSteam", &ModInfo::isSteam);
  fields.add("uniqueID", &ModInfo::uniqueID);
  fields.add("description", &ModInfo::description);
  fields.add("fullPath", &ModInfo::fullPath);
  fields.add("shortDir", &ModInfo::shortDir);
}

void describe(Fields<ModLoading>& fields) {
  fields.spread();
  fields.add("ok", &ModLoading::ok);
  fields.add("error", &ModLoading::error);
}

}  // namespace marrowick
