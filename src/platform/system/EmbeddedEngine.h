#pragma once

#include <functional>

namespace kq {

/// Firebird's usual lock folder belongs to its server, so an ordinary user's embedded engine gets one of its own
/// unless FIREBIRD_LOCK already names one. Must run before the first connection.
void PrepareEmbeddedEngine();

/// On its first connection Firebird's client takes Ctrl+C and the termination signal over, and on either would only
/// close the databases under the running program. This undoes that, so that they end the program as usual.
void KeepingSignalHandlers(const std::function<void()>& connect);

} // namespace kq
