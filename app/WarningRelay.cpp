/*
 * Buffers warnings while no log is attached, before attach() as well as after detach(): up to 100
 * wait for the next attach() or the destructor, and further ones go to stderr at once, ahead of
 * those waiting.
 */
#include "app/WarningRelay.h"

#include <iostream>

#include "engine/core/Log.h"
#include "engine/core/ShownText.h"

namespace app {

WarningRelay::~WarningRelay() {
  for (const std::string& w : waiting_) std::cerr << "castledrop: warning: " << eng::printableText(w) << '\n';
}

void WarningRelay::attach(eng::Log& log) {
  log_ = &log;
  for (const std::string& w : waiting_) log.warning(w);
  waiting_.clear();
}

void WarningRelay::detach() { log_ = nullptr; }

void WarningRelay::operator()(const std::string& message) {
  if (log_) log_->warning(message);
  else if (waiting_.size() < 100) waiting_.push_back(message);
  else std::cerr << "castledrop: warning: " << eng::printableText(message) << '\n';
}

}  // namespace app
