/*
 * Times both sides of a contest, prints their ratio and turns a missed limit into the exit code of
 * the program. Compare stores its figures as benchmark counters and RatioReporter reads them back
 * by name, so the names must agree in both places. A benchmark that never calls Compare makes the
 * lookup throw.
 */
#include "Bench.h"

#include <QApplication>
#include <QElapsedTimer>

#include <sys/resource.h>

namespace kq::bench {
namespace {

double secondsOf(const std::function<void()>& work, const std::function<void()>& reset)
{
    if (reset)
        reset();
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

double peakMegabytes()
{
    // Linux gives ru_maxrss in kilobytes. It is the peak since the process started, so it never
    // falls from one benchmark to the next.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

class RatioReporter : public benchmark::BenchmarkReporter {
public:
    bool missed = false;

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const auto figure = [&](const char* name) { return run.counters.at(name).value; };
            const double ratio = figure("ours") / figure("bare");
            // Both limits are inclusive: 3 s against 2 s gives 1.5 and meets a limit of 1.5.
            const bool met = ratio <= figure("limit") && (figure("limitMB") == 0 || figure("MB") <= figure("limitMB"));
            std::printf("%s %.2f  (at most %g; %.3f s against %.3f s; %.0f MB)%s\n", run.run_name.function_name.c_str(),
                        ratio, figure("limit"), figure("ours"), figure("bare"), figure("MB"), met ? "" : "  MISSED");
            // One miss marks the whole run, whatever the later benchmarks do.
            missed |= !met;
        }
    }
};

} // namespace

// The sandbox and the server are declared before the database because its initialiser already uses
// both.
Installation::Installation(const QString& kind) : database(server.serve(sandbox.copyDatabase(kind)))
{
    TKQCprInfo::write("Principal", database);
    // A box means that the work failed, and failing is fast.
    Dialogs::replace([](const Dialogs::Message& message) -> bool { qFatal("%s", qUtf8Printable(message.text)); });
}

void Compare(benchmark::State& state, const Contest& contest)
{
    double ours = std::numeric_limits<double>::max();
    double bare = ours;
    for ([[maybe_unused]] auto once : state) {
        // KQ_BENCHMARK fixes the iterations at one, so the repetition comes from these rounds.
        // Keeping the minimum drops rounds that other load slowed down.
        for (int round = 0; round < contest.rounds; ++round) {
            // The bare side goes first in each round; stockPositionGrowth counts on this order.
            bare = std::min(bare, secondsOf(contest.bare, contest.reset));
            ours = std::min(ours, secondsOf(contest.ours, contest.reset));
        }
    }
    state.counters = {{"ours", ours},
                      {"bare", bare},
                      {"limit", contest.limit},
                      {"MB", peakMegabytes()},
                      {"limitMB", contest.limitMB}};
}

} // namespace kq::bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const kq::test::Process process;
    QApplication application(argc, argv);
    kq::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.missed ? 1 : 0;
}
