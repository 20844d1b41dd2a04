// The program in each of its languages, read back from the real menus,
// form, boxes and --help with the real translations and fonts: translated,
// nothing cut off, no character drawn as an empty box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <iostream>
#include <set>

#include "shell/file_dialogs.h"
#include "shell/translation.h"
#include "shell/window_texts.h"
#include "tests/shell/shown_form.h"
#include "window/key_actions.h"

namespace shell_test {
namespace {

// What each language's desktop calls things, written down from its own
// conventions (GNOME and KDE menu names), not read from the translations.
struct Language {
  const char* name;     // as LANGUAGE names it
  const char* locale;   // a LANG for it
  QStringList menus;    // the menu bar
  QString save;         // File > Save, with its key as the desktop writes it
  QString question;     // the save-changes box for an unnamed drawing
  const char* usage;    // the first line of --help
  const char* missing;  // why a drawing that is not there cannot be opened
};

const Language kLanguages[] = {
    {"de", "de_DE.UTF-8", {"&Datei", "&Bearbeiten", "&Ansicht", "&Stift", "&Hilfe"}, "&Speichern\tStrg+S",
     "Änderungen an der Zeichnung speichern?", "Aufruf: freehand [Optionen] [FILE]", "Datei nicht gefunden"},
    {"fr", "fr_FR.UTF-8", {"&Fichier", "&Édition", "Aff&ichage", "&Crayon", "&Aide"}, "&Enregistrer\tCtrl+S",
     "enregistrer les modifications du dessin ?", "Utilisation : freehand [options] [FILE]", "fichier introuvable"},
    {"es", "es_ES.UTF-8", {"&Archivo", "&Editar", "&Ver", "&Lápiz", "A&yuda"}, "&Guardar\tControl+S",
     "¿guardar los cambios del dibujo?", "Uso: freehand [opciones] [FILE]", "archivo no encontrado"},
    {"it", "it_IT.UTF-8", {"&File", "&Modifica", "&Visualizza", "&Penna", "&Aiuto"}, "&Salva\tCtrl+S",
     "salvare le modifiche al disegno?", "Uso: freehand [opzioni] [FILE]", "file non trovato"},
    {"pt_BR", "pt_BR.UTF-8", {"&Arquivo", "&Editar", "E&xibir", "&Caneta", "Aj&uda"}, "&Salvar\tCtrl+S",
     "salvar as alterações no desenho?", "Uso: freehand [opções] [FILE]", "arquivo não encontrado"},
    {"ru", "ru_RU.UTF-8", {"&Файл", "&Правка", "&Вид", "&Карандаш", "&Справка"}, "Со&хранить\tCtrl+S",
     "сохранить изменения рисунка?", "Использование: freehand [параметры] [FILE]", "файл не найден"},
    {"zh_CN", "zh_CN.UTF-8", {"文件(&F)", "编辑(&E)", "视图(&V)", "画笔(&P)", "帮助(&H)"}, "保存(&S)\tCtrl+S",
     "保存对绘图的更改吗？", "用法：freehand [选项] [FILE]", "找不到文件"},
    {"ja", "ja_JP.UTF-8", {"ファイル(&F)", "編集(&E)", "表示(&V)", "ペン(&P)", "ヘルプ(&H)"}, "保存(&S)\tCtrl+S",
     "絵の変更を保存しますか？", "使い方: freehand [オプション] [FILE]", "ファイルが見つかりません"},
};

void PrintTo(const Language& lang, std::ostream* out) { *out << lang.name; }

// The characters of `text` that every font Qt falls back to for `font` lacks,
// which it would draw as empty boxes.
int MissingGlyphs(QString text, const QFont& font) {
  text.replace(QLatin1Char('\t'), QLatin1Char(' ')).remove(QLatin1Char('&'));
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  int missing = 0;
  for (const QGlyphRun& run : layout.glyphRuns())
    for (const quint32 glyph : run.glyphIndexes()) missing += glyph == 0 ? 1 : 0;
  return missing;
}

// The letter after the '&' of a caption, lower case, or 0.
QChar Mnemonic(const QString& text) {
  const qsizetype at = text.indexOf(QLatin1Char('&'));
  return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

class Translated : public ::testing::TestWithParam<Language> {
 protected:
  // The translation goes in before the window is made, as at start-up.
  Translated() : installed_(shell::InstallTranslations({QString::fromLatin1(GetParam().name)})) {
    form.AttachHost(&Host());
    form.DoCreate();
    Host().ShowForm(form);
    ProcessEvents();
  }
  ~Translated() override {
    Host().CloseForm(form);
    form.DoDestroy();
    for (QTranslator* t : qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) delete t;
  }

  QWidget& Frame() { return *Host().WindowOf(form)->window(); }

  // Opens `menu` as a click does (Qt fills it then), then checks each item and
  // the submenus: glyphs, room on the screen, and no two items of one menu on
  // one Alt letter (the colours, 64 of them, are a list to scroll, not to type).
  void CheckMenu(QMenu& menu) {
    emit menu.aboutToShow();
    const bool mnemonics = menu.actions().size() < 20;
    std::set<QChar> letters;
    for (QAction* a : menu.actions()) {
      if (a->isSeparator()) continue;
      EXPECT_EQ(MissingGlyphs(a->text(), menu.font()), 0) << a->text().toStdString();
      const QChar letter = Mnemonic(a->text());
      if (mnemonics && !letter.isNull() && !letter.isDigit()) {
        EXPECT_TRUE(letters.insert(letter).second)
            << "Alt+" << QString(letter).toStdString() << " twice in " << menu.title().toStdString();
      }
      if (a->menu()) CheckMenu(*a->menu());
    }
    EXPECT_LE(menu.sizeHint().width(), Frame().screen()->availableGeometry().width()) << menu.title().toStdString();
  }

  window::TForm1 form;
  const QString installed_;
};

TEST_P(Translated, MenusFormBoxAndHelpAreTranslatedWhole) {
  const Language& lang = GetParam();
  ASSERT_EQ(installed_, QString::fromLatin1(lang.name)) << "no translation found in " << shell::TranslationsDir().toStdString();
  // The check finds what it looks for: a character no font has.
  ASSERT_EQ(MissingGlyphs(QString(QChar(0xE000)), Frame().font()), 1);

  auto* bar = Frame().findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QStringList titles;
  std::set<QChar> letters;
  for (QAction* a : bar->actions()) {
    titles << a->text();
    EXPECT_TRUE(letters.insert(Mnemonic(a->text())).second) << a->text().toStdString();
    CheckMenu(*a->menu());
  }
  EXPECT_EQ(titles, lang.menus);
  QStringList file;
  for (const QAction* a : bar->actions().front()->menu()->actions()) file << a->text();
  EXPECT_TRUE(file.contains(lang.save)) << file.join(" | ").toStdString();
  EXPECT_NE(Frame().windowTitle(), "freehand drawing");
  // A file name in the title stays as it is, even one that looks like a key line.
  const QString titled = shell::WindowMessage("*a: quit - freehand drawing");
  EXPECT_TRUE(titled.startsWith("*a: quit - ") && !titled.endsWith("freehand drawing")) << titled.toStdString();

  // The form's own buttons and labels: translated only where the words fit
  // the place the form gives them; which kept English is printed.
  for (QPushButton* b : Frame().findChildren<QPushButton*>()) {
    if (b->window() != &Frame()) continue;
    QStyleOptionButton option;
    option.initFrom(b);
    const int room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).width();
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), room) << b->text().toStdString();
    EXPECT_EQ(MissingGlyphs(b->text(), b->font()), 0) << b->text().toStdString();
    if (shell::WindowCaption(b->text().toStdString()) != b->text())
      std::cout << lang.name << ": button kept in English: " << b->text().toStdString() << "\n";
  }
  for (QLabel* l : Frame().findChildren<QLabel*>()) {
    if (l->text().isEmpty()) continue;
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << l->text().toStdString();
    EXPECT_EQ(MissingGlyphs(l->text(), l->font()), 0) << l->text().toStdString();
    if (shell::WindowCaption(l->text().toStdString()) != l->text())
      std::cout << lang.name << ": label kept in English: " << l->text().toStdString() << "\n";
  }

  // The key list (F1): every line says what its keys do in the language.
  const QStringList english = QString::fromStdString(window::KeyList()).split('\n', Qt::SkipEmptyParts);
  const QStringList keys = shell::WindowMessage(window::KeyList()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(keys.size(), english.size());
  for (int i = 0; i < keys.size(); ++i) {
    EXPECT_NE(keys[i], english[i]);
    EXPECT_EQ(MissingGlyphs(keys[i], Frame().font()), 0) << keys[i].toStdString();
  }

  // The save-changes box, read while it is up, then cancelled.
  QString text;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    text = box->text();
    EXPECT_EQ(MissingGlyphs(text, box->font()), 0);
    std::set<QChar> boxLetters;
    for (QAbstractButton* b : box->buttons()) {
      EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
      EXPECT_EQ(MissingGlyphs(b->text(), b->font()), 0) << b->text().toStdString();
      EXPECT_TRUE(boxLetters.insert(Mnemonic(b->text())).second) << b->text().toStdString();
    }
    box->reject();
  });
  EXPECT_EQ(shell::AskSaveChanges(""), shell::SaveChangesAnswer::kCancel);
  EXPECT_EQ(text, lang.question);

  // --help and an error line from the real program, started as the user's desktop would.
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("LC_ALL");
  env.remove("LC_MESSAGES");
  env.insert("LANG", lang.locale);
  env.insert("LANGUAGE", lang.name);
  program.setProcessEnvironment(env);
  program.start(FREEHAND_EXE, {"--help"});
  ASSERT_TRUE(program.waitForFinished(10000));
  const QString help = QString::fromUtf8(program.readAllStandardOutput());
  EXPECT_EQ(help.section('\n', 0, 0), QString::fromUtf8(lang.usage));
  EXPECT_FALSE(help.contains("Show this help")) << help.toStdString();
  program.start(FREEHAND_EXE, {"not-here.freehand"});
  ASSERT_TRUE(program.waitForFinished(10000));
  EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()),
            QString("freehand: not-here.freehand: %1\n").arg(QString::fromUtf8(lang.missing)));
}

INSTANTIATE_TEST_SUITE_P(EightLanguages, Translated, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shell_test
