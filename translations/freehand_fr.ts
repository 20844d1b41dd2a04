<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BoardOutput</name>
    <message>
        <source>print drawing</source>
        <translation>imprimer le dessin</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Freehand drawing with the mouse; drawings are kept as .freehand files.</source>
        <translation>Dessin à main levée à la souris ; les dessins sont des fichiers .freehand.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos; (try --help)</source>
        <translation>valeur manquante après &apos;%1&apos; (voir --help)</translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1 (voir --help)</translation>
    </message>
    <message>
        <source>Usage: freehand [options] [FILE]</source>
        <translation>Utilisation : freehand [options] [FILE]</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -style NAME, -platform NAME and -reverse, are
passed on to Qt.
</source>
        <translation>Les options standard de Qt, comme -style NAME, -platform NAME et -reverse,
sont transmises à Qt.
</translation>
    </message>
    <message>
        <source>one drawing at a time (try --help)</source>
        <translation>un seul dessin à la fois (voir --help)</translation>
    </message>
    <message>
        <source>one --export at a time (try --help)</source>
        <translation>un seul --export à la fois (voir --help)</translation>
    </message>
    <message>
        <source>--export needs a name ending in .png or .svg</source>
        <translation>--export demande un nom finissant par .png ou .svg</translation>
    </message>
    <message>
        <source>--export needs a drawing to export (try --help)</source>
        <translation>--export demande un dessin à exporter (voir --help)</translation>
    </message>
    <message>
        <source>--animate needs --export (try --help)</source>
        <translation>--animate demande --export (voir --help)</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>With --export, write FILE&apos;s strokes drawn step by step, as an animated PNG or SVG.</source>
        <translation>Avec --export, écrire les traits de FILE dessinés pas à pas, en PNG ou SVG animé.</translation>
    </message>
    <message>
        <source>A drawing to open.</source>
        <translation>Un dessin à ouvrir.</translation>
    </message>
    <message>
        <source>Write FILE&apos;s board to OUT (.png, .svg or .pdf) and exit; needs no display.</source>
        <translation>Écrire la planche de FILE dans OUT (.png, .svg ou .pdf) et quitter ; sans affichage.</translation>
    </message>
    <message>
        <source>With --export to an SVG or PDF, draw the strokes as smooth curves rather than exact pixel steps.</source>
        <translation>Avec --export en SVG ou PDF, dessiner les traits en courbes lisses plutôt qu&apos;en pas de pixels exacts.</translation>
    </message>
    <message>
        <source>--export needs a name ending in .png, .svg or .pdf</source>
        <translation>--export demande un nom finissant par .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>--smooth needs an SVG or PDF export</source>
        <translation>--smooth demande un export en SVG ou PDF</translation>
    </message>
    <message>
        <source>--smooth needs --export (try --help)</source>
        <translation>--smooth demande --export (voir --help)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>save drawing</source>
        <translation>enregistrer le dessin</translation>
    </message>
    <message>
        <source>open drawing</source>
        <translation>ouvrir un dessin</translation>
    </message>
    <message>
        <source>drawings (*.freehand)</source>
        <translation>dessins (*.freehand)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>PNG image, board colour behind the strokes (*.png)</source>
        <translation>Image PNG, fond de la couleur de la planche (*.png)</translation>
    </message>
    <message>
        <source>PNG image, transparent background (*.png)</source>
        <translation>Image PNG, fond transparent (*.png)</translation>
    </message>
    <message>
        <source>Animated PNG, board colour behind the strokes (*.png)</source>
        <translation>PNG animé, fond de la couleur de la planche (*.png)</translation>
    </message>
    <message>
        <source>Animated PNG, transparent background (*.png)</source>
        <translation>PNG animé, fond transparent (*.png)</translation>
    </message>
    <message>
        <source>Animated SVG, board colour behind the strokes (*.svg)</source>
        <translation>SVG animé, fond de la couleur de la planche (*.svg)</translation>
    </message>
    <message>
        <source>Animated SVG, no background (*.svg)</source>
        <translation>SVG animé, sans fond (*.svg)</translation>
    </message>
    <message>
        <source>export needs a name ending in .png or .svg</source>
        <translation>l&apos;export demande un nom finissant par .png ou .svg</translation>
    </message>
    <message>
        <source>export drawing</source>
        <translation>exporter le dessin</translation>
    </message>
    <message>
        <source>export animation</source>
        <translation>exporter l&apos;animation</translation>
    </message>
    <message>
        <source>save changes to the drawing?</source>
        <translation>enregistrer les modifications du dessin ?</translation>
    </message>
    <message>
        <source>save changes to %1?</source>
        <translation>enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>recover the unsaved drawing?</source>
        <translation>récupérer le dessin non enregistré ?</translation>
    </message>
    <message>
        <source>It belongs to %1.</source>
        <translation>Il appartient à %1.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it?</source>
        <translation>%1 a été modifié par un autre programme depuis son ouverture. L&apos;écraser ?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>SVG image, smooth curves, board colour behind the strokes (*.svg)</source>
        <translation>Image SVG, courbes lisses, fond de la couleur de la planche (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, smooth curves, no background (*.svg)</source>
        <translation>Image SVG, courbes lisses, sans fond (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, exact pixels, board colour behind the strokes (*.svg)</source>
        <translation>Image SVG, pixels exacts, fond de la couleur de la planche (*.svg)</translation>
    </message>
    <message>
        <source>SVG image, exact pixels, no background (*.svg)</source>
        <translation>Image SVG, pixels exacts, sans fond (*.svg)</translation>
    </message>
    <message>
        <source>PDF document, smooth curves, board colour behind the strokes (*.pdf)</source>
        <translation>Document PDF, courbes lisses, fond de la couleur de la planche (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, smooth curves, no background (*.pdf)</source>
        <translation>Document PDF, courbes lisses, sans fond (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, exact pixels, board colour behind the strokes (*.pdf)</source>
        <translation>Document PDF, pixels exacts, fond de la couleur de la planche (*.pdf)</translation>
    </message>
    <message>
        <source>PDF document, exact pixels, no background (*.pdf)</source>
        <translation>Document PDF, pixels exacts, sans fond (*.pdf)</translation>
    </message>
    <message>
        <source>export needs a name ending in .png, .svg or .pdf</source>
        <translation>l&apos;export demande un nom finissant par .png, .svg ou .pdf</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>A drawing board that keeps each stroke as a chain of steps.</source>
        <translation>Une planche à dessin qui garde chaque trait comme une chaîne de pas.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Logiciel libre sous licence MIT.</translation>
    </message>
    <message>
        <source>Documentation: the manual page (man freehand) and the folder</source>
        <translation>Documentation : la page de manuel (man freehand) et le dossier</translation>
    </message>
</context>
<context>
    <name>board</name>
    <message>
        <source>no strokes</source>
        <translation>aucun trait</translation>
    </message>
    <message numerus="yes">
        <source>%n strokes</source>
        <comment>%n stroke</comment>
        <translation>
            <numerusform>%n trait</numerusform>
            <numerusform>%n traits</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, playing back</source>
        <translation>%1, en lecture</translation>
    </message>
    <message>
        <source>%1, played back</source>
        <translation>%1, lu</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>bright red</source>
        <translation>rouge vif</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>orange foncé</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>vert jaune</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>jaune foncé</translation>
    </message>
    <message>
        <source>golden yellow</source>
        <translation>jaune d&apos;or</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>vert vif</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>chartreuse</translation>
    </message>
    <message>
        <source>lemon lime</source>
        <translation>citron vert</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>pourpre</translation>
    </message>
    <message>
        <source>raspberry</source>
        <translation>framboise</translation>
    </message>
    <message>
        <source>rose red</source>
        <translation>rouge rose</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>sarcelle</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>dusty rose</source>
        <translation>vieux rose</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>saumon</translation>
    </message>
    <message>
        <source>emerald</source>
        <translation>émeraude</translation>
    </message>
    <message>
        <source>leaf green</source>
        <translation>vert feuille</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>kaki</translation>
    </message>
    <message>
        <source>light gold</source>
        <translation>or clair</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>vert printemps</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>pale lime</source>
        <translation>citron vert pâle</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>jaune clair</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>magenta foncé</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>bleu océan</translation>
    </message>
    <message>
        <source>slate blue</source>
        <translation>bleu ardoise</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>orchidée</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>rose vif</translation>
    </message>
    <message>
        <source>dark turquoise</source>
        <translation>turquoise foncé</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>sarcelle clair</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rose clair</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>aigue-marine</translation>
    </message>
    <message>
        <source>mint</source>
        <translation>menthe</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>crème</translation>
    </message>
    <message>
        <source>bright blue</source>
        <translation>bleu vif</translation>
    </message>
    <message>
        <source>blue violet</source>
        <translation>bleu violet</translation>
    </message>
    <message>
        <source>bright violet</source>
        <translation>violet vif</translation>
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
        <translation>bleu ardoise clair</translation>
    </message>
    <message>
        <source>light violet</source>
        <translation>violet clair</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta clair</translation>
    </message>
    <message>
        <source>deep sky blue</source>
        <translation>bleu ciel profond</translation>
    </message>
    <message>
        <source>light sky blue</source>
        <translation>bleu ciel clair</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavande</translation>
    </message>
    <message>
        <source>pale magenta</source>
        <translation>magenta pâle</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>cyan clair</translation>
    </message>
    <message>
        <source>pale cyan</source>
        <translation>cyan pâle</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rouge %1, vert %2, bleu %3</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>button %1</source>
        <translation>bouton %1</translation>
    </message>
</context>
<context>
    <name>form</name>
    <message>
        <source>%1 - freehand drawing</source>
        <translation>%1 - dessin freehand</translation>
    </message>
    <message>
        <source>*freehand drawing</source>
        <translation>*dessin freehand</translation>
    </message>
    <message>
        <source>freehand drawing</source>
        <translation>dessin freehand</translation>
    </message>
    <message>
        <source>drawing board</source>
        <translation>planche à dessin</translation>
    </message>
    <message>
        <source>pencolor </source>
        <translation>couleur </translation>
    </message>
    <message>
        <source>pen width</source>
        <translation>épaisseur</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>effacer</translation>
    </message>
    <message>
        <source>backspace</source>
        <translation>annuler</translation>
    </message>
    <message>
        <source>repaint</source>
        <translation>redessiner</translation>
    </message>
    <message>
        <source>pen width 1</source>
        <translation>épaisseur 1</translation>
    </message>
    <message>
        <source>pen width 2</source>
        <translation>épaisseur 2</translation>
    </message>
    <message>
        <source>pen width 3</source>
        <translation>épaisseur 3</translation>
    </message>
    <message>
        <source>pen width 4</source>
        <translation>épaisseur 4</translation>
    </message>
    <message>
        <source>pen width 5</source>
        <translation>épaisseur 5</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>save the drawing</source>
        <translation>enregistrer le dessin</translation>
    </message>
    <message>
        <source>save the drawing under a new name</source>
        <translation>enregistrer le dessin sous un autre nom</translation>
    </message>
    <message>
        <source>open a drawing</source>
        <translation>ouvrir un dessin</translation>
    </message>
    <message>
        <source>new drawing</source>
        <translation>nouveau dessin</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>take back the last stroke (&quot;backspace&quot;)</source>
        <translation>annuler le dernier trait (« annuler »)</translation>
    </message>
    <message>
        <source>bring back the stroke taken back last</source>
        <translation>rétablir le dernier trait annulé</translation>
    </message>
    <message>
        <source>repaint the board (&quot;repaint&quot;)</source>
        <translation>redessiner la planche (« redessiner »)</translation>
    </message>
    <message>
        <source>play the drawing back stroke by stroke; again: stop</source>
        <translation>rejouer le dessin trait par trait ; à nouveau : arrêter</translation>
    </message>
    <message>
        <source>stop playing back</source>
        <translation>arrêter la lecture</translation>
    </message>
    <message>
        <source>export as .png, .svg or .pdf</source>
        <translation>exporter en .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>copy the board&apos;s image</source>
        <translation>copier l&apos;image de la planche</translation>
    </message>
    <message>
        <source>print the board</source>
        <translation>imprimer la planche</translation>
    </message>
    <message>
        <source>pen width 1</source>
        <translation>épaisseur 1</translation>
    </message>
    <message>
        <source>pen width 2</source>
        <translation>épaisseur 2</translation>
    </message>
    <message>
        <source>pen width 3</source>
        <translation>épaisseur 3</translation>
    </message>
    <message>
        <source>pen width 4</source>
        <translation>épaisseur 4</translation>
    </message>
    <message>
        <source>pen width 5</source>
        <translation>épaisseur 5</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>cette liste</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>Export Ani&amp;mation…</source>
        <translation>Exporter l&apos;&amp;animation…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Annuler le trait</translation>
    </message>
    <message>
        <source>&amp;Bring Back</source>
        <translation>&amp;Rétablir le trait</translation>
    </message>
    <message>
        <source>&amp;Copy Image</source>
        <translation>&amp;Copier l&apos;image</translation>
    </message>
    <message>
        <source>C&amp;lear Board</source>
        <translation>&amp;Effacer la planche</translation>
    </message>
    <message>
        <source>&amp;Repaint</source>
        <translation>Re&amp;dessiner</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Aff&amp;ichage</translation>
    </message>
    <message>
        <source>&amp;Smooth Ink</source>
        <translation>Traits &amp;lisses</translation>
    </message>
    <message>
        <source>&amp;Pen</source>
        <translation>&amp;Crayon</translation>
    </message>
    <message>
        <source>Width &amp;1</source>
        <translation>Épaisseur &amp;1</translation>
    </message>
    <message>
        <source>Width &amp;2</source>
        <translation>Épaisseur &amp;2</translation>
    </message>
    <message>
        <source>Width &amp;3</source>
        <translation>Épaisseur &amp;3</translation>
    </message>
    <message>
        <source>Width &amp;4</source>
        <translation>Épaisseur &amp;4</translation>
    </message>
    <message>
        <source>Width &amp;5</source>
        <translation>Épaisseur &amp;5</translation>
    </message>
    <message>
        <source>&amp;Colour</source>
        <translation>&amp;Couleur</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <extracomment>A colour&apos;s name (%1) as a menu item: its mnemonic (&amp;) on the name&apos;s first letter.</extracomment>
        <translation>&amp;%1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;About freehand</source>
        <translation>À &amp;propos de freehand</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>&amp;Slow (1/4x)</source>
        <translation>&amp;Lente (1/4x)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Fast (4x)</source>
        <translation>&amp;Rapide (4x)</translation>
    </message>
    <message>
        <source>&amp;Play Back</source>
        <translation>Re&amp;jouer</translation>
    </message>
    <message>
        <source>Playback &amp;Speed</source>
        <translation>&amp;Vitesse de lecture</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>no buffer space</source>
        <translation>plus de place en mémoire</translation>
    </message>
    <message>
        <source>buffer full</source>
        <translation>mémoire pleine</translation>
    </message>
    <message>
        <source>not saved: %1: %2</source>
        <translation>non enregistré : %1 : %2</translation>
    </message>
    <message>
        <source>not exported: %1: %2</source>
        <translation>non exporté : %1 : %2</translation>
    </message>
    <message>
        <source>not exported: %1 is the drawing&apos;s own file</source>
        <translation>non exporté : %1 est le fichier du dessin lui-même</translation>
    </message>
    <message>
        <source>export needs a name ending in %1</source>
        <translation>l&apos;export demande un nom finissant par %1</translation>
    </message>
    <message>
        <source>not printed: %1</source>
        <translation>non imprimé : %1</translation>
    </message>
    <message>
        <source>not recovered: %1</source>
        <translation>non récupéré : %1</translation>
    </message>
    <message>
        <source>unsaved work is not being protected: %1</source>
        <translation>le travail non enregistré n&apos;est pas protégé : %1</translation>
    </message>
    <message>
        <source>unsaved work in %1 cannot be used: %2; it is kept as %3</source>
        <translation>le travail non enregistré dans %1 est inutilisable : %2 ; il est conservé sous %3</translation>
    </message>
    <message>
        <source>unsaved work in %1 cannot be used: %2</source>
        <translation>le travail non enregistré dans %1 est inutilisable : %2</translation>
    </message>
    <message>
        <source>the working folder cannot be found</source>
        <translation>le dossier de travail est introuvable</translation>
    </message>
    <message>
        <source>the drawing&apos;s file name is too long</source>
        <translation>le nom de fichier du dessin est trop long</translation>
    </message>
    <message>
        <source>no state folder (neither XDG_STATE_HOME nor HOME is set)</source>
        <translation>pas de dossier d&apos;état (ni XDG_STATE_HOME ni HOME n&apos;est défini)</translation>
    </message>
    <message>
        <source>not a freehand drawing</source>
        <translation>pas un dessin freehand</translation>
    </message>
    <message>
        <source>unsupported drawing file version</source>
        <translation>version de fichier de dessin non prise en charge</translation>
    </message>
    <message>
        <source>damaged drawing file</source>
        <translation>fichier de dessin endommagé</translation>
    </message>
    <message>
        <source>file too large for a drawing</source>
        <translation>fichier trop gros pour un dessin</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>cannot read file</source>
        <translation>impossible de lire le fichier</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>not a freehand journal</source>
        <translation>pas un journal freehand</translation>
    </message>
    <message>
        <source>journal made by a newer freehand</source>
        <translation>journal créé par un freehand plus récent</translation>
    </message>
    <message>
        <source>damaged journal</source>
        <translation>journal endommagé</translation>
    </message>
    <message>
        <source>file too large for a journal</source>
        <translation>fichier trop gros pour un journal</translation>
    </message>
    <message>
        <source>no folder for the journal</source>
        <translation>pas de dossier pour le journal</translation>
    </message>
    <message>
        <source>journal no longer held</source>
        <translation>journal plus détenu</translation>
    </message>
    <message>
        <source>the journal has no lock</source>
        <translation>le journal n&apos;a pas de verrou</translation>
    </message>
    <message>
        <source>no free journal name</source>
        <translation>aucun nom de journal libre</translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>that is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot encode the image</source>
        <translation>impossible d&apos;encoder l&apos;image</translation>
    </message>
    <message>
        <source>cannot make the PDF</source>
        <translation>impossible de créer le PDF</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>l&apos;imprimante n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>no display found (DISPLAY is not set)</source>
        <translation>aucun affichage trouvé (DISPLAY n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage %1</translation>
    </message>
    <message>
        <source>cannot connect to Wayland display %1</source>
        <translation>impossible de se connecter à l&apos;affichage Wayland %1</translation>
    </message>
    <message>
        <source>that is the drawing being exported</source>
        <translation>c&apos;est le dessin à exporter</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire épuisée</translation>
    </message>
    <message>
        <source>the drawing has no strokes; the animation is one frame</source>
        <translation>le dessin n&apos;a aucun trait ; l&apos;animation n&apos;a qu&apos;une image</translation>
    </message>
    <message>
        <source>%1 (XDG_RUNTIME_DIR is not set)</source>
        <translation>%1 (XDG_RUNTIME_DIR n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>%1 (the path is too long)</source>
        <translation>%1 (le chemin est trop long)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>not saved: %1: %2.</source>
        <translation>non enregistré : %1 : %2.</translation>
    </message>
    <message>
        <source>Save the drawing under another name?</source>
        <translation>Enregistrer le dessin sous un autre nom ?</translation>
    </message>
    <message>
        <source>%1 is the drawing&apos;s own file</source>
        <translation>%1 est le fichier du dessin lui-même</translation>
    </message>
    <message>
        <source>%1 is a drawing</source>
        <translation>%1 est un dessin</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>le dossier n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>not exported: %1: %2.</source>
        <translation>non exporté : %1 : %2.</translation>
    </message>
    <message>
        <source>Export the drawing under another name?</source>
        <translation>Exporter le dessin sous un autre nom ?</translation>
    </message>
    <message>
        <source>cannot connect to Wayland display %1 at %2</source>
        <translation>impossible de se connecter à l&apos;affichage Wayland %1 sur %2</translation>
    </message>
    <message>
        <source>settings file %1 cannot be read or written</source>
        <translation>le fichier de réglages %1 ne peut être ni lu ni écrit</translation>
    </message>
    <message>
        <source>settings file %1 is damaged</source>
        <translation>le fichier de réglages %1 est endommagé</translation>
    </message>
    <message>
        <source>settings file %1 failed</source>
        <translation>échec du fichier de réglages %1</translation>
    </message>
    <message>
        <source>%1; going on without it</source>
        <translation>%1 ; on continue sans lui</translation>
    </message>
    <message>
        <source>settings file %1 is damaged and cannot be replaced</source>
        <translation>le fichier de réglages %1 est endommagé et ne peut pas être remplacé</translation>
    </message>
</context>
</TS>
