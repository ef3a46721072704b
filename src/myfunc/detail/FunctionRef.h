// A non-owning reference to a callable, for routines that call back into
// their caller. It is two pointers wide, never allocates, and must not outlive
// the callable it was made from (pass it down, never keep it).
#ifndef MYFUNC_DETAIL_FUNCTIONREF_H
#define MYFUNC_DETAIL_FUNCTIONREF_H

#include <memory>
#include <type_traits>
#include <utility>

namespace MyFunc::detail {

template <typename Signature>
class FunctionRef;

template <typename R, typename... Args>
class FunctionRef<R(Args...)> {
 public:
  template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, FunctionRef> &&
                                                    std::is_invocable_r_v<R, F&, Args...>>>
  FunctionRef(F&& f) noexcept  // NOLINT: converts implicitly, as a callable parameter should
      : object_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        call_([](void* object, Args... args) -> R {
          return (*static_cast<std::remove_reference_t<F>*>(object))(std::forward<Args>(args)...);
        }) {}

  R operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

 private:
  void* object_;
  R (*call_)(void*, Args...);
};

}  // namespace MyFunc::detail

#endif  // MYFUNC_DETAIL_FUNCTIONREF_H
