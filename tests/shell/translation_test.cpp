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
#include <sys/stat.h>

#include <cwchar>
#include <functional>
#include <iostream>
#include <set>
#include <span>
#include <stdexcept>
#include <vector>

#include <freehand_identity.h>

#include "shell/display_check.h"
#include "shell/file_dialogs.h"
#include "shell/translation.h"
#include "shell/translated_text.h"
#include "toolkit/bit_btn.h"
#include "toolkit/label.h"
#include "tests/shell/file_helpers.h"
#include "tests/shell/shown_form.h"
#include "text/message.h"
#include "toolkit/headless_host.h"
#include "window/board_description.h"
#include "window/key_actions.h"
#include "window/unit1.h"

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
  const char* strokes[2];  // what is said of a board of one stroke, and of two
  const char* readOnly;     // why a read-only file is not replaced
  const char* notADrawing;  // why a file that is no drawing cannot be opened
  const char* clear;        // the clear button's name
};

const Language kLanguages[] = {
    {"de", "de_DE.UTF-8", {"&Datei", "&Bearbeiten", "&Ansicht", "&Stift", "&Hilfe"}, "&Speichern\tStrg+S",
     "Änderungen an der Zeichnung speichern?", "Aufruf: freehand [Optionen] [FILE]", "Datei nicht gefunden",
     {"1 Strich", "2 Striche"}, "die Datei ist schreibgeschützt", "keine freehand-Zeichnung", "leeren"},
    {"fr", "fr_FR.UTF-8", {"&Fichier", "&Édition", "Aff&ichage", "&Crayon", "&Aide"}, "&Enregistrer\tCtrl+S",
     "enregistrer les modifications du dessin ?", "Utilisation : freehand [options] [FILE]", "fichier introuvable",
     {"1 trait", "2 traits"}, "le fichier est en lecture seule", "pas un dessin freehand", "effacer"},
    {"es", "es_ES.UTF-8", {"&Archivo", "&Editar", "&Ver", "&Lápiz", "A&yuda"}, "&Guardar\tControl+S",
     "¿guardar los cambios del dibujo?", "Uso: freehand [opciones] [FILE]", "archivo no encontrado",
     {"1 trazo", "2 trazos"}, "el archivo es de solo lectura", "no es un dibujo de freehand", "limpiar"},
    {"it", "it_IT.UTF-8", {"&File", "&Modifica", "&Visualizza", "&Penna", "&Aiuto"}, "&Salva\tCtrl+S",
     "salvare le modifiche al disegno?", "Uso: freehand [opzioni] [FILE]", "file non trovato",
     {"1 tratto", "2 tratti"}, "il file è di sola lettura", "non è un disegno di freehand", "pulisci"},
    {"pt_BR", "pt_BR.UTF-8", {"&Arquivo", "&Editar", "E&xibir", "&Caneta", "Aj&uda"}, "&Salvar\tCtrl+S",
     "salvar as alterações no desenho?", "Uso: freehand [opções] [FILE]", "arquivo não encontrado",
     {"1 traço", "2 traços"}, "o arquivo é somente leitura", "não é um desenho do freehand", "limpar"},
    {"ru", "ru_RU.UTF-8", {"&Файл", "&Правка", "&Вид", "&Карандаш", "&Справка"}, "Со&хранить\tCtrl+S",
     "сохранить изменения рисунка?", "Использование: freehand [параметры] [FILE]", "файл не найден",
     {"1 штрих", "2 штриха"}, "файл доступен только для чтения", "не рисунок freehand", "очистить"},
    {"zh_CN", "zh_CN.UTF-8", {"文件(&F)", "编辑(&E)", "视图(&V)", "画笔(&P)", "帮助(&H)"}, "保存(&S)\tCtrl+S",
     "保存对绘图的更改吗？", "用法：freehand [选项] [FILE]", "找不到文件",
     {"1 个笔画", "2 个笔画"}, "文件为只读", "不是 freehand 绘图", "清空"},
    {"ja", "ja_JP.UTF-8", {"ファイル(&F)", "編集(&E)", "表示(&V)", "ペン(&P)", "ヘルプ(&H)"}, "保存(&S)\tCtrl+S",
     "絵の変更を保存しますか？", "使い方: freehand [オプション] [FILE]", "ファイルが見つかりません",
     {"ストローク 1 本", "ストローク 2 本"}, "ファイルは読み取り専用です", "freehand の絵ではありません", "消去"},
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

// The letters of `texts`' mnemonics that more than one of them takes.
std::string SharedMnemonics(const QStringList& texts) {
  std::set<QChar> letters;
  QString shared;
  for (const QString& text : texts) {
    const QChar letter = Mnemonic(text);
    if (!letter.isNull() && !letters.insert(letter).second) shared += letter;
  }
  return shared.toStdString();
}

// The lines a message box's label shows, by paragraph: each laid out at the
// label's width as the label wraps it.
QList<QStringList> ShownParagraphs(const QLabel& label) {
  const int width = label.contentsRect().width() - 2 * label.margin();
  QList<QStringList> paragraphs;
  for (const QString& paragraph : label.text().split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    paragraphs << lines;
  }
  return paragraphs;
}

// The columns `text` takes on a terminal, by the C library's own table.
int TerminalColumns(const QString& text) {
  const std::wstring wide = text.toStdWString();
  return wcswidth(wide.c_str(), wide.size());
}

// The question about a read-only drawing file, as the file actions ask it.
text::Message NotSavedElsewhere(const std::string& path) {
  return text::Message::Lines(
      {text::Message(FH_TR("window", "not saved: %1: %2.")).Arg(path).Arg(FH_TR("window", "the file is read-only")),
       FH_TR("window", "Save the drawing under another name?")});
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
  // The caption of the form's control that `shown` shows.
  template <typename Control>
  const text::Message& CaptionOf(const QWidget& shown) {
    for (const auto& c : form.Controls())
      if (c->Name() == shown.objectName().toStdString()) return dynamic_cast<const Control&>(*c).Caption();
    throw std::runtime_error("no control " + shown.objectName().toStdString());
  }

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
  // The board's stroke count, in the language's form for the count.
  for (int n : {1, 2})
    EXPECT_EQ(shell::Translated(window::BoardDescription(n)), QString::fromUtf8(lang.strokes[n - 1])) << n;
  // A file name in the title stays as it is, even one that looks like a key line.
  form.SetCaption(text::Message(FH_TR("form", "%1 - freehand drawing")).Arg("*a: quit"));
  const QString titled = Frame().windowTitle();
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
    if (b->text() != shell::Translated(CaptionOf<tk::TBitBtn>(*b)))
      std::cout << lang.name << ": button kept in English: " << b->text().toStdString() << "\n";
  }
  for (QLabel* l : Frame().findChildren<QLabel*>()) {
    if (l->text().isEmpty()) continue;
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << l->text().toStdString();
    EXPECT_EQ(MissingGlyphs(l->text(), l->font()), 0) << l->text().toStdString();
    if (l->text() != shell::Translated(CaptionOf<tk::TLabel>(*l)))
      std::cout << lang.name << ": label kept in English: " << l->text().toStdString() << "\n";
  }

  // The key list (F1): every line says what its keys do in the language, and
  // names its keys as the menus beside it do, in Qt's words for them.
  const QStringList english = QString::fromStdString(window::KeyList().English()).split('\n', Qt::SkipEmptyParts);
  const QStringList keys = shell::Translated(window::KeyList()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(keys.size(), english.size());
  const QString keyLine = QCoreApplication::translate("keys", "%1: %2");
  const QString separator = keyLine.mid(2, keyLine.indexOf(QLatin1String("%2")) - 2);
  QStringList listed;  // every key of the list, as shown
  for (int i = 0; i < keys.size(); ++i) {
    EXPECT_NE(keys[i], english[i]);
    EXPECT_EQ(MissingGlyphs(keys[i], Frame().font()), 0) << keys[i].toStdString();
    listed << keys[i].section(separator, 0, 0).split(QStringLiteral(", "));
  }
  std::function<void(QMenu&)> collect = [&](QMenu& menu) {
    emit menu.aboutToShow();
    for (const QAction* a : menu.actions()) {
      if (a->menu()) collect(*a->menu());
      if (const QString key = a->text().section(QLatin1Char('\t'), 1); !key.isEmpty()) {
        EXPECT_TRUE(listed.contains(key)) << key.toStdString() << " not in " << listed.join(" | ").toStdString();
      }
    }
  };
  for (QAction* a : bar->actions()) collect(*a->menu());
  for (const char* word : {"Ctrl", "Shift", "Backspace", "Esc", "Escape"}) {
    if (QCoreApplication::translate("QShortcut", word) == QLatin1String(word)) continue;
    for (const QString& key : listed) EXPECT_FALSE(key.split(QLatin1Char('+')).contains(word)) << key.toStdString();
  }

  // Every box the program shows, read while it is up, then closed: its
  // buttons (Qt's own in Qt's translation among them) each on a letter of its
  // own, and no wrapped paragraph ending in a line of a character or two.
  const std::string path = "/home/a/house.freehand";
  const auto helpItem = [bar](int item) { return bar->actions().back()->menu()->actions()[item]; };
  const struct {
    const char* name;
    std::function<void()> show;
  } boxes[] = {
      {"save changes", [] { shell::AskSaveChanges(nullptr, ""); }},
      {"save changes to a file", [&] { shell::AskSaveChanges(nullptr, path); }},
      {"recover", [&] { shell::AskRecover(nullptr, path); }},
      {"changed by another program", [&] { shell::AskOverwrite(nullptr, path); }},
      {"read-only", [&] { shell::AskSaveElsewhere(nullptr, NotSavedElsewhere(path)); }},
      // Names whose length once left the last character or two of the reason on a line of their own.
      {"read-only, name of 30", [] { shell::AskSaveElsewhere(nullptr, NotSavedElsewhere("/home/aaaaaaaaaaaaaaa.freehand")); }},
      {"read-only, name of 42", [] { shell::AskSaveElsewhere(nullptr, NotSavedElsewhere("/home/aaaaaaaaaaaaaaaaaaaaaaaaaaa.freehand")); }},
      {"read-only export", [&] {
         shell::AskSaveElsewhere(nullptr, text::Message::Lines({text::Message(FH_TR("window", "not exported: %1: %2."))
                                                                    .Arg(path)
                                                                    .Arg(FH_TR("window", "the folder cannot be written")),
                                                                FH_TR("window", "Export the drawing under another name?")}));
       }},
      {"keys", [&] { helpItem(0)->trigger(); }},
      {"about", [&] { helpItem(1)->trigger(); }},
  };
  QString question, about;
  for (const auto& box : boxes) {
    SCOPED_TRACE(box.name);
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (shown == nullptr) return;
      seen = true;
      if (std::string(box.name) == "save changes") question = shown->text();
      if (std::string(box.name) == "about") about = shown->text();
      EXPECT_EQ(MissingGlyphs(shown->text(), shown->font()), 0);
      QStringList captions;
      for (QAbstractButton* b : shown->buttons()) {
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        EXPECT_EQ(MissingGlyphs(b->text(), b->font()), 0) << b->text().toStdString();
        captions << b->text();
      }
      EXPECT_EQ(SharedMnemonics(captions), "") << captions.join(" | ").toStdString();
      const auto* label = shown->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      ASSERT_NE(label, nullptr);
      QStringList shownLines;
      for (const QStringList& lines : ShownParagraphs(*label)) {
        shownLines << lines;
        if (lines.size() > 1) {
          EXPECT_GT(QString(lines.back()).remove(QLatin1Char(' ')).size(), 2) << "a lone tail in\n" << lines.join('\n').toStdString();
        }
      }
      if (std::string(box.name) == "about") {
        EXPECT_EQ(shownLines.filter(QLatin1String(identity::kDocDir)).size(), 1) << shownLines.join('\n').toStdString();
      }
      shown->reject();
    });
    box.show();
    EXPECT_TRUE(seen);
  }
  EXPECT_EQ(question, lang.question);

  // The file dialogs, Qt's own with our titles and filters: no two of their
  // labels and buttons on one Alt letter.
  const struct {
    const char* name;
    std::function<void()> show;
  } dialogs[] = {
      {"export", [] { shell::AskExportName(nullptr, "", {}); }},
      {"export animation", [] { shell::AskAnimationName(nullptr, ""); }},
      {"open", [] { shell::AskFileName(nullptr, "open drawing", "drawings (*.freehand)", "freehand", false, ""); }},
      {"save", [] { shell::AskFileName(nullptr, "save drawing", "drawings (*.freehand)", "freehand", true, ""); }},
  };
  for (const auto& dialog : dialogs) {
    SCOPED_TRACE(dialog.name);
    bool seen = false;
    QTimer::singleShot(0, [&] {
      QWidget* shown = QApplication::activeModalWidget();
      if (shown == nullptr) return;
      seen = true;
      QStringList captions;
      for (const QLabel* l : shown->findChildren<QLabel*>())
        if (l->isVisibleTo(shown) && l->buddy() != nullptr) captions << l->text();
      for (const QAbstractButton* b : shown->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(shown) && !b->text().isEmpty()) captions << b->text();
      EXPECT_GE(captions.size(), 3) << captions.join(" | ").toStdString();
      EXPECT_EQ(SharedMnemonics(captions), "") << captions.join(" | ").toStdString();
      qobject_cast<QDialog*>(shown)->reject();
    });
    dialog.show();
    EXPECT_TRUE(seen);
  }
  EXPECT_TRUE(about.contains(QLatin1String(identity::kDocDir))) << about.toStdString();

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
  // Every line fits a terminal of 80 columns, wide characters taking two;
  // the description is one line, an empty one after it.
  ASSERT_EQ(TerminalColumns(QStringLiteral("器。a")), 5) << "the C library has no width table here";
  for (const QString& line : help.split('\n')) {
    EXPECT_LE(TerminalColumns(line), 80) << line.toStdString();
    if (!line.isEmpty()) {
      EXPECT_GT(line.trimmed().size(), 2) << "a lone tail in\n" << help.toStdString();
    }
  }
  EXPECT_EQ(help.section('\n', 2, 2), QString()) << help.toStdString();
  program.start(FREEHAND_EXE, {"not-here.freehand"});
  ASSERT_TRUE(program.waitForFinished(10000));
  EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()),
            QString("freehand: not-here.freehand: %1\n").arg(QString::fromUtf8(lang.missing)));
}

// A file name goes into a message exactly as it is, whatever it holds (": ",
// or a word the program translates), and the reason beside it is translated:
// the read-only question of a real save, the box of a real open, and why a
// display named like a button did not answer.
TEST_P(Translated, FileNamesStayAsTheyAreAndOnlyReasonsAreTranslated) {
  const Language& lang = GetParam();
  ASSERT_EQ(installed_, QString::fromLatin1(lang.name));
  files::TempFolder folder("freehand-names");
  const std::string readOnly = folder / "x: y.freehand", junk = folder / "damaged drawing file";
  files::Write(readOnly, {});
  ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
  files::Write(junk, {'n', 'o'});

  tk::HeadlessHost host;
  window::TForm1 files;
  files.AttachHost(&host);
  files.DoCreate();
  std::vector<text::Message> asked;
  window::DesktopServices s;
  s.askFileName = [&](window::FileKind, bool, const std::string&) { return readOnly; };
  s.writeFile = [](const std::string&, std::span<const std::uint8_t>) { return text::Message(); };
  s.askSaveElsewhere = [&](const text::Message& why) {
    asked.push_back(why);
    return false;
  };
  files.Files().SetServices(s);
  files.Files().Save();
  files.Files().OpenDropped(junk);
  ASSERT_EQ(asked.size(), 1u);
  ASSERT_EQ(host.messages.size(), 1u);

  const struct {
    const char* what;
    text::Message message;
    std::string name;
    const char* reason;                 // in the language; nullptr: none to look for
    std::vector<std::string> notShown;  // English left standing, or a name translated
  } cases[] = {
      {"save", asked[0], readOnly, lang.readOnly, {"the file is read-only"}},
      {"open", host.messages[0], junk, lang.notADrawing, {"not a freehand drawing"}},
      {"display", shell::DisplayCheck({"freehand", "-platform", "xcb", "-display", "clear"}).Problem(), "clear",
       nullptr, {"cannot open display", lang.clear}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString shown = shell::Translated(c.message);
    EXPECT_EQ(shown.count(QString::fromStdString(c.name)), 1) << shown.toStdString();
    if (c.reason != nullptr) {
      EXPECT_TRUE(shown.contains(QString::fromUtf8(c.reason))) << shown.toStdString();
    }
    for (const std::string& wrong : c.notShown) {
      EXPECT_FALSE(shown.contains(QString::fromStdString(wrong))) << wrong << " in " << shown.toStdString();
    }
  }
}

// The board's stroke count in each language's own plural forms, through the
// real translation: Russian has three (1 and 21; 2 to 4 and 22; 5 to 20),
// German two; no strokes at all is a text of its own.
TEST(PluralForms, TheBoardCountsItsStrokesInTheLanguagesForms) {
  const struct {
    const char* language;
    std::vector<std::pair<int, const char*>> counts;
  } cases[] = {
      {"ru", {{0, "штрихов нет"}, {1, "1 штрих"}, {2, "2 штриха"}, {5, "5 штрихов"}, {11, "11 штрихов"},
              {21, "21 штрих"}, {22, "22 штриха"}}},
      {"de", {{0, "keine Striche"}, {1, "1 Strich"}, {2, "2 Striche"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    ASSERT_EQ(shell::InstallTranslations({QString::fromLatin1(c.language)}), QString::fromLatin1(c.language));
    for (const auto& [count, expected] : c.counts)
      EXPECT_EQ(shell::Translated(window::BoardDescription(count)), QString::fromUtf8(expected)) << count;
    for (QTranslator* t : qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) delete t;
  }
  EXPECT_EQ(shell::Translated(window::BoardDescription(1)), "1 stroke") << "English again once none is installed";
  EXPECT_EQ(shell::Translated(window::BoardDescription(2)), "2 strokes");
}

// The language chosen for the variables a desktop sets, by gettext's rule:
// the C locale speaks English, LANGUAGE's list is read in order and what we
// lack is skipped, a country's variant is written as we have it or not at all.
TEST(LanguageChoice, FollowsTheLocaleVariables) {
  const QStringList have{"de", "fr", "es", "it", "pt_BR", "ru", "zh_CN", "ja"};
  const struct {
    shell::LocaleVariables variables;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    const char* chosen;
  } cases[] = {
      {{"mhr:ru", "", "", "ru_RU.UTF-8"}, "ru"},
      {{"crh:ru", "", "", "uk_UA.UTF-8"}, "ru"},
      {{"::fr:", "", "", "de_DE.UTF-8"}, "fr"},
      {{"fr_CA.UTF-8:de", "", "", "en_US.UTF-8"}, "fr"},
      {{"", "", "", "zh_SG.UTF-8"}, "zh_CN"},
      {{"", "", "", "zh_CN.GB18030"}, "zh_CN"},
      {{"", "", "", "zh_TW.UTF-8"}, ""},
      {{"zh_TW:zh_HK:zh_MO:ja", "", "", "zh_TW.UTF-8"}, "ja"},
      {{"zh:de", "", "", "zh_CN.UTF-8"}, "de"},
      {{"", "", "", "de_AT.UTF-8@euro"}, "de"},
      {{"", "", "", "ja_JP.eucJP"}, "ja"},
      {{"", "", "", "pt_BR.UTF-8"}, "pt_BR"},
      {{"", "", "", "pt_PT.UTF-8"}, ""},
      {{"pt_PT:pt:es", "", "", "pt_PT.UTF-8"}, "es"},
      {{"pt_BR", "", "", "en_GB.UTF-8"}, "pt_BR"},
      // English, and C, are the texts themselves: they end the search.
      {{"en:de", "", "", "de_DE.UTF-8"}, ""},
      {{"en_GB:de", "", "", "de_DE.UTF-8"}, ""},
      {{"C:de", "", "", "de_DE.UTF-8"}, ""},
      // LANGUAGE replaces the locale: when it names nothing we have, English.
      {{"mhr", "", "", "ru_RU.UTF-8"}, ""},
      // The locale is LC_ALL, else LC_MESSAGES, else LANG.
      {{"", "fr_FR.UTF-8", "it_IT.UTF-8", "de_DE.UTF-8"}, "fr"},
      {{"", "", "it_IT.UTF-8", "de_DE.UTF-8"}, "it"},
      // In the C locale LANGUAGE is not read.
      {{"de", "", "", "C.UTF-8"}, ""},
      {{"de", "", "", "C"}, ""},
      {{"de", "", "", "POSIX"}, ""},
      {{"de", "C.utf8", "", "fr_FR.UTF-8"}, ""},
      {{"de", "", "C", "fr_FR.UTF-8"}, ""},
      {{"de", "", "", ""}, ""},
  };
  for (const auto& c : cases) {
    const shell::LocaleVariables& v = c.variables;
    SCOPED_TRACE(("LANGUAGE=" + v.language + " LC_ALL=" + v.lcAll + " LC_MESSAGES=" + v.lcMessages + " LANG=" + v.lang)
                     .toStdString());
    EXPECT_EQ(shell::ChooseLanguage(v, have), QString::fromLatin1(c.chosen));
  }
}

INSTANTIATE_TEST_SUITE_P(EightLanguages, Translated, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shell_test
