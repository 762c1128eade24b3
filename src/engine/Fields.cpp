/*
 * Turns the values of a template document into C++ members, and finds handlers and readable state
 * by running the same `Bind` in another mode. `Load` hands a `Fields` to `bind`; each field
 * declared there goes through `Take`, and a value found goes on to a `Read` overload, which calls
 * `Load` again for a nested record. Names gather in `declared_` on the way, so unknown and missing
 * fields can be reported only after `bind` returns. A `FieldValue` merely points at its document,
 * builder and node, which must outlive it.
 */
#include "engine/Fields.h"

#include <filesystem>

#include "engine/Component.h"
#include "engine/assets/Document.h"
#include "engine/assets/TemplateBuilder.h"

namespace tricklet {

namespace {

template <class T>
const T& Expect(const Document& document, std::string_view what) {
    if (const T* value = std::get_if<T>(&document.value)) return *value;
    document.Fail(fmt::format("expected {}", what));
}

/// One number for all, or one each.
template <std::size_t N>
std::array<float, N> ReadNumbers(const FieldValue& value) {
    std::array<float, N> numbers{};
    // A value that is no list is repeated N times: 8 read as four numbers gives 8, 8, 8, 8. A list
    // must have exactly N items, so [1, 2] fails there.
    const auto items = value.IsArray() ? value.Items() : std::vector(N, value);
    if (items.size() != N) value.Fail(fmt::format("expected {} numbers", N));
    for (std::size_t i = 0; i < N; ++i) Read(items[i], numbers[i]);
    return numbers;
}

}  // namespace

bool FieldValue::IsNull() const { return document_->IsNull(); }
bool FieldValue::IsBool() const { return std::holds_alternative<bool>(document_->value); }
bool FieldValue::IsNumber() const { return std::holds_alternative<double>(document_->value); }
bool FieldValue::IsString() const { return std::holds_alternative<std::string>(document_->value); }
bool FieldValue::IsArray() const { return std::holds_alternative<Document::Array>(document_->value); }
bool FieldValue::IsObject() const { return std::holds_alternative<Document::Members>(document_->value); }

bool FieldValue::Bool() const { return Expect<bool>(*document_, "true or false"); }
double FieldValue::Number() const { return Expect<double>(*document_, "a number"); }
const std::string& FieldValue::String() const { return Expect<std::string>(*document_, "a text"); }

std::vector<FieldValue> FieldValue::Items() const {
    std::vector<FieldValue> items;
    for (const Document& item : Expect<Document::Array>(*document_, "a list")) {
        // Builder and node are passed down, so that a name inside a nested list still resolves
        // from the same node.
        items.emplace_back(item, builder_, node_);
    }
    return items;
}

std::vector<std::pair<std::string, FieldValue>> FieldValue::Members() const {
    std::vector<std::pair<std::string, FieldValue>> members;
    for (const auto& [key, member] : Expect<Document::Members>(*document_, "an object")) {
        members.emplace_back(key, FieldValue(member, builder_, node_));
    }
    return members;
}

std::string FieldValue::Address() const {
    if (!String().starts_with('.')) return String();
    // For a value in "levels/one/a.json", "../egg.svg" becomes "levels/egg.svg". Text that does
    // not start with a dot is returned as it stands.
    return (std::filesystem::path(*document_->file).parent_path() / String()).lexically_normal().string();
}

Ref<Node> FieldValue::Target() const {
    // Without a builder no name can be resolved, so this fails as for an unknown node. With one,
    // `node_` must not be null.
    const Ref<Node> target = builder_ ? builder_->Resolve(*node_, String()) : nullptr;
    if (!target) Fail(fmt::format("there is no node \"{}\"", String()));
    return target;
}

void FieldValue::Fail(std::string_view why) const { document_->Fail(why); }

void Read(const FieldValue& value, bool& out) { out = value.Bool(); }
void Read(const FieldValue& value, float& out) { out = static_cast<float>(value.Number()); }
void Read(const FieldValue& value, std::string& out) { out = value.String(); }
void Read(const FieldValue& value, Ref<Node>& out) { out = value.Target(); }

void Read(const FieldValue& value, int& out) {
    const double number = value.Number();
    // Checked before the cast, which is undefined for a number that does not fit. 2.5 fails the
    // first test, and so does NaN, as it differs from itself; infinity fails the second. The
    // lowest int, -2147483648, is refused too, since its absolute value is one above the maximum.
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max()) {
        value.Fail("expected a whole number");
    }
    out = static_cast<int>(number);
}

// A text gives fractions of a rectangle with y counted upwards, so "top-left" is {0, 1}. A single
// number fills both: 2 gives {2, 2}.
void Read(const FieldValue& value, Vec2& out) {
    if (value.IsString()) {
        // clang-format off
        out = value.Choice<Vec2>({
            {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
            {"left", {0, 0.5f}},     {"centre", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
            {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}});
        // clang-format on
    } else {
        const auto [x, y] = ReadNumbers<2>(value);
        out = {x, y};
    }
}

void Read(const FieldValue& value, Insets& out) {
    // A list goes left, bottom, right, top, so [1, 2, 3, 4] puts 4 at the top.
    const auto [left, bottom, right, top] = ReadNumbers<4>(value);
    out = {left, bottom, right, top};
}

void Read(const FieldValue& value, Color& out) {
    const auto color = Color::Parse(value.String());
    if (!color) value.Fail("expected a colour such as \"#F92F60\"");
    out = *color;
}

void Read(const FieldValue& value, Signal<>& out) {
    Callback<> handler = Fields::FindHandlerAbove(*value.Owner(), value.String());
    if (!handler) value.Fail(fmt::format("nothing on this node or above it handles \"{}\"", value.String()));
    // Added to the listeners already there, not put in their place. The component that declared
    // the handler owns it, so it falls silent when that component is gone.
    out.Connect(std::move(handler));
}

Fields& Fields::Handler(std::string_view name, std::function<void()> handler) {
    // Handler names do not enter `declared_`, so a template that gives one as a field gets the
    // unknown field error.
    if (mode_ == Mode::FindHandler && name == wanted_) handler_ = std::move(handler);
    return *this;
}

std::optional<FieldValue> Fields::Take(std::string_view name, bool required) {
    // Recorded even when nothing is given: `Load` checks the template's keys against this list,
    // and its first entry is the field that a plain value sets.
    declared_.push_back(name);
    const Document& source = source_->Source();
    const Document* given = source.Find(name);
    if (declared_.size() == 1) {
        // Given both by name and as the plain value, the later one holds.
        const Document* plain = source_->IsObject() ? source.Find(TemplateBuilder::kFirstField) : &source;
        if (!given || (plain && plain > given)) given = plain;
    }
    // An explicit null counts as not given: an optional field keeps its default, and a required
    // one is reported as missing.
    if (given && !given->IsNull()) return FieldValue(*given, source_->builder_, source_->node_);
    if (required && missing_.empty()) missing_ = name;
    return {};
}

void Fields::Load(const FieldValue& value, const std::function<void(Fields&)>& bind) {
    Fields fields(Mode::Load);
    fields.source_ = &value;
    bind(fields);
    // An unknown field first, for a missing one is most often a misspelt one.
    if (value.IsObject()) {
        for (const auto& [key, member] : value.Members()) {
            // The key for the plain value stands for the first field and is not itself declared,
            // so it must be let through here.
            if (key == TemplateBuilder::kFirstField || std::ranges::count(fields.declared_, key) > 0)
                continue;
            std::string known;
            for (const std::string_view name : fields.declared_) known.append(" ").append(name);
            member.Fail(fmt::format("there is no field \"{}\"; these exist:{}", key, known));
        }
    }
    if (!fields.missing_.empty()) value.Fail(fmt::format("the field \"{}\" is missing", fields.missing_));
}

// The result is empty only when no name matched. A match whose type `ReadingOf` cannot convert, or
// an empty optional, gives a reading that holds `std::monostate`.
std::optional<FieldReading> Fields::Inspect(Component& component, std::string_view name) {
    Fields fields(Mode::Inspect);
    fields.wanted_ = name;
    component.Bind(fields);
    return fields.reading_;
}

Callback<> Fields::FindHandlerAbove(Node& node, std::string_view name) {
    Fields fields(Mode::FindHandler);
    fields.wanted_ = name;
    for (Ref<Node> above = &node; above; above = above->Parent()) {
        for (const auto& component : above->Components()) {
            component->Bind(fields);
            // The first component with a match ends the search, so the nearest node wins, and on
            // one node the earlier component. One `Fields` can serve them all because `handler_`
            // stays empty until then.
            if (fields.handler_) return {component.get(), fields.handler_};
        }
    }
    return {};
}

}  // namespace tricklet
