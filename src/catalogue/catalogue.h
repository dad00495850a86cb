// The game's own cards. Each is one definition in the file of its type, put together from the
// rules' templates and the small pieces of "effects.h".

#pragma once

namespace marrowick {

/// Fills `cards()`, with names in the current language.
void buildCatalogue();

/// Completes and validates the entries, and logs the computer's priorities. Answers false, with the
/// fault on the error line, for a catalogue that cannot be played.
bool prepareCatalogue();

/// For the artist: logs, for each picture that is cut off at the bottom, an ImageMagick command
/// that makes its faded copy.
void dumpCuts();

}  // namespace marrowick
