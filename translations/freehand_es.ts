<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BoardOutput</name>
    <message>
        <source>print drawing</source>
        <translation>imprimir el dibujo</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Freehand drawing with the mouse; drawings are kept as .freehand files.</source>
        <translation>Dibujo a mano alzada con el ratón; los dibujos son archivos .freehand.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos; (try --help)</source>
        <translation>falta un valor tras &apos;%1&apos; (véase --help)</translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1 (véase --help)</translation>
    </message>
    <message>
        <source>Usage: freehand [options] [FILE]</source>
        <translation>Uso: freehand [opciones] [FILE]</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -style NAME, -platform NAME and -reverse, are
passed on to Qt.
</source>
        <translation>Las opciones estándar de Qt, como -style NAME, -platform NAME y -reverse,
se pasan a Qt.
</translation>
    </message>
    <message>
        <source>one drawing at a time (try --help)</source>
        <translation>un solo dibujo a la vez (véase --help)</translation>
    </message>
    <message>
        <source>one --export at a time (try --help)</source>
        <translation>un solo --export a la vez (véase --help)</translation>
    </message>
    <message>
        <source>--export needs a name ending in .png or .svg</source>
        <translation>--export necesita un nombre terminado en .png o .svg</translation>
    </message>
    <message>
        <source>--export needs a drawing to export (try --help)</source>
        <translation>--export necesita un dibujo que exportar (véase --help)</translation>
    </message>
    <message>
        <source>--animate needs --export (try --help)</source>
        <translation>--animate necesita --export (véase --help)</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>With --export, write FILE&apos;s strokes drawn step by step, as an animated PNG or SVG.</source>
        <translation>Con --export, escribir los trazos de FILE dibujados paso a paso, como PNG o SVG animado.</translation>
    </message>
    <message>
        <source>A drawing to open.</source>
        <translation>Un dibujo para abrir.</translation>
    </message>
    <message>
        <source>Write FILE&apos;s board to OUT (.png, .svg or .pdf) and exit; needs no display.</source>
        <translation>Escribir el tablero de FILE en OUT (.png, .svg o .pdf) y salir; no necesita pantalla.</translation>
    </message>
    <message>
        <source>With --export to an SVG or PDF, draw the strokes as smooth curves rather than exact pixel steps.</source>
        <translation>Con --export a SVG o PDF, dibujar los trazos como curvas suaves en lugar de pasos de píxel exactos.</translation>
    </message>
    <message>
        <source>--export needs a name ending in .png, .svg or .pdf</source>
        <translation>--export necesita un nombre terminado en .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>--smooth needs an SVG or PDF export</source>
        <translation>--smooth necesita una exportación a SVG o PDF</translation>
    </message>
    <message>
        <source>--smooth needs --export (try --help)</source>
        <translation>--smooth necesita --export (véase --help)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>save drawing</source>
        <translation>guardar el dibujo</translation>
    </message>
    <message>
        <source>open drawing</source>
        <translation>abrir un dibujo</translation>
    </message>
    <message>
        <source>drawings (*.freehand)</source>
        <translation>dibujos (*.freehand)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>PNG image, board colour behind the strokes (*.png)</source>
        <translation>Imagen PNG, fondo del color del tablero (*.png)</translation>
    </message>
    <message>
        <source>PNG image, transparent background (*.png)</source>
        <translation>Imagen PNG, fondo transparente (*.png)</translation>
    </message>
    <message>
        <source>Animated PNG, board colour behind the strokes (*.png)</source>
        <translation>PNG animado, fondo del color del tablero (*.png)</translation>
    </message>
    <message>
        <source>Animated PNG, transparent background (*.png)</source>
        <translation>PNG animado, fondo transparente (*.png)</translation>
    </message>
    <message>
        <source>Animated SVG, board colour behind the strokes (*.svg)</source>
        <translation>SVG animado, fondo del color del tablero (*.svg)</translation>
    </message>
    <message>
        <source>Animated SVG, no background (*.svg)</source>
        <translation>SVG animado, sin fondo (*.svg)</translation>
    </message>
    <message>
        <source>export needs a name ending in .png or .svg</source>
        <translation>exportar necesita un nombre terminado en .png o .svg</translation>
    </message>
    <message>
        <source>export drawing</source>
        <translation>exportar el dibujo</translation>
    </message>
    <message>
        <source>export animation</source>
        <translation>exportar la animación</translation>
    </message>
    <message>
        <source>save changes to the drawing?</source>
        <translation>¿guardar los cambios del dibujo?</translation>
    </message>
    <message>
        <source>save changes to %1?</source>
        <translation>¿guardar los cambios de %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>recover the unsaved drawing?</source>
        <translation>¿recuperar el dibujo sin guardar?</translation>
    </message>
    <message>
        <source>It belongs to %1.</source>
        <translation>Pertenece a %1.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <translation>%1 ha sido modificado por otro programa desde que se abrió. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar co&amp;mo…</translation>
    </message>
    <message>
        <source>SVG image, smooth curves, board colour behind the strokes (*.svg)</source>
        <translation>Imagen SVG, curvas suaves, fondo del color del tablero (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, smooth curves, no background (*.svg)</source>
        <translation>Imagen SVG, curvas suaves, sin fondo (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, exact pixels, board colour behind the strokes (*.svg)</source>
        <translation>Imagen SVG, píxeles exactos, fondo del color del tablero (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, exact pixels, no background (*.svg)</source>
        <translation>Imagen SVG, píxeles exactos, sin fondo (*.svg)</translation>
    </message>
    <message>
        <source>PDF document, smooth curves, board colour behind the strokes (*.pdf)</source>
        <translation>Documento PDF, curvas suaves, fondo del color del tablero (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, smooth curves, no background (*.pdf)</source>
        <translation>Documento PDF, curvas suaves, sin fondo (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, exact pixels, board colour behind the strokes (*.pdf)</source>
        <translation>Documento PDF, píxeles exactos, fondo del color del tablero (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, exact pixels, no background (*.pdf)</source>
        <translation>Documento PDF, píxeles exactos, sin fondo (*.pdf)</translation>
    </message>
    <message>
        <source>export needs a name ending in .png, .svg or .pdf</source>
        <translation>exportar necesita un nombre terminado en .png, .svg o .pdf</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>A drawing board that keeps each stroke as a chain of steps.</source>
        <translation>Un tablero de dibujo que guarda cada trazo como una cadena de pasos.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software libre bajo la licencia MIT.</translation>
    </message>
    <message>
        <source>Documentation: the manual page (man freehand) and the folder</source>
        <translation>Documentación: la página de manual (man freehand) y la carpeta</translation>
    </message>
</context>
<context>
    <name>board</name>
    <message>
        <source>no strokes</source>
        <translation>ningún trazo</translation>
    </message>
    <message numerus="yes">
        <source>%n strokes</source>
        <comment>%n stroke</comment>
        <translation>
            <numerusform>%n trazo</numerusform>
            <numerusform>%n trazos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing back</source>
        <translation>%1, reproduciendo</translation>
    </message>
    <message>
        <source>%1, played back</source>
        <translation>%1, reproducido</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>bright red</source>
        <translation>rojo vivo</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde oscuro</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>naranja oscuro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>verde amarillento</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>amarillo oscuro</translation>
    </message>
    <message>
        <source>golden yellow</source>
        <translation>amarillo dorado</translation>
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
        <translation>lima limón</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>púrpura</translation>
    </message>
    <message>
        <source>raspberry</source>
        <translation>frambuesa</translation>
    </message>
    <message>
        <source>rose red</source>
        <translation>rojo rosa</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>dusty rose</source>
        <translation>rosa viejo</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>salmón</translation>
    </message>
    <message>
        <source>emerald</source>
        <translation>esmeralda</translation>
    </message>
    <message>
        <source>leaf green</source>
        <translation>verde hoja</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>caqui</translation>
    </message>
    <message>
        <source>light gold</source>
        <translation>oro claro</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>verde primavera</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>pale lime</source>
        <translation>lima pálido</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>amarillo claro</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>magenta oscuro</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fucsia</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>azul océano</translation>
    </message>
    <message>
        <source>slate blue</source>
        <translation>azul pizarra</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>orquídea</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>rosa intenso</translation>
    </message>
    <message>
        <source>dark turquoise</source>
        <translation>turquesa oscuro</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>verde azulado claro</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rosa claro</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>aguamarina</translation>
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
        <translation>azul vivo</translation>
    </message>
    <message>
        <source>blue violet</source>
        <translation>azul violeta</translation>
    </message>
    <message>
        <source>bright violet</source>
        <translation>violeta vivo</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azur</translation>
    </message>
    <message>
        <source>light slate blue</source>
        <translation>azul pizarra claro</translation>
    </message>
    <message>
        <source>light violet</source>
        <translation>violeta claro</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta claro</translation>
    </message>
    <message>
        <source>deep sky blue</source>
        <translation>azul cielo intenso</translation>
    </message>
    <message>
        <source>light sky blue</source>
        <translation>azul cielo claro</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>pale magenta</source>
        <translation>magenta pálido</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>cian claro</translation>
    </message>
    <message>
        <source>pale cyan</source>
        <translation>cian pálido</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rojo %1, verde %2, azul %3</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>button %1</source>
        <translation>botón %1</translation>
    </message>
</context>
<context>
    <name>form</name>
    <message>
        <source>%1 - freehand drawing</source>
        <translation>%1 - dibujo de freehand</translation>
    </message>
    <message>
        <source>*freehand drawing</source>
        <translation>*dibujo de freehand</translation>
    </message>
    <message>
        <source>freehand drawing</source>
        <translation>dibujo de freehand</translation>
    </message>
    <message>
        <source>drawing board</source>
        <translation>tablero de dibujo</translation>
    </message>
    <message>
        <source>pencolor </source>
        <translation>color </translation>
    </message>
    <message>
        <source>pen width</source>
        <translation>grosor</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>limpiar</translation>
    </message>
    <message>
        <source>backspace</source>
        <translation>deshacer</translation>
    </message>
    <message>
        <source>repaint</source>
        <translation>redibujar</translation>
    </message>
    <message>
        <source>pen width 1</source>
        <translation>grosor 1</translation>
    </message>
    <message>
        <source>pen width 2</source>
        <translation>grosor 2</translation>
    </message>
    <message>
        <source>pen width 3</source>
        <translation>grosor 3</translation>
    </message>
    <message>
        <source>pen width 4</source>
        <translation>grosor 4</translation>
    </message>
    <message>
        <source>pen width 5</source>
        <translation>grosor 5</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>save the drawing</source>
        <translation>guardar el dibujo</translation>
    </message>
    <message>
        <source>save the drawing under a new name</source>
        <translation>guardar el dibujo con otro nombre</translation>
    </message>
    <message>
        <source>open a drawing</source>
        <translation>abrir un dibujo</translation>
    </message>
    <message>
        <source>new drawing</source>
        <translation>dibujo nuevo</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>take back the last stroke (&quot;backspace&quot;)</source>
        <translation>deshacer el último trazo («deshacer»)</translation>
    </message>
    <message>
        <source>bring back the stroke taken back last</source>
        <translation>rehacer el último trazo deshecho</translation>
    </message>
    <message>
        <source>repaint the board (&quot;repaint&quot;)</source>
        <translation>redibujar el tablero («redibujar»)</translation>
    </message>
    <message>
        <source>play the drawing back stroke by stroke; again: stop</source>
        <translation>reproducir el dibujo trazo a trazo; otra vez: detener</translation>
    </message>
    <message>
        <source>stop playing back</source>
        <translation>detener la reproducción</translation>
    </message>
    <message>
        <source>export as .png, .svg or .pdf</source>
        <translation>exportar como .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>copy the board&apos;s image</source>
        <translation>copiar la imagen del tablero</translation>
    </message>
    <message>
        <source>print the board</source>
        <translation>imprimir el tablero</translation>
    </message>
    <message>
        <source>pen width 1</source>
        <translation>grosor 1</translation>
    </message>
    <message>
        <source>pen width 2</source>
        <translation>grosor 2</translation>
    </message>
    <message>
        <source>pen width 3</source>
        <translation>grosor 3</translation>
    </message>
    <message>
        <source>pen width 4</source>
        <translation>grosor 4</translation>
    </message>
    <message>
        <source>pen width 5</source>
        <translation>grosor 5</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>esta lista</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>Export Ani&amp;mation…</source>
        <translation>Exportar ani&amp;mación…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Deshacer trazo</translation>
    </message>
    <message>
        <source>&amp;Bring Back</source>
        <translation>&amp;Rehacer trazo</translation>
    </message>
    <message>
        <source>&amp;Copy Image</source>
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <source>C&amp;lear Board</source>
        <translation>&amp;Limpiar el tablero</translation>
    </message>
    <message>
        <source>&amp;Repaint</source>
        <translation>Redibu&amp;jar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Smooth Ink</source>
        <translation>Trazos &amp;suaves</translation>
    </message>
    <message>
        <source>&amp;Pen</source>
        <translation>&amp;Lápiz</translation>
    </message>
    <message>
        <source>Width &amp;1</source>
        <translation>Grosor &amp;1</translation>
    </message>
    <message>
        <source>Width &amp;2</source>
        <translation>Grosor &amp;2</translation>
    </message>
    <message>
        <source>Width &amp;3</source>
        <translation>Grosor &amp;3</translation>
    </message>
    <message>
        <source>Width &amp;4</source>
        <translation>Grosor &amp;4</translation>
    </message>
    <message>
        <source>Width &amp;5</source>
        <translation>Grosor &amp;5</translation>
    </message>
    <message>
        <source>&amp;Colour</source>
        <translation>&amp;Color</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <extracomment>A colour&apos;s name (%1) as a menu item: its mnemonic (&amp;) on the name&apos;s first letter.</extracomment>
        <translation>&amp;%1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atajos de teclado</translation>
    </message>
    <message>
        <source>&amp;About freehand</source>
        <translation>Acerca &amp;de freehand</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Vaciar la lista</translation>
    </message>
    <message>
        <source>&amp;Slow (1/4x)</source>
        <translation>&amp;Lenta (1/4x)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast (4x)</source>
        <translation>&amp;Rápida (4x)</translation>
    </message>
    <message>
        <source>&amp;Play Back</source>
        <translation>Re&amp;producir</translation>
    </message>
    <message>
        <source>Playback &amp;Speed</source>
        <translation>&amp;Velocidad de reproducción</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>no buffer space</source>
        <translation>sin espacio en el búfer</translation>
    </message>
    <message>
        <source>buffer full</source>
        <translation>búfer lleno</translation>
    </message>
    <message>
        <source>not saved: %1: %2</source>
        <translation>no guardado: %1: %2</translation>
    </message>
    <message>
        <source>not exported: %1: %2</source>
        <translation>no exportado: %1: %2</translation>
    </message>
    <message>
        <source>not exported: %1 is the drawing&apos;s own file</source>
        <translation>no exportado: %1 es el propio archivo del dibujo</translation>
    </message>
    <message>
        <source>export needs a name ending in %1</source>
        <translation>exportar necesita un nombre terminado en %1</translation>
    </message>
    <message>
        <source>not printed: %1</source>
        <translation>no impreso: %1</translation>
    </message>
    <message>
        <source>not recovered: %1</source>
        <translation>no recuperado: %1</translation>
    </message>
    <message>
        <source>unsaved work is not being protected: %1</source>
        <translation>el trabajo sin guardar no está protegido: %1</translation>
    </message>
    <message>
        <source>unsaved work in %1 cannot be used: %2; it is kept as %3</source>
        <translation>el trabajo sin guardar en %1 no se puede usar: %2; se conserva como %3</translation>
    </message>
    <message>
        <source>unsaved work in %1 cannot be used: %2</source>
        <translation>el trabajo sin guardar en %1 no se puede usar: %2</translation>
    </message>
    <message>
        <source>the working folder cannot be found</source>
        <translation>no se encuentra la carpeta de trabajo</translation>
    </message>
    <message>
        <source>the drawing&apos;s file name is too long</source>
        <translation>el nombre de archivo del dibujo es demasiado largo</translation>
    </message>
    <message>
        <source>no state folder (neither XDG_STATE_HOME nor HOME is set)</source>
        <translation>no hay carpeta de estado (no están definidas ni XDG_STATE_HOME ni HOME)</translation>
    </message>
    <message>
        <source>not a freehand drawing</source>
        <translation>no es un dibujo de freehand</translation>
    </message>
    <message>
        <source>unsupported drawing file version</source>
        <translation>versión de archivo de dibujo no admitida</translation>
    </message>
    <message>
        <source>damaged drawing file</source>
        <translation>archivo de dibujo dañado</translation>
    </message>
    <message>
        <source>file too large for a drawing</source>
        <translation>archivo demasiado grande para un dibujo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>archivo no encontrado</translation>
    </message>
    <message>
        <source>cannot read file</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>not a freehand journal</source>
        <translation>no es un diario de freehand</translation>
    </message>
    <message>
        <source>journal made by a newer freehand</source>
        <translation>diario creado por un freehand más reciente</translation>
    </message>
    <message>
        <source>damaged journal</source>
        <translation>diario dañado</translation>
    </message>
    <message>
        <source>file too large for a journal</source>
        <translation>archivo demasiado grande para un diario</translation>
    </message>
    <message>
        <source>no folder for the journal</source>
        <translation>no hay carpeta para el diario</translation>
    </message>
    <message>
        <source>journal no longer held</source>
        <translation>el diario ya no está retenido</translation>
    </message>
    <message>
        <source>the journal has no lock</source>
        <translation>el diario no tiene bloqueo</translation>
    </message>
    <message>
        <source>no free journal name</source>
        <translation>no hay un nombre de diario libre</translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>that is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot encode the image</source>
        <translation>no se puede codificar la imagen</translation>
    </message>
    <message>
        <source>cannot make the PDF</source>
        <translation>no se puede crear el PDF</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>no se pudo iniciar la impresora</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no display found (DISPLAY is not set)</source>
        <translation>no se encontró ninguna pantalla (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>no se puede abrir la pantalla %1</translation>
    </message>
    <message>
        <source>cannot connect to Wayland display %1</source>
        <translation>no se puede conectar con la pantalla Wayland %1</translation>
    </message>
    <message>
        <source>that is the drawing being exported</source>
        <translation>es el dibujo que se exporta</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria agotada</translation>
    </message>
    <message>
        <source>the drawing has no strokes; the animation is one frame</source>
        <translation>el dibujo no tiene trazos; la animación es un solo fotograma</translation>
    </message>
    <message>
        <source>%1 (XDG_RUNTIME_DIR is not set)</source>
        <translation>%1 (XDG_RUNTIME_DIR no está definida)</translation>
    </message>
    <message>
        <source>%1 (the path is too long)</source>
        <translation>%1 (la ruta es demasiado larga)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>not saved: %1: %2.</source>
        <translation>no guardado: %1: %2.</translation>
    </message>
    <message>
        <source>Save the drawing under another name?</source>
        <translation>¿Guardar el dibujo con otro nombre?</translation>
    </message>
    <message>
        <source>%1 is the drawing&apos;s own file</source>
        <translation>%1 es el propio archivo del dibujo</translation>
    </message>
    <message>
        <source>%1 is a drawing</source>
        <translation>%1 es un dibujo</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>no se puede escribir en la carpeta</translation>
    </message>
    <message>
        <source>not exported: %1: %2.</source>
        <translation>no exportado: %1: %2.</translation>
    </message>
    <message>
        <source>Export the drawing under another name?</source>
        <translation>¿Exportar el dibujo con otro nombre?</translation>
    </message>
    <message>
        <source>cannot connect to Wayland display %1 at %2</source>
        <translation>no se puede conectar con la pantalla Wayland %1 en %2</translation>
    </message>
    <message>
        <source>settings file %1 cannot be read or written</source>
        <translation>el archivo de ajustes %1 no se puede leer ni escribir</translation>
    </message>
    <message>
        <source>settings file %1 is damaged</source>
        <translation>el archivo de ajustes %1 está dañado</translation>
    </message>
    <message>
        <source>settings file %1 failed</source>
        <translation>falló el archivo de ajustes %1</translation>
    </message>
    <message>
        <source>%1; going on without it</source>
        <translation>%1; se sigue sin él</translation>
    </message>
    <message>
        <source>settings file %1 is damaged and cannot be replaced</source>
        <translation>el archivo de ajustes %1 está dañado y no se puede reemplazar</translation>
    </message>
</context>
</TS>
