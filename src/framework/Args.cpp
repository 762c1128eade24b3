/*
 * Backs the argument lookups: a wrong type becomes an error with readable names, and an index out
 * of range yields an empty argument.
 */
#include "framework/Args.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/Log.h"

namespace tricklet::Kestrel {
namespace {

std::string ReadableName(const std::type_info& type) {
    if (type == typeid(std::string)) return "text";
    // The demangler allocates with malloc, hence free as the deleter; when it fails, the raw name
    // serves.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

}  // namespace

void Arg::FailAs(const std::type_info& wanted, std::string_view what) const {
    throw Error("{} should be {} but is {}", what, ReadableName(wanted),
                HasValue() ? ReadableName(value_.type()) : "missing");
}

const Arg& Args::operator[](int index) const {
    // Static, so the returned reference outlives the call.
    static const Arg kMissing;
    return index >= 0 && index < Count() ? values_[index] : kMissing;
}

}  // namespace tricklet::Kestrel
