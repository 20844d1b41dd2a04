<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BoardOutput</name>
    <message>
        <source>print drawing</source>
        <translation>stampa il disegno</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Freehand drawing with the mouse; drawings are kept as .freehand files.</source>
        <translation>Disegno a mano libera con il mouse; i disegni sono salvati come file .freehand.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos; (try --help)</source>
        <translation>valore mancante dopo &apos;%1&apos; (vedi --help)</translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1 (vedi --help)</translation>
    </message>
    <message>
        <source>Usage: freehand [options] [FILE]</source>
        <translation>Uso: freehand [opzioni] [FILE]</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -style NAME, -platform NAME and -reverse, are
passed on to Qt.
</source>
        <translation>Le opzioni standard di Qt, come -style NAME, -platform NAME e -reverse,
sono passate a Qt.
</translation>
    </message>
    <message>
        <source>one drawing at a time (try --help)</source>
        <translation>un solo disegno alla volta (vedi --help)</translation>
    </message>
    <message>
        <source>one --export at a time (try --help)</source>
        <translation>un solo --export alla volta (vedi --help)</translation>
    </message>
    <message>
        <source>--export needs a name ending in .png or .svg</source>
        <translation>--export richiede un nome che termina in .png o .svg</translation>
    </message>
    <message>
        <source>--export needs a drawing to export (try --help)</source>
        <translation>--export richiede un disegno da esportare (vedi --help)</translation>
    </message>
    <message>
        <source>--animate needs --export (try --help)</source>
        <translation>--animate richiede --export (vedi --help)</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>With --export, write FILE&apos;s strokes drawn step by step, as an animated PNG or SVG.</source>
        <translation>Con --export, scrive i tratti di FILE disegnati passo per passo, come PNG o SVG animato.</translation>
    </message>
    <message>
        <source>A drawing to open.</source>
        <translation>Un disegno da aprire.</translation>
    </message>
    <message>
        <source>Write FILE&apos;s board to OUT (.png, .svg or .pdf) and exit; needs no display.</source>
        <translation>Scrive la tavola di FILE in OUT (.png, .svg o .pdf) ed esce; non serve uno schermo.</translation>
    </message>
    <message>
        <source>With --export to an SVG or PDF, draw the strokes as smooth curves rather than exact pixel steps.</source>
        <translation>Con --export in SVG o PDF, disegna i tratti come curve morbide invece che a passi di pixel esatti.</translation>
    </message>
    <message>
        <source>--export needs a name ending in .png, .svg or .pdf</source>
        <translation>--export richiede un nome che termina in .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>--smooth needs an SVG or PDF export</source>
        <translation>--smooth richiede un&apos;esportazione in SVG o PDF</translation>
    </message>
    <message>
        <source>--smooth needs --export (try --help)</source>
        <translation>--smooth richiede --export (vedi --help)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossibile scrivere sullo standard output: %1</translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>save drawing</source>
        <translation>salva il disegno</translation>
    </message>
    <message>
        <source>open drawing</source>
        <translation>apri un disegno</translation>
    </message>
    <message>
        <source>drawings (*.freehand)</source>
        <translation>disegni (*.freehand)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>PNG image, board colour behind the strokes (*.png)</source>
        <translation>Immagine PNG, sfondo del colore della tavola (*.png)</translation>
    </message>
    <message>
        <source>PNG image, transparent background (*.png)</source>
        <translation>Immagine PNG, sfondo trasparente (*.png)</translation>
    </message>
    <message>
        <source>Animated PNG, board colour behind the strokes (*.png)</source>
        <translation>PNG animato, sfondo del colore della tavola (*.png)</translation>
    </message>
    <message>
        <source>Animated PNG, transparent background (*.png)</source>
        <translation>PNG animato, sfondo trasparente (*.png)</translation>
    </message>
    <message>
        <source>Animated SVG, board colour behind the strokes (*.svg)</source>
        <translation>SVG animato, sfondo del colore della tavola (*.svg)</translation>
    </message>
    <message>
        <source>Animated SVG, no background (*.svg)</source>
        <translation>SVG animato, senza sfondo (*.svg)</translation>
    </message>
    <message>
        <source>export needs a name ending in .png or .svg</source>
        <translation>l&apos;esportazione richiede un nome che termina in .png o .svg</translation>
    </message>
    <message>
        <source>export drawing</source>
        <translation>esporta il disegno</translation>
    </message>
    <message>
        <source>export animation</source>
        <translation>esporta l&apos;animazione</translation>
    </message>
    <message>
        <source>save changes to the drawing?</source>
        <translation>salvare le modifiche al disegno?</translation>
    </message>
    <message>
        <source>save changes to %1?</source>
        <translation>salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>Sca&amp;rta</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>recover the unsaved drawing?</source>
        <translation>ripristinare il disegno non salvato?</translation>
    </message>
    <message>
        <source>It belongs to %1.</source>
        <translation>Appartiene a %1.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>Ri&amp;pristina</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <translation>%1 è stato modificato da un altro programma dopo l&apos;apertura. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>S&amp;ovrascrivi</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salva &amp;come…</translation>
    </message>
    <message>
        <source>SVG image, smooth curves, board colour behind the strokes (*.svg)</source>
        <translation>Immagine SVG, curve morbide, sfondo del colore della tavola (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, smooth curves, no background (*.svg)</source>
        <translation>Immagine SVG, curve morbide, senza sfondo (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, exact pixels, board colour behind the strokes (*.svg)</source>
        <translation>Immagine SVG, pixel esatti, sfondo del colore della tavola (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, exact pixels, no background (*.svg)</source>
        <translation>Immagine SVG, pixel esatti, senza sfondo (*.svg)</translation>
    </message>
    <message>
        <source>PDF document, smooth curves, board colour behind the strokes (*.pdf)</source>
        <translation>Documento PDF, curve morbide, sfondo del colore della tavola (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, smooth curves, no background (*.pdf)</source>
        <translation>Documento PDF, curve morbide, senza sfondo (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, exact pixels, board colour behind the strokes (*.pdf)</source>
        <translation>Documento PDF, pixel esatti, sfondo del colore della tavola (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, exact pixels, no background (*.pdf)</source>
        <translation>Documento PDF, pixel esatti, senza sfondo (*.pdf)</translation>
    </message>
    <message>
        <source>export needs a name ending in .png, .svg or .pdf</source>
        <translation>l&apos;esportazione richiede un nome che termina in .png, .svg o .pdf</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>A drawing board that keeps each stroke as a chain of steps.</source>
        <translation>Una tavola da disegno che conserva ogni tratto come una catena di passi.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software libero con licenza MIT.</translation>
    </message>
    <message>
        <source>Documentation: the manual page (man freehand) and the folder</source>
        <translation>Documentazione: la pagina di manuale (man freehand) e la cartella</translation>
    </message>
</context>
<context>
    <name>board</name>
    <message>
        <source>no strokes</source>
        <translation>nessun tratto</translation>
    </message>
    <message numerus="yes">
        <source>%n strokes</source>
        <comment>%n stroke</comment>
        <translation>
            <numerusform>%n tratto</numerusform>
            <numerusform>%n tratti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing back</source>
        <translation>%1, in riproduzione</translation>
    </message>
    <message>
        <source>%1, played back</source>
        <translation>%1, riprodotto</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rosso scuro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>bright red</source>
        <translation>rosso vivo</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde scuro</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>arancione scuro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>verde giallo</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>giallo scuro</translation>
    </message>
    <message>
        <source>golden yellow</source>
        <translation>giallo oro</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde vivo</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>chartreuse</translation>
    </message>
    <message>
        <source>lemon lime</source>
        <translation>lime limone</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>blu navy</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>porpora</translation>
    </message>
    <message>
        <source>raspberry</source>
        <translation>lampone</translation>
    </message>
    <message>
        <source>rose red</source>
        <translation>rosso rosa</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde acqua</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>dusty rose</source>
        <translation>rosa antico</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>salmone</translation>
    </message>
    <message>
        <source>emerald</source>
        <translation>smeraldo</translation>
    </message>
    <message>
        <source>leaf green</source>
        <translation>verde foglia</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>cachi</translation>
    </message>
    <message>
        <source>light gold</source>
        <translation>oro chiaro</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>verde primavera</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde chiaro</translation>
    </message>
    <message>
        <source>pale lime</source>
        <translation>lime pallido</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>giallo chiaro</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>magenta scuro</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fucsia</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>blu oceano</translation>
    </message>
    <message>
        <source>slate blue</source>
        <translation>blu ardesia</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>orchidea</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>rosa acceso</translation>
    </message>
    <message>
        <source>dark turquoise</source>
        <translation>turchese scuro</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>verde acqua chiaro</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>grigio chiaro</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rosa chiaro</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>turchese</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>acquamarina</translation>
    </message>
    <message>
        <source>mint</source>
        <translation>menta</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>crema</translation>
    </message>
    <message>
        <source>bright blue</source>
        <translation>blu vivo</translation>
    </message>
    <message>
        <source>blue violet</source>
        <translation>blu violetto</translation>
    </message>
    <message>
        <source>bright violet</source>
        <translation>viola vivo</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azzurro</translation>
    </message>
    <message>
        <source>light slate blue</source>
        <translation>blu ardesia chiaro</translation>
    </message>
    <message>
        <source>light violet</source>
        <translation>viola chiaro</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta chiaro</translation>
    </message>
    <message>
        <source>deep sky blue</source>
        <translation>azzurro cielo intenso</translation>
    </message>
    <message>
        <source>light sky blue</source>
        <translation>azzurro cielo chiaro</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>pale magenta</source>
        <translation>magenta pallido</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>ciano chiaro</translation>
    </message>
    <message>
        <source>pale cyan</source>
        <translation>ciano pallido</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rosso %1, verde %2, blu %3</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>button %1</source>
        <translation>pulsante %1</translation>
    </message>
</context>
<context>
    <name>form</name>
    <message>
        <source>%1 - freehand drawing</source>
        <translation>%1 - disegno di freehand</translation>
    </message>
    <message>
        <source>*freehand drawing</source>
        <translation>*disegno di freehand</translation>
    </message>
    <message>
        <source>freehand drawing</source>
        <translation>disegno di freehand</translation>
    </message>
    <message>
        <source>drawing board</source>
        <translation>tavola da disegno</translation>
    </message>
    <message>
        <source>pencolor </source>
        <translation>colore </translation>
    </message>
    <message>
        <source>pen width</source>
        <translation>spessore</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>pulisci</translation>
    </message>
    <message>
        <source>backspace</source>
        <translation>annulla</translation>
    </message>
    <message>
        <source>repaint</source>
        <translation>ridisegna</translation>
    </message>
    <message>
        <source>pen width 1</source>
        <translation>spessore 1</translation>
    </message>
    <message>
        <source>pen width 2</source>
        <translation>spessore 2</translation>
    </message>
    <message>
        <source>pen width 3</source>
        <translation>spessore 3</translation>
    </message>
    <message>
        <source>pen width 4</source>
        <translation>spessore 4</translation>
    </message>
    <message>
        <source>pen width 5</source>
        <translation>spessore 5</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>save the drawing</source>
        <translation>salva il disegno</translation>
    </message>
    <message>
        <source>save the drawing under a new name</source>
        <translation>salva il disegno con un nuovo nome</translation>
    </message>
    <message>
        <source>open a drawing</source>
        <translation>apri un disegno</translation>
    </message>
    <message>
        <source>new drawing</source>
        <translation>nuovo disegno</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>esci</translation>
    </message>
    <message>
        <source>take back the last stroke (&quot;backspace&quot;)</source>
        <translation>annulla l&apos;ultimo tratto («annulla»)</translation>
    </message>
    <message>
        <source>bring back the stroke taken back last</source>
        <translation>ripristina l&apos;ultimo tratto annullato</translation>
    </message>
    <message>
        <source>repaint the board (&quot;repaint&quot;)</source>
        <translation>ridisegna la tavola («ridisegna»)</translation>
    </message>
    <message>
        <source>play the drawing back stroke by stroke; again: stop</source>
        <translation>riproduce il disegno tratto per tratto; di nuovo: ferma</translation>
    </message>
    <message>
        <source>stop playing back</source>
        <translation>ferma la riproduzione</translation>
    </message>
    <message>
        <source>export as .png, .svg or .pdf</source>
        <translation>esporta come .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>copy the board&apos;s image</source>
        <translation>copia l&apos;immagine della tavola</translation>
    </message>
    <message>
        <source>print the board</source>
        <translation>stampa la tavola</translation>
    </message>
    <message>
        <source>pen width 1</source>
        <translation>spessore 1</translation>
    </message>
    <message>
        <source>pen width 2</source>
        <translation>spessore 2</translation>
    </message>
    <message>
        <source>pen width 3</source>
        <translation>spessore 3</translation>
    </message>
    <message>
        <source>pen width 4</source>
        <translation>spessore 4</translation>
    </message>
    <message>
        <source>pen width 5</source>
        <translation>spessore 5</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>questo elenco</translation>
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
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Apri…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salva &amp;come…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>Es&amp;porta…</translation>
    </message>
    <message>
        <source>Export Ani&amp;mation…</source>
        <translation>Esporta ani&amp;mazione…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>S&amp;tampa…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Annulla tratto</translation>
    </message>
    <message>
        <source>&amp;Bring Back</source>
        <translation>&amp;Ripristina tratto</translation>
    </message>
    <message>
        <source>&amp;Copy Image</source>
        <translation>&amp;Copia immagine</translation>
    </message>
    <message>
        <source>C&amp;lear Board</source>
        <translation>&amp;Pulisci la tavola</translation>
    </message>
    <message>
        <source>&amp;Repaint</source>
        <translation>Ri&amp;disegna</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Smooth Ink</source>
        <translation>Tratti &amp;morbidi</translation>
    </message>
    <message>
        <source>&amp;Pen</source>
        <translation>&amp;Penna</translation>
    </message>
    <message>
        <source>Width &amp;1</source>
        <translation>Spessore &amp;1</translation>
    </message>
    <message>
        <source>Width &amp;2</source>
        <translation>Spessore &amp;2</translation>
    </message>
    <message>
        <source>Width &amp;3</source>
        <translation>Spessore &amp;3</translation>
    </message>
    <message>
        <source>Width &amp;4</source>
        <translation>Spessore &amp;4</translation>
    </message>
    <message>
        <source>Width &amp;5</source>
        <translation>Spessore &amp;5</translation>
    </message>
    <message>
        <source>&amp;Colour</source>
        <translation>&amp;Colore</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <extracomment>A colour&apos;s name (%1) as a menu item: its mnemonic (&amp;) on the name&apos;s first letter.</extracomment>
        <translation>&amp;%1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Scorciatoie da &amp;tastiera</translation>
    </message>
    <message>
        <source>&amp;About freehand</source>
        <translation>&amp;Informazioni su freehand</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Svuota elenco</translation>
    </message>
    <message>
        <source>&amp;Slow (1/4x)</source>
        <translation>&amp;Lenta (1/4x)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Fast (4x)</source>
        <translation>&amp;Veloce (4x)</translation>
    </message>
    <message>
        <source>&amp;Play Back</source>
        <translation>Riprod&amp;uci</translation>
    </message>
    <message>
        <source>Playback &amp;Speed</source>
        <translation>&amp;Velocità di riproduzione</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>no buffer space</source>
        <translation>spazio nel buffer esaurito</translation>
    </message>
    <message>
        <source>buffer full</source>
        <translation>buffer pieno</translation>
    </message>
    <message>
        <source>not saved: %1: %2</source>
        <translation>non salvato: %1: %2</translation>
    </message>
    <message>
        <source>not exported: %1: %2</source>
        <translation>non esportato: %1: %2</translation>
    </message>
    <message>
        <source>not exported: %1 is the drawing&apos;s own file</source>
        <translation>non esportato: %1 è il file del disegno stesso</translation>
    </message>
    <message>
        <source>export needs a name ending in %1</source>
        <translation>l&apos;esportazione richiede un nome che termina in %1</translation>
    </message>
    <message>
        <source>not printed: %1</source>
        <translation>non stampato: %1</translation>
    </message>
    <message>
        <source>not recovered: %1</source>
        <translation>non ripristinato: %1</translation>
    </message>
    <message>
        <source>unsaved work is not being protected: %1</source>
        <translation>il lavoro non salvato non è protetto: %1</translation>
    </message>
    <message>
        <source>unsaved work in %1 cannot be used: %2; it is kept as %3</source>
        <translation>il lavoro non salvato in %1 non si può usare: %2; è conservato come %3</translation>
    </message>
    <message>
        <source>unsaved work in %1 cannot be used: %2</source>
        <translation>il lavoro non salvato in %1 non si può usare: %2</translation>
    </message>
    <message>
        <source>the working folder cannot be found</source>
        <translation>la cartella di lavoro non si trova</translation>
    </message>
    <message>
        <source>the drawing&apos;s file name is too long</source>
        <translation>il nome del file del disegno è troppo lungo</translation>
    </message>
    <message>
        <source>no state folder (neither XDG_STATE_HOME nor HOME is set)</source>
        <translation>nessuna cartella di stato (né XDG_STATE_HOME né HOME sono impostate)</translation>
    </message>
    <message>
        <source>not a freehand drawing</source>
        <translation>non è un disegno di freehand</translation>
    </message>
    <message>
        <source>unsupported drawing file version</source>
        <translation>versione del file di disegno non supportata</translation>
    </message>
    <message>
        <source>damaged drawing file</source>
        <translation>file di disegno danneggiato</translation>
    </message>
    <message>
        <source>file too large for a drawing</source>
        <translation>file troppo grande per un disegno</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>file non trovato</translation>
    </message>
    <message>
        <source>cannot read file</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>not a freehand journal</source>
        <translation>non è un giornale di freehand</translation>
    </message>
    <message>
        <source>journal made by a newer freehand</source>
        <translation>giornale creato da un freehand più recente</translation>
    </message>
    <message>
        <source>damaged journal</source>
        <translation>giornale danneggiato</translation>
    </message>
    <message>
        <source>file too large for a journal</source>
        <translation>file troppo grande per un giornale</translation>
    </message>
    <message>
        <source>no folder for the journal</source>
        <translation>nessuna cartella per il giornale</translation>
    </message>
    <message>
        <source>journal no longer held</source>
        <translation>giornale non più trattenuto</translation>
    </message>
    <message>
        <source>the journal has no lock</source>
        <translation>il giornale non ha un blocco</translation>
    </message>
    <message>
        <source>no free journal name</source>
        <translation>nessun nome di giornale libero</translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>that is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>cannot encode the image</source>
        <translation>impossibile codificare l&apos;immagine</translation>
    </message>
    <message>
        <source>cannot make the PDF</source>
        <translation>impossibile creare il PDF</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>impossibile avviare la stampante</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no display found (DISPLAY is not set)</source>
        <translation>nessuno schermo trovato (DISPLAY non è impostata)</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>impossibile aprire lo schermo %1</translation>
    </message>
    <message>
        <source>cannot connect to Wayland display %1</source>
        <translation>impossibile connettersi allo schermo Wayland %1</translation>
    </message>
    <message>
        <source>that is the drawing being exported</source>
        <translation>è il disegno da esportare</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria esaurita</translation>
    </message>
    <message>
        <source>the drawing has no strokes; the animation is one frame</source>
        <translation>il disegno non ha tratti; l&apos;animazione è un solo fotogramma</translation>
    </message>
    <message>
        <source>%1 (XDG_RUNTIME_DIR is not set)</source>
        <translation>%1 (XDG_RUNTIME_DIR non è impostata)</translation>
    </message>
    <message>
        <source>%1 (the path is too long)</source>
        <translation>%1 (il percorso è troppo lungo)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>not saved: %1: %2.</source>
        <translation>non salvato: %1: %2.</translation>
    </message>
    <message>
        <source>Save the drawing under another name?</source>
        <translation>Salvare il disegno con un altro nome?</translation>
    </message>
    <message>
        <source>%1 is the drawing&apos;s own file</source>
        <translation>%1 è il file del disegno stesso</translation>
    </message>
    <message>
        <source>%1 is a drawing</source>
        <translation>%1 è un disegno</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>la cartella non è scrivibile</translation>
    </message>
    <message>
        <source>not exported: %1: %2.</source>
        <translation>non esportato: %1: %2.</translation>
    </message>
    <message>
        <source>Export the drawing under another name?</source>
        <translation>Esportare il disegno con un altro nome?</translation>
    </message>
    <message>
        <source>cannot connect to Wayland display %1 at %2</source>
        <translation>impossibile connettersi allo schermo Wayland %1 su %2</translation>
    </message>
    <message>
        <source>settings file %1 cannot be read or written</source>
        <translation>il file delle impostazioni %1 non può essere letto né scritto</translation>
    </message>
    <message>
        <source>settings file %1 is damaged</source>
        <translation>il file delle impostazioni %1 è danneggiato</translation>
    </message>
    <message>
        <source>settings file %1 failed</source>
        <translation>errore nel file delle impostazioni %1</translation>
    </message>
    <message>
        <source>%1; going on without it</source>
        <translation>%1; si prosegue senza</translation>
    </message>
    <message>
        <source>settings file %1 is damaged and cannot be replaced</source>
        <translation>il file delle impostazioni %1 è danneggiato e non può essere sostituito</translation>
    </message>
</context>
</TS>
