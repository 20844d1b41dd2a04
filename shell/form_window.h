#pragma once
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <vector>

#include "toolkit/form.h"

class QPainter;
class QPushButton;

namespace shell {

// The client area of one TForm's window (see FrameWindow): shows the form's
// surface without copying it, feeds it raw mouse input and hosts its native
// controls. Its pixels are form client pixels.
//
// Two kinds of repaint reach paintEvent:
//   - show-only: after each input event the surface already holds what the
//     handlers drew; its dirty rectangle is only copied to the screen;
//   - system: whatever Qt (an uncovered part, the window shown again) or the
//     form (Invalidate) asks for; the form's paint cycle runs first on each
//     rectangle of it, so the board replays its strokes there and nowhere else.
class FormWindow : public QWidget {
 public:
  FormWindow(tk::TForm& form, QWidget* frame);
  // Stops following the focus first: closing the widget moves the focus, and
  // this object is no FormWindow any more by then.
  ~FormWindow() override;

  tk::TForm& Form() const { return form_; }
  const std::vector<QPushButton*>& Buttons() const { return buttons_; }

  // After any input handled outside the mouse handlers (button clicks, keys):
  // copies what the handlers drew to the screen.
  void ShowDirty();

  QWidget* NativeControl(const tk::TControl& c) const;  // the native widget showing c, or nullptr
  void ClickItem(tk::TControl& c, int item);             // as a screen reader works it; then ShowDirty
  // The window is asked to close: true when it may. The form may refuse; no
  // question holds up the end of the desktop session (the journal keeps the drawing).
  bool MayClose();

  // Paints over what paintEvent showed of the form in `region` (the smooth board).
  std::function<void(FormWindow& Sender, QPainter& painter, const QRegion& region)> OnPaintOver;

 protected:
  // Tab and Shift+Tab visit the form's tab stops (TForm::NextTabStop): a native
  // button takes Qt's focus; for a graphic control the window itself does and
  // the form focuses the control, which draws no focus mark (the form's pixels
  // stay as they are), while screen readers hear which item is focused.
  bool focusNextPrevChild(bool next) override;
  void focusInEvent(QFocusEvent* e) override;   // no repaint: nothing shows the focus
  void focusOutEvent(QFocusEvent* e) override;  // likewise

  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;

  // Keys the focused button leaves alone (all but Space and Tab) go to the form;
  // with the window focused, the form's focused control has them first.
  void keyPressEvent(QKeyEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  void TakeDesktopColors();
  void Exposed(const QRegion& region);
  void EndLostCapture(const QMouseEvent& e);
  void Press(QMouseEvent* e, tk::TShiftState extra);
  void LogFirstPaint();
  QPoint PixelOf(const QMouseEvent& e) const;  // the form client pixel under the pointer
  void FocusMovedTo(QWidget* now);
  bool InThisWindow(QObject* o) const;
  // A key press anywhere in this window, or a press on its menu bar, that the form takes (TakePress);
  // keys going down and up are told to the form.
  bool TakenByForm(QObject* watched, QEvent* e);

  tk::TForm& form_;
  QImage image_;        // over the surface's pixels
  QRegion show_only_;   // pending areas that need no paint cycle
  std::vector<QPushButton*> buttons_;
  bool painted_ = false;
  int taken_key_ = 0;  // the Qt key whose shortcut check the form took: its press goes nowhere
  bool exposed_ = false;  // as the last expose left the window
};

}  // namespace shell
