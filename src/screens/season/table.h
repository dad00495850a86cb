// The tables of the Standings and Top Players tabs: a header and rows of cells, in columns that are
// as wide as their texts need.

#pragma once

#include "engine/input/event_handlers.h"
#include "season/teams/standings.h"

namespace marrowick {

struct TableLayout {
  struct Column {
    double left = 0;
    double width = 0;
  };

  double width = 0;  ///< The table is centred.
  std::vector<Column> columns;
};

struct TableColumns {
  Index controller;  ///< Shows the icon of a human team.
  Index name;
};

/// From the width of each column's widest text. A table too wide for the screen takes the excess
/// from its widest columns.
TableLayout layOutTable(std::vector<double> textWidths, TableColumns special);

struct TableSetup {
  double top = 0;
  TableRow header;
  std::vector<TableRow> rows;
  std::string_view rowsFrom;  ///< The operation that wrote them, for the error line.
  TableColumns columns;
  std::optional<Index> sortedBy;  ///< Its header stands out.
  int cutAfter = 0;               ///< The number of rows above the red line.
  ActorHandlers rowHandlers;
};

struct ShownTable {
  std::vector<ActorId> rows;  ///< Their boxes, linked from top to bottom.
  double bottom = 0;
};

ShownTable createTable(ActorId parent, const TableSetup& table);

}  // namespace marrowick
