/*
 * Evaluates the words of a script against the running game. Evaluate tries numbers, quoted texts
 * and a few fixed words, then hands a path to PathReader. That starts from a level, a panel or a
 * named node and applies one piece of the path after another, each to the value that the last one
 * gave. AsNode, AsNumber and AsText turn the result into what a step needs, and the reader itself
 * uses the first two on the way.
 */
#include "drive/script/Values.h"

#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

#include "drive/script/Words.h"
#include "drive/session/Screens.h"
#include "drive/sets/LevelSet.h"
#include "engine/Device.h"
#include "engine/Scene.h"
#include "engine/draw/Text.h"
#include "framework/panels/UIPanelManager.h"

namespace tricklet::Drive {
namespace {

using Objects = std::vector<Ref<Object>>;
using Numbers = std::vector<double>;

// A panel that exists but is not shown is treated like one that does not exist.
Ref<Object> ShownPanel(std::string_view name) {
    const auto panel = Kestrel::UIPanelManager::I().Find(name);
    if (panel && panel->IsShown()) return panel;
    throw Absent("{} is not shown; the panels shown are {}", name, Screens::ShownPanelNames());
}

Ref<Object> CurrentLevel() {
    const Ref<Component> level = CurrentSet() ? CurrentSet()->CurrentComponent() : nullptr;
    if (!level) throw Absent("no level is shown");
    return level;
}

void CollectNamed(const Node& parent, std::string_view name, std::vector<Ref<Node>>& found) {
    for (const auto& child : parent.ChildList()) {
        // An inactive node hides all that is below it, so its whole branch is skipped.
        if (!child->IsActiveSelf()) continue;
        // The search goes on below a match. Parents come before children and siblings keep their
        // order, which FindNamed relies on to tell what is drawn last.
        if (child->Name() == name && Screens::IsPresent(*child)) found.emplace_back(child.get());
        CollectNamed(*child, name, found);
    }
}

/// Of several, the one drawn last, preferring those that can be seen.
Ref<Object> FindNamed(std::initializer_list<Ref<Node>> roots, std::string_view name) {
    std::vector<Ref<Node>> found;
    for (const Ref<Node> root : roots) CollectNamed(*root, name, found);
    if (found.empty()) throw Absent("no visible node is called \"{}\"", name);
    // Searches from the back: of three matches with only the first two visible, the second is
    // taken. If none is visible the last match is returned, so that the caller can still say where
    // it is.
    const auto seen =
        std::find_if(found.rbegin(), found.rend(), [](Ref<Node> node) { return Screens::IsVisible(*node); });
    return seen != found.rend() ? *seen : found.back();
}

/// What every node can tell about itself.
std::optional<Value> Property(const Node& node, std::string_view name) {
    if (name == "x") return Screens::CentreOf(node).x;
    if (name == "y") return Screens::CentreOf(node).y;
    if (name == "rotation") return WrapDegrees(node.Rotation());
    if (name == "scale") return node.Scale().x;
    if (name == "name") return node.Name();
    if (name == "count") return static_cast<double>(node.ChildCount());
    if (name == "parent") return Ref<Object>(node.Parent());
    if (name == "text") {
        const auto labels = node.GetAllBelow<Text>();
        // The first label at or below the node speaks for it. Without one there is no such
        // property, and Member reports the name as unknown.
        if (!labels.empty()) return labels.front()->PlainText();
    }
    return {};
}

// The first source that knows the name wins: the list or point itself, then the component that the
// value refers to, then the node's components in order, and last the node's general properties. So
// a component's field called `x` hides the position of the node.
Value Member(const Value& owner, std::string_view name) {
    if (const auto* list = std::get_if<Objects>(&owner); list && name == "count") return 1.0 * list->size();
    if (const auto* list = std::get_if<Numbers>(&owner); list && name == "count") return 1.0 * list->size();
    if (const auto* point = std::get_if<Vec2>(&owner); point && (name == "x" || name == "y")) {
        return name == "x" ? point->x : point->y;
    }
    const Ref<Node> node = AsNode(owner);
    // AsNode has thrown by now unless the value holds an object, so this get can't fail. The
    // result is empty when the object is a node and not a component.
    const Ref<Component> own = std::get<Ref<Object>>(owner).As<Component>();
    if (auto reading = own ? Fields::Inspect(*own, name) : std::nullopt) return *reading;
    for (const auto& component : node->Components()) {
        if (auto reading = Fields::Inspect(*component, name)) return *reading;
    }
    if (auto property = Property(*node, name)) return *property;
    throw Error("{} has no field or state \"{}\"", own ? ComponentTypes::NameOf(*own) : node->Name(), name);
}

Value Element(const Value& owner, double position) {
    // The position is cut to a whole number, so 1.9 picks element 1.
    const auto pick = [index = static_cast<int>(position)](const auto& list) {
        const int size = static_cast<int>(list.size());
        // Negative positions count from the end: among 3, -1 is the last and -3 the first, while 3
        // and -4 throw.
        if (index < -size || index >= size) throw Absent("there is no [{}] among {}", index, size);
        return list[index < 0 ? size + index : index];
    };
    if (const auto* list = std::get_if<Objects>(&owner)) return pick(*list);
    if (const auto* list = std::get_if<Numbers>(&owner)) return pick(*list);
    return Ref<Object>(pick(AsNode(owner)->Children()));
}

class PathReader {
public:
    explicit PathReader(std::string_view path) : rest_(path) {}

    // `$road.cars[0]@wheel.x+40` goes from the level to its `road`, to `cars`, to the first of
    // them, to a node `wheel` below it, to its x, and adds 40.
    Value Read() {
        Value value = Root();
        while (!rest_.empty()) {
            if (Take('.') || Take('$')) {
                // A sign ends a member name, so that `.x+40` can add. Node names do not stop
                // there, so `@road-2` looks for a node called "road-2".
                value = Member(value, Until(".[@/$+-"));
            } else if (Take('@') || Take('/')) {
                value = FindNamed({AsNode(value)}, Until(kAfterNodeName));
            } else if (Take('[')) {
                // What stands in the brackets is evaluated as a word of its own, so it may be a
                // path with brackets in it.
                value = Element(value, AsNumber(Evaluate(UntilClosingBracket())));
            } else if (const auto addend = ToNumber(rest_)) {
                // The number must be all that is left, and it ends the path.
                return AsNumber(value) + *addend;
            } else {
                throw Error("\"{}\" can't be read", rest_);
            }
        }
        return value;
    }

private:
    static constexpr std::string_view kAfterNodeName = ".[@/$";

    Value Root() {
        // The `$` is left in place, so that the loop in Read takes it and reads the member that
        // follows.
        if (rest_.starts_with('$')) return CurrentLevel();
        // The canvas comes second, so its node is preferred to one of the same name in the world
        // when both can be seen.
        if (Take('@')) return FindNamed({&Scene::I().World(), &Scene::I().Canvas()}, Until(kAfterNodeName));
        return ShownPanel(Until("$@"));
    }

    bool Take(char sign) {
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    std::string_view Until(std::string_view stops) {
        const std::string_view taken = rest_.substr(0, rest_.find_first_of(stops));
        if (taken.empty()) throw Error("a name is missing");
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view UntilClosingBracket() {
        // Starts at 1 because the opening bracket is already taken. From `$order[1]].x` this gives
        // `$order[1]` and leaves `.x`.
        int depth = 1;
        for (std::size_t i = 0; i < rest_.size(); ++i) {
            depth += (rest_[i] == '[') - (rest_[i] == ']');
            if (depth == 0) return std::exchange(rest_, rest_.substr(i + 1)).substr(0, i);
        }
        throw Error("a \"]\" is missing");
    }

    std::string_view rest_;
};

std::string ClockDigits() {
    const LocalTime now = Device::I().Now();
    // Taking off the start of the day leaves the time of day.
    const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
    // Text and not a number, so 09:07 keeps its leading zero as `0907`.
    return fmt::format("{:02}{:02}", time.hours().count(), time.minutes().count());
}

/// The game's resident memory, in MiB.
double ResidentMegabytes() {
    // The file counts in pages, and its first number, the total size, is read only to get to the
    // second. With pages of 4096 bytes, 2560 resident pages are 10 MiB.
    double pages = 0, resident = 0;
    if (!(std::ifstream("/proc/self/statm") >> pages >> resident))
        throw Error("memory can't be measured here");
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

Value Evaluate(std::string_view word) {
    // The order matters: quotes are tested before the fixed words and paths, so `"clock"` and
    // `"$road"` stay texts.
    if (const auto number = ToNumber(word)) return *number;
    if (IsQuoted(word)) return Unquote(word);
    if (word == "true" || word == "false") return word == "true" ? 1.0 : 0.0;
    if (word == "clock") return ClockDigits();
    if (word == "memory") return ResidentMegabytes();
    // A path needs a `$` or an `@`. Without this test a mistyped word would be looked up as the
    // name of a panel.
    if (word.find_first_of("$@") == word.npos) throw Error("\"{}\" is no number, text or place", word);
    return PathReader(word).Read();
}

Ref<Node> AsNode(const Value& value) {
    const auto* object = std::get_if<Ref<Object>>(&value);
    if (!object) throw Error("expected a node, not {}", AsText(value));
    // A component stands for the node that it is on. An empty reference passes both tests and ends
    // in Absent, while a value of another type has thrown Error above.
    if (const Ref<Node> node = object->As<Node>()) return node;
    if (const Ref<Component> component = object->As<Component>()) return component;
    throw Absent("the field holds nothing");
}

double AsNumber(const Value& value) {
    if (const auto* number = std::get_if<double>(&value)) return *number;
    // A text that reads as a number counts as one, so what a label shows can be used in sums.
    if (const auto* text = std::get_if<std::string>(&value); text && ToNumber(*text)) return *ToNumber(*text);
    if (std::holds_alternative<std::monostate>(value)) throw Absent("the field holds no number");
    throw Error("expected a number, not {}", AsText(value));
}

std::string AsText(const Value& value) {
    struct {
        std::string operator()(std::monostate) const { return "nothing"; }
        // Nine significant digits and no trailing zeros: 3.0 is written `3`, which lets whole
        // results be typed or tapped digit by digit.
        std::string operator()(double number) const { return fmt::format("{:.9g}", number); }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(Vec2 point) const { return fmt::format("{:.0f},{:.0f}", point.x, point.y); }
        std::string operator()(Ref<Object> object) const {
            return object ? AsNode(object)->Path() : "nothing";
        }
        std::string operator()(const Objects& list) const { return fmt::format("a list of {}", list.size()); }
        // Joined without a separator, so a list of digits reads as one number.
        std::string operator()(const Numbers& list) const { return fmt::format("{}", fmt::join(list, "")); }
    } describe;
    return std::visit(describe, value);
}

}  // namespace tricklet::Drive
