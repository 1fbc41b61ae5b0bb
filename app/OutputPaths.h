#pragma once
// The files a run writes (--log, --record, --analytics, --screenshot, --dump) may never be the save, one
// of its companions (-wal, -shm, -journal) or the input script: writing there would destroy them.
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"

namespace app {

struct OutputFile {
  std::string option;  // "--log"
  std::string path;
};
// Every file the options ask the run to write; `analytics` is the analytics file in effect.
std::vector<OutputFile> outputFiles(const Options& o, const std::string& analytics);
// Why an output is not allowed ("--log names the save ..."), or nothing.
std::optional<std::string> forbiddenOutput(const std::vector<OutputFile>& outputs, const std::string& save,
                                           const std::string& inputScript);

}  // namespace app
