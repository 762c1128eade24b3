#include "framework/storage/JsonFields.h"

#include "engine/Log.h"

namespace tricklet::Kestrel {

double JsonFields::Widen(float number) { return Json{fmt::format("{}", number)}.AsNumber().value_or(0); }

void JsonFields::WarnOfMismatch(const Json& json, std::string_view name) {
    Log::Warning("JSON: {:.60} does not suit \"{}\" and is ignored", json.ToString(), name);
}

}  // namespace tricklet::Kestrel
