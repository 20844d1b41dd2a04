#pragma once
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <vector>

#include "toolkit/form.h"

class QPushButton;

namespace shell {

// The native top-level window of one TForm: shows the form's surface without
// copying it, feeds it raw mouse input and hosts its native controls.
//
// Two kinds of repaint reach paintEvent:
//   - show-only: after each input event the surface already holds what the
//     handlers drew; its dirty rectangle is only copied to the screen;
//   - system: whatever Qt or the form (Invalidate) asks for; the form's paint
//     cycle runs there first, so the board replays its strokes.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(tk::TForm& form);

  tk::TForm& Form() const { return form_; }
  const std::vector<QPushButton*>& Buttons() const { return buttons_; }

  // After any input handled outside the mouse handlers (button clicks, keys):
  // copies what the handlers drew to the screen.
  void ShowDirty();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;

  // Keys the focused button leaves alone (all but Space and Tab) go to the form.
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;  // the form may refuse
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  void TakeDesktopColors();
  void Press(QMouseEvent* e, tk::TShiftState extra);
  void LogFirstPaint();

  tk::TForm& form_;
  QImage image_;        // over the surface's pixels
  QRegion show_only_;   // pending areas that need no paint cycle
  std::vector<QPushButton*> buttons_;
  bool painted_ = false;
};

}  // namespace shell
