#pragma once
// What a behaviour needs to find on an object the scene gave it (a grabbable's outline, a body).
// Its absence is a fault of the scene: the hook stops with one logged error naming the part, as
// for a missing reference, and the frame goes on.
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace eng {

template <class T>
T& required(const SceneObject& o, const char* what) {
  T* found = nullptr;
  if constexpr (std::is_base_of_v<Behaviour, T>) found = o.behaviour<T>();
  else found = o.part<T>();
  if (!found) throw MissingReference(what);
  return *found;
}

}  // namespace eng
