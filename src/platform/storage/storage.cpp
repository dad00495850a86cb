/*
 * Keeps two JSON trees, the settings and one file document, and lets callers walk and change them
 * through a stack of object pointers. Entries are read and written in the object on top; storing
 * or pushing an object or element puts it there, and a pop returns to the one below. Loading opens
 * the envelope and then parses with a depth limit; saving packs the whole tree, whichever object
 * is current. A replaced or removed subtree lives on until the stack is empty.
 */
#include "platform/storage/storage.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/log.h"
#include "core/scripting/fields.h"
#include "platform/storage/files.h"

namespace marrowick {
namespace {

// A document is a JSON tree, written as MessagePack, which keeps any bytes and any real as they
// are.
using Json = nlohmann::json;
using Object = Json::object_t;
using namespace std::string_view_literals;

/// An object keeps its elements under a key that no ordinary text has.
constexpr std::string_view elementsKey = "\0elements"sv;

/// Gives up on a file that nests more deeply than any document can, before the stack does.
class ShallowParser : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  explicit ShallowParser(Json& root) : json_sax_dom_parser(root, false) {}

  // These hide the handlers of the base rather than override them, which works because the parse
  // is a template on the handler's type. A false answer stops it.
  bool start_object(std::size_t size) { return enter() && json_sax_dom_parser::start_object(size); }
  bool start_array(std::size_t size) { return enter() && json_sax_dom_parser::start_array(size); }
  bool end_object() { return leave() && json_sax_dom_parser::end_object(); }
  bool end_array() { return leave() && json_sax_dom_parser::end_array(); }

 private:
  // An element lies two levels below its owner.
  bool enter() { return ++depth_ <= 2 * Storage::maxDepth; }
  bool leave() { return depth_-- > 0; }

  // Counts the open objects and arrays. Reached through elements alone, the object on level 128 of
  // the stack has depth 1 + 2 * 127 = 255, within the limit of 256.
  std::size_t depth_ = 0;
};

// Leaves `root` as it was unless the whole document is good, so unreadable settings stay an empty
// object and a failed load leaves the file document null.
StorageError readDocument(const Files& files, std::string_view name, Json& root) {
  const StoredFile file = readStoredFile(files, name);
  if (file.header.error != StorageError::none) return file.header.error;
  Json parsed;
  ShallowParser parser(parsed);
  if (!Json::sax_parse(file.body, &parser, Json::input_format_t::msgpack) || !parsed.is_object()) {
    return StorageError::damaged;
  }
  root = std::move(parsed);
  return StorageError::none;
}

std::string packed(const Json& root) {
  std::string body;
  Json::to_msgpack(root, body);
  return body;
}

StorageError logged(StorageError error, std::string_view name) {
  if (error != StorageError::none) rkLog("ERROR: Cannot write", name);
  return error;
}

/// Nil unless it is a plain entry.
Value valueOf(const Json& entry) {
  if (entry.is_string()) return entry.get_ref<const std::string&>();
  if (entry.is_number_integer()) return entry.get<std::int64_t>();
  return entry.is_number_float() ? Value(entry.get<double>()) : Value();
}

}  // namespace

struct Storage::State {
  struct Level {
    // Points at the object, not at the `Json` that holds it. The object has its own allocation, so
    // it stays put when an array of elements grows or its `Json` moves into `removed`.
    Object* object;
    // Lets `free` drop the levels of the file document and spare those of the settings.
    bool inFile;
  };

  Json settings = Json::object();
  bool hadDebugger = false;
  Json file;  ///< Null while none is open.
  std::vector<Level> stack;
  /// The settings can be on the stack twice, so what is removed on top may be in use further down.
  /// It is kept here until the stack is empty.
  std::vector<Json> removed;
  /// The key that the one-at-a-time reading gave last.
  std::optional<std::string> cursor;

  Object& current() {
    if (stack.empty()) throw ScriptError("no storage document is open");
    return *stack.back().object;
  }

  Json* find(std::string_view key) {
    const auto found = current().find(key);
    return found == current().end() ? nullptr : &found->second;
  }

  // Sets a child object or array aside before overwriting its place, because a level of the stack
  // may point into it. On an empty stack it throws before anything changes.
  Json& put(std::string_view key, Json entry) {
    Json& place = current()[std::string(key)];
    if (place.is_structured()) removed.push_back(std::move(place));
    return place = std::move(entry);
  }

  Json* elements() {
    Json* array = find(elementsKey);
    return array && array->is_array() ? array : nullptr;
  }

  void requireRoom() const {
    if (stack.size() >= maxDepth) throw ScriptError("the stored objects are nested too deeply");
  }

  void push(Json& object, bool inFile) {
    requireRoom();
    stack.push_back({&object.get_ref<Object&>(), inFile});
  }

  // The stack must not be empty. Callers make sure by a `find` or `put` first, which throws if it
  // is.
  void pushChild(Json& object) { push(object, stack.back().inFile); }

  /// Moves the cursor on to the next entry that is `wanted`.
  const Json* advance(bool (*wanted)(const Json&)) {
    Object& object = current();
    // Looks the place up by key instead of keeping an iterator, so a walk survives the removal of
    // the entry it gave last. After "b", with "a" and "d" left, it goes on at "d".
    for (auto at = cursor ? object.upper_bound(*cursor) : object.begin(); at != object.end();
         ++at) {
      cursor = at->first;
      if (wanted(at->second)) return &at->second;
    }
    return nullptr;
  }
};

void describe(Fields<StoredEntry>& fields) {
  fields.spread();
  fields.add("key", &StoredEntry::key);
  fields.add("value", &StoredEntry::value);
}

Storage::Storage(const Files& files) : files_(files), state_(std::make_unique<State>()) {
  const StorageError error = readDocument(files_, Files::settingsFile, state_->settings);
  if (error != StorageError::none && error != StorageError::missing) {
    rkLog("WARNING: Starting with the default settings. Cannot read", Files::settingsFile);
  }
  // `storedInt` needs a current object, so the settings are pushed for a moment. The answer is
  // kept because the entry may change later, while `saveSettings` asks how it stood at the start.
  pushSettings();
  state_->hadDebugger = storedInt(debuggerKey) > 0;
  pop();
}

Storage::~Storage() = default;

void Storage::create() {
  free();
  state_->file = Json::object();
  state_->push(state_->file, true);
}

StorageError Storage::load(std::string_view fileName) {
  free();
  const StorageError error = readDocument(files_, fileName, state_->file);
  if (error == StorageError::none) state_->push(state_->file, true);
  return error;
}

StorageError Storage::save(std::string_view fileName, bool compressed,
                           std::string_view header) const {
  if (state_->file.is_null()) return StorageError::notWritten;
  return logged(writeStoredFile(files_, fileName, header, packed(state_->file), compressed),
                fileName);
}

void Storage::free() {
  // Levels of the settings can lie below or above those of the file, so these are picked out
  // wherever they are. They must go before the tree does, or they would point at destroyed
  // objects.
  std::erase_if(state_->stack, [](const State::Level& level) { return level.inFile; });
  state_->file = nullptr;
  if (state_->stack.empty()) state_->removed.clear();
}

StorageHeader Storage::readHeader(std::string_view fileName) const {
  return readStoredHeader(files_, fileName);
}

void Storage::pushSettings() {
  state_->push(state_->settings, false);
}

StorageError Storage::saveSettings() const {
  // A copy, so that dropping the entry below changes what is written and not the settings in use.
  Json settings = state_->settings;
  // With the debugger a mod would run without its sandbox, and it may be a mod that asks for it.
  if (files_.hasModFolders() && !state_->hadDebugger) settings.erase(std::string(debuggerKey));
  const auto write = [this](std::string_view content) { return files_.writeSettings(content); };
  return logged(packStoredFile("Settings", packed(settings), false, write), Files::settingsFile);
}

std::size_t Storage::depth() const {
  return state_->stack.size();
}

void Storage::pop() {
  if (!state_->stack.empty()) state_->stack.pop_back();
  if (state_->stack.empty()) state_->removed.clear();
}

bool Storage::hasKey(std::string_view key) const {
  return state_->find(key) != nullptr;
}

void Storage::remove(std::string_view key) {
  // Putting null first moves a child object or array into `removed`; erasing it at once would
  // destroy it under a level that points into it.
  state_->put(key, nullptr);
  state_->current().erase(std::string(key));
}

void Storage::storeObject(std::string_view key) {
  // Checked before `put`, so that a full stack does not cost the entry that would have been
  // replaced.
  state_->requireRoom();
  state_->pushChild(state_->put(key, Json::object()));
}

bool Storage::pushObject(std::string_view key) {
  Json* child = state_->find(key);
  if (!child || !child->is_object()) return false;
  state_->pushChild(*child);
  return true;
}

void Storage::storeString(std::string_view key, std::string_view text) {
  state_->put(key, text);
}

void Storage::storeInt(std::string_view key, std::int64_t number) {
  state_->put(key, number);
}

void Storage::storeNumber(std::string_view key, double number) {
  state_->put(key, number);
}

std::optional<std::string> Storage::storedString(std::string_view key) const {
  const Json* entry = state_->find(key);
  if (!entry || !entry->is_string()) return std::nullopt;
  return entry->get<std::string>();
}

std::optional<std::int64_t> Storage::storedInt(std::string_view key) const {
  constexpr double integerLimit = 0x1p63;
  const Json* entry = state_->find(key);
  // Reals of 2^63 or more in size, and NaN, fail the comparison, since converting them would be
  // undefined. So 2.9 gives 2, -2.9 gives -2 and 1e19 gives nothing.
  const bool fits =
      entry && (entry->is_number_integer() ||
                (entry->is_number() && std::abs(entry->get<double>()) < integerLimit));
  if (!fits) return std::nullopt;
  return entry->get<std::int64_t>();
}

std::optional<double> Storage::storedNumber(std::string_view key) const {
  const Json* entry = state_->find(key);
  if (!entry || !entry->is_number()) return std::nullopt;
  return entry->get<double>();
}

void Storage::appendElement() {
  state_->requireRoom();
  Json* array = state_->elements();
  if (!array) array = &state_->put(elementsKey, Json::array());
  state_->pushChild(array->emplace_back(Json::object()));
}

void Storage::pushElement(std::size_t index) {
  // Without an array the count is 0, so the index test also keeps `elements()` from being null in
  // what follows.
  if (index >= elementCount() || !state_->elements()->at(index).is_object()) {
    throw ScriptError("the stored array has no such element");
  }
  state_->pushChild(state_->elements()->at(index));
}

void Storage::clearElements() {
  remove(elementsKey);
}

std::size_t Storage::elementCount() const {
  const Json* array = state_->elements();
  return array ? array->size() : 0;
}

std::optional<StoredEntry> Storage::firstEntry() {
  state_->cursor.reset();
  return nextEntry();
}

std::optional<StoredEntry> Storage::nextEntry() {
  // Child objects and the array of elements are passed over, and the cursor moves past them too.
  const Json* found =
      state_->advance([](const Json& entry) { return entry.is_string() || entry.is_number(); });
  if (!found) return std::nullopt;
  return StoredEntry{*state_->cursor, valueOf(*found)};
}

std::optional<std::string> Storage::firstObjectKey() {
  state_->cursor.reset();
  return nextObjectKey();
}

std::optional<std::string> Storage::nextObjectKey() {
  const Json* found = state_->advance([](const Json& entry) { return entry.is_object(); });
  return found ? state_->cursor : std::nullopt;
}

}  // namespace marrowick
