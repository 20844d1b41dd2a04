<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BoardOutput</name>
    <message>
        <source>print drawing</source>
        <translation>imprimir o desenho</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Freehand drawing with the mouse; drawings are kept as .freehand files.</source>
        <translation>Desenho à mão livre com o mouse; os desenhos ficam em arquivos .freehand.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos; (try --help)</source>
        <translation>falta um valor após &apos;%1&apos; (veja --help)</translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1 (veja --help)</translation>
    </message>
    <message>
        <source>Usage: freehand [options] [FILE]</source>
        <translation>Uso: freehand [opções] [FILE]</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -style NAME, -platform NAME and -reverse, are
passed on to Qt.
</source>
        <translation>As opções padrão do Qt, como -style NAME, -platform NAME e -reverse,
são repassadas ao Qt.
</translation>
    </message>
    <message>
        <source>one drawing at a time (try --help)</source>
        <translation>um desenho por vez (veja --help)</translation>
    </message>
    <message>
        <source>one --export at a time (try --help)</source>
        <translation>um --export por vez (veja --help)</translation>
    </message>
    <message>
        <source>--export needs a name ending in .png or .svg</source>
        <translation>--export precisa de um nome terminado em .png ou .svg</translation>
    </message>
    <message>
        <source>--export needs a drawing to export (try --help)</source>
        <translation>--export precisa de um desenho para exportar (veja --help)</translation>
    </message>
    <message>
        <source>--animate needs --export (try --help)</source>
        <translation>--animate precisa de --export (veja --help)</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>With --export, write FILE&apos;s strokes drawn step by step, as an animated PNG or SVG.</source>
        <translation>Com --export, gravar os traços de FILE desenhados passo a passo, como PNG ou SVG animado.</translation>
    </message>
    <message>
        <source>A drawing to open.</source>
        <translation>Um desenho para abrir.</translation>
    </message>
    <message>
        <source>Write FILE&apos;s board to OUT (.png, .svg or .pdf) and exit; needs no display.</source>
        <translation>Gravar o quadro de FILE em OUT (.png, .svg ou .pdf) e sair; não precisa de tela.</translation>
    </message>
    <message>
        <source>With --export to an SVG or PDF, draw the strokes as smooth curves rather than exact pixel steps.</source>
        <translation>Com --export para SVG ou PDF, desenhar os traços como curvas suaves em vez de passos exatos de pixel.</translation>
    </message>
    <message>
        <source>--export needs a name ending in .png, .svg or .pdf</source>
        <translation>--export precisa de um nome terminado em .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>--smooth needs an SVG or PDF export</source>
        <translation>--smooth precisa de uma exportação para SVG ou PDF</translation>
    </message>
    <message>
        <source>--smooth needs --export (try --help)</source>
        <translation>--smooth precisa de --export (veja --help)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>não é possível escrever na saída padrão: %1</translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>save drawing</source>
        <translation>salvar o desenho</translation>
    </message>
    <message>
        <source>open drawing</source>
        <translation>abrir um desenho</translation>
    </message>
    <message>
        <source>drawings (*.freehand)</source>
        <translation>desenhos (*.freehand)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>PNG image, board colour behind the strokes (*.png)</source>
        <translation>Imagem PNG, fundo na cor do quadro (*.png)</translation>
    </message>
    <message>
        <source>PNG image, transparent background (*.png)</source>
        <translation>Imagem PNG, fundo transparente (*.png)</translation>
    </message>
    <message>
        <source>Animated PNG, board colour behind the strokes (*.png)</source>
        <translation>PNG animado, fundo na cor do quadro (*.png)</translation>
    </message>
    <message>
        <source>Animated PNG, transparent background (*.png)</source>
        <translation>PNG animado, fundo transparente (*.png)</translation>
    </message>
    <message>
        <source>Animated SVG, board colour behind the strokes (*.svg)</source>
        <translation>SVG animado, fundo na cor do quadro (*.svg)</translation>
    </message>
    <message>
        <source>Animated SVG, no background (*.svg)</source>
        <translation>SVG animado, sem fundo (*.svg)</translation>
    </message>
    <message>
        <source>export needs a name ending in .png or .svg</source>
        <translation>exportar precisa de um nome terminado em .png ou .svg</translation>
    </message>
    <message>
        <source>export drawing</source>
        <translation>exportar o desenho</translation>
    </message>
    <message>
        <source>export animation</source>
        <translation>exportar a animação</translation>
    </message>
    <message>
        <source>save changes to the drawing?</source>
        <translation>salvar as alterações no desenho?</translation>
    </message>
    <message>
        <source>save changes to %1?</source>
        <translation>salvar as alterações em %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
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
        <translation>recuperar o desenho não salvo?</translation>
    </message>
    <message>
        <source>It belongs to %1.</source>
        <translation>Ele pertence a %1.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <translation>%1 foi alterado por outro programa desde que foi aberto. Sobrescrevê-lo?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescrever</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salvar c&amp;omo…</translation>
    </message>
    <message>
        <source>SVG image, smooth curves, board colour behind the strokes (*.svg)</source>
        <translation>Imagem SVG, curvas suaves, fundo na cor do quadro (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, smooth curves, no background (*.svg)</source>
        <translation>Imagem SVG, curvas suaves, sem fundo (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, exact pixels, board colour behind the strokes (*.svg)</source>
        <translation>Imagem SVG, pixels exatos, fundo na cor do quadro (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, exact pixels, no background (*.svg)</source>
        <translation>Imagem SVG, pixels exatos, sem fundo (*.svg)</translation>
    </message>
    <message>
        <source>PDF document, smooth curves, board colour behind the strokes (*.pdf)</source>
        <translation>Documento PDF, curvas suaves, fundo na cor do quadro (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, smooth curves, no background (*.pdf)</source>
        <translation>Documento PDF, curvas suaves, sem fundo (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, exact pixels, board colour behind the strokes (*.pdf)</source>
        <translation>Documento PDF, pixels exatos, fundo na cor do quadro (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, exact pixels, no background (*.pdf)</source>
        <translation>Documento PDF, pixels exatos, sem fundo (*.pdf)</translation>
    </message>
    <message>
        <source>export needs a name ending in .png, .svg or .pdf</source>
        <translation>exportar precisa de um nome terminado em .png, .svg ou .pdf</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>A drawing board that keeps each stroke as a chain of steps.</source>
        <translation>Um quadro de desenho que guarda cada traço como uma cadeia de passos.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software livre sob a licença MIT.</translation>
    </message>
    <message>
        <source>Documentation: the manual page (man freehand) and the folder</source>
        <translation>Documentação: a página de manual (man freehand) e a pasta</translation>
    </message>
</context>
<context>
    <name>board</name>
    <message>
        <source>no strokes</source>
        <translation>nenhum traço</translation>
    </message>
    <message numerus="yes">
        <source>%n strokes</source>
        <comment>%n stroke</comment>
        <translation>
            <numerusform>%n traço</numerusform>
            <numerusform>%n traços</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing back</source>
        <translation>%1, reproduzindo</translation>
    </message>
    <message>
        <source>%1, played back</source>
        <translation>%1, reproduzido</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>vermelho-escuro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>bright red</source>
        <translation>vermelho-vivo</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde-escuro</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>laranja-escuro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>verde-amarelado</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>amarelo-escuro</translation>
    </message>
    <message>
        <source>golden yellow</source>
        <translation>amarelo-ouro</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde-vivo</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>chartreuse</translation>
    </message>
    <message>
        <source>lemon lime</source>
        <translation>lima-limão</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>azul-marinho</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>púrpura</translation>
    </message>
    <message>
        <source>raspberry</source>
        <translation>framboesa</translation>
    </message>
    <message>
        <source>rose red</source>
        <translation>vermelho-rosa</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde-azulado</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>dusty rose</source>
        <translation>rosa-antigo</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>salmão</translation>
    </message>
    <message>
        <source>emerald</source>
        <translation>esmeralda</translation>
    </message>
    <message>
        <source>leaf green</source>
        <translation>verde-folha</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>cáqui</translation>
    </message>
    <message>
        <source>light gold</source>
        <translation>ouro-claro</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>verde-primavera</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde-claro</translation>
    </message>
    <message>
        <source>pale lime</source>
        <translation>lima-pálido</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>amarelo-claro</translation>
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
        <translation>magenta-escuro</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fúcsia</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>azul-oceano</translation>
    </message>
    <message>
        <source>slate blue</source>
        <translation>azul-ardósia</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>orquídea</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>rosa-choque</translation>
    </message>
    <message>
        <source>dark turquoise</source>
        <translation>turquesa-escuro</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>verde-azulado-claro</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>cinza-claro</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rosa-claro</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>água-marinha</translation>
    </message>
    <message>
        <source>mint</source>
        <translation>menta</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>creme</translation>
    </message>
    <message>
        <source>bright blue</source>
        <translation>azul-vivo</translation>
    </message>
    <message>
        <source>blue violet</source>
        <translation>azul-violeta</translation>
    </message>
    <message>
        <source>bright violet</source>
        <translation>violeta-vivo</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azul-celeste</translation>
    </message>
    <message>
        <source>light slate blue</source>
        <translation>azul-ardósia-claro</translation>
    </message>
    <message>
        <source>light violet</source>
        <translation>violeta-claro</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta-claro</translation>
    </message>
    <message>
        <source>deep sky blue</source>
        <translation>azul-celeste-intenso</translation>
    </message>
    <message>
        <source>light sky blue</source>
        <translation>azul-celeste-claro</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>pale magenta</source>
        <translation>magenta-pálido</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>ciano-claro</translation>
    </message>
    <message>
        <source>pale cyan</source>
        <translation>ciano-pálido</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>vermelho %1, verde %2, azul %3</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>button %1</source>
        <translation>botão %1</translation>
    </message>
</context>
<context>
    <name>form</name>
    <message>
        <source>%1 - freehand drawing</source>
        <translation>%1 - desenho do freehand</translation>
    </message>
    <message>
        <source>*freehand drawing</source>
        <translation>*desenho do freehand</translation>
    </message>
    <message>
        <source>freehand drawing</source>
        <translation>desenho do freehand</translation>
    </message>
    <message>
        <source>drawing board</source>
        <translation>quadro de desenho</translation>
    </message>
    <message>
        <source>pencolor </source>
        <translation>cor </translation>
    </message>
    <message>
        <source>pen width</source>
        <translation>espessura</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>limpar</translation>
    </message>
    <message>
        <source>backspace</source>
        <translation>desfazer</translation>
    </message>
    <message>
        <source>repaint</source>
        <translation>redesenhar</translation>
    </message>
    <message>
        <source>pen width 1</source>
        <translation>espessura 1</translation>
    </message>
    <message>
        <source>pen width 2</source>
        <translation>espessura 2</translation>
    </message>
    <message>
        <source>pen width 3</source>
        <translation>espessura 3</translation>
    </message>
    <message>
        <source>pen width 4</source>
        <translation>espessura 4</translation>
    </message>
    <message>
        <source>pen width 5</source>
        <translation>espessura 5</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>save the drawing</source>
        <translation>salvar o desenho</translation>
    </message>
    <message>
        <source>save the drawing under a new name</source>
        <translation>salvar o desenho com outro nome</translation>
    </message>
    <message>
        <source>open a drawing</source>
        <translation>abrir um desenho</translation>
    </message>
    <message>
        <source>new drawing</source>
        <translation>novo desenho</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>sair</translation>
    </message>
    <message>
        <source>take back the last stroke (&quot;backspace&quot;)</source>
        <translation>desfazer o último traço (“desfazer”)</translation>
    </message>
    <message>
        <source>bring back the stroke taken back last</source>
        <translation>refazer o último traço desfeito</translation>
    </message>
    <message>
        <source>repaint the board (&quot;repaint&quot;)</source>
        <translation>redesenhar o quadro (“redesenhar”)</translation>
    </message>
    <message>
        <source>play the drawing back stroke by stroke; again: stop</source>
        <translation>reproduzir o desenho traço a traço; de novo: parar</translation>
    </message>
    <message>
        <source>stop playing back</source>
        <translation>parar a reprodução</translation>
    </message>
    <message>
        <source>export as .png, .svg or .pdf</source>
        <translation>exportar como .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>copy the board&apos;s image</source>
        <translation>copiar a imagem do quadro</translation>
    </message>
    <message>
        <source>print the board</source>
        <translation>imprimir o quadro</translation>
    </message>
    <message>
        <source>pen width 1</source>
        <translation>espessura 1</translation>
    </message>
    <message>
        <source>pen width 2</source>
        <translation>espessura 2</translation>
    </message>
    <message>
        <source>pen width 3</source>
        <translation>espessura 3</translation>
    </message>
    <message>
        <source>pen width 4</source>
        <translation>espessura 4</translation>
    </message>
    <message>
        <source>pen width 5</source>
        <translation>espessura 5</translation>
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
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salvar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>Export Ani&amp;mation…</source>
        <translation>Exportar ani&amp;mação…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Im&amp;primir…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Desfazer traço</translation>
    </message>
    <message>
        <source>&amp;Bring Back</source>
        <translation>&amp;Refazer traço</translation>
    </message>
    <message>
        <source>&amp;Copy Image</source>
        <translation>&amp;Copiar imagem</translation>
    </message>
    <message>
        <source>C&amp;lear Board</source>
        <translation>&amp;Limpar o quadro</translation>
    </message>
    <message>
        <source>&amp;Repaint</source>
        <translation>Redese&amp;nhar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Smooth Ink</source>
        <translation>Traços &amp;suaves</translation>
    </message>
    <message>
        <source>&amp;Pen</source>
        <translation>&amp;Caneta</translation>
    </message>
    <message>
        <source>Width &amp;1</source>
        <translation>Espessura &amp;1</translation>
    </message>
    <message>
        <source>Width &amp;2</source>
        <translation>Espessura &amp;2</translation>
    </message>
    <message>
        <source>Width &amp;3</source>
        <translation>Espessura &amp;3</translation>
    </message>
    <message>
        <source>Width &amp;4</source>
        <translation>Espessura &amp;4</translation>
    </message>
    <message>
        <source>Width &amp;5</source>
        <translation>Espessura &amp;5</translation>
    </message>
    <message>
        <source>&amp;Colour</source>
        <translation>&amp;Cor</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <extracomment>A colour&apos;s name (%1) as a menu item: its mnemonic (&amp;) on the name&apos;s first letter.</extracomment>
        <translation>&amp;%1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atalhos de teclado</translation>
    </message>
    <message>
        <source>&amp;About freehand</source>
        <translation>&amp;Sobre o freehand</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Limpar lista</translation>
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
        <translation>Re&amp;produzir</translation>
    </message>
    <message>
        <source>Playback &amp;Speed</source>
        <translation>&amp;Velocidade de reprodução</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>no buffer space</source>
        <translation>sem espaço no buffer</translation>
    </message>
    <message>
        <source>buffer full</source>
        <translation>buffer cheio</translation>
    </message>
    <message>
        <source>not saved: %1: %2</source>
        <translation>não salvo: %1: %2</translation>
    </message>
    <message>
        <source>not exported: %1: %2</source>
        <translation>não exportado: %1: %2</translation>
    </message>
    <message>
        <source>not exported: %1 is the drawing&apos;s own file</source>
        <translation>não exportado: %1 é o próprio arquivo do desenho</translation>
    </message>
    <message>
        <source>export needs a name ending in %1</source>
        <translation>exportar precisa de um nome terminado em %1</translation>
    </message>
    <message>
        <source>not printed: %1</source>
        <translation>não impresso: %1</translation>
    </message>
    <message>
        <source>not recovered: %1</source>
        <translation>não recuperado: %1</translation>
    </message>
    <message>
        <source>unsaved work is not being protected: %1</source>
        <translation>o trabalho não salvo não está protegido: %1</translation>
    </message>
    <message>
        <source>unsaved work in %1 cannot be used: %2; it is kept as %3</source>
        <translation>o trabalho não salvo em %1 não pode ser usado: %2; ele é mantido como %3</translation>
    </message>
    <message>
        <source>unsaved work in %1 cannot be used: %2</source>
        <translation>o trabalho não salvo em %1 não pode ser usado: %2</translation>
    </message>
    <message>
        <source>the working folder cannot be found</source>
        <translation>a pasta de trabalho não foi encontrada</translation>
    </message>
    <message>
        <source>the drawing&apos;s file name is too long</source>
        <translation>o nome do arquivo do desenho é longo demais</translation>
    </message>
    <message>
        <source>no state folder (neither XDG_STATE_HOME nor HOME is set)</source>
        <translation>nenhuma pasta de estado (nem XDG_STATE_HOME nem HOME está definida)</translation>
    </message>
    <message>
        <source>not a freehand drawing</source>
        <translation>não é um desenho do freehand</translation>
    </message>
    <message>
        <source>unsupported drawing file version</source>
        <translation>versão de arquivo de desenho não suportada</translation>
    </message>
    <message>
        <source>damaged drawing file</source>
        <translation>arquivo de desenho danificado</translation>
    </message>
    <message>
        <source>file too large for a drawing</source>
        <translation>arquivo grande demais para um desenho</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>arquivo não encontrado</translation>
    </message>
    <message>
        <source>cannot read file</source>
        <translation>não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>not a freehand journal</source>
        <translation>não é um diário do freehand</translation>
    </message>
    <message>
        <source>journal made by a newer freehand</source>
        <translation>diário criado por um freehand mais novo</translation>
    </message>
    <message>
        <source>damaged journal</source>
        <translation>diário danificado</translation>
    </message>
    <message>
        <source>file too large for a journal</source>
        <translation>arquivo grande demais para um diário</translation>
    </message>
    <message>
        <source>no folder for the journal</source>
        <translation>nenhuma pasta para o diário</translation>
    </message>
    <message>
        <source>journal no longer held</source>
        <translation>diário não está mais retido</translation>
    </message>
    <message>
        <source>the journal has no lock</source>
        <translation>o diário não tem bloqueio</translation>
    </message>
    <message>
        <source>no free journal name</source>
        <translation>nenhum nome de diário livre</translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>that is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>cannot encode the image</source>
        <translation>não é possível codificar a imagem</translation>
    </message>
    <message>
        <source>cannot make the PDF</source>
        <translation>não é possível criar o PDF</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>não foi possível iniciar a impressora</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no display found (DISPLAY is not set)</source>
        <translation>nenhuma tela encontrada (DISPLAY não está definida)</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>não é possível abrir a tela %1</translation>
    </message>
    <message>
        <source>cannot connect to Wayland display %1</source>
        <translation>não é possível conectar à tela Wayland %1</translation>
    </message>
    <message>
        <source>that is the drawing being exported</source>
        <translation>é o desenho sendo exportado</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória esgotada</translation>
    </message>
    <message>
        <source>the drawing has no strokes; the animation is one frame</source>
        <translation>o desenho não tem traços; a animação é um só quadro</translation>
    </message>
    <message>
        <source>%1 (XDG_RUNTIME_DIR is not set)</source>
        <translation>%1 (XDG_RUNTIME_DIR não está definida)</translation>
    </message>
    <message>
        <source>%1 (the path is too long)</source>
        <translation>%1 (o caminho é longo demais)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>not saved: %1: %2.</source>
        <translation>não salvo: %1: %2.</translation>
    </message>
    <message>
        <source>Save the drawing under another name?</source>
        <translation>Salvar o desenho com outro nome?</translation>
    </message>
    <message>
        <source>%1 is the drawing&apos;s own file</source>
        <translation>%1 é o próprio arquivo do desenho</translation>
    </message>
    <message>
        <source>%1 is a drawing</source>
        <translation>%1 é um desenho</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>a pasta não pode ser gravada</translation>
    </message>
    <message>
        <source>not exported: %1: %2.</source>
        <translation>não exportado: %1: %2.</translation>
    </message>
    <message>
        <source>Export the drawing under another name?</source>
        <translation>Exportar o desenho com outro nome?</translation>
    </message>
    <message>
        <source>cannot connect to Wayland display %1 at %2</source>
        <translation>não é possível conectar à tela Wayland %1 em %2</translation>
    </message>
    <message>
        <source>settings file %1 cannot be read or written</source>
        <translation>o arquivo de configurações %1 não pode ser lido nem gravado</translation>
    </message>
    <message>
        <source>settings file %1 is damaged</source>
        <translation>o arquivo de configurações %1 está danificado</translation>
    </message>
    <message>
        <source>settings file %1 failed</source>
        <translation>falha no arquivo de configurações %1</translation>
    </message>
    <message>
        <source>%1; going on without it</source>
        <translation>%1; seguindo sem ele</translation>
    </message>
    <message>
        <source>settings file %1 is damaged and cannot be replaced</source>
        <translation>o arquivo de configurações %1 está danificado e não pode ser substituído</translation>
    </message>
</context>
</TS>
