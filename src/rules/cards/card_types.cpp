/*
 * Gives the card types their keys and translated names, and carries them between C++ and scripts.
 * A type goes out as a read-only `TypeRecord`, and `cardTypeTable` offers one such record under
 * each key. On the way back only the `id` of the record is read and looked up in `allCardTypes`,
 * which the table is built from too.
 */
#include "rules/cards/card_types.h"

#include "core/scripting/moddable.h"
#include "core/translate.h"

namespace marrowick {
namespace {

/// Two of these are the same to a script when they stand for the same type.
class TypeRecord final : public Table {
 public:
  explicit TypeRecord(CardTypes type) : type_(type) {}

  Value get(const Value& key) const override {
    if (key == "id") return static_cast<int>(type_);
    // The name is fetched at each read, since the record stores the type alone. Other keys give
    // nil.
    return key == "name" ? Value(getCardTypeName(type_)) : Value();
  }
  void set(const Value&, const Value&) override { throw ScriptError("it cannot be changed"); }
  Values keys(Audience) const override { return {"id", "name"}; }
  Identity identity() const override {
    // Records are made afresh at each conversion, so equality cannot rest on their own address.
    // The array's address is the same for them all, and the number tells the types apart.
    return {reinterpret_cast<std::uintptr_t>(&allCardTypes), static_cast<std::uintptr_t>(type_)};
  }

 private:
  CardTypes type_;
};

Value cardTypeTable() {
  const auto table = std::make_shared<PlainTable>();
  for (const CardTypes type : allCardTypes) table->set(getCardTypeKey(type), toValue(type));
  return table;
}

}  // namespace

EXPOSE(CardTypes, cardTypeTable());

std::string_view getCardTypeKey(CardTypes type) {
  switch (type) {
    case CardTypes::Franchise: return "Franchise";
    case CardTypes::Shot: return "Shot";
    case CardTypes::FreeThrow: return "FreeThrow";
    case CardTypes::Defense: return "Defense";
    case CardTypes::Assist: return "Assist";
    case CardTypes::Action: return "Action";
    case CardTypes::Hindrance: return "Hindrance";
    case CardTypes::Team: return "Team";
    case CardTypes::none: break;
  }
  // Reached for `none`, which therefore has an empty key.
  return {};
}

std::string getCardTypeName(CardTypes type) {
  switch (type) {
    case CardTypes::Franchise: return tr("Franchise", "card type");
    case CardTypes::Shot: return tr("Shot", "card type");
    case CardTypes::FreeThrow: return tr("Free Throw", "card type");
    case CardTypes::Defense: return tr("Defense", "card type");
    case CardTypes::Assist: return tr("Assist", "card type");
    case CardTypes::Action: return tr("Action", "card type");
    case CardTypes::Hindrance: return tr("Hindrance", "card type");
    case CardTypes::Team: return tr("Team", "card type");
    case CardTypes::none: break;
  }
  return {};
}

Value Convert<CardTypes>::to(CardTypes type) {
  return type == CardTypes::none ? Value() : Value(std::make_shared<TypeRecord>(type));
}

CardTypes Convert<CardTypes>::from(const Value& value) {
  // Nil and `none` stand for each other in both directions.
  if (value.isNil()) return CardTypes::none;
  const Value id = value.asTable()->get("id");
  // A record with `id` 20 gives Shot. An `id` of 0 is refused, because `none` is not in the list.
  // Nothing is returned after the loop, so `refuse` must not come back.
  for (const CardTypes type : allCardTypes) {
    if (id == static_cast<int>(type)) return type;
  }
  value.refuse("one of CardTypes");
}

}  // namespace marrowick
