#pragma once

#include <cstdio>
#include <unistd.h>

// Standard output goes to /dev/null while one of these lives: the engine's stages report
// their timings there, which would drown the benchmark's own table.
class QuietStdout {
public:
  QuietStdout()
  {
    std::fflush(stdout);
    saved = dup(STDOUT_FILENO);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) {
      close(saved);
      saved = -1;
    }
  }
  ~QuietStdout()
  {
    std::fflush(stdout);
    if (saved < 0) return;
    dup2(saved, STDOUT_FILENO);
    close(saved);
  }
  QuietStdout(const QuietStdout&) = delete;
  QuietStdout& operator=(const QuietStdout&) = delete;

private:
  int saved = -1;
};
