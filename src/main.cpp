/*
 * Reads the data folder from the command line, sets the game up on it and hands the frame loop to
 * the desktop. main settles the folder and turns exceptions into messages and exit codes. Play
 * builds the desktop, then the host, then the engine, and gives desktop.Run a callback that steps
 * the host before the engine.
 */
#include <CLI/CLI.hpp>

#include "app/text/LanguageManager.h"
#include "engine/Store.h"
#include "engine/input/Input.h"
#include "game/Game.h"
#include "host/HostMachine.h"
#include "platform/phone/Desktop.h"

namespace tricklet {
namespace {

// The callbacks keep references to the desktop and its device, so `desktop` has to outlive the
// host. contentRoots needs at least one entry, as the settings file is looked for in the first.
Host::Setup HostSetup(Desktop& desktop, const EngineSetup& engine) {
    Device& device = desktop.GetDevice();
    return {.settingsFile = engine.contentRoots.front() / "host-settings.json",
            .dataFolder = desktop.Data().Path(),
            .picturesFolder = desktop.Data().PicturesPath(),
            .showNotice = [&device](const std::string& line) { device.ShowNotice(line); },
            .openLink = [&device](const std::string& link) { device.OpenUrl(link); },
            .setFocus = [](bool focused) { Input::I().SetFocus(focused); },
            .quit = [&desktop] { desktop.Quit(); }};
}

void Play(const std::filesystem::path& dataFolder) {
    Desktop desktop(dataFolder);
    const EngineSetup setup = desktop.Equip();
    Host::Machine host(HostSetup(desktop, setup));
    Engine engine(setup);

    Phone phone;
    phone.onVolume = [&](bool up) { host.PressVolume(up ? Host::VolumeKey::Up : Host::VolumeKey::Down); };

    // Traced, a line tells what the screen shows whenever that changes; the frame lines that follow it
    // say that it was drawn.
    const bool traces = std::getenv("TRICKLET_TRACE") != nullptr;
    // Empty at first, so the first screen with a name is printed too.
    std::string screen;
    Game::Start();
    desktop.Run(phone, GameText, [&] {
        // Asked before the steps and again after them, so that a puzzle which closes in between is
        // noticed and the phone put down.
        const bool wasPuzzling = bool(Game::OpenPuzzle());
        host.Step();
        engine.Step();
        if (wasPuzzling && !Game::OpenPuzzle()) phone.PutDown();
        if (traces && screen != Game::Screen()) {
            screen = Game::Screen();
            fmt::print("screen {}\n", screen);
            // Into a pipe, stdout is buffered in blocks, and a reader would get the line late
            // without this.
            std::fflush(stdout);
        }
    });
}

}  // namespace
}  // namespace tricklet

int main(int argc, char** argv) {
    // Declared outside the try, so that the handler for a store in use can still name the folder.
    std::string dataFolder;
    try {
        CLI::App app("Tricklet: one-screen puzzles whose obvious answer is wrong.", "tricklet");
        app.set_version_flag("--version", "Tricklet " TRICKLET_VERSION);
        // Set before the option is added, because capture_default_str takes the value of that
        // moment for the help text.
        dataFolder = tricklet::DataFolder::DefaultPath();
        app.add_option("--data-dir", dataFolder, "Where progress is kept")
            ->type_name("DIR")
            ->capture_default_str()
            ->check(
                [](const std::string& folder) { return folder.empty() ? "the folder needs a name" : ""; });
        CLI11_PARSE(app, argc, argv);
        if (app.count("--data-dir") == 0) {
            std::string ignored;
            dataFolder = tricklet::DataFolder::DefaultPath(&ignored);
            if (!ignored.empty()) fmt::print(stderr, "tricklet: {}\n", ignored);
        }
        tricklet::Play(dataFolder);
        return EXIT_SUCCESS;
    } catch (const tricklet::Store::InUse& error) {
        fmt::print(stderr, "tricklet: {}\n", error.what());
        // Started from a desktop, the player would see nothing happen at all.
        const std::string told = fmt::format(
            "Tricklet is already open, with the progress in {}.\n\nPlay on in that window: a second copy "
            "would "
            "undo what the first one saves.",
            std::filesystem::absolute(dataFolder).string());
        tricklet::Window::Tell("Tricklet is already open", told);
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tricklet: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
