#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Callback.h"
#include "engine/Math.h"
#include "engine/Node.h"

namespace tricklet {

class Component;
class Fields;
class TemplateBuilder;
struct Document;

/// A value in a template. A type becomes usable as a field by an overload of
/// `void Read(const FieldValue&, T&)`, or by a `Bind(Fields&)` member. Accessors fail on the wrong kind.
class FieldValue {
public:
    FieldValue(const Document& document, const TemplateBuilder* builder = nullptr, Node* node = nullptr)
        : document_(&document), builder_(builder), node_(node) {}

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    double Number() const;
    const std::string& String() const;
    std::vector<FieldValue> Items() const;
    std::vector<std::pair<std::string, FieldValue>> Members() const;
    /// A content address; "./egg.svg" and "../egg.svg" start from the file that holds the value.
    std::string Address() const;
    /// The nearest node of that name or id: under the component's own node, else under its parent,
    /// and so on up to the template's root. "." is the component's own node, "a/b" a "b" below an "a".
    Ref<Node> Target() const;
    /// The node whose component is being read.
    Ref<Node> Owner() const { return node_; }

    /// The value that goes with this text: `value.Choice<Side>({{"left", Side::Left}, ...})`.
    template <class T>
    T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::string names;
        for (const auto& [name, choice] : choices) {
            if (name == String()) return choice;
            names.append(" ").append(name);
        }
        Fail("\"" + String() + "\" is not one of:" + names);
    }

    /// Throws an `Error` that gives the file and the line.
    [[noreturn]] void Fail(std::string_view why) const;
    const Document& Source() const { return *document_; }

private:
    friend class Fields;

    const Document* document_;
    const TemplateBuilder* builder_;
    Node* node_;
};

void Read(const FieldValue& value, bool& out);
void Read(const FieldValue& value, int& out);
void Read(const FieldValue& value, float& out);
void Read(const FieldValue& value, std::string& out);
/// [x, y], one number for both, or a place in a rectangle: "centre", "top", "bottom-left" and so on.
void Read(const FieldValue& value, Vec2& out);
/// "#RRGGBB" or "#RRGGBBAA".
void Read(const FieldValue& value, Color& out);
void Read(const FieldValue& value, Insets& out);
void Read(const FieldValue& value, Ref<Node>& out);
/// The name of a handler on this node or above it (see `Fields::Handler`).
void Read(const FieldValue& value, Signal<>& out);

template <class T>
void Read(const FieldValue& value, Ref<T>& out) {
    out = value.Target()->Get<T>();
    if (!out) value.Fail("\"" + value.String() + "\" lacks the component that this field needs");
}

template <class T>
requires requires(T& record, Fields& fields) { record.Bind(fields); }
void Read(const FieldValue& value, T& out);

template <class T>
void Read(const FieldValue& value, std::optional<T>& out);

template <class T>
void Read(const FieldValue& value, std::map<std::string, T>& out);

template <class T>
void Read(const FieldValue& value, std::vector<T>& out) {
    out.clear();
    for (const FieldValue& item : value.Items()) {
        T element{};
        Read(item, element);
        out.push_back(std::move(element));
    }
}

template <class T>
void Read(const FieldValue& value, std::optional<T>& out) {
    Read(value, out.emplace());
}

template <class T>
void Read(const FieldValue& value, std::map<std::string, T>& out) {
    for (const auto& [key, member] : value.Members()) Read(member, out[key]);
}

/// What a field holds right now, as far as a script can use it.
using FieldReading = std::variant<std::monostate, double, std::string, Vec2, Ref<Object>,
                                  std::vector<Ref<Object>>, std::vector<double>>;

/// A class lists its fields once, in `Bind`; that list serves to load templates, to find handlers
/// and to let the driver aim.
///
///     void Bind(Fields& f) override { f("road", road)("speed", speed).Optional("guide", guide); }
///
/// A template must fill every `Ref` field that is not `Optional`; other fields keep their defaults.
/// A template that gives a plain value in place of an object sets the first field.
class Fields {
public:
    template <class T>
    Fields& operator()(std::string_view name, T& member) {
        return Declare(name, member, kIsRef<T>);
    }
    template <class T>
    Fields& Optional(std::string_view name, T& member) {
        return Declare(name, member, false);
    }
    class StateList;
    /// Not a template field: state that a solution script may read to aim or to wait. Names chained on
    /// after it, `f.State("a", a)("b", b)`, are state too.
    template <class T>
    StateList State(std::string_view name, const T& member);
    /// An operation that template buttons and animation events can call by name.
    Fields& Handler(std::string_view name, std::function<void()> handler);

    /// Reads `value` into whatever `bind` declares. Unknown and missing fields are errors.
    static void Load(const FieldValue& value, const std::function<void(Fields&)>& bind);
    /// None when the component has no field or state of that name.
    static std::optional<FieldReading> Inspect(Component& component, std::string_view name);
    /// The nearest handler of that name on the node or above it; empty when there is none.
    static Callback<> FindHandlerAbove(Node& node, std::string_view name);

private:
    enum class Mode { Load, Inspect, FindHandler };

    template <class T>
    static constexpr bool kIsRef = requires(T ref) {
        ref.Id().Find();
    };

    explicit Fields(Mode mode) : mode_(mode) {}
    std::optional<FieldValue> Take(std::string_view name, bool required);

    template <class T>
    Fields& Declare(std::string_view name, T& member, bool required) {
        if (mode_ != Mode::Load) {
            State(name, member);
            return *this;
        }
        if (const auto value = Take(name, required)) Read(*value, member);
        return *this;
    }

    template <class T>
    static FieldReading ReadingOf(const T& member) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            return static_cast<double>(member);
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Vec2>) {
            return member;
        } else if constexpr (requires { member.has_value(), *member; }) {
            return member ? ReadingOf(*member) : FieldReading();
        } else if constexpr (kIsRef<T>) {
            return Ref<Object>(member.Id().Find());
        } else if constexpr (requires { member.front().Id().Find(); }) {
            std::vector<Ref<Object>> all;
            all.reserve(member.size());
            for (const auto& ref : member) all.emplace_back(ref.Id().Find());
            return all;
        } else if constexpr (requires { requires std::is_arithmetic_v<typename T::value_type>; }) {
            return std::vector<double>(member.begin(), member.end());
        } else {
            return {};
        }
    }

    Mode mode_;
    const FieldValue* source_ = nullptr;
    std::vector<std::string_view> declared_;
    /// The first required field that was not given.
    std::string_view missing_;
    std::string_view wanted_;
    std::optional<FieldReading> reading_;
    std::function<void()> handler_;
};

/// What `Fields::State` gives back, so that the names chained on after it stay state.
class Fields::StateList {
public:
    explicit StateList(Fields& fields) : fields_(fields) {}
    template <class T>
    StateList& operator()(std::string_view name, const T& member) {
        fields_.State(name, member);
        return *this;
    }
    template <class T>
    StateList& State(std::string_view name, const T& member) {
        return (*this)(name, member);
    }

private:
    Fields& fields_;
};

template <class T>
Fields::StateList Fields::State(std::string_view name, const T& member) {
    if (mode_ == Mode::Inspect && name == wanted_) reading_ = ReadingOf(member);
    return StateList(*this);
}

template <class T>
requires requires(T& record, Fields& fields) { record.Bind(fields); }
void Read(const FieldValue& value, T& out) {
    Fields::Load(value, [&](Fields& fields) { out.Bind(fields); });
}

}  // namespace tricklet
