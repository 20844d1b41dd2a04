<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BoardOutput</name>
    <message>
        <source>print drawing</source>
        <translation>打印绘图</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Freehand drawing with the mouse; drawings are kept as .freehand files.</source>
        <translation>用鼠标徒手绘图；绘图保存为 .freehand 文件。</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos; (try --help)</source>
        <translation>&apos;%1&apos; 后缺少值（参见 --help）</translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1（参见 --help）</translation>
    </message>
    <message>
        <source>Usage: freehand [options] [FILE]</source>
        <translation>用法：freehand [选项] [FILE]</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -style NAME, -platform NAME and -reverse, are
passed on to Qt.
</source>
        <translation>Qt 的标准选项，如 -style NAME、-platform NAME 和 -reverse，
将传递给 Qt。
</translation>
    </message>
    <message>
        <source>one drawing at a time (try --help)</source>
        <translation>一次只能打开一个绘图（参见 --help）</translation>
    </message>
    <message>
        <source>one --export at a time (try --help)</source>
        <translation>一次只能有一个 --export（参见 --help）</translation>
    </message>
    <message>
        <source>--export needs a name ending in .png or .svg</source>
        <translation>--export 需要以 .png 或 .svg 结尾的文件名</translation>
    </message>
    <message>
        <source>--export needs a drawing to export (try --help)</source>
        <translation>--export 需要要导出的绘图（参见 --help）</translation>
    </message>
    <message>
        <source>--animate needs --export (try --help)</source>
        <translation>--animate 需要 --export（参见 --help）</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>With --export, write FILE&apos;s strokes drawn step by step, as an animated PNG or SVG.</source>
        <translation>与 --export 一起使用：将 FILE 的笔画逐步绘制，写为动画 PNG 或 SVG。</translation>
    </message>
    <message>
        <source>A drawing to open.</source>
        <translation>要打开的绘图。</translation>
    </message>
    <message>
        <source>Write FILE&apos;s board to OUT (.png, .svg or .pdf) and exit; needs no display.</source>
        <translation>将 FILE 的画板写入 OUT（.png、.svg 或 .pdf）并退出；无需显示器。</translation>
    </message>
    <message>
        <source>With --export to an SVG or PDF, draw the strokes as smooth curves rather than exact pixel steps.</source>
        <translation>与导出为 SVG 或 PDF 的 --export 一起使用：将笔画绘制为平滑曲线，而非精确的像素台阶。</translation>
    </message>
    <message>
        <source>--export needs a name ending in .png, .svg or .pdf</source>
        <translation>--export 需要以 .png、.svg 或 .pdf 结尾的文件名</translation>
    </message>
    <message>
        <source>--smooth needs an SVG or PDF export</source>
        <translation>--smooth 需要导出为 SVG 或 PDF</translation>
    </message>
    <message>
        <source>--smooth needs --export (try --help)</source>
        <translation>--smooth 需要 --export（参见 --help）</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>无法写入标准输出：%1</translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>save drawing</source>
        <translation>保存绘图</translation>
    </message>
    <message>
        <source>open drawing</source>
        <translation>打开绘图</translation>
    </message>
    <message>
        <source>drawings (*.freehand)</source>
        <translation>绘图 (*.freehand)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>PNG image, board colour behind the strokes (*.png)</source>
        <translation>PNG 图像，画板颜色作为背景 (*.png)</translation>
    </message>
    <message>
        <source>PNG image, transparent background (*.png)</source>
        <translation>PNG 图像，透明背景 (*.png)</translation>
    </message>
    <message>
        <source>Animated PNG, board colour behind the strokes (*.png)</source>
        <translation>动画 PNG，画板颜色作为背景 (*.png)</translation>
    </message>
    <message>
        <source>Animated PNG, transparent background (*.png)</source>
        <translation>动画 PNG，透明背景 (*.png)</translation>
    </message>
    <message>
        <source>Animated SVG, board colour behind the strokes (*.svg)</source>
        <translation>动画 SVG，画板颜色作为背景 (*.svg)</translation>
    </message>
    <message>
        <source>Animated SVG, no background (*.svg)</source>
        <translation>动画 SVG，无背景 (*.svg)</translation>
    </message>
    <message>
        <source>export needs a name ending in .png or .svg</source>
        <translation>导出需要以 .png 或 .svg 结尾的文件名</translation>
    </message>
    <message>
        <source>export drawing</source>
        <translation>导出绘图</translation>
    </message>
    <message>
        <source>export animation</source>
        <translation>导出动画</translation>
    </message>
    <message>
        <source>save changes to the drawing?</source>
        <translation>保存对绘图的更改吗？</translation>
    </message>
    <message>
        <source>save changes to %1?</source>
        <translation>保存对 %1 的更改吗？</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>放弃(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>recover the unsaved drawing?</source>
        <translation>恢复未保存的绘图吗？</translation>
    </message>
    <message>
        <source>It belongs to %1.</source>
        <translation>它属于 %1。</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <translation>%1 在打开后已被其他程序更改。要覆盖它吗？</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>覆盖(&amp;O)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>SVG image, smooth curves, board colour behind the strokes (*.svg)</source>
        <translation>SVG 图像，平滑曲线，画板颜色作为背景 (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, smooth curves, no background (*.svg)</source>
        <translation>SVG 图像，平滑曲线，无背景 (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, exact pixels, board colour behind the strokes (*.svg)</source>
        <translation>SVG 图像，精确像素，画板颜色作为背景 (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, exact pixels, no background (*.svg)</source>
        <translation>SVG 图像，精确像素，无背景 (*.svg)</translation>
    </message>
    <message>
        <source>PDF document, smooth curves, board colour behind the strokes (*.pdf)</source>
        <translation>PDF 文档，平滑曲线，画板颜色作为背景 (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, smooth curves, no background (*.pdf)</source>
        <translation>PDF 文档，平滑曲线，无背景 (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, exact pixels, board colour behind the strokes (*.pdf)</source>
        <translation>PDF 文档，精确像素，画板颜色作为背景 (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, exact pixels, no background (*.pdf)</source>
        <translation>PDF 文档，精确像素，无背景 (*.pdf)</translation>
    </message>
    <message>
        <source>export needs a name ending in .png, .svg or .pdf</source>
        <translation>导出需要以 .png、.svg 或 .pdf 结尾的文件名</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>A drawing board that keeps each stroke as a chain of steps.</source>
        <translation>一块把每一笔保存为步进链的画板。</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>以 MIT 许可证发布的自由软件。</translation>
    </message>
    <message>
        <source>Documentation: the manual page (man freehand) and the folder</source>
        <translation>文档：手册页（man freehand）和以下文件夹：</translation>
    </message>
</context>
<context>
    <name>board</name>
    <message>
        <source>no strokes</source>
        <translation>没有笔画</translation>
    </message>
    <message numerus="yes">
        <source>%n strokes</source>
        <comment>%n stroke</comment>
        <translation>
            <numerusform>%n 个笔画</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing back</source>
        <translation>%1，正在回放</translation>
    </message>
    <message>
        <source>%1, played back</source>
        <translation>%1，已回放</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>深红色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>bright red</source>
        <translation>鲜红色</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>深绿色</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>橄榄色</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>深橙色</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>黄绿色</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>深黄色</translation>
    </message>
    <message>
        <source>golden yellow</source>
        <translation>金黄色</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>鲜绿色</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>黄绿荧光色</translation>
    </message>
    <message>
        <source>lemon lime</source>
        <translation>柠檬绿</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>海军蓝</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>raspberry</source>
        <translation>覆盆子红</translation>
    </message>
    <message>
        <source>rose red</source>
        <translation>玫瑰红</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>水鸭色</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>dusty rose</source>
        <translation>灰玫瑰色</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>鲑鱼色</translation>
    </message>
    <message>
        <source>emerald</source>
        <translation>翡翠绿</translation>
    </message>
    <message>
        <source>leaf green</source>
        <translation>叶绿色</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>卡其色</translation>
    </message>
    <message>
        <source>light gold</source>
        <translation>浅金色</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>春绿色</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>浅绿色</translation>
    </message>
    <message>
        <source>pale lime</source>
        <translation>淡青柠色</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>浅黄色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>紫罗兰色</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>深洋红色</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>紫红色</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>海洋蓝</translation>
    </message>
    <message>
        <source>slate blue</source>
        <translation>石板蓝</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>兰花紫</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>亮粉色</translation>
    </message>
    <message>
        <source>dark turquoise</source>
        <translation>深绿松石色</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>浅水鸭色</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>浅灰色</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>浅粉色</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>绿松石色</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>碧绿色</translation>
    </message>
    <message>
        <source>mint</source>
        <translation>薄荷色</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>奶油色</translation>
    </message>
    <message>
        <source>bright blue</source>
        <translation>鲜蓝色</translation>
    </message>
    <message>
        <source>blue violet</source>
        <translation>蓝紫色</translation>
    </message>
    <message>
        <source>bright violet</source>
        <translation>鲜紫色</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>洋红色</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>天蓝色</translation>
    </message>
    <message>
        <source>light slate blue</source>
        <translation>浅石板蓝</translation>
    </message>
    <message>
        <source>light violet</source>
        <translation>浅紫罗兰色</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>浅洋红色</translation>
    </message>
    <message>
        <source>deep sky blue</source>
        <translation>深天蓝色</translation>
    </message>
    <message>
        <source>light sky blue</source>
        <translation>浅天蓝色</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>薰衣草色</translation>
    </message>
    <message>
        <source>pale magenta</source>
        <translation>淡洋红色</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>浅青色</translation>
    </message>
    <message>
        <source>pale cyan</source>
        <translation>淡青色</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>红 %1，绿 %2，蓝 %3</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>button %1</source>
        <translation>按钮 %1</translation>
    </message>
</context>
<context>
    <name>form</name>
    <message>
        <source>%1 - freehand drawing</source>
        <translation>%1 - freehand 绘图</translation>
    </message>
    <message>
        <source>*freehand drawing</source>
        <translation>*freehand 绘图</translation>
    </message>
    <message>
        <source>freehand drawing</source>
        <translation>freehand 绘图</translation>
    </message>
    <message>
        <source>drawing board</source>
        <translation>画板</translation>
    </message>
    <message>
        <source>pencolor </source>
        <translation>颜色 </translation>
    </message>
    <message>
        <source>pen width</source>
        <translation>笔宽</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>backspace</source>
        <translation>撤回</translation>
    </message>
    <message>
        <source>repaint</source>
        <translation>重绘</translation>
    </message>
    <message>
        <source>pen width 1</source>
        <translation>画笔宽度 1</translation>
    </message>
    <message>
        <source>pen width 2</source>
        <translation>画笔宽度 2</translation>
    </message>
    <message>
        <source>pen width 3</source>
        <translation>画笔宽度 3</translation>
    </message>
    <message>
        <source>pen width 4</source>
        <translation>画笔宽度 4</translation>
    </message>
    <message>
        <source>pen width 5</source>
        <translation>画笔宽度 5</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>save the drawing</source>
        <translation>保存绘图</translation>
    </message>
    <message>
        <source>save the drawing under a new name</source>
        <translation>以新名称保存绘图</translation>
    </message>
    <message>
        <source>open a drawing</source>
        <translation>打开绘图</translation>
    </message>
    <message>
        <source>new drawing</source>
        <translation>新建绘图</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>take back the last stroke (&quot;backspace&quot;)</source>
        <translation>撤回最后一笔（“撤回”）</translation>
    </message>
    <message>
        <source>bring back the stroke taken back last</source>
        <translation>恢复最后撤回的笔画</translation>
    </message>
    <message>
        <source>repaint the board (&quot;repaint&quot;)</source>
        <translation>重绘画板（“重绘”）</translation>
    </message>
    <message>
        <source>play the drawing back stroke by stroke; again: stop</source>
        <translation>逐笔回放绘图；再按一次：停止</translation>
    </message>
    <message>
        <source>stop playing back</source>
        <translation>停止回放</translation>
    </message>
    <message>
        <source>export as .png, .svg or .pdf</source>
        <translation>导出为 .png、.svg 或 .pdf</translation>
    </message>
    <message>
        <source>copy the board&apos;s image</source>
        <translation>复制画板图像</translation>
    </message>
    <message>
        <source>print the board</source>
        <translation>打印画板</translation>
    </message>
    <message>
        <source>pen width 1</source>
        <translation>画笔宽度 1</translation>
    </message>
    <message>
        <source>pen width 2</source>
        <translation>画笔宽度 2</translation>
    </message>
    <message>
        <source>pen width 3</source>
        <translation>画笔宽度 3</translation>
    </message>
    <message>
        <source>pen width 4</source>
        <translation>画笔宽度 4</translation>
    </message>
    <message>
        <source>pen width 5</source>
        <translation>画笔宽度 5</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>本列表</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>打开(&amp;O)…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>导出(&amp;E)…</translation>
    </message>
    <message>
        <source>Export Ani&amp;mation…</source>
        <translation>导出动画(&amp;M)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>撤回笔画(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Bring Back</source>
        <translation>恢复笔画(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Copy Image</source>
        <translation>复制图像(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;lear Board</source>
        <translation>清空画板(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Repaint</source>
        <translation>重绘(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Smooth Ink</source>
        <translation>平滑笔迹(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Pen</source>
        <translation>画笔(&amp;P)</translation>
    </message>
    <message>
        <source>Width &amp;1</source>
        <translation>宽度 &amp;1</translation>
    </message>
    <message>
        <source>Width &amp;2</source>
        <translation>宽度 &amp;2</translation>
    </message>
    <message>
        <source>Width &amp;3</source>
        <translation>宽度 &amp;3</translation>
    </message>
    <message>
        <source>Width &amp;4</source>
        <translation>宽度 &amp;4</translation>
    </message>
    <message>
        <source>Width &amp;5</source>
        <translation>宽度 &amp;5</translation>
    </message>
    <message>
        <source>&amp;Colour</source>
        <translation>颜色(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <extracomment>A colour&apos;s name (%1) as a menu item: its mnemonic (&amp;) on the name&apos;s first letter.</extracomment>
        <translation>&amp;%1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>键盘快捷键(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About freehand</source>
        <translation>关于 freehand(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>清空列表(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Slow (1/4x)</source>
        <translation>慢速 (1/4x)(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>正常(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Fast (4x)</source>
        <translation>快速 (4x)(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Play Back</source>
        <translation>回放(&amp;P)</translation>
    </message>
    <message>
        <source>Playback &amp;Speed</source>
        <translation>回放速度(&amp;S)</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>no buffer space</source>
        <translation>缓冲区无空间</translation>
    </message>
    <message>
        <source>buffer full</source>
        <translation>缓冲区已满</translation>
    </message>
    <message>
        <source>not saved: %1: %2</source>
        <translation>未保存：%1：
%2</translation>
    </message>
    <message>
        <source>not exported: %1: %2</source>
        <translation>未导出：%1：
%2</translation>
    </message>
    <message>
        <source>not exported: %1 is the drawing&apos;s own file</source>
        <translation>未导出：%1 是绘图本身的文件</translation>
    </message>
    <message>
        <source>export needs a name ending in %1</source>
        <translation>导出需要以 %1 结尾的文件名</translation>
    </message>
    <message>
        <source>not printed: %1</source>
        <translation>未打印：%1</translation>
    </message>
    <message>
        <source>not recovered: %1</source>
        <translation>未恢复：%1</translation>
    </message>
    <message>
        <source>unsaved work is not being protected: %1</source>
        <translation>未保存的工作没有受到保护：%1</translation>
    </message>
    <message>
        <source>unsaved work in %1 cannot be used: %2; it is kept as %3</source>
        <translation>%1 中未保存的工作无法使用：%2；已保留为 %3</translation>
    </message>
    <message>
        <source>unsaved work in %1 cannot be used: %2</source>
        <translation>%1 中未保存的工作无法使用：%2</translation>
    </message>
    <message>
        <source>the working folder cannot be found</source>
        <translation>找不到工作文件夹</translation>
    </message>
    <message>
        <source>the drawing&apos;s file name is too long</source>
        <translation>绘图的文件名太长</translation>
    </message>
    <message>
        <source>no state folder (neither XDG_STATE_HOME nor HOME is set)</source>
        <translation>没有状态文件夹（XDG_STATE_HOME 和 HOME 均未设置）</translation>
    </message>
    <message>
        <source>not a freehand drawing</source>
        <translation>不是 freehand 绘图</translation>
    </message>
    <message>
        <source>unsupported drawing file version</source>
        <translation>不支持的绘图文件版本</translation>
    </message>
    <message>
        <source>damaged drawing file</source>
        <translation>绘图文件已损坏</translation>
    </message>
    <message>
        <source>file too large for a drawing</source>
        <translation>文件太大，不可能是绘图</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>cannot read file</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>not a freehand journal</source>
        <translation>不是 freehand 日志</translation>
    </message>
    <message>
        <source>journal made by a newer freehand</source>
        <translation>日志由更新版本的 freehand 创建</translation>
    </message>
    <message>
        <source>damaged journal</source>
        <translation>日志已损坏</translation>
    </message>
    <message>
        <source>file too large for a journal</source>
        <translation>文件太大，不可能是日志</translation>
    </message>
    <message>
        <source>no folder for the journal</source>
        <translation>没有用于日志的文件夹</translation>
    </message>
    <message>
        <source>journal no longer held</source>
        <translation>日志已不再持有</translation>
    </message>
    <message>
        <source>the journal has no lock</source>
        <translation>日志没有锁</translation>
    </message>
    <message>
        <source>no free journal name</source>
        <translation>没有可用的日志名称</translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>that is not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <source>cannot encode the image</source>
        <translation>无法编码图像</translation>
    </message>
    <message>
        <source>cannot make the PDF</source>
        <translation>无法生成 PDF</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>无法启动打印机</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>no display found (DISPLAY is not set)</source>
        <translation>找不到显示器（未设置 DISPLAY）</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>无法打开显示器 %1</translation>
    </message>
    <message>
        <source>cannot connect to Wayland display %1</source>
        <translation>无法连接到 Wayland 显示器 %1</translation>
    </message>
    <message>
        <source>that is the drawing being exported</source>
        <translation>这就是要导出的绘图</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>内存耗尽</translation>
    </message>
    <message>
        <source>the drawing has no strokes; the animation is one frame</source>
        <translation>绘图没有笔画；动画只有一帧</translation>
    </message>
    <message>
        <source>%1 (XDG_RUNTIME_DIR is not set)</source>
        <translation>%1（未设置 XDG_RUNTIME_DIR）</translation>
    </message>
    <message>
        <source>%1 (the path is too long)</source>
        <translation>%1（路径太长）</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>not saved: %1: %2.</source>
        <translation>未保存：%1：
%2。</translation>
    </message>
    <message>
        <source>Save the drawing under another name?</source>
        <translation>以其他名称保存绘图吗？</translation>
    </message>
    <message>
        <source>%1 is the drawing&apos;s own file</source>
        <translation>%1 是绘图本身的文件</translation>
    </message>
    <message>
        <source>%1 is a drawing</source>
        <translation>%1 是一个绘图</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>文件为只读</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>无法写入该文件夹</translation>
    </message>
    <message>
        <source>not exported: %1: %2.</source>
        <translation>未导出：%1：
%2。</translation>
    </message>
    <message>
        <source>Export the drawing under another name?</source>
        <translation>以其他名称导出绘图吗？</translation>
    </message>
    <message>
        <source>cannot connect to Wayland display %1 at %2</source>
        <translation>无法连接到位于 %2 的 Wayland 显示器 %1</translation>
    </message>
    <message>
        <source>settings file %1 cannot be read or written</source>
        <translation>设置文件 %1 无法读取或写入</translation>
    </message>
    <message>
        <source>settings file %1 is damaged</source>
        <translation>设置文件 %1 已损坏</translation>
    </message>
    <message>
        <source>settings file %1 failed</source>
        <translation>设置文件 %1 出错</translation>
    </message>
    <message>
        <source>%1; going on without it</source>
        <translation>%1；将在没有它的情况下继续</translation>
    </message>
    <message>
        <source>settings file %1 is damaged and cannot be replaced</source>
        <translation>设置文件 %1 已损坏且无法替换</translation>
    </message>
</context>
</TS>
