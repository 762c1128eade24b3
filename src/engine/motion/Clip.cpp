/*
 * Turns a clip written in a template or a .clip file into a constant Clip whose tracks hold the
 * nodes they move. ClipReader gathers the members into one map, takes the settings out of it, and
 * reads what is left as events and tracks. The order matters: a setting left in the map would be
 * read as a track, and keys are measured against the clip's length and default ease. A property
 * with several channels becomes one track for each, while sprites become flip books.
 */
#include "engine/motion/Clip.h"

#include "engine/assets/Content.h"
#include "engine/assets/Document.h"
#include "engine/draw/Image.h"
#include "engine/motion/ClipComponent.h"
#include "engine/motion/Keyframes.h"

namespace tricklet {
namespace {

/// What a track's name may end in, and the channels that its values fill.
struct Property {
    std::string_view name;
    std::vector<Channel> channels;
};

// The channels must stand in the order in which Numbers returns their values. "sprite" has none,
// since its pages are not numbers.
const std::vector<Property> kProperties{
    {"at", {Channel::X, Channel::Y}},
    {"x", {Channel::X}},
    {"y", {Channel::Y}},
    {"rotation", {Channel::Rotation}},
    {"size", {Channel::Width, Channel::Height}},
    {"width", {Channel::Width}},
    {"height", {Channel::Height}},
    {"scale", {Channel::ScaleX, Channel::ScaleY}},
    {"scaleX", {Channel::ScaleX}},
    {"scaleY", {Channel::ScaleY}},
    {"opacity", {Channel::Opacity}},
    {"color", {Channel::Red, Channel::Green, Channel::Blue, Channel::Alpha}},
    {"alpha", {Channel::Alpha}},
    {"fill", {Channel::Fill}},
    {"active", {Channel::Active}},
    {"sprite", {}},
};

template <class T>
T As(const FieldValue& value) {
    T result{};
    Read(value, result);
    return result;
}

// Gives one number for each channel of the property. "active" and "color" are handled first: the
// one has a single channel but is written as a bool, and the other would fall through to the pair.
std::vector<float> Numbers(const FieldValue& value, const Property& property) {
    if (property.name == "active") return {value.Bool() ? 1.f : 0.f};
    if (property.name == "color") {
        const auto color = As<Color>(value);
        return {color.r, color.g, color.b, color.a};
    }
    if (property.channels.size() == 1) return {As<float>(value)};
    const auto pair = As<Vec2>(value);
    return {pair.x, pair.y};
}

class ClipReader {
public:
    explicit ClipReader(const FieldValue& value) {
        Gather(value);
        clip_.blend = Take<float>("blend").value_or(0);
        clip_.loop = Take<bool>("loop").value_or(false);
        clip_.relative = Take<bool>("relative").value_or(false);
        ease_ = Take<Ease>("ease").value_or(Ease::InOutSine);
        clip_.seconds = Take<float>("seconds").value_or(0);
        if (clip_.seconds < 0) value.Fail("\"seconds\" cannot be negative");

        for (const auto& [name, member] : members_)
            name == "events" ? ReadEvents(member) : ReadTrack(name, member);
    }

    ClipRef Result() { return std::make_shared<const Clip>(std::move(clip_)); }

private:
    /// Collects the members, laid over those of the file that the clip names.
    void Gather(const FieldValue& value) {
        if (value.IsString()) return GatherFile(value);
        const auto members = value.Members();
        for (const auto& [name, member] : members) {
            if (name == "use") GatherFile(member);
        }
        // The clip's own members come second and replace those of the file, wherever "use" stands
        // among them. With "seconds" 1 in the file and 2 here, the clip lasts 2.
        for (const auto& [name, member] : members) {
            if (name != "use") members_.insert_or_assign(name, member);
        }
    }

    void GatherFile(const FieldValue& address) {
        const std::string file = address.Address() + (address.Address().ends_with(".clip") ? "" : ".clip");
        if (!Content::Exists(file)) address.Fail(fmt::format("there is no clip \"{}\"", file));
        file_ = Document::Parse(Content::Read(file), file);
        // The file's values get the owner of the value that names the file, so track names are
        // looked up from the node that uses the clip.
        for (const auto& [name, member] : FieldValue(file_, nullptr, address.Owner().Get()).Members()) {
            members_.insert_or_assign(name, member);
        }
    }

    // Removes the member as it reads it, so that the constructor's loop meets only events and
    // tracks.
    template <class T>
    std::optional<T> Take(const std::string& name) {
        const auto member = members_.extract(name);
        return member ? std::optional(As<T>(member.mapped())) : std::nullopt;
    }

    std::vector<WrittenKey> Keys(const FieldValue& value, bool stepped) const {
        // A lone value is a single key at time 0. An array is taken as a list of keys, not as one
        // pair.
        if (!value.IsArray() && !value.IsObject()) return {{0, ease_, value}};
        // Each of a list of steps lasts equally long, the last one too.
        const float steps = stepped && value.IsArray() ? static_cast<float>(value.Items().size()) : 0;
        // Four sprites in a clip of 1 second are spread up to 0.75, so they come at 0, 0.25, 0.5
        // and 0.75, and the last one also has its quarter.
        auto keys = ReadKeys(value, clip_.seconds * (steps > 0 ? (steps - 1) / steps : 1), ease_);
        if (keys.front().time < 0 || keys.back().time > clip_.seconds ||
            (keys.size() > 1 && clip_.seconds == 0)) {
            value.Fail("the keys must lie within the clip's \"seconds\"");
        }
        return keys;
    }

    void ReadEvents(const FieldValue& value) {
        if (!value.IsObject())
            value.Fail("events are written as {\"0.2\": \"Handler\", \"end\": \"Handler\"}");
        // ReadKeys sorts them by time, which SendEvents relies on when it stops at the first event
        // still to come.
        for (const WrittenKey& key : Keys(value, true))
            clip_.events.push_back({key.time, key.value.String()});
    }

    /// `name` is "property" or "node.property".
    void ReadTrack(std::string_view name, const FieldValue& value) {
        const std::size_t dot = name.rfind('.');
        const bool ownNode = dot == std::string_view::npos;
        const auto property =
            std::ranges::find(kProperties, ownNode ? name : name.substr(dot + 1), &Property::name);
        if (property == kProperties.end())
            value.Fail(fmt::format("\"{}\" is nothing that a clip can move", name));

        const Ref<Node> node = ownNode ? value.Owner() : value.Owner()->Find(name.substr(0, dot));
        if (!node) value.Fail(fmt::format("there is no \"{}\" below this node", name.substr(0, dot)));
        const std::string_view what = property->name;
        if (ownNode && what == "active") value.Fail("a clip cannot hide the node that plays it");
        if (((what == "sprite" || what == "fill") && !node->Get<Image>()) ||
            ((what == "color" || what == "alpha") && !node->Get<Graphic>())) {
            value.Fail(fmt::format("\"{}\" needs an Image on its node", name));
        }

        const std::vector<WrittenKey> keys = Keys(value, what == "sprite" || what == "active");
        if (what == "sprite") {
            Clip::FlipBook& book = clip_.flipBooks.emplace_back(Clip::FlipBook{node, {}});
            for (const WrittenKey& key : keys) book.pages.push_back({key.time, As<Sprite>(key.value)});
        }
        // For "at", the X track takes the first number of every key and the Y track the second. A
        // sprite has no channels, so it adds no track here.
        for (std::size_t i = 0; i < property->channels.size(); ++i) {
            Clip::Track& track = clip_.tracks.emplace_back(Clip::Track{node, property->channels[i], {}});
            for (const WrittenKey& key : keys)
                track.keys.push_back({key.time, Numbers(key.value, *property)[i], key.ease});
        }
    }

    Clip clip_;
    Ease ease_{};
    /// Keeps alive what `members_` points into.
    Document file_;
    std::map<std::string, FieldValue> members_;
};

}  // namespace

void Read(const FieldValue& value, ClipRef& out) { out = ClipReader(value).Result(); }

}  // namespace tricklet
