/*
 * Runs trials and reports them in their given order, in this process or in forked workers. Each
 * Worker takes an interleaved share and sends one line per trial through a pipe. RunInWorkers
 * reads the answers in turn, so the output doesn't depend on which worker is faster. If a worker
 * dies, its current trial fails and a new worker takes over the rest of its share.
 */
#include "drive/commands/Trials.h"

#include <cstdio>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/Log.h"

namespace tricklet::Drive {
namespace {

/// Why it failed, on one line; empty when it passed.
std::string Attempt(const Trial& trial) {
    try {
        trial.run();
        return {};
    } catch (const std::exception& error) {
        // An empty text would count as a pass, so an exception without a message gets one here.
        std::string why = *error.what() ? error.what() : "it threw";
        // The pipe carries one line for each trial, and a line break inside the message would
        // shift all later answers.
        std::ranges::replace(why, '\n', ' ');
        return why;
    }
}

/// A process that attempts every `stride`th trial, and answers with one line for each.
class Worker {
public:
    Worker(const std::vector<Trial>& trials, std::size_t first, std::size_t stride) {
        int ends[2];
        // Output still in the buffers would be copied by the fork and printed twice.
        std::fflush(nullptr);
        if (pipe(ends) != 0) throw Error("no worker: {}", std::strerror(errno));
        process_ = fork();
        if (process_ < 0) throw Error("no worker: {}", std::strerror(errno));
        if (process_ == 0) {
            close(ends[0]);
            // With 3 workers, the one that starts at 1 takes trials 1, 4, 7 and so on.
            for (std::size_t i = first; i < trials.size(); i += stride) {
                dprintf(ends[1], "%s\n", Attempt(trials[i]).c_str());
            }
            std::exit(EXIT_SUCCESS);
        }
        // While the parent held this end, reading would never meet the end of the pipe. Closing it
        // here also keeps workers forked later from inheriting it.
        close(ends[1]);
        answers_ = ends[0];
    }

    /// None when the process ended without one.
    std::optional<std::string> NextAnswer() const {
        std::string line;
        // Reads single bytes so that nothing beyond the line is taken from the next answer. An
        // unfinished line is dropped.
        for (char letter = 0; read(answers_, &letter, 1) == 1; line += letter) {
            if (letter == '\n') return line;
        }
        return {};
    }

    /// Waits for the process, and says what went wrong with it; empty when nothing did.
    std::string Finish() const {
        int status = 0;
        waitpid(process_, &status, 0);
        close(answers_);
        if (WIFSIGNALED(status)) return fmt::format("crashed: {}", strsignal(WTERMSIG(status)));
        return status == 0 ? "" : fmt::format("the process ended with status {}", WEXITSTATUS(status));
    }

private:
    // Copies share the process and the pipe, and no destructor releases them, so Finish must be
    // called once for each process.
    pid_t process_ = 0;
    int answers_ = 0;
};

class Tally {
public:
    void Add(std::string_view what, std::string_view why) {
        if (why.empty()) {
            ++passed_;
            fmt::print("ok {}\n", what);
        } else {
            ++failed_;
            fmt::print("FAIL {}: {}\n", what, why);
        }
        std::fflush(stdout);
    }

    bool Close() const {
        fmt::print("{} passed, {} failed\n", passed_, failed_);
        return failed_ == 0;
    }

private:
    int passed_ = 0, failed_ = 0;
};

void RunInWorkers(const std::vector<Trial>& trials, std::size_t stride, Tally& tally) {
    std::vector<Worker> workers;
    for (std::size_t i = 0; i < stride; ++i) workers.emplace_back(trials, i, stride);
    for (std::size_t i = 0; i < trials.size(); ++i) {
        Worker& worker = workers[i % stride];
        if (const auto answer = worker.NextAnswer()) {
            tally.Add(trials[i].what, *answer);
            continue;
        }
        const std::string why = worker.Finish();
        tally.Add(trials[i].what, why.empty() ? "the process ended early" : why);
        // Starts after the trial that failed. If no trials are left, the new worker just exits,
        // and the last loop can still finish it.
        worker = Worker(trials, i + stride, stride);
    }
    // A sanitizer reports leaks only as the process ends.
    for (const Worker& worker : workers) {
        // This counts as a failure of its own, so the totals can exceed the number of trials.
        if (const std::string why = worker.Finish(); !why.empty()) tally.Add("a worker", why);
    }
}

}  // namespace

bool RunTrials(const std::vector<Trial>& trials, int jobs) {
    Tally tally;
    // Never more workers than trials. With one job or one trial all runs in this process, where a
    // crash ends the whole command.
    if (const std::size_t stride = std::min<std::size_t>(jobs, trials.size()); stride > 1) {
        RunInWorkers(trials, stride, tally);
    } else {
        for (const Trial& trial : trials) tally.Add(trial.what, Attempt(trial));
    }
    return tally.Close();
}

}  // namespace tricklet::Drive
