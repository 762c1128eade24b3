#pragma once

#include <string>

#include "host/Wire.h"

namespace tricklet::Host {

/// The fields of the record that travels with `key`, with blanks between them; pairs read "key=value".
std::string DescribeRecord(std::int32_t key, ByteView record);

}  // namespace tricklet::Host
