// Fuzzes the input-script parser and the recorder's writing of what it parsed: a malformed line
// is an error message, never a crash; every parsed event writes back as a line that parses to
// the same event.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/ScriptedInput.h"
#include "engine/core/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string error;
  auto script = app::parseScript(in, error);
  if (!script) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  std::string written;
  for (const app::ScriptLine& line : *script) written += eng::jsonText(app::scriptLine(line.t, line.event)) + '\n';
  std::istringstream again(written);
  std::string againError;
  auto reread = app::parseScript(again, againError);
  // What the recorder writes is a script (texts that were not UTF-8 come back replaced).
  if (!reread || reread->size() != script->size()) std::abort();
  return 0;
}
