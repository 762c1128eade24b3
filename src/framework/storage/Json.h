#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tricklet::Kestrel {

/// A parsed JSON value. Records rarely meet it; see JsonUtils.h.
class Json {
public:
    struct Member;
    using Items = std::vector<Json>;
    using Members = std::vector<Member>;

    /// None, after a warning, when the text is no JSON.
    static std::optional<Json> Parse(std::string_view text);
    /// Compact, members in their order.
    std::string ToString() const;

    bool IsNull() const { return value.index() == 0; }
    /// Null for a missing member, or when this is no object. An exact name wins over one in another case.
    const Json* Find(std::string_view name) const;

    // Configurations are written by hand, so 1 passes for true, "7" for 7 and 7 for "7".

    std::optional<bool> AsBool() const;
    std::optional<std::int64_t> AsInteger() const;
    std::optional<double> AsNumber() const;
    std::optional<std::string> AsText() const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> value;
};

struct Json::Member {
    std::string name;
    Json value;
};

}  // namespace tricklet::Kestrel
