// Files dropped on the real window reach the form named as the file system
// names them, whatever their encoding.
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "tests/shell/shown_form.h"

namespace shell_test {
namespace {

TEST_F(ShownForm, DroppedFileNamesAreTheirBytes) {
  const struct {
    const char* uri;   // as a file manager puts it in text/uri-list
    const char* path;  // the bytes the form must get
  } cases[] = {
      {"file:///tmp/plain.freehand", "/tmp/plain.freehand"},
      {"file:///tmp/with%20space.freehand", "/tmp/with space.freehand"},
      {"file:///tmp/caf%C3%A9.freehand", "/tmp/caf\xc3\xa9.freehand"},
      {"file:///tmp/latin%FF1.freehand", "/tmp/latin\xff" "1.freehand"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uri);
    std::vector<std::string> got;
    form.OnDropFiles = [&](tk::TObject*, const std::vector<std::string>& files) { got = files; };
    QMimeData data;
    data.setUrls({QUrl::fromEncoded(c.uri)});
    QDragEnterEvent enter(QPoint(100, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Window(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(100, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Window(), &drop);
    for (int i = 0; i < 5 && got.empty(); ++i) ProcessEvents();
    EXPECT_EQ(got, std::vector<std::string>{c.path});
  }
}

}  // namespace
}  // namespace shell_test
