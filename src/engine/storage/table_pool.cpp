#include "engine/storage/table_pool.h"

#include <list>

#include "core/scripting/described.h"

namespace marrowick {
namespace {

struct Pool;

/// Its entries point at the other tables of the pool without owning them. Every pointer that is
/// handed out owns the pool instead.
class PooledTable final : public Table {
 public:
  explicit PooledTable(Pool& pool) : pool_(pool) {}

  Value get(const Value& key) const override;
  void set(const Value& key, const Value& value) override;
  Values keys(Audience audience) const override;

  Pool& pool() const { return pool_; }

 private:
  /// Null unless the value is a table of the same pool.
  Table* asNeighbour(const Value& value) const;
  Value owning(Value value) const;

  Pool& pool_;
  PlainTable entries_;
};

struct Pool : Shared<Pool> {
  std::list<PooledTable> tables;
};

Value PooledTable::get(const Value& key) const {
  return owning(entries_.get(key));
}

void PooledTable::set(const Value& key, const Value& value) {
  Table* const neighbour = asNeighbour(value);
  entries_.set(key, neighbour ? Value(TablePtr(TablePtr(), neighbour)) : value);
}

Values PooledTable::keys(Audience audience) const {
  return entries_.keys(audience);
}

Table* PooledTable::asNeighbour(const Value& value) const {
  const auto* table = value.getIf<TablePtr>();
  auto* pooled = table ? dynamic_cast<PooledTable*>(table->get()) : nullptr;
  return pooled && &pooled->pool_ == &pool_ ? pooled : nullptr;
}

Value PooledTable::owning(Value value) const {
  Table* const neighbour = asNeighbour(value);
  return neighbour ? Value(TablePtr(pool_.shared_from_this(), neighbour)) : std::move(value);
}

}  // namespace

TablePtr makePooledTable(const Table* neighbour) {
  const auto* pooled = dynamic_cast<const PooledTable*>(neighbour);
  const auto pool = pooled ? pooled->pool().shared_from_this() : std::make_shared<Pool>();
  return {pool, &pool->tables.emplace_back(*pool)};
}

}  // namespace marrowick
