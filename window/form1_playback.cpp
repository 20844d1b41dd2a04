// Playing the drawing back on the board: the Edit menu's items, and what
// stops a playback (a key, a press, a box or a menu).
#include "toolkit/bind.h"
#include "window/board_description.h"
#include "window/playback_speed.h"
#include "window/unit1.h"

namespace window {

namespace {
constexpr struct {
  text::Marked caption;
  PlaybackSpeed speed;
} kSpeedItems[] = {{FH_TR("menu", "&Slow (1/4x)"), PlaybackSpeed::kSlow},
                   {FH_TR("menu", "&Normal"), PlaybackSpeed::kNormal},
                   {FH_TR("menu", "&Fast (4x)"), PlaybackSpeed::kFast}};
}  // namespace

void TForm1::AddPlaybackItems(tk::TMenuItem& edit) {
  edit.AddLine();
  PlayBack1 = &edit.Add(FH_TR("menu", "&Play Back"), ShortCutOf(KeyAction::kPlayBack),
                        [this](TObject*) { Do(KeyAction::kPlayBack); });
  PlaybackSpeed1 = &edit.Add(FH_TR("menu", "Playback &Speed"), "", tk::Bind(this, &TForm1::PlaybackSpeed1Click));
  for (const auto& item : kSpeedItems) {
    const PlaybackSpeed speed = item.speed;
    PlaybackSpeed1->Add(item.caption, "", [this, speed](TObject*) { RememberPlaybackSpeed(files_->Services(), speed); })
        .SetRadioItem(true);
  }
}

void TForm1::PlaybackSpeed1Click(TObject*) {
  const PlaybackSpeed speed = RecallPlaybackSpeed(files_->Services());
  const auto& items = PlaybackSpeed1->Items();
  for (std::size_t i = 0; i < items.size(); ++i) items[i]->SetChecked(kSpeedItems[i].speed == speed);
}

void TForm1::StartPlayBack() {
  if (board_->Drawing()) return;
  if (!playback_->Start(StepsPerSecond(RecallPlaybackSpeed(files_->Services())))) return;
  PaintBox1->SetAccessibleDescription(BoardDescription(Strokes().StrokeCount(), PlaybackState::kPlaying));
}

bool TForm1::StopPlayBack() { return playback_->Stop(); }

// Until the record changes (BoardRecordChange), the board says it played back.
void TForm1::BoardPlaybackEnd(BoardPlayback&) {
  PaintBox1->SetAccessibleDescription(BoardDescription(Strokes().StrokeCount(), PlaybackState::kPlayed));
}

// The press or key only stops the playback: it draws, picks, clicks and does nothing else.
// A modifier held alone stops it too, and the form then takes the rest of its combination.
void TForm1::FormPress(TObject*, bool& Take) { Take = StopPlayBack(); }

// A box, dialog or menu takes the input, and with it the release of whatever
// button draws: a right or middle stroke ends here as a left one does
// (EndDrag), so no stroke records after its button is up.
void TForm1::FormModalBegin(TObject*) {
  StopPlayBack();
  if (board_->Drawing()) board_->MouseUp();
}

}  // namespace window
