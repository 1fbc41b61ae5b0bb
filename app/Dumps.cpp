/*
 * Splits the requested dumps into timed and at-exit ones, then writes the timed ones in order as
 * the clock passes them. One cursor, next_, runs through the sorted times, so a timed dump is
 * either tried once or warned about at exit.
 */
#include "app/Dumps.h"

#include <algorithm>
#include <fstream>

#include "engine/content/SceneDump.h"
#include "engine/runtime/Runtime.h"

namespace app {

Dumps::Dumps(std::vector<DumpAt> dumps, const eng::Catalogue& catalogue) : catalogue_(&catalogue) {
  for (DumpAt& d : dumps) {
    if (d.time) timed_.push_back(std::move(d));
    else atExit_.push_back(std::move(d.file));
  }
  // The cursor stops at the first time not yet reached, so times must ascend; equal times keep the
  // order they were given in.
  std::stable_sort(timed_.begin(), timed_.end(), [](const DumpAt& a, const DumpAt& b) { return *a.time < *b.time; });
}

void Dumps::afterFrame(eng::Runtime& rt) {
  while (next_ < timed_.size() && rt.clock().realTime() >= *timed_[next_].time - 1e-9) write(rt, timed_[next_++].file);
}

void Dumps::atExit(eng::Runtime& rt) {
  afterFrame(rt);  // a time the run just reached (--seconds 0 --dump x@0)
  for (; next_ < timed_.size(); ++next_)
    rt.log().warning("no dump " + timed_[next_].file + ": the run ended before " + std::to_string(*timed_[next_].time) +
                     " s");
  for (const std::string& file : atExit_) write(rt, file);
}

void Dumps::write(eng::Runtime& rt, const std::string& file) {
  const eng::Scene* scene = rt.scene();
  std::ofstream out(file, std::ios::out | std::ios::trunc);
  if (scene && out) {
    eng::writeDump(out, eng::dumpScene(*scene, catalogue_));
    // Pushes buffered text out now, so a failed write shows in the stream state tested below.
    out.flush();
  }
  if (!scene || !out) rt.log().warning("cannot write the dump " + file);
}

}  // namespace app
