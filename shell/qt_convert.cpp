#include "shell/qt_convert.h"

namespace shell {

QFont ToQFont(const tk::TFont& f) {
  QFont q(QString::fromStdString(f.Name));
  q.setStyleHint(QFont::SansSerif);
  if (f.Height != 0) q.setPixelSize(f.Height < 0 ? -f.Height : f.Height);
  q.setBold((f.Style & tk::fsBold) != 0);
  q.setItalic((f.Style & tk::fsItalic) != 0);
  return q;
}

void InstallFontSubstitutes() {
  // fontconfig already aliases Arial to Liberation Sans; the old bitmap
  // family of the stored forms has no alias of its own.
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
  QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
}

}  // namespace shell
