// The replay's Escape poll: a probe is asked at every poll, the key itself
// only after some milliseconds of replay, and nothing is loaded to ask it
// before then (user32.dll on Windows, the X library on Linux, where nothing
// is loaded at all when no display is named).
#include <gtest/gtest.h>

#include <cstdlib>

#include "MyFunc/MyFunc.h"
#include "RirEvade/RirEvade.h"
#include "detail/EscapePoll.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

int g_asked = 0;
bool CountingProbe() {
  ++g_asked;
  return false;
}

TEST(EscapePoll, AsksAProbeAtEveryPoll) {
  const MyFunc::EscapeProbe before = MyFunc::SetEscapeProbe(&CountingProbe);
  g_asked = 0;
  MyFunc::detail::EscapePoll poll;
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(poll.Down());
  EXPECT_EQ(g_asked, 5);
  MyFunc::SetEscapeProbe(before);
}

#ifdef _WIN32
TEST(EscapePoll, LoadsNoUser32ForAShortReplay) {
  // Nothing else in the library needs user32.dll: it comes with the first
  // question for the key, which a short replay never asks.
  RirEvade::TJGdata g;
  g.A_Line(0, 0, 1, 1);
  g.S_Init();
  g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(GetModuleHandleW(L"user32.dll"), nullptr);
  EXPECT_FALSE(MyFunc::EscPressed());  // asked now: loaded, and answers
}
#else
bool X11Loaded() {
  void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (lib != nullptr) dlclose(lib);
  return lib != nullptr;
}

TEST(EscapePoll, LoadsNothingForAShortReplayNorWithoutADisplay) {
  void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (lib != nullptr) {
    dlclose(lib);
    GTEST_SKIP() << "the X library is loaded already";
  }
  if (void* present = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL)) {
    // Present on this machine: only look whether the library loads it.
    dlclose(present);
    if (X11Loaded()) GTEST_SKIP() << "the X library stays loaded once opened";
  } else {
    GTEST_SKIP() << "no X library on this machine";
  }

  // A display is named (none answers there): a replay that ends within a few
  // milliseconds never asks for the key.
  ::setenv("DISPLAY", ":98", 1);
  RirEvade::TJGdata g;
  g.A_Line(0, 0, 1, 1);
  g.A_Line(0, 0, 2, 1);
  g.S_Init();
  g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_FALSE(X11Loaded());
  EXPECT_GE(g.t_MemN, 2);

  // No display named: asking for the key loads nothing.
  ::unsetenv("DISPLAY");
  EXPECT_FALSE(MyFunc::EscPressed());
  EXPECT_FALSE(X11Loaded());
}
#endif

}  // namespace
