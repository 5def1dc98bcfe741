#pragma once

namespace kq {

/// Firebird's usual lock folder belongs to its server, so an ordinary user's embedded engine gets one of its own
/// unless FIREBIRD_LOCK already names one. Must run before the first connection.
void PrepareEmbeddedEngine();

} // namespace kq
