<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BoardOutput</name>
    <message>
        <source>print drawing</source>
        <translation>絵を印刷</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Freehand drawing with the mouse; drawings are kept as .freehand files.</source>
        <translation>マウスでフリーハンド描画。絵は .freehand ファイルとして保存されます。</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos; (try --help)</source>
        <translation>&apos;%1&apos; の後に値がありません（--help を参照）</translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1（--help を参照）</translation>
    </message>
    <message>
        <source>Usage: freehand [options] [FILE]</source>
        <translation>使い方: freehand [オプション] [FILE]</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -style NAME, -platform NAME and -reverse, are
passed on to Qt.
</source>
        <translation>-style NAME、-platform NAME、-reverse などの Qt の標準オプションは
Qt に渡されます。
</translation>
    </message>
    <message>
        <source>one drawing at a time (try --help)</source>
        <translation>一度に開ける絵は一つです（--help を参照）</translation>
    </message>
    <message>
        <source>one --export at a time (try --help)</source>
        <translation>--export は一度に一つです（--help を参照）</translation>
    </message>
    <message>
        <source>--export needs a name ending in .png or .svg</source>
        <translation>--export には .png か .svg で終わる名前が必要です</translation>
    </message>
    <message>
        <source>--export needs a drawing to export (try --help)</source>
        <translation>--export にはエクスポートする絵が必要です（--help を参照）</translation>
    </message>
    <message>
        <source>--animate needs --export (try --help)</source>
        <translation>--animate には --export が必要です（--help を参照）</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>With --export, write FILE&apos;s strokes drawn step by step, as an animated PNG or SVG.</source>
        <translation>--export と共に使うと、FILE のストロークを一歩ずつ描くアニメーション PNG または SVG として書き出します。</translation>
    </message>
    <message>
        <source>A drawing to open.</source>
        <translation>開く絵。</translation>
    </message>
    <message>
        <source>Write FILE&apos;s board to OUT (.png, .svg or .pdf) and exit; needs no display.</source>
        <translation>FILE のボードを OUT（.png、.svg または .pdf）に書き出して終了します。ディスプレイは不要です。</translation>
    </message>
    <message>
        <source>With --export to an SVG or PDF, draw the strokes as smooth curves rather than exact pixel steps.</source>
        <translation>SVG または PDF への --export と共に使うと、ストロークを正確なピクセルの段差ではなく滑らかな曲線で描きます。</translation>
    </message>
    <message>
        <source>--export needs a name ending in .png, .svg or .pdf</source>
        <translation>--export には .png、.svg または .pdf で終わる名前が必要です</translation>
    </message>
    <message>
        <source>--smooth needs an SVG or PDF export</source>
        <translation>--smooth には SVG または PDF へのエクスポートが必要です</translation>
    </message>
    <message>
        <source>--smooth needs --export (try --help)</source>
        <translation>--smooth には --export が必要です（--help を参照）</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>標準出力に書き込めません: %1</translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>save drawing</source>
        <translation>絵を保存</translation>
    </message>
    <message>
        <source>open drawing</source>
        <translation>絵を開く</translation>
    </message>
    <message>
        <source>drawings (*.freehand)</source>
        <translation>絵 (*.freehand)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>PNG image, board colour behind the strokes (*.png)</source>
        <translation>PNG 画像、ボードの色の背景 (*.png)</translation>
    </message>
    <message>
        <source>PNG image, transparent background (*.png)</source>
        <translation>PNG 画像、透明な背景 (*.png)</translation>
    </message>
    <message>
        <source>Animated PNG, board colour behind the strokes (*.png)</source>
        <translation>アニメーション PNG、ボードの色の背景 (*.png)</translation>
    </message>
    <message>
        <source>Animated PNG, transparent background (*.png)</source>
        <translation>アニメーション PNG、透明な背景 (*.png)</translation>
    </message>
    <message>
        <source>Animated SVG, board colour behind the strokes (*.svg)</source>
        <translation>アニメーション SVG、ボードの色の背景 (*.svg)</translation>
    </message>
    <message>
        <source>Animated SVG, no background (*.svg)</source>
        <translation>アニメーション SVG、背景なし (*.svg)</translation>
    </message>
    <message>
        <source>export needs a name ending in .png or .svg</source>
        <translation>エクスポートには .png か .svg で終わる名前が必要です</translation>
    </message>
    <message>
        <source>export drawing</source>
        <translation>絵をエクスポート</translation>
    </message>
    <message>
        <source>export animation</source>
        <translation>アニメーションをエクスポート</translation>
    </message>
    <message>
        <source>save changes to the drawing?</source>
        <translation>絵の変更を保存しますか？</translation>
    </message>
    <message>
        <source>save changes to %1?</source>
        <translation>%1 の変更を保存しますか？</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>破棄(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>recover the unsaved drawing?</source>
        <translation>保存されていない絵を復元しますか？</translation>
    </message>
    <message>
        <source>It belongs to %1.</source>
        <translation>これは %1 のものです。</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>復元(&amp;R)</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <translation>%1 は開いた後にほかのプログラムによって変更されました。上書きしますか？</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>上書き(&amp;O)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>SVG image, smooth curves, board colour behind the strokes (*.svg)</source>
        <translation>SVG 画像、滑らかな曲線、ボードの色の背景 (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, smooth curves, no background (*.svg)</source>
        <translation>SVG 画像、滑らかな曲線、背景なし (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, exact pixels, board colour behind the strokes (*.svg)</source>
        <translation>SVG 画像、正確なピクセル、ボードの色の背景 (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, exact pixels, no background (*.svg)</source>
        <translation>SVG 画像、正確なピクセル、背景なし (*.svg)</translation>
    </message>
    <message>
        <source>PDF document, smooth curves, board colour behind the strokes (*.pdf)</source>
        <translation>PDF 文書、滑らかな曲線、ボードの色の背景 (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, smooth curves, no background (*.pdf)</source>
        <translation>PDF 文書、滑らかな曲線、背景なし (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, exact pixels, board colour behind the strokes (*.pdf)</source>
        <translation>PDF 文書、正確なピクセル、ボードの色の背景 (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, exact pixels, no background (*.pdf)</source>
        <translation>PDF 文書、正確なピクセル、背景なし (*.pdf)</translation>
    </message>
    <message>
        <source>export needs a name ending in .png, .svg or .pdf</source>
        <translation>エクスポートには .png、.svg または .pdf で終わる名前が必要です</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>A drawing board that keeps each stroke as a chain of steps.</source>
        <translation>各ストロークをステップの連なりとして保存する描画ボード。</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>MIT ライセンスのフリーソフトウェア。</translation>
    </message>
    <message>
        <source>Documentation: the manual page (man freehand) and the folder</source>
        <translation>ドキュメント: マニュアルページ（man freehand）と次のフォルダー:</translation>
    </message>
</context>
<context>
    <name>board</name>
    <message>
        <source>no strokes</source>
        <translation>ストロークなし</translation>
    </message>
    <message numerus="yes">
        <source>%n strokes</source>
        <comment>%n stroke</comment>
        <translation>
            <numerusform>ストローク %n 本</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing back</source>
        <translation>%1、再生中</translation>
    </message>
    <message>
        <source>%1, played back</source>
        <translation>%1、再生済み</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>暗い赤</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>bright red</source>
        <translation>鮮やかな赤</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>暗い緑</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>オリーブ</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>暗いオレンジ</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>黄緑</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>暗い黄</translation>
    </message>
    <message>
        <source>golden yellow</source>
        <translation>黄金色</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>鮮やかな緑</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>シャルトルーズ</translation>
    </message>
    <message>
        <source>lemon lime</source>
        <translation>レモンライム</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>紺</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>raspberry</source>
        <translation>ラズベリー</translation>
    </message>
    <message>
        <source>rose red</source>
        <translation>ローズレッド</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>ティール</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>dusty rose</source>
        <translation>ダスティローズ</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>サーモン</translation>
    </message>
    <message>
        <source>emerald</source>
        <translation>エメラルド</translation>
    </message>
    <message>
        <source>leaf green</source>
        <translation>リーフグリーン</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>カーキ</translation>
    </message>
    <message>
        <source>light gold</source>
        <translation>明るい金</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>スプリンググリーン</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>明るい緑</translation>
    </message>
    <message>
        <source>pale lime</source>
        <translation>淡いライム</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>明るい黄</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>バイオレット</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>暗いマゼンタ</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>フクシア</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>オーシャンブルー</translation>
    </message>
    <message>
        <source>slate blue</source>
        <translation>スレートブルー</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>オーキッド</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>ホットピンク</translation>
    </message>
    <message>
        <source>dark turquoise</source>
        <translation>暗いターコイズ</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>明るいティール</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>明るい灰色</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>明るいピンク</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>ターコイズ</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>アクアマリン</translation>
    </message>
    <message>
        <source>mint</source>
        <translation>ミント</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>クリーム</translation>
    </message>
    <message>
        <source>bright blue</source>
        <translation>鮮やかな青</translation>
    </message>
    <message>
        <source>blue violet</source>
        <translation>青紫</translation>
    </message>
    <message>
        <source>bright violet</source>
        <translation>鮮やかなバイオレット</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>アジュール</translation>
    </message>
    <message>
        <source>light slate blue</source>
        <translation>明るいスレートブルー</translation>
    </message>
    <message>
        <source>light violet</source>
        <translation>明るいバイオレット</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>明るいマゼンタ</translation>
    </message>
    <message>
        <source>deep sky blue</source>
        <translation>ディープスカイブルー</translation>
    </message>
    <message>
        <source>light sky blue</source>
        <translation>ライトスカイブルー</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>ラベンダー</translation>
    </message>
    <message>
        <source>pale magenta</source>
        <translation>淡いマゼンタ</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>明るいシアン</translation>
    </message>
    <message>
        <source>pale cyan</source>
        <translation>淡いシアン</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>赤 %1、緑 %2、青 %3</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>button %1</source>
        <translation>ボタン %1</translation>
    </message>
</context>
<context>
    <name>form</name>
    <message>
        <source>%1 - freehand drawing</source>
        <translation>%1 - freehand の絵</translation>
    </message>
    <message>
        <source>*freehand drawing</source>
        <translation>*freehand の絵</translation>
    </message>
    <message>
        <source>freehand drawing</source>
        <translation>freehand の絵</translation>
    </message>
    <message>
        <source>drawing board</source>
        <translation>描画ボード</translation>
    </message>
    <message>
        <source>pencolor </source>
        <translation>ペン色 </translation>
    </message>
    <message>
        <source>pen width</source>
        <translation>太さ</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>backspace</source>
        <translation>取り消し</translation>
    </message>
    <message>
        <source>repaint</source>
        <translation>再描画</translation>
    </message>
    <message>
        <source>pen width 1</source>
        <translation>ペンの太さ 1</translation>
    </message>
    <message>
        <source>pen width 2</source>
        <translation>ペンの太さ 2</translation>
    </message>
    <message>
        <source>pen width 3</source>
        <translation>ペンの太さ 3</translation>
    </message>
    <message>
        <source>pen width 4</source>
        <translation>ペンの太さ 4</translation>
    </message>
    <message>
        <source>pen width 5</source>
        <translation>ペンの太さ 5</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>save the drawing</source>
        <translation>絵を保存</translation>
    </message>
    <message>
        <source>save the drawing under a new name</source>
        <translation>絵を別の名前で保存</translation>
    </message>
    <message>
        <source>open a drawing</source>
        <translation>絵を開く</translation>
    </message>
    <message>
        <source>new drawing</source>
        <translation>新しい絵</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>take back the last stroke (&quot;backspace&quot;)</source>
        <translation>最後のストロークを取り消す（「取り消し」）</translation>
    </message>
    <message>
        <source>bring back the stroke taken back last</source>
        <translation>最後に取り消したストロークを戻す</translation>
    </message>
    <message>
        <source>repaint the board (&quot;repaint&quot;)</source>
        <translation>ボードを再描画（「再描画」）</translation>
    </message>
    <message>
        <source>play the drawing back stroke by stroke; again: stop</source>
        <translation>絵をストロークごとに再生。もう一度押すと停止</translation>
    </message>
    <message>
        <source>stop playing back</source>
        <translation>再生を停止</translation>
    </message>
    <message>
        <source>export as .png, .svg or .pdf</source>
        <translation>.png、.svg または .pdf にエクスポート</translation>
    </message>
    <message>
        <source>copy the board&apos;s image</source>
        <translation>ボードの画像をコピー</translation>
    </message>
    <message>
        <source>print the board</source>
        <translation>ボードを印刷</translation>
    </message>
    <message>
        <source>pen width 1</source>
        <translation>ペンの太さ 1</translation>
    </message>
    <message>
        <source>pen width 2</source>
        <translation>ペンの太さ 2</translation>
    </message>
    <message>
        <source>pen width 3</source>
        <translation>ペンの太さ 3</translation>
    </message>
    <message>
        <source>pen width 4</source>
        <translation>ペンの太さ 4</translation>
    </message>
    <message>
        <source>pen width 5</source>
        <translation>ペンの太さ 5</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>この一覧</translation>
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
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>エクスポート(&amp;E)…</translation>
    </message>
    <message>
        <source>Export Ani&amp;mation…</source>
        <translation>アニメーションをエクスポート(&amp;M)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>ストロークを取り消す(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Bring Back</source>
        <translation>ストロークを戻す(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Copy Image</source>
        <translation>画像をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;lear Board</source>
        <translation>ボードを消去(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Repaint</source>
        <translation>再描画(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Smooth Ink</source>
        <translation>なめらかな線(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Pen</source>
        <translation>ペン(&amp;P)</translation>
    </message>
    <message>
        <source>Width &amp;1</source>
        <translation>太さ &amp;1</translation>
    </message>
    <message>
        <source>Width &amp;2</source>
        <translation>太さ &amp;2</translation>
    </message>
    <message>
        <source>Width &amp;3</source>
        <translation>太さ &amp;3</translation>
    </message>
    <message>
        <source>Width &amp;4</source>
        <translation>太さ &amp;4</translation>
    </message>
    <message>
        <source>Width &amp;5</source>
        <translation>太さ &amp;5</translation>
    </message>
    <message>
        <source>&amp;Colour</source>
        <translation>色(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <extracomment>A colour&apos;s name (%1) as a menu item: its mnemonic (&amp;) on the name&apos;s first letter.</extracomment>
        <translation>&amp;%1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>キーボードショートカット(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About freehand</source>
        <translation>freehand について(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>一覧を消去(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Slow (1/4x)</source>
        <translation>低速 (1/4x)(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>標準(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Fast (4x)</source>
        <translation>高速 (4x)(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Play Back</source>
        <translation>再生(&amp;P)</translation>
    </message>
    <message>
        <source>Playback &amp;Speed</source>
        <translation>再生速度(&amp;S)</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>no buffer space</source>
        <translation>バッファーに空きがありません</translation>
    </message>
    <message>
        <source>buffer full</source>
        <translation>バッファーがいっぱいです</translation>
    </message>
    <message>
        <source>not saved: %1: %2</source>
        <translation>保存されていません: %1:
%2</translation>
    </message>
    <message>
        <source>not exported: %1: %2</source>
        <translation>エクスポートされていません: %1:
%2</translation>
    </message>
    <message>
        <source>not exported: %1 is the drawing&apos;s own file</source>
        <translation>エクスポートされていません: %1 は絵そのもののファイルです</translation>
    </message>
    <message>
        <source>export needs a name ending in %1</source>
        <translation>エクスポートには %1 で終わる名前が必要です</translation>
    </message>
    <message>
        <source>not printed: %1</source>
        <translation>印刷されていません: %1</translation>
    </message>
    <message>
        <source>not recovered: %1</source>
        <translation>復元されていません: %1</translation>
    </message>
    <message>
        <source>unsaved work is not being protected: %1</source>
        <translation>保存されていない作業は保護されていません: %1</translation>
    </message>
    <message>
        <source>unsaved work in %1 cannot be used: %2; it is kept as %3</source>
        <translation>%1 の保存されていない作業は使えません: %2。%3 として残してあります</translation>
    </message>
    <message>
        <source>unsaved work in %1 cannot be used: %2</source>
        <translation>%1 の保存されていない作業は使えません: %2</translation>
    </message>
    <message>
        <source>the working folder cannot be found</source>
        <translation>作業フォルダーが見つかりません</translation>
    </message>
    <message>
        <source>the drawing&apos;s file name is too long</source>
        <translation>絵のファイル名が長すぎます</translation>
    </message>
    <message>
        <source>no state folder (neither XDG_STATE_HOME nor HOME is set)</source>
        <translation>状態フォルダーがありません（XDG_STATE_HOME も HOME も未設定）</translation>
    </message>
    <message>
        <source>not a freehand drawing</source>
        <translation>freehand の絵ではありません</translation>
    </message>
    <message>
        <source>unsupported drawing file version</source>
        <translation>対応していない絵ファイルのバージョン</translation>
    </message>
    <message>
        <source>damaged drawing file</source>
        <translation>絵ファイルが壊れています</translation>
    </message>
    <message>
        <source>file too large for a drawing</source>
        <translation>絵としては大きすぎるファイル</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>cannot read file</source>
        <translation>ファイルを読めません</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>メモリーが足りません</translation>
    </message>
    <message>
        <source>not a freehand journal</source>
        <translation>freehand のジャーナルではありません</translation>
    </message>
    <message>
        <source>journal made by a newer freehand</source>
        <translation>新しい freehand が作ったジャーナル</translation>
    </message>
    <message>
        <source>damaged journal</source>
        <translation>ジャーナルが壊れています</translation>
    </message>
    <message>
        <source>file too large for a journal</source>
        <translation>ジャーナルとしては大きすぎるファイル</translation>
    </message>
    <message>
        <source>no folder for the journal</source>
        <translation>ジャーナル用のフォルダーがありません</translation>
    </message>
    <message>
        <source>journal no longer held</source>
        <translation>ジャーナルはもう保持されていません</translation>
    </message>
    <message>
        <source>the journal has no lock</source>
        <translation>ジャーナルにロックがありません</translation>
    </message>
    <message>
        <source>no free journal name</source>
        <translation>空いているジャーナル名がありません</translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation>それはフォルダーです</translation>
    </message>
    <message>
        <source>that is not a regular file</source>
        <translation>それは通常のファイルではありません</translation>
    </message>
    <message>
        <source>cannot encode the image</source>
        <translation>画像をエンコードできません</translation>
    </message>
    <message>
        <source>cannot make the PDF</source>
        <translation>PDF を作成できません</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>プリンターを開始できませんでした</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no display found (DISPLAY is not set)</source>
        <translation>ディスプレイが見つかりません（DISPLAY が未設定）</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>ディスプレイ %1 を開けません</translation>
    </message>
    <message>
        <source>cannot connect to Wayland display %1</source>
        <translation>Wayland ディスプレイ %1 に接続できません</translation>
    </message>
    <message>
        <source>that is the drawing being exported</source>
        <translation>それはエクスポートする絵そのものです</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>メモリー不足</translation>
    </message>
    <message>
        <source>the drawing has no strokes; the animation is one frame</source>
        <translation>絵にストロークがありません。アニメーションは 1 コマです</translation>
    </message>
    <message>
        <source>%1 (XDG_RUNTIME_DIR is not set)</source>
        <translation>%1（XDG_RUNTIME_DIR が未設定）</translation>
    </message>
    <message>
        <source>%1 (the path is too long)</source>
        <translation>%1（パスが長すぎます）</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>not saved: %1: %2.</source>
        <translation>保存されていません: %1:
%2。</translation>
    </message>
    <message>
        <source>Save the drawing under another name?</source>
        <translation>別の名前で絵を保存しますか？</translation>
    </message>
    <message>
        <source>%1 is the drawing&apos;s own file</source>
        <translation>%1 は絵そのもののファイルです</translation>
    </message>
    <message>
        <source>%1 is a drawing</source>
        <translation>%1 は絵のファイルです</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルは読み取り専用です</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>フォルダーに書き込めません</translation>
    </message>
    <message>
        <source>not exported: %1: %2.</source>
        <translation>エクスポートされていません: %1:
%2。</translation>
    </message>
    <message>
        <source>Export the drawing under another name?</source>
        <translation>別の名前で絵をエクスポートしますか？</translation>
    </message>
    <message>
        <source>cannot connect to Wayland display %1 at %2</source>
        <translation>%2 の Wayland ディスプレイ %1 に接続できません</translation>
    </message>
    <message>
        <source>settings file %1 cannot be read or written</source>
        <translation>設定ファイル %1 を読み書きできません</translation>
    </message>
    <message>
        <source>settings file %1 is damaged</source>
        <translation>設定ファイル %1 が壊れています</translation>
    </message>
    <message>
        <source>settings file %1 failed</source>
        <translation>設定ファイル %1 でエラーが起きました</translation>
    </message>
    <message>
        <source>%1; going on without it</source>
        <translation>%1。これなしで続けます</translation>
    </message>
    <message>
        <source>settings file %1 is damaged and cannot be replaced</source>
        <translation>設定ファイル %1 が壊れていて、置き換えられません</translation>
    </message>
</context>
</TS>
