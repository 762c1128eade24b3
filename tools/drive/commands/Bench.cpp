/*
 * Times how levels open, step and draw, reads the memory of the process, and prints the figures as
 * one JSON object; with the log on, details go to stderr. `RunBench` first tours all the levels
 * several times, which gives the opening times and the memory growth, then solves each winnable
 * level in the same session. `TimeSolution` hangs its clocks on the session's step hooks, so the
 * solution itself runs as it does elsewhere.
 */
#include <fstream>

#include <unistd.h>

#include "drive/commands/Commands.h"
#include "drive/script/Player.h"
#include "engine/Scene.h"
#include "engine/draw/Capture.h"
#include "engine/draw/Painter.h"
#include "platform/UnusedCode.h"

namespace tricklet::Drive {
namespace {

using Clock = std::chrono::steady_clock;

/// The screen is 1080 by 1920 units; frames are drawn at 540 by 960 pixels, the phone that the figures are
/// for.
constexpr float kFrameScale = 0.5f;
/// Of the frames that changed, one in so many is drawn.
constexpr int kFrameSampling = 5;

// Holds a single start time, so measurements of one object can't nest, and each `Stop` needs its
// own `Start` before it.
class Timings {
public:
    void Start() { start_ = Clock::now(); }
    /// Returns the milliseconds since `Start`.
    double Stop() {
        // `emplace_back` returns the new element, so the time is stored and returned at once.
        return milliseconds_.emplace_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start_).count());
    }

    void Add(double milliseconds) { milliseconds_.push_back(milliseconds); }
    std::size_t Count() const { return milliseconds_.size(); }

    /// In milliseconds; 0 when nothing was timed.
    double Percentile(double percent) {
        // Takes the nearest rank, without interpolating. Of 10 times, 50 gives rank 5, the fifth
        // smallest, 99 gives ceil(9.9) = 10, the largest, and 100 gives the largest for any count.
        // `percent` must be above 0, or rank 0 would index before the start, and at most 100.
        // Sorting happens in place, so the order of measuring is lost.
        if (milliseconds_.empty()) return 0;
        std::ranges::sort(milliseconds_);
        const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * milliseconds_.size()));
        return milliseconds_[rank - 1];
    }

private:
    Clock::time_point start_;
    std::vector<double> milliseconds_;
};

double ResidentMegabytes() {
    double pages = 0, resident = 0;
    // The second number is the resident one, in pages; the first is read only to get past it. With
    // pages of 4096 bytes, 25600 pages are 100 MiB.
    if (!(std::ifstream("/proc/self/statm") >> pages >> resident))
        throw Error("memory can't be measured here");
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The most that has been resident at once, from the kernel's reading.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // `stod` skips the blanks before the number and stops at the unit after it. The kernel
        // counts in units of 1024 bytes, so 204800 gives 200 MiB.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    throw Error("memory can't be measured here");
}

/// With the log, names what raised the peak by a MiB or more.
class PeakWatch {
public:
    explicit PeakWatch(bool printing) : printing_(printing), peak_(PeakMegabytes()) {}

    void After(std::string_view what, const Level& level) {
        if (!printing_) return;
        const double peak = PeakMegabytes();
        if (peak - peak_ >= 1) fmt::print(stderr, "peak {:.1f} MiB after {} {}\n", peak, what, level.Title());
        // The mark moves up after smaller rises too, so these don't add up: two rises of 0.6 MiB
        // in a row print nothing.
        peak_ = std::max(peak_, peak);
    }

private:
    bool printing_;
    double peak_;
};

void Tour(Session& session, const std::vector<Level>& levels, Timings& opening, PeakWatch& peak) {
    for (const Level& level : levels) {
        // The clock starts when `Open` calls back, which leaves out whatever it does before that,
        // and stops only after the first drawing, so a time covers the level up to its first
        // picture.
        level.Open(session, [&] { opening.Start(); });
        Capture::DrawScreen(kFrameScale);
        const double milliseconds = opening.Stop();
        if (session.Setup().printLog)
            fmt::print(stderr, "opened {} in {:.1f} ms\n", level.Title(), milliseconds);
        peak.After("opening", level);
    }
}

/// Frames in which something was rasterised are timed apart as well, to tell that cost from the rest.
struct FrameTimings {
    // Every drawn frame is in `all` and in exactly one of the other two, so their counts add up to
    // its count.
    Timings all, rasterising, reusing;
};

void TimeSolution(Session& session, const Level& level, Timings& steps, FrameTimings& frames) {
    level.Open(session);
    // Drawn before the hooks are set, so that what the opening screen needs rasterised is not
    // charged to the first timed frame.
    Capture::DrawScreen(kFrameScale);
    std::uint64_t revision = Scene::I().Revision();
    int changes = 0;
    double slowestStep = 0, slowestFrame = 0;
    session.beforeStep = [&] { steps.Start(); };
    session.afterStep = [&] {
        slowestStep = std::max(slowestStep, steps.Stop());
        // Stores the new revision and compares the old one with it; when they are equal the step
        // changed nothing on screen and no frame is due.
        if (std::exchange(revision, Scene::I().Revision()) == Scene::I().Revision()) return;
        // Draws at the 5th, 10th, 15th change and so on. The count starts anew with each level, so
        // one with fewer than five changing steps adds no frames.
        if (++changes % kFrameSampling != 0) return;
        // Has to be read before drawing: a higher number afterwards tells that this frame
        // rasterised something.
        const int misses = Painter::I().Cache().Misses();
        frames.all.Start();
        Capture::DrawScreen(kFrameScale);
        const double milliseconds = frames.all.Stop();
        (Painter::I().Cache().Misses() != misses ? frames.rasterising : frames.reusing).Add(milliseconds);
        slowestFrame = std::max(slowestFrame, milliseconds);
    };
    Player::SolveAndWin(session);
    // The hooks refer to locals of this function and must not outlive it.
    session.beforeStep = session.afterStep = {};
    if (session.Setup().printLog) {
        fmt::print(stderr, "solved {}: slowest step {:.0f} us, slowest frame {:.1f} ms\n", level.Title(),
                   slowestStep * 1000, slowestFrame);
    }
}

}  // namespace

bool RunBench(Context& context, int tours) {
    // Has to come before the session below, since `Levels` allows no open one.
    const std::vector<Level> levels = context.Levels();
    SessionSetup setup = context.setup;
    setup.keepMessages = false;
    Session session(context.graphics, setup);
    session.Launch();
    // Starting GL is no part of opening a level. The window lets go of unused code after its first frame.
    Capture::DrawScreen(kFrameScale);
    LetUnusedCodeGo();

    Timings opening, steps;
    FrameTimings frames;
    PeakWatch peak(setup.printLog);
    double afterSecondTour = 0;
    for (int tour = 1; tour <= tours; ++tour) {
        Timings reopening;
        // Only the first tour counts as opening. The times of later tours are dropped with
        // `reopening`; those tours are there for the memory figures.
        Tour(session, levels, tour == 1 ? opening : reopening, peak);
        if (tour == 2) afterSecondTour = ResidentMegabytes();
        if (setup.printLog) fmt::print(stderr, "tour {}: {:.1f} MiB\n", tour, ResidentMegabytes());
    }
    // Read before any level is solved, so the growth since the second tour comes from reopening
    // alone. The peak printed at the end includes the solving.
    const double afterLastTour = ResidentMegabytes();

    for (const Level& level : levels) {
        if (!level.CanBeWon()) continue;
        Hand(session).PutDown();
        try {
            TimeSolution(session, level, steps, frames);
        } catch (const std::exception& error) {
            // The first level that fails ends the bench before any JSON is printed; the title is
            // added because the message need not name the level.
            throw Error("{}: {}", level.Title(), error.what());
        }
        peak.After("solving", level);
    }

    if (setup.printLog) {
        fmt::print(stderr, "{} frames rasterised something: p50 {:.2f} ms, p99 {:.2f} ms\n",
                   frames.rasterising.Count(), frames.rasterising.Percentile(50),
                   frames.rasterising.Percentile(99));
        fmt::print(stderr, "{} frames reused all: p50 {:.2f} ms, p99 {:.2f} ms\n", frames.reusing.Count(),
                   frames.reusing.Percentile(50), frames.reusing.Percentile(99));
    }
    // The object is written by four prints, of which only the last closes it and ends the line.
    // Doubled braces stand for single ones. Steps are kept in milliseconds, so the factor 1000
    // gives microseconds.
    fmt::print(R"({{"levels": {}, "tours": {}, "step_us_p50": {:.1f}, "step_us_p99": {:.1f}, )",
               levels.size(), tours, steps.Percentile(50) * 1000, steps.Percentile(99) * 1000);
    fmt::print(R"("draw_ms_p50": {:.2f}, "draw_ms_p99": {:.2f}, )", frames.all.Percentile(50),
               frames.all.Percentile(99));
    fmt::print(R"("level_open_ms_p50": {:.2f}, "level_open_ms_max": {:.2f}, )", opening.Percentile(50),
               opening.Percentile(100));
    fmt::print("\"rss_mb\": {:.1f}, \"rss_growth_mb\": {:.2f}, \"peak_rss_mb\": {:.1f}}}\n", afterLastTour,
               afterLastTour - afterSecondTour, PeakMegabytes());
    return true;
}

}  // namespace tricklet::Drive
