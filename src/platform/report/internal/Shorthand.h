#pragma once

#include "platform/report/internal/Source.h"

namespace kq::report {

/// Rewrites <box>, <table>, <titles> and the other conveniences as the few elements that the engine lays out. The
/// house style of the printouts is decided here.
void ExpandShorthand(Element& root);

} // namespace kq::report
