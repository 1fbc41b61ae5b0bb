#pragma once
// PartBuilder: declares the properties of an engine part type that scene files may set, with the
// same binder behaviours use (FieldBinder): a property list that checks keys, loads them, and
// dumps them. Properties load in the order they are declared, whatever the order of the keys in
// the file, so one may depend on another (a mesh's indices on its vertices). `finish` runs after
// the properties present, for checks or work that needs several of them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldBinder.h"

namespace eng {

struct PartType {
  std::string name;
  // Adds a default part of this type to the object.
  std::function<Part&(SceneObject&)> create;
  std::vector<FieldInfo> fields;
  std::function<void(Part&, const json&, const LoadContext&)> finish;

  const FieldInfo* field(std::string_view n) const;
  // Sets the properties present in the JSON object; the others keep their values. An unknown key
  // is a content error listing the known ones. A key equal to `skip` (a part's "type") is left out.
  void apply(Part& part, const json& j, const LoadContext& c, std::string_view skip = {}) const;
  // Every property's current value.
  json dump(const Part& part) const;
};

template <class P>
class PartBuilder : public FieldBinder<P, PartBuilder<P>> {
  using Binder = FieldBinder<P, PartBuilder<P>>;

 public:
  PartBuilder(PartType& t, NameStore& names) : Binder(t.fields, names), t_(&t) {}

  // Runs after the properties of one JSON object were applied (checks across properties, or a
  // rebuild that needs them all). `j` is the whole object.
  PartBuilder& finish(std::function<void(P&, const json& j, const LoadContext&)> fn) {
    t_->finish = [fn](Part& p, const json& j, const LoadContext& c) { fn(static_cast<P&>(p), j, c); };
    return *this;
  }

 private:
  PartType* t_;
};

}  // namespace eng
