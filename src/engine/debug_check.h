// A fault on the error line asks for a break into the debugger. The break comes at the next
// operation of the engine, where the script that caused it is still on the stack.

#pragma once

#include "core/ids.h"

namespace marrowick {

/// Answers whether a break was asked for, and forgets the request.
Flag rnGetDebugFlag();

void triggerDebug();

}  // namespace marrowick
