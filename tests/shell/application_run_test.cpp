/*
 * Checks that closing the main form from inside the running loop makes Run return 0 with the form
 * already destroyed.
 */
#include <QTimer>

#include "tests/shell/shown_form.h"

namespace shell_test {
namespace {

TEST(ApplicationRun, ClosingTheMainWindowEndsRunAndDestroysTheForm) {
  bool destroyed = false;
  {
    tk::TApplication app(Host());
    auto& form = app.CreateForm<window::TForm1>();
    form.OnDestroy = [&, formDestroy = form.OnDestroy](tk::TObject* s) {
      destroyed = true;
      formDestroy(s);
    };
    // Fires only once Run is processing events.
    QTimer::singleShot(0, [&] { Host().Close(form); });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(destroyed);
  }
}

}  // namespace
}  // namespace shell_test
