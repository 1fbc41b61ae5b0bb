#pragma once
// The coroutine types of the standard library, wherever it keeps them: <coroutine>, or
// <experimental/coroutine> in the browser build's libc++ (emscripten 3.1.6), which clang's
// coroutines find there too.
#if __has_include(<coroutine>)
#include <coroutine>
namespace eng::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace eng::coro
#else
#include <experimental/coroutine>
namespace eng::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace eng::coro
#endif
