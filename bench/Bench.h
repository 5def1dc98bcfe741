#pragma once

#include "session/Uconecta.h"
#include "support/Sandbox.h"
#include "support/Server.h"

#include <benchmark/benchmark.h>

namespace kq::bench {

/// The data module on a fresh database behind a loopback server.
struct Installation {
    explicit Installation(const QString& kind = "main");

    void sql(const QString& statement, const Args& args = {}) { conecta.SQLCnPrincipal->execute(statement, args); }

    test::Sandbox sandbox;
    test::Server server;
    TDatabaseParams database;
    TFrmConecta conecta;
};

/// One comparison of our code with a bare loop doing the same work.
struct Contest {
    std::function<void()> ours;
    std::function<void()> bare;
    /// Runs, untimed, before every run of either side.
    std::function<void()> reset;
    double limit = 0; ///< The highest ratio that passes.
    int limitMB = 0;  ///< The most memory that the process may have used; 0 for any.
    int rounds = 5;
};

/// Runs the two sides in turn and reports the ratio of their best times.
void Compare(benchmark::State& state, const Contest& contest);

} // namespace kq::bench

/// KQ_BENCHMARK("key-read", keyRead), for `void keyRead(benchmark::State&)`, which ends by calling Compare.
#define KQ_BENCHMARK(name, function) BENCHMARK(function)->Name(name)->Iterations(1)
