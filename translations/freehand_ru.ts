<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BoardOutput</name>
    <message>
        <source>print drawing</source>
        <translation>печать рисунка</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Freehand drawing with the mouse; drawings are kept as .freehand files.</source>
        <translation>Рисование мышью от руки; рисунки хранятся в файлах .freehand.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos; (try --help)</source>
        <translation>нет значения после &apos;%1&apos; (см. --help)</translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1 (см. --help)</translation>
    </message>
    <message>
        <source>Usage: freehand [options] [FILE]</source>
        <translation>Использование: freehand [параметры] [FILE]</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -style NAME, -platform NAME and -reverse, are
passed on to Qt.
</source>
        <translation>Стандартные параметры Qt, такие как -style NAME, -platform NAME и -reverse,
передаются Qt.
</translation>
    </message>
    <message>
        <source>one drawing at a time (try --help)</source>
        <translation>только один рисунок за раз (см. --help)</translation>
    </message>
    <message>
        <source>one --export at a time (try --help)</source>
        <translation>только один --export за раз (см. --help)</translation>
    </message>
    <message>
        <source>--export needs a name ending in .png or .svg</source>
        <translation>--export требует имя с окончанием .png или .svg</translation>
    </message>
    <message>
        <source>--export needs a drawing to export (try --help)</source>
        <translation>--export требует рисунок для экспорта (см. --help)</translation>
    </message>
    <message>
        <source>--animate needs --export (try --help)</source>
        <translation>--animate требует --export (см. --help)</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>With --export, write FILE&apos;s strokes drawn step by step, as an animated PNG or SVG.</source>
        <translation>С --export записать штрихи FILE, рисуемые шаг за шагом, как анимированный PNG или SVG.</translation>
    </message>
    <message>
        <source>A drawing to open.</source>
        <translation>Рисунок, который нужно открыть.</translation>
    </message>
    <message>
        <source>Write FILE&apos;s board to OUT (.png, .svg or .pdf) and exit; needs no display.</source>
        <translation>Записать доску из FILE в OUT (.png, .svg или .pdf) и выйти; дисплей не нужен.</translation>
    </message>
    <message>
        <source>With --export to an SVG or PDF, draw the strokes as smooth curves rather than exact pixel steps.</source>
        <translation>С --export в SVG или PDF рисовать штрихи гладкими кривыми, а не точными шагами пикселей.</translation>
    </message>
    <message>
        <source>--export needs a name ending in .png, .svg or .pdf</source>
        <translation>--export требует имя с окончанием .png, .svg или .pdf</translation>
    </message>
    <message>
        <source>--smooth needs an SVG or PDF export</source>
        <translation>--smooth требует экспорта в SVG или PDF</translation>
    </message>
    <message>
        <source>--smooth needs --export (try --help)</source>
        <translation>--smooth требует --export (см. --help)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>не удаётся записать в стандартный вывод: %1</translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>save drawing</source>
        <translation>сохранение рисунка</translation>
    </message>
    <message>
        <source>open drawing</source>
        <translation>открытие рисунка</translation>
    </message>
    <message>
        <source>drawings (*.freehand)</source>
        <translation>рисунки (*.freehand)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>PNG image, board colour behind the strokes (*.png)</source>
        <translation>Изображение PNG, фон цвета доски (*.png)</translation>
    </message>
    <message>
        <source>PNG image, transparent background (*.png)</source>
        <translation>Изображение PNG, прозрачный фон (*.png)</translation>
    </message>
    <message>
        <source>Animated PNG, board colour behind the strokes (*.png)</source>
        <translation>Анимированный PNG, фон цвета доски (*.png)</translation>
    </message>
    <message>
        <source>Animated PNG, transparent background (*.png)</source>
        <translation>Анимированный PNG, прозрачный фон (*.png)</translation>
    </message>
    <message>
        <source>Animated SVG, board colour behind the strokes (*.svg)</source>
        <translation>Анимированный SVG, фон цвета доски (*.svg)</translation>
    </message>
    <message>
        <source>Animated SVG, no background (*.svg)</source>
        <translation>Анимированный SVG, без фона (*.svg)</translation>
    </message>
    <message>
        <source>export needs a name ending in .png or .svg</source>
        <translation>для экспорта нужно имя с окончанием .png или .svg</translation>
    </message>
    <message>
        <source>export drawing</source>
        <translation>экспорт рисунка</translation>
    </message>
    <message>
        <source>export animation</source>
        <translation>экспорт анимации</translation>
    </message>
    <message>
        <source>save changes to the drawing?</source>
        <translation>сохранить изменения рисунка?</translation>
    </message>
    <message>
        <source>save changes to %1?</source>
        <translation>сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Отбросить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>recover the unsaved drawing?</source>
        <translation>восстановить несохранённый рисунок?</translation>
    </message>
    <message>
        <source>It belongs to %1.</source>
        <translation>Он относится к %1.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <translation>%1 был изменён другой программой после открытия. Перезаписать его?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Перезаписать</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>SVG image, smooth curves, board colour behind the strokes (*.svg)</source>
        <translation>Изображение SVG, гладкие кривые, фон цвета доски (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, smooth curves, no background (*.svg)</source>
        <translation>Изображение SVG, гладкие кривые, без фона (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, exact pixels, board colour behind the strokes (*.svg)</source>
        <translation>Изображение SVG, точные пиксели, фон цвета доски (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, exact pixels, no background (*.svg)</source>
        <translation>Изображение SVG, точные пиксели, без фона (*.svg)</translation>
    </message>
    <message>
        <source>PDF document, smooth curves, board colour behind the strokes (*.pdf)</source>
        <translation>Документ PDF, гладкие кривые, фон цвета доски (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, smooth curves, no background (*.pdf)</source>
        <translation>Документ PDF, гладкие кривые, без фона (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, exact pixels, board colour behind the strokes (*.pdf)</source>
        <translation>Документ PDF, точные пиксели, фон цвета доски (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, exact pixels, no background (*.pdf)</source>
        <translation>Документ PDF, точные пиксели, без фона (*.pdf)</translation>
    </message>
    <message>
        <source>export needs a name ending in .png, .svg or .pdf</source>
        <translation>для экспорта нужно имя с окончанием .png, .svg или .pdf</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>A drawing board that keeps each stroke as a chain of steps.</source>
        <translation>Доска для рисования, хранящая каждый штрих как цепочку шагов.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Свободная программа под лицензией MIT.</translation>
    </message>
    <message>
        <source>Documentation: the manual page (man freehand) and the folder</source>
        <translation>Документация: страница руководства (man freehand) и папка</translation>
    </message>
</context>
<context>
    <name>board</name>
    <message>
        <source>no strokes</source>
        <translation>штрихов нет</translation>
    </message>
    <message numerus="yes">
        <source>%n strokes</source>
        <comment>%n stroke</comment>
        <translation>
            <numerusform>%n штрих</numerusform>
            <numerusform>%n штриха</numerusform>
            <numerusform>%n штрихов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing back</source>
        <translation>%1, воспроизводится</translation>
    </message>
    <message>
        <source>%1, played back</source>
        <translation>%1, воспроизведено</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>black</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>тёмно-красный</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>bright red</source>
        <translation>ярко-красный</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>тёмно-зелёный</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>оливковый</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>тёмно-оранжевый</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжевый</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>жёлто-зелёный</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>тёмно-жёлтый</translation>
    </message>
    <message>
        <source>golden yellow</source>
        <translation>золотисто-жёлтый</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>ярко-зелёный</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>шартрёз</translation>
    </message>
    <message>
        <source>lemon lime</source>
        <translation>лимонно-лаймовый</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>тёмно-синий</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>пурпурный</translation>
    </message>
    <message>
        <source>raspberry</source>
        <translation>малиновый</translation>
    </message>
    <message>
        <source>rose red</source>
        <translation>розово-красный</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>сине-зелёный</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>серый</translation>
    </message>
    <message>
        <source>dusty rose</source>
        <translation>пыльная роза</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>лососевый</translation>
    </message>
    <message>
        <source>emerald</source>
        <translation>изумрудный</translation>
    </message>
    <message>
        <source>leaf green</source>
        <translation>цвет листвы</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>хаки</translation>
    </message>
    <message>
        <source>light gold</source>
        <translation>светло-золотой</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>весенне-зелёный</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>светло-зелёный</translation>
    </message>
    <message>
        <source>pale lime</source>
        <translation>бледно-лаймовый</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>светло-жёлтый</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>тёмная маджента</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>фуксия</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>океанский синий</translation>
    </message>
    <message>
        <source>slate blue</source>
        <translation>грифельно-синий</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>орхидея</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>ярко-розовый</translation>
    </message>
    <message>
        <source>dark turquoise</source>
        <translation>тёмно-бирюзовый</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>светлый сине-зелёный</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>светло-серый</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>светло-розовый</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>бирюзовый</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>аквамарин</translation>
    </message>
    <message>
        <source>mint</source>
        <translation>мятный</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>кремовый</translation>
    </message>
    <message>
        <source>bright blue</source>
        <translation>ярко-синий</translation>
    </message>
    <message>
        <source>blue violet</source>
        <translation>сине-фиолетовый</translation>
    </message>
    <message>
        <source>bright violet</source>
        <translation>ярко-фиолетовый</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>маджента</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>лазурный</translation>
    </message>
    <message>
        <source>light slate blue</source>
        <translation>светлый грифельно-синий</translation>
    </message>
    <message>
        <source>light violet</source>
        <translation>светло-фиолетовый</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>светлая маджента</translation>
    </message>
    <message>
        <source>deep sky blue</source>
        <translation>насыщенный небесно-голубой</translation>
    </message>
    <message>
        <source>light sky blue</source>
        <translation>светлый небесно-голубой</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>лавандовый</translation>
    </message>
    <message>
        <source>pale magenta</source>
        <translation>бледная маджента</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>голубой</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>светло-голубой</translation>
    </message>
    <message>
        <source>pale cyan</source>
        <translation>бледно-голубой</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белый</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>красный %1, зелёный %2, синий %3</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>button %1</source>
        <translation>кнопка %1</translation>
    </message>
</context>
<context>
    <name>form</name>
    <message>
        <source>%1 - freehand drawing</source>
        <translation>%1 - рисунок freehand</translation>
    </message>
    <message>
        <source>*freehand drawing</source>
        <translation>*рисунок freehand</translation>
    </message>
    <message>
        <source>freehand drawing</source>
        <translation>рисунок freehand</translation>
    </message>
    <message>
        <source>drawing board</source>
        <translation>доска для рисования</translation>
    </message>
    <message>
        <source>pencolor </source>
        <translation>цвет </translation>
    </message>
    <message>
        <source>pen width</source>
        <translation>толщина</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>очистить</translation>
    </message>
    <message>
        <source>backspace</source>
        <translation>отменить</translation>
    </message>
    <message>
        <source>repaint</source>
        <translation>перерисовать</translation>
    </message>
    <message>
        <source>pen width 1</source>
        <translation>толщина 1</translation>
    </message>
    <message>
        <source>pen width 2</source>
        <translation>толщина 2</translation>
    </message>
    <message>
        <source>pen width 3</source>
        <translation>толщина 3</translation>
    </message>
    <message>
        <source>pen width 4</source>
        <translation>толщина 4</translation>
    </message>
    <message>
        <source>pen width 5</source>
        <translation>толщина 5</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>save the drawing</source>
        <translation>сохранить рисунок</translation>
    </message>
    <message>
        <source>save the drawing under a new name</source>
        <translation>сохранить рисунок под новым именем</translation>
    </message>
    <message>
        <source>open a drawing</source>
        <translation>открыть рисунок</translation>
    </message>
    <message>
        <source>new drawing</source>
        <translation>новый рисунок</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>выйти</translation>
    </message>
    <message>
        <source>take back the last stroke (&quot;backspace&quot;)</source>
        <translation>отменить последний штрих («отменить»)</translation>
    </message>
    <message>
        <source>bring back the stroke taken back last</source>
        <translation>вернуть последний отменённый штрих</translation>
    </message>
    <message>
        <source>repaint the board (&quot;repaint&quot;)</source>
        <translation>перерисовать доску («repaint»)</translation>
    </message>
    <message>
        <source>play the drawing back stroke by stroke; again: stop</source>
        <translation>воспроизвести рисунок штрих за штрихом; повторно: остановить</translation>
    </message>
    <message>
        <source>stop playing back</source>
        <translation>остановить воспроизведение</translation>
    </message>
    <message>
        <source>export as .png, .svg or .pdf</source>
        <translation>экспорт в .png, .svg или .pdf</translation>
    </message>
    <message>
        <source>copy the board&apos;s image</source>
        <translation>копировать изображение доски</translation>
    </message>
    <message>
        <source>print the board</source>
        <translation>печать доски</translation>
    </message>
    <message>
        <source>pen width 1</source>
        <translation>толщина 1</translation>
    </message>
    <message>
        <source>pen width 2</source>
        <translation>толщина 2</translation>
    </message>
    <message>
        <source>pen width 3</source>
        <translation>толщина 3</translation>
    </message>
    <message>
        <source>pen width 4</source>
        <translation>толщина 4</translation>
    </message>
    <message>
        <source>pen width 5</source>
        <translation>толщина 5</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>этот список</translation>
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
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Недавние &amp;файлы</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Экспорт…</translation>
    </message>
    <message>
        <source>Export Ani&amp;mation…</source>
        <translation>Экспорт &amp;анимации…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Печать…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Отменить штрих</translation>
    </message>
    <message>
        <source>&amp;Bring Back</source>
        <translation>&amp;Вернуть штрих</translation>
    </message>
    <message>
        <source>&amp;Copy Image</source>
        <translation>&amp;Копировать изображение</translation>
    </message>
    <message>
        <source>C&amp;lear Board</source>
        <translation>О&amp;чистить доску</translation>
    </message>
    <message>
        <source>&amp;Repaint</source>
        <translation>П&amp;ерерисовать</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Smooth Ink</source>
        <translation>&amp;Гладкие штрихи</translation>
    </message>
    <message>
        <source>&amp;Pen</source>
        <translation>&amp;Карандаш</translation>
    </message>
    <message>
        <source>Width &amp;1</source>
        <translation>Толщина &amp;1</translation>
    </message>
    <message>
        <source>Width &amp;2</source>
        <translation>Толщина &amp;2</translation>
    </message>
    <message>
        <source>Width &amp;3</source>
        <translation>Толщина &amp;3</translation>
    </message>
    <message>
        <source>Width &amp;4</source>
        <translation>Толщина &amp;4</translation>
    </message>
    <message>
        <source>Width &amp;5</source>
        <translation>Толщина &amp;5</translation>
    </message>
    <message>
        <source>&amp;Colour</source>
        <translation>&amp;Цвет</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <extracomment>A colour&apos;s name (%1) as a menu item: its mnemonic (&amp;) on the name&apos;s first letter.</extracomment>
        <translation>&amp;%1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Комбинации клавиш</translation>
    </message>
    <message>
        <source>&amp;About freehand</source>
        <translation>&amp;О программе freehand</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Очистить список</translation>
    </message>
    <message>
        <source>&amp;Slow (1/4x)</source>
        <translation>&amp;Медленно (1/4x)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Обычно</translation>
    </message>
    <message>
        <source>&amp;Fast (4x)</source>
        <translation>&amp;Быстро (4x)</translation>
    </message>
    <message>
        <source>&amp;Play Back</source>
        <translation>Восп&amp;роизвести</translation>
    </message>
    <message>
        <source>Playback &amp;Speed</source>
        <translation>&amp;Скорость воспроизведения</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>no buffer space</source>
        <translation>нет места в буфере</translation>
    </message>
    <message>
        <source>buffer full</source>
        <translation>буфер заполнен</translation>
    </message>
    <message>
        <source>not saved: %1: %2</source>
        <translation>не сохранено: %1: %2</translation>
    </message>
    <message>
        <source>not exported: %1: %2</source>
        <translation>не экспортировано: %1: %2</translation>
    </message>
    <message>
        <source>not exported: %1 is the drawing&apos;s own file</source>
        <translation>не экспортировано: %1 — это файл самого рисунка</translation>
    </message>
    <message>
        <source>export needs a name ending in %1</source>
        <translation>для экспорта нужно имя с окончанием %1</translation>
    </message>
    <message>
        <source>not printed: %1</source>
        <translation>не напечатано: %1</translation>
    </message>
    <message>
        <source>not recovered: %1</source>
        <translation>не восстановлено: %1</translation>
    </message>
    <message>
        <source>unsaved work is not being protected: %1</source>
        <translation>несохранённая работа не защищена: %1</translation>
    </message>
    <message>
        <source>unsaved work in %1 cannot be used: %2; it is kept as %3</source>
        <translation>несохранённую работу в %1 нельзя использовать: %2; она сохранена как %3</translation>
    </message>
    <message>
        <source>unsaved work in %1 cannot be used: %2</source>
        <translation>несохранённую работу в %1 нельзя использовать: %2</translation>
    </message>
    <message>
        <source>the working folder cannot be found</source>
        <translation>рабочая папка не найдена</translation>
    </message>
    <message>
        <source>the drawing&apos;s file name is too long</source>
        <translation>имя файла рисунка слишком длинное</translation>
    </message>
    <message>
        <source>no state folder (neither XDG_STATE_HOME nor HOME is set)</source>
        <translation>нет папки состояния (не заданы ни XDG_STATE_HOME, ни HOME)</translation>
    </message>
    <message>
        <source>not a freehand drawing</source>
        <translation>не рисунок freehand</translation>
    </message>
    <message>
        <source>unsupported drawing file version</source>
        <translation>неподдерживаемая версия файла рисунка</translation>
    </message>
    <message>
        <source>damaged drawing file</source>
        <translation>повреждённый файл рисунка</translation>
    </message>
    <message>
        <source>file too large for a drawing</source>
        <translation>файл слишком велик для рисунка</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>cannot read file</source>
        <translation>не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>not a freehand journal</source>
        <translation>не журнал freehand</translation>
    </message>
    <message>
        <source>journal made by a newer freehand</source>
        <translation>журнал создан более новой версией freehand</translation>
    </message>
    <message>
        <source>damaged journal</source>
        <translation>повреждённый журнал</translation>
    </message>
    <message>
        <source>file too large for a journal</source>
        <translation>файл слишком велик для журнала</translation>
    </message>
    <message>
        <source>no folder for the journal</source>
        <translation>нет папки для журнала</translation>
    </message>
    <message>
        <source>journal no longer held</source>
        <translation>журнал больше не удерживается</translation>
    </message>
    <message>
        <source>the journal has no lock</source>
        <translation>у журнала нет блокировки</translation>
    </message>
    <message>
        <source>no free journal name</source>
        <translation>нет свободного имени журнала</translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>that is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>cannot encode the image</source>
        <translation>не удаётся закодировать изображение</translation>
    </message>
    <message>
        <source>cannot make the PDF</source>
        <translation>не удаётся создать PDF</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>не удалось запустить принтер</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no display found (DISPLAY is not set)</source>
        <translation>дисплей не найден (DISPLAY не задан)</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>не удаётся открыть дисплей %1</translation>
    </message>
    <message>
        <source>cannot connect to Wayland display %1</source>
        <translation>не удаётся подключиться к дисплею Wayland %1</translation>
    </message>
    <message>
        <source>that is the drawing being exported</source>
        <translation>это экспортируемый рисунок</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>не хватает памяти</translation>
    </message>
    <message>
        <source>the drawing has no strokes; the animation is one frame</source>
        <translation>в рисунке нет штрихов; анимация из одного кадра</translation>
    </message>
    <message>
        <source>%1 (XDG_RUNTIME_DIR is not set)</source>
        <translation>%1 (XDG_RUNTIME_DIR не задан)</translation>
    </message>
    <message>
        <source>%1 (the path is too long)</source>
        <translation>%1 (путь слишком длинный)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>not saved: %1: %2.</source>
        <translation>не сохранено: %1: %2.</translation>
    </message>
    <message>
        <source>Save the drawing under another name?</source>
        <translation>Сохранить рисунок под другим именем?</translation>
    </message>
    <message>
        <source>%1 is the drawing&apos;s own file</source>
        <translation>%1 — это файл самого рисунка</translation>
    </message>
    <message>
        <source>%1 is a drawing</source>
        <translation>%1 — это рисунок</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступен только для чтения</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>в папку нельзя записывать</translation>
    </message>
    <message>
        <source>not exported: %1: %2.</source>
        <translation>не экспортировано: %1: %2.</translation>
    </message>
    <message>
        <source>Export the drawing under another name?</source>
        <translation>Экспортировать рисунок под другим именем?</translation>
    </message>
    <message>
        <source>cannot connect to Wayland display %1 at %2</source>
        <translation>не удаётся подключиться к дисплею Wayland %1 по адресу %2</translation>
    </message>
    <message>
        <source>settings file %1 cannot be read or written</source>
        <translation>файл настроек %1 нельзя прочитать или записать</translation>
    </message>
    <message>
        <source>settings file %1 is damaged</source>
        <translation>файл настроек %1 повреждён</translation>
    </message>
    <message>
        <source>settings file %1 failed</source>
        <translation>ошибка файла настроек %1</translation>
    </message>
    <message>
        <source>%1; going on without it</source>
        <translation>%1; работа продолжается без него</translation>
    </message>
    <message>
        <source>settings file %1 is damaged and cannot be replaced</source>
        <translation>файл настроек %1 повреждён, и его нельзя заменить</translation>
    </message>
</context>
</TS>
