#include <gtest/gtest.h>

#include <memory>

#include "tests/shell/shown_form.h"

namespace shell_test {

namespace {

// Qt must go before the process's exit handlers run, so the host lives in a
// test environment rather than in a static.
class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { host_ = std::make_unique<shell::QtHost>(1, argv_); }
  void TearDown() override { host_.reset(); }
  shell::QtHost& Host() { return *host_; }

 private:
  char name_[12] = "shell_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<shell::QtHost> host_;
};

QtEnvironment* const environment = static_cast<QtEnvironment*>(
    ::testing::AddGlobalTestEnvironment(new QtEnvironment));

}  // namespace

shell::QtHost& Host() { return environment->Host(); }

}  // namespace shell_test
