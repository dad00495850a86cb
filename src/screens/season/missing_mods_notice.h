#pragma once

namespace marrowick {

/// Covers the season screen with the names of the mods that the loaded campaign was saved with and
/// that are not active now.
void createMissingModsNotice();

}  // namespace marrowick
