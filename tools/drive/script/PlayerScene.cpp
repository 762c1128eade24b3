// The steps that set the scene.

#include <charconv>

#include "app/util/Parse.h"
#include "drive/script/Player.h"
#include "drive/session/Screens.h"
#include "drive/sets/LevelSet.h"
#include "engine/draw/Capture.h"
#include "framework/panels/UIPanelManager.h"

namespace tricklet::Drive {
namespace {

LocalTime ParseClock(std::string_view text) {
    using namespace std::chrono;
    // The seconds may be left out and then stay 0: `2024-03-15T09:07` fills five fields, the least
    // that is accepted.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    const int read =
        std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s);
    const year_month_day date = year(y) / mo / d;
    // The calendar check refuses days such as 2023-02-29. Negative parts are looked for because
    // `%2d` also reads `-1`.
    if (read < 5 || !date.ok() || std::min({h, mi, s}) < 0 || h > 23 || std::max(mi, s) > 59) {
        throw Error("a time is written 2024-03-15T09:07");
    }
    return local_days(date) + hours(h) + minutes(mi) + seconds(s);
}

Kestrel::Args ParsePanelArguments(Words& words) {
    Kestrel::Args arguments;
    while (!words.IsEmpty()) {
        const std::string_view word = words.Next("the argument");
        // Tested here because ParseStoreValue knows no booleans and would refuse the bare words.
        if (word == "true" || word == "false") {
            arguments.Add(word == "true");
        } else {
            // The visit hands over the type that was parsed, so `5` is added as an integer, `5.0`
            // as a float and `"5"` as a text.
            std::visit([&](const auto& value) { arguments.Add(value); }, ParseStoreValue(word));
        }
    }
    return arguments;
}

}  // namespace

// The order of the tests sets the type: quotes come first, so `"12"` stays a text, and integers
// come before other numbers, so `12` does not become a float.
Store::Value ParseStoreValue(std::string_view text) {
    if (IsQuoted(text)) return Unquote(text);
    if (const auto integer = ParseInt(text)) return *integer;
    if (const auto number = ToNumber(text)) return static_cast<float>(*number);
    throw Error("{} is no number, and a text needs quotes", text);
}

std::int32_t ParseHostKey(std::string_view text) {
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    std::int32_t key = 0;
    // from_chars does not skip a `0x`, so it is stepped over here: `0x1F` gives 31. A lone `0x`,
    // trailing characters as in `12ab`, and values beyond 32 signed bits such as `0xFFFFFFFF` all
    // end in the error below.
    const auto [end, error] = std::from_chars(text.begin() + (hex ? 2 : 0), text.end(), key, hex ? 16 : 10);
    if (error != std::errc() || end != text.end()) throw Error("a key is a number, not \"{}\"", text);
    return key;
}

bool Player::SetScene(std::string_view verb, Words& words) {
    if (verb == "store") {
        // Read in its own statement, because Rest in the same call might otherwise be evaluated
        // first and take the key as well.
        std::string key = Unquote(words.Next("the key"));
        session_.PresetStore(std::move(key), ParseStoreValue(words.Rest("the value")));
    } else if (verb == "param") {
        const std::string name(words.Next("the name")), text(words.IsEmpty() ? "" : words.Rest("the text"));
        // Captured by copy, here and in the steps below, so that the closure does not depend on
        // this step's words or locals.
        session_.ConfigureHost([=](Host::Machine& host) { host.SetRemoteParameter(name, text); });
    } else if (verb == "host") {
        const std::string json(words.Rest("the settings"));
        session_.ConfigureHost([=](Host::Machine& host) { host.Override(json); });
    } else if (verb == "video") {
        using enum Host::VideoMode;
        const auto mode =
            words.Choice<Host::VideoMode>({{"rewarded", Rewarded}, {"failed", Failed}, {"unready", Unready}});
        session_.ConfigureHost([=](Host::Machine& host) { host.SetVideoMode(mode); });
    } else if (verb == "locale") {
        session_.phone.locale = words.Next("the locale");
    } else if (verb == "screen") {
        const Vec2 size{NextNumber(words, "the width"), NextNumber(words, "the height")};
        // Checked before the phone is touched, so a refused size leaves the old one in place.
        if (size.x < 1 || size.y < 1) throw Error("that is no screen");
        session_.phone.screenSize = size;
    } else if (verb == "clock") {
        session_.phone.SetClock(ParseClock(words.Next("the time")));
    } else if (verb == "allow-errors") {
        session_.AllowErrors();
    } else if (verb == "launch" || verb == "relaunch") {
        // `launch` guards against a second start while the game runs; after the game has quit it
        // is accepted. `relaunch` starts it in any state.
        if (verb == "launch" && session_.IsLaunched() && !session_.HasQuit())
            throw Error("the game is running already");
        session_.Launch();
    } else if (verb == "open") {
        if (!session_.IsLaunched()) session_.Launch();
        Level::Parse(words.Next("the level")).Open(session_);
    } else if (verb == "dismiss") {
        session_.RequireRunning();
        Screens::DismissPopUps(session_);
    } else if (verb == "show") {
        session_.RequireRunning();
        std::string name(words.Next("the panel"));
        // The name has been taken from the words already, so the arguments are exactly what
        // remains of the step.
        Kestrel::UIPanelManager::I().ShowPanel(std::move(name), ParsePanelArguments(words));
        session_.Step();
        // The result is not looked at, so a panel that does not settle in time does not fail this
        // step.
        session_.WaitUntil(Screens::IsSettled);
    } else if (verb == "shot") {
        const std::filesystem::path file = Unquote(words.Next("the file"));
        const float scale = words.IsEmpty() ? 1 : NextNumber(words, "the scale");
        // `shots/a.png` makes the folder `shots` first. A bare file name has no parent, so there
        // is nothing to make.
        if (file.has_parent_path()) create_directories(file.parent_path());
        Capture::SavePng(Capture::Screen(scale), file);
    } else {
        return false;
    }
    return true;
}

}  // namespace tricklet::Drive
