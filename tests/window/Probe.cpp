// The desktop phone with no game in it. It prints what a level would feel, for test_window.py to read.
#include <unistd.h>

#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "platform/phone/Desktop.h"

namespace tricklet {
namespace {

/// Which way the phone leans, as far as a level that reads tilts can tell.
std::string_view Tilt(Vec3 gravity) {
    if (gravity.x < -0.5f) return "left";
    if (gravity.x > 0.5f) return "right";
    if (gravity.y > 0.5f) return "away";
    if (gravity.y < -0.5f) return "towards";
    return "flat";
}

std::string Fingers() {
    std::string line = "fingers";
    for (const Touch& touch : Input::I().Touches()) {
        if (!touch.IsLifted()) line += fmt::format(" {:.0f},{:.0f}", touch.position.x, touch.position.y);
    }
    return line;
}

void Probe(const std::filesystem::path& dataFolder) {
    Desktop desktop(dataFolder);
    Engine engine(desktop.Equip());
    Phone phone;
    const Input& input = Input::I();
    Store& store = Store::I();
    fmt::print("saved {}\n", store.GetInt("shakes"));

    std::string fingers;
    std::string_view tilt = "flat";
    Vec3 acceleration = input.Acceleration();
    bool typing = false;
    const auto untranslated = [](std::string_view key) { return std::string(key); };
    desktop.Run(phone, untranslated, [&] {
        engine.Step();
        if (fingers != Fingers()) fmt::print("{}\n", fingers = Fingers());

        if (tilt != Tilt(input.Gravity())) fmt::print("tilt {}\n", tilt = Tilt(input.Gravity()));

        const Vec3 rise = input.Acceleration() - acceleration;
        acceleration = input.Acceleration();
        if (std::max({rise.x, rise.y, rise.z}) > 0.8f) {
            store.SetInt("shakes", store.GetInt("shakes") + 1);
            fmt::print("shake {} with {} down\n", store.GetInt("shakes"), input.TouchCount());
        }

        if (input.WasPressed(Key::Enter)) {
            Device::I().SetTextEntry(typing = !typing);
            fmt::print("typing {}\n", typing);
        }
        for (const Input::Keystroke& keystroke : input.Keystrokes()) {
            const auto* text = std::get_if<std::string>(&keystroke);
            if (text) fmt::print("typed {}\n", *text);
            // A step that never ends, as one that waits for what never comes.
            if (text && *text == "z") {
                fmt::print("stuck\n");
                std::fflush(stdout);
                for (;;) pause();
            }
        }

        if (Time::Steps() % 30 == 0) fmt::print("half a second\n");
        std::fflush(stdout);
    });
}

}  // namespace
}  // namespace tricklet

int main(int argc, char** argv) {
    if (argc != 2) return EXIT_FAILURE;
    tricklet::Probe(argv[1]);
}
