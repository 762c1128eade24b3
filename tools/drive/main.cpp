// Runs the real game with no window and a fast clock; see docs/driver.md.

#include <thread>

#include <CLI/CLI.hpp>

#include "app/text/Languages.h"
#include "drive/commands/Commands.h"

using namespace tricklet;
using namespace tricklet::Drive;

namespace {

// Limits only the default: a larger number given with --jobs is taken as it is.
constexpr unsigned kUsualJobs = 4;

// The options write straight into the context, which must therefore live until parsing is over.
void AddCommonOptions(CLI::App& app, Context& context) {
    const auto setLanguage = [&context](const std::string& name) {
        context.setup.language = FindLanguage(name);
        // Throwing the parser's own error type makes an unknown language a usage error, reported
        // like any other bad option.
        if (!context.setup.language) throw CLI::ValidationError("--lang", "there is no language " + name);
    };
    // The lower bound matters because hardware_concurrency may return 0 when the number is not
    // known.
    context.jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kUsualJobs));
    app.add_option("--seed", context.setup.seed, "Seeds the game's random numbers (1)");
    app.add_option_function<std::string>("--lang", setLanguage, "The game's language, such as de");
    app.add_option("-j,--jobs", context.jobs, "Processes to judge in (up to 4)")->check(CLI::PositiveNumber);
    // Each --root takes a single value, so a LEVEL that follows is not swallowed as another
    // folder. Further folders need the option again.
    app.add_option("--root", context.setup.extraRoots, "A further content folder, searched first")
        ->allow_extra_args(false);
    app.add_flag("-v,--verbose", context.setup.printLog,
                 "Prints each step, what it hits, and the game's log");
}

}  // namespace

// The try covers the whole function, so what a command throws while the parser calls it ends in
// the handler below, as a message and a failing status.
int main(int argc, char** argv) try {
    Context context;
    bool passed = false;
    CLI::App app("Plays the game with no window, as fast as it can.");
    // Exactly one command is required. Falling through lets common options stand after it, as in
    // `solve --seed 3`; subcommands inherit this setting when they are added, so it has to come
    // first.
    app.require_subcommand(1)->fallthrough();
    AddCommonOptions(app, context);

    // The parser calls the command itself once the options are read. Its result can come back only
    // through `passed`.
    const auto command = [&](const char* name, const char* purpose, std::function<bool()> run) {
        return app.add_subcommand(name, purpose)->callback([&passed, run = std::move(run)] {
            passed = run();
        });
    };
    // All these commands share one list of patterns, which is enough because only one of them
    // runs.
    const auto levelCommand = [&](const char* name, const char* purpose, std::function<bool()> run) {
        CLI::App* added = command(name, purpose, std::move(run));
        added->add_option("LEVEL", context.patterns, "SET/NAME or SET; none means every level");
        return added;
    };

    levelCommand("levels", "Lists the levels and their classes", [&] { return ListLevels(context); });

    // This and the option variables below are bound by reference and read during parsing, so they
    // belong to main and not to an inner scope.
    std::vector<std::string> scripts;
    CLI::App* run = command("run", "Runs scripts", [&] { return RunScripts(context, scripts); });
    run->add_option("SCRIPT", scripts)->required();
    // Naming a folder also makes RunScripts use a single job, since the scripts then share its
    // store. The check accepts a value by returning an empty text.
    run->add_option_function<std::string>(
           "--data-dir", [&](const std::string& folder) { context.setup.dataFolder = folder; },
           "Plays on this folder's store instead of a fresh one")
        ->check([](const std::string& folder) { return folder.empty() ? "the folder needs a name" : ""; });
    run->add_flag_function(
        "--no-messages", [&](std::int64_t) { context.setup.keepMessages = false; },
        "Keeps no record of what the game tells the host, which `native` reads, so that `memory` is the "
        "game's");

    // Seeds count up from --seed: with --seed 5 and --seeds 3, each level is played on 5, 6 and 7.
    int seeds = 1;
    levelCommand("solve", "Plays the levels' solutions", [&] { return SolveLevels(context, seeds); })
        ->add_option("--seeds", seeds, "How many seeds to play each on (1)")
        ->check(CLI::PositiveNumber);

    SheetOptions sheetOptions;
    CLI::App* sheet =
        levelCommand("sheet", "Draws a contact sheet", [&] { return MakeSheet(context, sheetOptions); });
    sheet->add_option("-o,--output", sheetOptions.file, "The PNG file to write")->required();
    sheet->add_flag("--opening", sheetOptions.openingOnly, "Only as they open, which gives nothing away");
    sheet->add_option("--columns", sheetOptions.columns, "Levels in a row")->check(CLI::PositiveNumber);
    // May go beyond the largest scale that the sheet would choose by itself.
    sheet->add_option("--scale", sheetOptions.scale, "Pixels to one of the screen's")
        ->check(CLI::Range(0.05, 2.0));
    sheet->add_option("--hints", sheetOptions.hintsFile, "Also writes the levels' texts to this file");

    // The seconds apply to each level's own trial, or once to the whole run with --app, where the
    // chosen levels are those that the monkey may open and solve.
    MonkeyOptions monkeyOptions;
    CLI::App* monkey =
        levelCommand("monkey", "Plays at random", [&] { return RunMonkey(context, monkeyOptions); });
    monkey->add_option("--seconds", monkeyOptions.seconds, "Game seconds, in each level or in the app (10)")
        ->check(CLI::PositiveNumber);
    monkey->add_flag("--app", monkeyOptions.wholeApp, "Across the whole game instead of in each level");

    levelCommand("check", "Checks the content", [&] { return CheckContent(context); });

    int tours = 10;
    levelCommand("bench", "Measures speed and memory", [&] { return RunBench(context, tours); })
        ->add_option("--tours", tours, "Times to open every level (10)")
        ->check(CLI::Range(2, 1000));

    // Runs the chosen command too. On a usage error or a request for help the macro returns from
    // main, so `passed` is read only after a command has finished.
    CLI11_PARSE(app, argc, argv);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
