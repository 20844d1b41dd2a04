<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BoardOutput</name>
    <message>
        <source>print drawing</source>
        <translation>Zeichnung drucken</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Freehand drawing with the mouse; drawings are kept as .freehand files.</source>
        <translation>Freihändig mit der Maus zeichnen; Zeichnungen sind .freehand-Dateien.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos; (try --help)</source>
        <translation>fehlender Wert nach &apos;%1&apos; (siehe --help)</translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1 (siehe --help)</translation>
    </message>
    <message>
        <source>Usage: freehand [options] [FILE]</source>
        <translation>Aufruf: freehand [Optionen] [FILE]</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -style NAME, -platform NAME and -reverse, are
passed on to Qt.
</source>
        <translation>Die Standardoptionen von Qt wie -style NAME, -platform NAME und -reverse
werden an Qt weitergegeben.
</translation>
    </message>
    <message>
        <source>one drawing at a time (try --help)</source>
        <translation>nur eine Zeichnung auf einmal (siehe --help)</translation>
    </message>
    <message>
        <source>one --export at a time (try --help)</source>
        <translation>nur ein --export auf einmal (siehe --help)</translation>
    </message>
    <message>
        <source>--export needs a name ending in .png or .svg</source>
        <translation>--export braucht einen Namen mit der Endung .png oder .svg</translation>
    </message>
    <message>
        <source>--export needs a drawing to export (try --help)</source>
        <translation>--export braucht eine Zeichnung zum Exportieren (siehe --help)</translation>
    </message>
    <message>
        <source>--animate needs --export (try --help)</source>
        <translation>--animate braucht --export (siehe --help)</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>With --export, write FILE&apos;s strokes drawn step by step, as an animated PNG or SVG.</source>
        <translation>Mit --export die Striche von FILE Schritt für Schritt gezeichnet schreiben, als animiertes PNG oder SVG.</translation>
    </message>
    <message>
        <source>A drawing to open.</source>
        <translation>Eine zu öffnende Zeichnung.</translation>
    </message>
    <message>
        <source>Write FILE&apos;s board to OUT (.png, .svg or .pdf) and exit; needs no display.</source>
        <translation>Die Zeichenfläche von FILE nach OUT (.png, .svg oder .pdf) schreiben und beenden; braucht keine Anzeige.</translation>
    </message>
    <message>
        <source>With --export to an SVG or PDF, draw the strokes as smooth curves rather than exact pixel steps.</source>
        <translation>Mit --export nach SVG oder PDF die Striche als glatte Kurven statt als genaue Pixelschritte zeichnen.</translation>
    </message>
    <message>
        <source>--export needs a name ending in .png, .svg or .pdf</source>
        <translation>--export braucht einen Namen mit der Endung .png, .svg oder .pdf</translation>
    </message>
    <message>
        <source>--smooth needs an SVG or PDF export</source>
        <translation>--smooth braucht einen Export nach SVG oder PDF</translation>
    </message>
    <message>
        <source>--smooth needs --export (try --help)</source>
        <translation>--smooth braucht --export (siehe --help)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>in die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>save drawing</source>
        <translation>Zeichnung speichern</translation>
    </message>
    <message>
        <source>open drawing</source>
        <translation>Zeichnung öffnen</translation>
    </message>
    <message>
        <source>drawings (*.freehand)</source>
        <translation>Zeichnungen (*.freehand)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>PNG image, board colour behind the strokes (*.png)</source>
        <translation>PNG-Bild, Hintergrund in der Farbe der Zeichenfläche (*.png)</translation>
    </message>
    <message>
        <source>PNG image, transparent background (*.png)</source>
        <translation>PNG-Bild, transparenter Hintergrund (*.png)</translation>
    </message>
    <message>
        <source>Animated PNG, board colour behind the strokes (*.png)</source>
        <translation>Animiertes PNG, Hintergrund in der Farbe der Zeichenfläche (*.png)</translation>
    </message>
    <message>
        <source>Animated PNG, transparent background (*.png)</source>
        <translation>Animiertes PNG, transparenter Hintergrund (*.png)</translation>
    </message>
    <message>
        <source>Animated SVG, board colour behind the strokes (*.svg)</source>
        <translation>Animiertes SVG, Hintergrund in der Farbe der Zeichenfläche (*.svg)</translation>
    </message>
    <message>
        <source>Animated SVG, no background (*.svg)</source>
        <translation>Animiertes SVG, ohne Hintergrund (*.svg)</translation>
    </message>
    <message>
        <source>export needs a name ending in .png or .svg</source>
        <translation>Export braucht einen Namen mit der Endung .png oder .svg</translation>
    </message>
    <message>
        <source>export drawing</source>
        <translation>Zeichnung exportieren</translation>
    </message>
    <message>
        <source>export animation</source>
        <translation>Animation exportieren</translation>
    </message>
    <message>
        <source>save changes to the drawing?</source>
        <translation>Änderungen an der Zeichnung speichern?</translation>
    </message>
    <message>
        <source>save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>recover the unsaved drawing?</source>
        <translation>Die ungesicherte Zeichnung wiederherstellen?</translation>
    </message>
    <message>
        <source>It belongs to %1.</source>
        <translation>Sie gehört zu %1.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>SVG image, smooth curves, board colour behind the strokes (*.svg)</source>
        <translation>SVG-Bild, glatte Kurven, Hintergrund in der Farbe der Zeichenfläche (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, smooth curves, no background (*.svg)</source>
        <translation>SVG-Bild, glatte Kurven, ohne Hintergrund (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, exact pixels, board colour behind the strokes (*.svg)</source>
        <translation>SVG-Bild, genaue Pixel, Hintergrund in der Farbe der Zeichenfläche (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, exact pixels, no background (*.svg)</source>
        <translation>SVG-Bild, genaue Pixel, ohne Hintergrund (*.svg)</translation>
    </message>
    <message>
        <source>PDF document, smooth curves, board colour behind the strokes (*.pdf)</source>
        <translation>PDF-Dokument, glatte Kurven, Hintergrund in der Farbe der Zeichenfläche (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, smooth curves, no background (*.pdf)</source>
        <translation>PDF-Dokument, glatte Kurven, ohne Hintergrund (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, exact pixels, board colour behind the strokes (*.pdf)</source>
        <translation>PDF-Dokument, genaue Pixel, Hintergrund in der Farbe der Zeichenfläche (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, exact pixels, no background (*.pdf)</source>
        <translation>PDF-Dokument, genaue Pixel, ohne Hintergrund (*.pdf)</translation>
    </message>
    <message>
        <source>export needs a name ending in .png, .svg or .pdf</source>
        <translation>Export braucht einen Namen mit der Endung .png, .svg oder .pdf</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>A drawing board that keeps each stroke as a chain of steps.</source>
        <translation>Eine Zeichenfläche, die jeden Strich als Kette von Schritten speichert.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>Documentation: the manual page (man freehand) and the folder</source>
        <translation>Dokumentation: die Handbuchseite (man freehand) und der Ordner</translation>
    </message>
</context>
<context>
    <name>board</name>
    <message>
        <source>no strokes</source>
        <translation>keine Striche</translation>
    </message>
    <message numerus="yes">
        <source>%n strokes</source>
        <comment>%n stroke</comment>
        <translation>
            <numerusform>%n Strich</numerusform>
            <numerusform>%n Striche</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing back</source>
        <translation>%1, wird abgespielt</translation>
    </message>
    <message>
        <source>%1, played back</source>
        <translation>%1, abgespielt</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>dunkelrot</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>bright red</source>
        <translation>leuchtend rot</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>dunkelgrün</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliv</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>dunkelorange</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>gelbgrün</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>dunkelgelb</translation>
    </message>
    <message>
        <source>golden yellow</source>
        <translation>goldgelb</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>leuchtend grün</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>chartreuse</translation>
    </message>
    <message>
        <source>lemon lime</source>
        <translation>zitronengrün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>marineblau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>purpur</translation>
    </message>
    <message>
        <source>raspberry</source>
        <translation>himbeerrot</translation>
    </message>
    <message>
        <source>rose red</source>
        <translation>rosenrot</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blaugrün</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>dusty rose</source>
        <translation>altrosa</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>lachsrot</translation>
    </message>
    <message>
        <source>emerald</source>
        <translation>smaragdgrün</translation>
    </message>
    <message>
        <source>leaf green</source>
        <translation>blattgrün</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>khaki</translation>
    </message>
    <message>
        <source>light gold</source>
        <translation>hellgold</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>frühlingsgrün</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>pale lime</source>
        <translation>blasses limettengrün</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>hellgelb</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>dunkelmagenta</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>ozeanblau</translation>
    </message>
    <message>
        <source>slate blue</source>
        <translation>schieferblau</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>orchidee</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>dark turquoise</source>
        <translation>dunkeltürkis</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>helles blaugrün</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>hellgrau</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>hellrosa</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>türkis</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>aquamarin</translation>
    </message>
    <message>
        <source>mint</source>
        <translation>minze</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>creme</translation>
    </message>
    <message>
        <source>bright blue</source>
        <translation>leuchtend blau</translation>
    </message>
    <message>
        <source>blue violet</source>
        <translation>blauviolett</translation>
    </message>
    <message>
        <source>bright violet</source>
        <translation>leuchtend violett</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azurblau</translation>
    </message>
    <message>
        <source>light slate blue</source>
        <translation>helles schieferblau</translation>
    </message>
    <message>
        <source>light violet</source>
        <translation>hellviolett</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>hellmagenta</translation>
    </message>
    <message>
        <source>deep sky blue</source>
        <translation>tiefes himmelblau</translation>
    </message>
    <message>
        <source>light sky blue</source>
        <translation>helles himmelblau</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavendel</translation>
    </message>
    <message>
        <source>pale magenta</source>
        <translation>blassmagenta</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>hellcyan</translation>
    </message>
    <message>
        <source>pale cyan</source>
        <translation>blasscyan</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>button %1</source>
        <translation>Knopf %1</translation>
    </message>
</context>
<context>
    <name>form</name>
    <message>
        <source>%1 - freehand drawing</source>
        <translation>%1 - freehand-Zeichnung</translation>
    </message>
    <message>
        <source>*freehand drawing</source>
        <translation>*freehand-Zeichnung</translation>
    </message>
    <message>
        <source>freehand drawing</source>
        <translation>freehand-Zeichnung</translation>
    </message>
    <message>
        <source>drawing board</source>
        <translation>Zeichenfläche</translation>
    </message>
    <message>
        <source>pencolor </source>
        <translation>Farbe </translation>
    </message>
    <message>
        <source>pen width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>leeren</translation>
    </message>
    <message>
        <source>backspace</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>repaint</source>
        <translation>neu zeichnen</translation>
    </message>
    <message>
        <source>pen width 1</source>
        <translation>Stiftbreite 1</translation>
    </message>
    <message>
        <source>pen width 2</source>
        <translation>Stiftbreite 2</translation>
    </message>
    <message>
        <source>pen width 3</source>
        <translation>Stiftbreite 3</translation>
    </message>
    <message>
        <source>pen width 4</source>
        <translation>Stiftbreite 4</translation>
    </message>
    <message>
        <source>pen width 5</source>
        <translation>Stiftbreite 5</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>save the drawing</source>
        <translation>Zeichnung speichern</translation>
    </message>
    <message>
        <source>save the drawing under a new name</source>
        <translation>Zeichnung unter neuem Namen speichern</translation>
    </message>
    <message>
        <source>open a drawing</source>
        <translation>Zeichnung öffnen</translation>
    </message>
    <message>
        <source>new drawing</source>
        <translation>neue Zeichnung</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>take back the last stroke (&quot;backspace&quot;)</source>
        <translation>letzten Strich zurücknehmen („zurück“)</translation>
    </message>
    <message>
        <source>bring back the stroke taken back last</source>
        <translation>zuletzt zurückgenommenen Strich wiederherstellen</translation>
    </message>
    <message>
        <source>repaint the board (&quot;repaint&quot;)</source>
        <translation>Zeichenfläche neu zeichnen („repaint“)</translation>
    </message>
    <message>
        <source>play the drawing back stroke by stroke; again: stop</source>
        <translation>Zeichnung Strich für Strich abspielen; erneut: anhalten</translation>
    </message>
    <message>
        <source>stop playing back</source>
        <translation>Abspielen anhalten</translation>
    </message>
    <message>
        <source>export as .png, .svg or .pdf</source>
        <translation>als .png, .svg oder .pdf exportieren</translation>
    </message>
    <message>
        <source>copy the board&apos;s image</source>
        <translation>Bild der Zeichenfläche kopieren</translation>
    </message>
    <message>
        <source>print the board</source>
        <translation>Zeichenfläche drucken</translation>
    </message>
    <message>
        <source>pen width 1</source>
        <translation>Stiftbreite 1</translation>
    </message>
    <message>
        <source>pen width 2</source>
        <translation>Stiftbreite 2</translation>
    </message>
    <message>
        <source>pen width 3</source>
        <translation>Stiftbreite 3</translation>
    </message>
    <message>
        <source>pen width 4</source>
        <translation>Stiftbreite 4</translation>
    </message>
    <message>
        <source>pen width 5</source>
        <translation>Stiftbreite 5</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>diese Liste</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>Export Ani&amp;mation…</source>
        <translation>&amp;Animation exportieren…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Bring Back</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Copy Image</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>C&amp;lear Board</source>
        <translation>Zeichenfläche &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Repaint</source>
        <translation>&amp;Neu zeichnen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Smooth Ink</source>
        <translation>&amp;Glatte Striche</translation>
    </message>
    <message>
        <source>&amp;Pen</source>
        <translation>&amp;Stift</translation>
    </message>
    <message>
        <source>Width &amp;1</source>
        <translation>Breite &amp;1</translation>
    </message>
    <message>
        <source>Width &amp;2</source>
        <translation>Breite &amp;2</translation>
    </message>
    <message>
        <source>Width &amp;3</source>
        <translation>Breite &amp;3</translation>
    </message>
    <message>
        <source>Width &amp;4</source>
        <translation>Breite &amp;4</translation>
    </message>
    <message>
        <source>Width &amp;5</source>
        <translation>Breite &amp;5</translation>
    </message>
    <message>
        <source>&amp;Colour</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <extracomment>A colour&apos;s name (%1) as a menu item: its mnemonic (&amp;) on the name&apos;s first letter.</extracomment>
        <translation>&amp;%1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About freehand</source>
        <translation>&amp;Über freehand</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Slow (1/4x)</source>
        <translation>&amp;Langsam (1/4x)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast (4x)</source>
        <translation>&amp;Schnell (4x)</translation>
    </message>
    <message>
        <source>&amp;Play Back</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Playback &amp;Speed</source>
        <translation>Abspiel&amp;geschwindigkeit</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>no buffer space</source>
        <translation>kein Pufferplatz</translation>
    </message>
    <message>
        <source>buffer full</source>
        <translation>Puffer voll</translation>
    </message>
    <message>
        <source>not saved: %1: %2</source>
        <translation>nicht gespeichert: %1: %2</translation>
    </message>
    <message>
        <source>not exported: %1: %2</source>
        <translation>nicht exportiert: %1: %2</translation>
    </message>
    <message>
        <source>not exported: %1 is the drawing&apos;s own file</source>
        <translation>nicht exportiert: %1 ist die Datei der Zeichnung selbst</translation>
    </message>
    <message>
        <source>export needs a name ending in %1</source>
        <translation>Export braucht einen Namen mit der Endung %1</translation>
    </message>
    <message>
        <source>not printed: %1</source>
        <translation>nicht gedruckt: %1</translation>
    </message>
    <message>
        <source>not recovered: %1</source>
        <translation>nicht wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>unsaved work is not being protected: %1</source>
        <translation>ungesicherte Arbeit wird nicht geschützt: %1</translation>
    </message>
    <message>
        <source>unsaved work in %1 cannot be used: %2; it is kept as %3</source>
        <translation>ungesicherte Arbeit in %1 kann nicht verwendet werden: %2; sie wird als %3 aufbewahrt</translation>
    </message>
    <message>
        <source>unsaved work in %1 cannot be used: %2</source>
        <translation>ungesicherte Arbeit in %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>the working folder cannot be found</source>
        <translation>der Arbeitsordner ist nicht auffindbar</translation>
    </message>
    <message>
        <source>the drawing&apos;s file name is too long</source>
        <translation>der Dateiname der Zeichnung ist zu lang</translation>
    </message>
    <message>
        <source>no state folder (neither XDG_STATE_HOME nor HOME is set)</source>
        <translation>kein Statusordner (weder XDG_STATE_HOME noch HOME ist gesetzt)</translation>
    </message>
    <message>
        <source>not a freehand drawing</source>
        <translation>keine freehand-Zeichnung</translation>
    </message>
    <message>
        <source>unsupported drawing file version</source>
        <translation>nicht unterstützte Version der Zeichnungsdatei</translation>
    </message>
    <message>
        <source>damaged drawing file</source>
        <translation>beschädigte Zeichnungsdatei</translation>
    </message>
    <message>
        <source>file too large for a drawing</source>
        <translation>Datei zu groß für eine Zeichnung</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>cannot read file</source>
        <translation>Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>not a freehand journal</source>
        <translation>kein freehand-Journal</translation>
    </message>
    <message>
        <source>journal made by a newer freehand</source>
        <translation>Journal von einem neueren freehand</translation>
    </message>
    <message>
        <source>damaged journal</source>
        <translation>beschädigtes Journal</translation>
    </message>
    <message>
        <source>file too large for a journal</source>
        <translation>Datei zu groß für ein Journal</translation>
    </message>
    <message>
        <source>no folder for the journal</source>
        <translation>kein Ordner für das Journal</translation>
    </message>
    <message>
        <source>journal no longer held</source>
        <translation>Journal wird nicht mehr gehalten</translation>
    </message>
    <message>
        <source>the journal has no lock</source>
        <translation>das Journal hat keine Sperre</translation>
    </message>
    <message>
        <source>no free journal name</source>
        <translation>kein freier Journalname</translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>that is not a regular file</source>
        <translation>das ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot encode the image</source>
        <translation>Bild kann nicht kodiert werden</translation>
    </message>
    <message>
        <source>cannot make the PDF</source>
        <translation>PDF kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>der Drucker konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no display found (DISPLAY is not set)</source>
        <translation>keine Anzeige gefunden (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>Anzeige %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>cannot connect to Wayland display %1</source>
        <translation>keine Verbindung zur Wayland-Anzeige %1</translation>
    </message>
    <message>
        <source>that is the drawing being exported</source>
        <translation>das ist die Zeichnung, die exportiert wird</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher mehr</translation>
    </message>
    <message>
        <source>the drawing has no strokes; the animation is one frame</source>
        <translation>die Zeichnung hat keine Striche; die Animation ist ein Bild</translation>
    </message>
    <message>
        <source>%1 (XDG_RUNTIME_DIR is not set)</source>
        <translation>%1 (XDG_RUNTIME_DIR ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>%1 (the path is too long)</source>
        <translation>%1 (der Pfad ist zu lang)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>not saved: %1: %2.</source>
        <translation>nicht gespeichert: %1: %2.</translation>
    </message>
    <message>
        <source>Save the drawing under another name?</source>
        <translation>Die Zeichnung unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>%1 is the drawing&apos;s own file</source>
        <translation>%1 ist die Datei der Zeichnung selbst</translation>
    </message>
    <message>
        <source>%1 is a drawing</source>
        <translation>%1 ist eine Zeichnung</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>in den Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>not exported: %1: %2.</source>
        <translation>nicht exportiert: %1: %2.</translation>
    </message>
    <message>
        <source>Export the drawing under another name?</source>
        <translation>Die Zeichnung unter einem anderen Namen exportieren?</translation>
    </message>
    <message>
        <source>cannot connect to Wayland display %1 at %2</source>
        <translation>keine Verbindung zur Wayland-Anzeige %1 unter %2</translation>
    </message>
    <message>
        <source>settings file %1 cannot be read or written</source>
        <translation>Einstellungsdatei %1 kann nicht gelesen oder geschrieben werden</translation>
    </message>
    <message>
        <source>settings file %1 is damaged</source>
        <translation>Einstellungsdatei %1 ist beschädigt</translation>
    </message>
    <message>
        <source>settings file %1 failed</source>
        <translation>Einstellungsdatei %1: Fehler</translation>
    </message>
    <message>
        <source>%1; going on without it</source>
        <translation>%1; es geht ohne sie weiter</translation>
    </message>
    <message>
        <source>settings file %1 is damaged and cannot be replaced</source>
        <translation>Einstellungsdatei %1 ist beschädigt und kann nicht ersetzt werden</translation>
    </message>
</context>
</TS>
