#include "shell/save_file.h"

#include <sys/stat.h>

#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <functional>

#include "shell/qt_image.h"

namespace shell {

namespace {

std::string Reason(const QFileDevice& file) {
  std::string text = file.errorString().toStdString();
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text.empty() ? "write error" : text;
}

// QSaveFile would rename its temporary file over anything at `path`, even a
// device node; only regular files may be replaced.
std::string Save(const std::string& path, const std::function<bool(QSaveFile&)>& write) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    return S_ISDIR(st.st_mode) ? "that is a folder" : "that is not a regular file";
  QSaveFile file(QFile::decodeName(path.c_str()));
  if (!file.open(QIODevice::WriteOnly)) return Reason(file);
  if (!write(file)) {
    const std::string reason = Reason(file);
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return Reason(file);
  return "";
}

}  // namespace

std::string SaveFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  return Save(path, [&](QSaveFile& file) {
    return file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
           static_cast<qint64>(bytes.size());
  });
}

std::string SavePng(const std::string& path, const gfx::Surface& image) {
  const QImage q = ToQImage(image);
  return Save(path, [&](QSaveFile& file) { return q.save(&file, "PNG"); });
}

}  // namespace shell
