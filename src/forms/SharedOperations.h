#pragma once

#include "session/Catalogue.h"
#include "session/Configuration.h"
#include "session/Keys.h"
#include "session/ModuleSettings.h"
#include "session/SqlLiterals.h"
#include "session/Statements.h"
#include "session/Users.h"

namespace kq {

/// Every operation that a working window can call on itself. Each base is one topic and knows no window.
// clang-format off
class SharedOperations :
    // Utilities

    // Session
    public Statements,
    public Catalogue,
    public SqlLiterals,
    public Configuration,
    public ModuleSettings,
    public Users,

    // Insurers and pricing

    // Care

    // Stock

    // Bills and finance

    // Exports

    public virtual Keys {};
// clang-format on

} // namespace kq
