// Saving and loading a record as large as a long campaign: a thousand cards, through the disk.

#include "platform/storage/storage.h"

#include <benchmark/benchmark.h>

#include "core/installed.h"
#include "core/log.h"
#include "core/scripting/fields.h"
#include "engine/storage/table_file.h"
#include "platform/storage/files.h"
#include "support/temporary_directory.h"

namespace marrowick {
namespace {

struct SampleParameter {
  std::string type = "POINTS";
  int value = 3;
  int base = 3;
};

struct SampleCard {
  std::string text = "Score 3 points.";
  int number = 2;
  std::map<std::string, SampleParameter> params{{"POINTS", {}}, {"NOISE", {}}, {"DRAW", {}}};
};

using SampleDeck = std::vector<SampleCard>;

void describe(Fields<SampleParameter>& fields) {
  fields.add("type", &SampleParameter::type);
  fields.add("value", &SampleParameter::value);
  fields.add("base", &SampleParameter::base);
}

void describe(Fields<SampleCard>& fields) {
  // Five names share one member, so a card stores its text five times over; on loading, they all
  // fill that same string.
  for (const char* name : {"cardID", "name", "art", "text", "color"}) {
    fields.add(name, &SampleCard::text);
  }
  // Seven more names share the number. With params, a card has 13 fields, and a deck of 1000 cards
  // has 3000 parameters beside them.
  for (const char* name :
       {"cardType", "cost", "baseCost", "position", "tier", "upgrades", "uses"}) {
    fields.add(name, &SampleCard::number);
  }
  fields.add("params", &SampleCard::params);
}

void saveAndLoad(benchmark::State& state) {
  const TemporaryDirectory directory;
  const Installed<Log> log;
  const Files files(directory.path(), directory.path());
  const Installed<Storage> storage(files);
  const SampleDeck deck(1000);

  for ([[maybe_unused]] auto iteration : state) {
    // One iteration is one round trip: the deck is written to the slot, read back and converted
    // into cards again.
    if (!storageSaveTable(Lent(deck).value(), "slot", "")) state.SkipWithError("cannot save");
    benchmark::DoNotOptimize(fromValue<SampleDeck>(storageLoadTable("slot").table, Audience::file));
  }
  // The 1 is multiplied by the iterations and divided by the time, so 50 round trips in 2 s give
  // 25.
  state.counters["thousand_card_round_trips_per_second"] = {
      1, benchmark::Counter::kIsIterationInvariantRate};
}
// Time spent waiting for the disk is not processor time, so the rate goes by the wall clock.
BENCHMARK(saveAndLoad)->UseRealTime();

}  // namespace
}  // namespace marrowick
